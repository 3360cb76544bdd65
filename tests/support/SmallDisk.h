#pragma once
// A small file system of its own (tmpfs), mounted for one test and filled to the last byte, to
// see what every save does on a full disk. Mounting needs root; elsewhere Available() is false
// and Why() says so, for the test to skip with.
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace arbor7::test {

class SmallDisk {
public:
    explicit SmallDisk(int kilobytes);
    // Unmounted even when the test failed half-way.
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool Available() const { return mounted_; }
    const QString& Why() const { return why_; }
    QString Path(const QString& name) const;
    // Writes a file that takes every byte left.
    void Fill();

private:
    QTemporaryDir parent_;
    QString mountPoint_;
    bool mounted_ = false;
    QString why_;
};

} // namespace arbor7::test
