#pragma once
// Helpers shared by the engine tests.
#include "errors/ErrorMessages.h"
#include "text/Clock.h"
#include "text/Locale.h"

#include <QString>
#include <QTemporaryDir>

#include <ostream>
#include <vector>

namespace arbor7::test {

// Collects numbered messages instead of showing them.
class CapturingReporter : public IErrorReporter {
public:
    struct Entry {
        int code;
        QString message;
    };
    CapturingReporter() : scope_(this) {}
    void Show(int code, const QString& message) override { entries.push_back({code, message}); }
    std::vector<int> Codes() const;
    std::vector<Entry> entries;

private:
    ScopedErrorReporter scope_;
};

// United States English, whatever the machine says.
void PinUsLocale();

// A folder of the test's data (tests/data).
QString TestDataPath(const QString& name);

// Whole-file helpers: an unreadable file reads as empty; a failed write fails the test.
QByteArray ReadFileBytes(const QString& path);
void WriteFileBytes(const QString& path, const QByteArray& bytes);

} // namespace arbor7::test

// Readable texts in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
