// spouse: the spouse's answer file made from a married client's.
#include "assembly/OutputGuard.h"
#include "calc/SpouseFile.h"
#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "cli/Office.h"

#include <QDir>
#include <QFileInfo>

namespace arbor7::cli {

namespace {
const char* const kSpouseUsage = "arbor7 spouse ANSWERS --out FILE.qv7 [--force] [--wait SECONDS]";
const char* const kSpouseHelp
    = "Writes the spouse's answer file from a married client's, so that each spouse has documents of their own.\n"
      "\n"
      "  ANSWERS            the client's answer file (.qv7); it is read, never changed\n"
      "  --out FILE.qv7     the spouse's answer file to write (never ANSWERS itself)\n"
      "  --force            replace FILE.qv7 when it exists, and go on with an answer file that ends early\n"
      "                     or holds more than the format\n"
      "  --wait SECONDS     how long to wait for a file that Arbor7 or another command has in use\n"
      "                     (default 30)\n"
      "\n"
      "The Personal Information worksheet swaps the client and the spouse; the children and the other\n"
      "worksheets carry over. The will, powers of attorney, living will and HIPAA authorization become the\n"
      "spouse's own, naming the client where the client's name the spouse. The joint trust, the deeds and\n"
      "the bill of transfer are signed once, from the client's file: their pages are empty in the spouse's.\n"
      "Gifts, disclaimers, irrevocable trusts, the anatomical gift and the do-not-resuscitate order are the\n"
      "client's alone and are left out.\n"
      "\n"
      "The spouse's file keeps the client's file name on the Personal Information worksheet (entry 61).\n"
      "A client who is single, widowed or divorced, or whose spouse is not named, gets no file (exit 1).";

QString pageList(const std::vector<int>& pages)
{
    QStringList numbers;
    for (const int page : pages)
        numbers << QString::number(page);
    return numbers.join(QStringLiteral(", "));
}

// The client's file as the spouse's file will find it: by its name when both share a folder.
QString linkTo(const QString& input, const QString& output)
{
    const QFileInfo in(input), out(output);
    return in.absoluteDir() == out.absoluteDir() ? in.fileName() : in.absoluteFilePath();
}
} // namespace

int RunSpouse(const QStringList& argList)
{
    ParsedArgs args;
    if (const auto why = ParseArgs(argList, { "--out", "--wait" }, { "--force" }, args))
        return WrongUsage(*why, kSpouseUsage);
    if (args.help) {
        Out(QStringLiteral("usage: ") + kSpouseUsage + "\n\n" + kSpouseHelp);
        return kDone;
    }
    if (args.operands.size() != 1)
        return WrongUsage(args.operands.isEmpty() ? QStringLiteral("the client's answer file is missing")
                                                  : QStringLiteral("one answer file, please"),
            kSpouseUsage);
    if (!args.values.contains("--out"))
        return WrongUsage(QStringLiteral("--out names the spouse's answer file"), kSpouseUsage);
    int waitSeconds = 30;
    if (args.values.contains("--wait")) {
        const auto wait = ParseNumber(args.Value("--wait"), 0, 86400);
        if (!wait)
            return WrongUsage(
                QStringLiteral("--wait takes a number of seconds, not \"%1\"").arg(args.Value("--wait")), kSpouseUsage);
        waitSeconds = *wait;
    }
    const QString input = args.operands.first();
    const QString output = args.Value("--out");
    const bool force = args.flags.contains("--force");
    if (!output.endsWith(QStringLiteral(".qv7"), Qt::CaseInsensitive))
        return WrongUsage(QStringLiteral("the spouse's answer file ends in .qv7"), kSpouseUsage);
    const QString data = ShippedDataDir();
    if (const QString why = ForbiddenOutput(output, input, data.isEmpty() ? QString() : data + "/templates");
        !why.isEmpty())
        return Fail(why);
    if (QFileInfo::exists(output) && !force)
        return Fail(QStringLiteral("\"%1\" exists: give --force to replace it").arg(output));

    AnswerFileLock lock;
    if (!LockForSaving(lock, output, waitSeconds))
        return kFailed;
    SaveGuard guard;
    guard.input = input;
    guard.force = force;
    auto client = LoadAnswers(input, &guard.read, force);
    if (!client)
        return kFailed;
    if (const QString why = NoSpouseReason(*client); !why.isEmpty())
        return Fail(QStringLiteral("no spouse's file was written: %1").arg(why));

    TSpouseFileReport report;
    auto spouse = MakeSpouseAnswers(*client, linkTo(input, output), &report);
    if (!spouse)
        return Fail(QStringLiteral("no spouse's file was written"));
    constexpr int kPersonalInformation = 2;
    if (!SaveAnswers(*spouse, output, kPersonalInformation, guard))
        return kFailed;

    Out(QStringLiteral("wrote %1: the answers of %2").arg(output, spouse->AnswerList(2).Get(0).trimmed()));
    if (!report.mirrored.empty())
        Out(QStringLiteral("  the spouse's own documents (pages): %1").arg(pageList(report.mirrored)));
    if (!report.joint.empty())
        Out(QStringLiteral("  signed once from the client's file, empty here: %1").arg(pageList(report.joint)));
    if (!report.clientOnly.empty())
        Out(QStringLiteral("  the client's alone, left out: %1").arg(pageList(report.clientOnly)));
    for (const QString& note : report.notes)
        Err(QStringLiteral("note: ") + note);
    return kDone;
}

} // namespace arbor7::cli
