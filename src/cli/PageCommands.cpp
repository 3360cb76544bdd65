// calc and paste-globals: a page's calculation or globals paste on a client's answer file.
#include "answers/AppState.h"
#include "answers/Settings.h"
#include "assembly/OutputGuard.h"
#include "cli/CliSupport.h"
#include "cli/Office.h"
#include "cli/Commands.h"
#include "dialogs/GlobalsDialog.h"

#include <QFileInfo>

#include <memory>

namespace arbor7::cli {

namespace {
const char* const kCalcUsage
    = "arbor7 calc ANSWERS --page N [--cont C] [--today YYYY-MM-DD] [--out FILE] [--force] [--wait SECONDS]";
const char* const kCalcHelp
    = "Runs the calculation of page N on a client's answers and saves them.\n"
      "\n"
      "  ANSWERS            the answer file (.qv7), read as Reopen reads it (no default answers)\n"
      "  --page N           the page (0 to 99)\n"
      "  --cont C           the parcel (0 to 4) on the deed pages 22 and 42; ignored elsewhere\n"
      "  --today YYYY-MM-DD the date taken as today (ages of children, dates in words)\n"
      "  --out FILE         where to save (default: back to ANSWERS)\n"
      "  --force            go on with an answer file that ends early or holds more than the format,\n"
      "                     and save over ANSWERS even when it changed since it was read\n"
      "  --wait SECONDS     how long to wait for a file that Arbor7 or another command has in use\n"
      "                     (default 30)\n"
      "\n"
      "The file is saved as the program saves it with page N shown.";

const char* const kPasteUsage
    = "arbor7 paste-globals ANSWERS --page N [--cont C] [--settings FILE] [--today YYYY-MM-DD] [--out FILE] "
      "[--force] [--wait SECONDS]";
const char* const kPasteHelp
    = "Pastes the attorney's global defaults into the empty entries of page N and saves the answers.\n"
      "\n"
      "  ANSWERS            the answer file (.qv7)\n"
      "  --page N           the page (0 to 99); pages without defaults are saved unchanged\n"
      "  --cont C           the parcel (0 to 4) on the deed pages 22 and 42\n"
      "  --settings FILE    the settings file holding the defaults (default: the user's arbor7.ini)\n"
      "  --today YYYY-MM-DD the date taken as today\n"
      "  --out FILE         where to save (default: back to ANSWERS)\n"
      "  --force            go on with an answer file that ends early or holds more than the format,\n"
      "                     and save over ANSWERS even when it changed since it was read\n"
      "  --wait SECONDS     how long to wait for a file that Arbor7 or another command has in use\n"
      "                     (default 30)\n"
      "\n"
      "A warning is printed, and the other defaults pasted, when the attorney's name is empty.";

// Hands the store to the program's state for one command and takes it back, also on an exception.
class StoreLoan {
public:
    StoreLoan(TAppState& app, std::unique_ptr<TAnswer>& store)
        : app_(app)
        , store_(store)
    {
        app_.TheAnswers.swap(store_);
    }
    ~StoreLoan() { app_.TheAnswers.swap(store_); }
    StoreLoan(const StoreLoan&) = delete;
    StoreLoan& operator=(const StoreLoan&) = delete;

private:
    TAppState& app_;
    std::unique_ptr<TAnswer>& store_;
};

struct PageCommand {
    const char* usage;
    const char* help;
    QSet<QString> valueOptions;
};

// Parses, loads, runs the work on the store, saves; the shape both commands share.
template <typename Work> int runPageCommand(const PageCommand& command, const QStringList& argList, Work work)
{
    ParsedArgs args;
    if (const auto why = ParseArgs(argList, command.valueOptions, { "--force" }, args))
        return WrongUsage(*why, command.usage);
    if (args.help) {
        Out(QStringLiteral("usage: ") + command.usage + "\n\n" + command.help);
        return kDone;
    }
    if (args.operands.size() != 1)
        return WrongUsage(args.operands.isEmpty() ? QStringLiteral("the answer file is missing")
                                                  : QStringLiteral("one answer file, please"),
            command.usage);
    int status = kDone;
    const auto choice = ReadPageOptions(args, command.usage, status);
    if (!choice)
        return status;
    TodayOption today;
    if (!today.Apply(args, command.usage, status))
        return status;

    int waitSeconds = 30;
    if (args.values.contains("--wait")) {
        const auto wait = ParseNumber(args.Value("--wait"), 0, 86400);
        if (!wait)
            return WrongUsage(
                QStringLiteral("--wait takes a number of seconds, not \"%1\"").arg(args.Value("--wait")), command.usage);
        waitSeconds = *wait;
    }

    const QString input = args.operands.first();
    const QString output = args.values.contains("--out") ? args.Value("--out") : input;
    if (output != input) {
        const QString data = ShippedDataDir();
        if (const QString why = ForbiddenOutput(output, {}, data.isEmpty() ? QString() : data + "/templates");
            !why.isEmpty())
            return Fail(why);
    }
    SaveGuard guard;
    guard.input = input;
    guard.force = args.flags.contains("--force");
    // Taken before the answers are read: a second command reads them only after this one saved.
    AnswerFileLock lock;
    if (!LockForSaving(lock, output, waitSeconds))
        return kFailed;
    auto answers = LoadAnswers(input, &guard.read, guard.force);
    if (!answers)
        return kFailed;
    if (const int workStatus = work(answers, *choice, args); workStatus != kDone)
        return workStatus;
    return SaveAnswers(*answers, output, choice->page, guard) ? kDone : kFailed;
}
} // namespace

int RunCalc(const QStringList& args)
{
    return runPageCommand({ kCalcUsage, kCalcHelp, { "--page", "--cont", "--today", "--out", "--wait" } }, args,
        [](std::unique_ptr<TAnswer>& answers, const PageChoice& choice, const ParsedArgs&) {
            answers->CalculatePage(choice.page, choice.cont);
            return int(kDone);
        });
}

int RunPasteGlobals(const QStringList& args)
{
    return runPageCommand({ kPasteUsage, kPasteHelp, { "--page", "--cont", "--settings", "--today", "--out", "--wait" } }, args,
        [](std::unique_ptr<TAnswer>& answers, const PageChoice& choice, const ParsedArgs& parsed) {
            TAppState settings;
            SetDefaultFolders(settings);
            const QString path
                = parsed.values.contains("--settings") ? parsed.Value("--settings") : SettingsFilePath(settings);
            // The user's own settings may not exist yet: then there are no defaults (and 1130 says so).
            // A file named on the command line must exist.
            if (parsed.values.contains("--settings") || QFileInfo::exists(path)) {
                QByteArray bytes;
                IoStatus status = LoadWholeFile(path, bytes, kMaxSettingsFileBytes);
                if (status.ok())
                    status = ParseSettings(settings, bytes);
                if (!status.ok())
                    return Fail(
                        QStringLiteral("the settings file \"%1\" could not be read: %2").arg(path, status.message));
            }
            // Paste Globals works on the program's state: the store and the page shown, lent for the command.
            TAppState& app = App();
            app.GlobalDefaults = settings.GlobalDefaults;
            app.CurrentPage = choice.page;
            app.CurrentContNo = choice.cont;
            StoreLoan loan(app, answers);
            PasteGlobals(nullptr);
            return int(kDone);
        });
}

} // namespace arbor7::cli
