#pragma once
// An advisory lock on an answer file, kept in a hidden file beside it: two saves of one file
// (two commands, or a command and the open desktop) never both read the old answers.
#include <QString>

#include <functional>
#include <memory>

class QLockFile;

namespace arbor7 {

class AnswerFileLock {
public:
    AnswerFileLock();
    ~AnswerFileLock();
    AnswerFileLock(const AnswerFileLock&) = delete;
    AnswerFileLock& operator=(const AnswerFileLock&) = delete;

    enum class Outcome {
        Locked, // this process holds it
        HeldElsewhere, // another process holds it; Holder() says which
        Unavailable, // no lock can be made there (a read-only folder): the save itself will say why
    };
    // Locks the file at the end of path's links, waiting up to waitMs for another holder. When
    // it has to wait, onWait hears who holds it first.
    Outcome Acquire(const QString& path, int waitMs = 0,
        const std::function<void(const QString& holder)>& onWait = {});
    void Release();
    bool Held() const { return lock_ != nullptr; }
    // The answer file this lock is for, while it is held.
    const QString& File() const { return file_; }
    // "Arbor7 (process 4711 on host)": who held it when Acquire did not get it.
    const QString& Holder() const { return holder_; }

private:
    std::unique_ptr<QLockFile> lock_;
    QString file_;
    QString holder_;
};

// The lock's own file for an answer file: ".<name>.lock" beside it.
QString LockFilePath(const QString& answerFile);

} // namespace arbor7
