// check-template: a template's placeholders with their places, and what breaks a merge.
#include "answers/TextFile.h"
#include "assembly/Merge.h"
#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "cli/TemplateCheck.h"

#include <QFileInfo>

namespace arbor7::cli {

namespace {
const char* const kCheckUsage = "arbor7 check-template FILE.rtf";
const char* const kCheckHelp
    = "Lists every placeholder of a template with its line and column, then what would break a merge:\n"
      "placeholders split by RTF groups or control words (saying whether fix-template repairs them),\n"
      "malformed slot numbers, unbalanced braces, and check boxes without a Wingdings entry in the\n"
      "font table. Exit status 1 when anything is broken.";

QString sigilName(QChar sigil)
{
    switch (sigil.unicode()) {
    case '&':
        return QStringLiteral("check box");
    case '%':
    case '@':
        return QStringLiteral("amount");
    case '^':
        return QStringLiteral("date");
    case '#':
    case '+':
        return QStringLiteral("as stored");
    default:
        return QStringLiteral("answer");
    }
}
} // namespace

int RunCheckTemplate(const QStringList& argList)
{
    ParsedArgs args;
    if (const auto why = ParseArgs(argList, {}, {}, args))
        return WrongUsage(*why, kCheckUsage);
    if (args.help) {
        Out(QStringLiteral("usage: ") + kCheckUsage + "\n\n" + kCheckHelp);
        return kDone;
    }
    if (args.operands.size() != 1)
        return WrongUsage(QStringLiteral("one template file, please"), kCheckUsage);
    const QString path = args.operands.first();
    if (QFileInfo(path).isDir())
        return Fail(QStringLiteral("\"%1\" is a folder, not a template.").arg(path));
    QByteArray bytes;
    if (const IoStatus status = LoadWholeFile(path, bytes, kMaxTemplateFileBytes); !status.ok())
        return Fail(status.message);

    const TemplateReport report = CheckTemplate(DecodeTemplateBytes(bytes));
    const QString name = QFileInfo(path).fileName();
    auto place
        = [&](const TextPosition& at) { return QStringLiteral("%1:%2:%3").arg(name).arg(at.line).arg(at.column); };
    for (const FoundPlaceholder& p : report.placeholders)
        Out(QStringLiteral("%1: /%2%3/ slot %3, %4%5")
                .arg(place(p.at), QString(p.sigil))
                .arg(p.slot)
                .arg(sigilName(p.sigil), p.acrossLines ? QStringLiteral(", across lines") : QString()));
    for (const TemplateIssue& issue : report.issues)
        Out(QStringLiteral("%1: error: %2").arg(place(issue.at), issue.message));
    Out(QStringLiteral("%1: %2 placeholders, %3 problems")
            .arg(name)
            .arg(report.placeholders.size())
            .arg(report.issues.size()));
    if (!report.ok())
        return Fail(QStringLiteral("\"%1\" has %2 problems that break a merge").arg(path).arg(report.issues.size()));
    return kDone;
}

} // namespace arbor7::cli
