#pragma once
// What the commands share: output, exit statuses, the answer file and the clock.
#include "answers/AnswerFile.h"
#include "answers/Answers.h"
#include "answers/FileLock.h"
#include "cli/Options.h"
#include "text/Clock.h"

#include <QString>

#include <memory>
#include <optional>

namespace arbor7::cli {

enum ExitStatus { kDone = 0, kFailed = 1, kWrongUsage = 2 };

void Out(const QString& text); // a line on standard output
void Err(const QString& text); // a line on standard error

// "error: <why>" on standard error; returns kFailed.
int Fail(const QString& why);
// "error: <why>" and the command's usage line; returns kWrongUsage.
int WrongUsage(const QString& why, const char* usage);

// The page and continuation options of a command; prints the reason when they do not fit.
struct PageChoice {
    int page = 0;
    int cont = 0;
};
std::optional<PageChoice> ReadPageOptions(const ParsedArgs& args, const char* usage, int& status);

// --today YYYY-MM-DD fixes "today" for the life of the object.
class TodayOption {
public:
    // False (with the message printed) when the date cannot be read.
    bool Apply(const ParsedArgs& args, const char* usage, int& status);

private:
    std::unique_ptr<ScopedClock> clock_;
};

// A fresh store with the file read into it, as Reopen reads it; null with the message printed.
// A damaged file (one that ends early, or holds more than the format) is refused: nothing the
// command makes of it may look complete. With force it is read as far as it goes, with a warning.
std::unique_ptr<TAnswer> LoadAnswers(const QString& path, AnswerFileRead* read = nullptr, bool force = false);

// Holds the answer file a command will save over for the whole read, change and save, so that
// two commands (or a command and the desktop) never both work on the old answers. Waits for
// another holder up to waitSeconds, saying who it is; false with the message printed.
bool LockForSaving(AnswerFileLock& lock, const QString& path, int waitSeconds);

// The answer file a command read, so that a save over it can be refused.
struct SaveGuard {
    QString input;
    AnswerFileRead read;
    bool force = false; // --force: the user said to save over it anyway
};
// Saves as the program saves with the page shown; false with the message printed. Over the
// file that was read, refuses a file that ended early or that changed on disk since, unless forced.
bool SaveAnswers(TAnswer& answers, const QString& path, int page, const SaveGuard& guard);

} // namespace arbor7::cli
