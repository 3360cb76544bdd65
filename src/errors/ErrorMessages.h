#pragma once
// Numbered messages: one table, one routine that shows a message.
#include <QString>

namespace arbor7 {

// The text of a message: the table row of code / 10 with its additions, or
// "Unidentified error -  <code>" for a number without a row.
QString CreateErrorString(int code, const QString& text = {});

// Where a numbered message goes: a warning box on the desktop, standard error
// on the command line, a list in tests.
class IErrorReporter {
public:
    virtual ~IErrorReporter() = default;
    virtual void Show(int code, const QString& message) = 0;
};

// Builds the message and hands it to the reporter in force; always returns.
void ReportError(int code, const QString& text = {});

// nullptr restores the default reporter (standard error, "warning: <text>").
void SetErrorReporter(IErrorReporter* reporter);
IErrorReporter* CurrentErrorReporter();

// Installs a reporter for one scope and restores the previous one after it.
class ScopedErrorReporter {
public:
    explicit ScopedErrorReporter(IErrorReporter* reporter);
    ~ScopedErrorReporter();
    ScopedErrorReporter(const ScopedErrorReporter&) = delete;
    ScopedErrorReporter& operator=(const ScopedErrorReporter&) = delete;

private:
    IErrorReporter* previous_;
};

// Page and slot of the last placeholder replaced by a merge; message 2118 shows them.
extern int LastMergePage;
extern int LastMergeSlot;

} // namespace arbor7
