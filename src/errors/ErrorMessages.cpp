#include "errors/ErrorMessages.h"

#include "errors/MessageTable.h"

#include <cstdio>

namespace arbor7 {

int LastMergePage = 0;
int LastMergeSlot = 0;

namespace {
constexpr qsizetype kMaxAddition = 200;

class StandardErrorReporter : public IErrorReporter {
public:
    void Show(int, const QString& message) override
    {
        std::fprintf(stderr, "warning: %s\n", message.toLocal8Bit().constData());
        std::fflush(stderr);
    }
};
StandardErrorReporter standardReporter;
IErrorReporter* activeReporter = &standardReporter;
} // namespace

QString CreateErrorString(int code, const QString& text)
{
    const int number = code / 10;
    const QString* row = FindMessageText(number);
    if (!row)
        return QStringLiteral("Unidentified error -  ") + QString::number(code);
    switch (number) {
    case 1150:
    case 1155: {
        // The word processor actually used here; the addition says why and what to do.
        QString message = *row;
#ifndef Q_OS_WIN
        message.replace(QStringLiteral("MS Word"), QStringLiteral("LibreOffice Writer"));
        message.replace(QStringLiteral("If Word is not"), QStringLiteral("If it is not"));
#endif
        return text.isEmpty() ? message : message + QStringLiteral("\n\n") + text;
    }
    case 1107:
    case 1126:
    case 1210:
    case 1601:
    case 2120:
        // A pasted megabyte must not become a megabyte message box.
        return *row + (text.size() > kMaxAddition ? text.left(kMaxAddition) + QStringLiteral("...") : text);
    case 2118:
        return *row + QString::number(LastMergePage) + QStringLiteral("; Var - ") + QString::number(LastMergeSlot);
    case 2125:
        // Raised by the merge, an answer that names itself is in the answers, not in the program.
        if (code == 21250)
            return QStringLiteral("2125-TransferAnswers. The entry %2 of page %1 holds a placeholder that names the entry "
                                  "itself; it is printed as it stands. Look at what that entry holds: reinstalling "
                                  "Arbor7 does not change it.")
                .arg(LastMergePage)
                .arg(LastMergeSlot);
        return *row;
    default:
        return *row;
    }
}

void ReportError(int code, const QString& text)
{
    // Reporting must never fail its caller.
    try {
        activeReporter->Show(code, CreateErrorString(code, text));
    } catch (...) {
    }
}

void SetErrorReporter(IErrorReporter* reporter) { activeReporter = reporter ? reporter : &standardReporter; }

IErrorReporter* CurrentErrorReporter() { return activeReporter; }

ScopedErrorReporter::ScopedErrorReporter(IErrorReporter* reporter) : previous_(activeReporter)
{
    SetErrorReporter(reporter);
}

ScopedErrorReporter::~ScopedErrorReporter() { activeReporter = previous_; }

} // namespace arbor7
