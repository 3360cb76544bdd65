#pragma once
// New, Open, Save, Save As, Reopen and the recent-files menu.
#include "answers/AnswerFile.h"
#include "answers/FileLock.h"

#include <QString>

#include <memory>

namespace arbor7 {

class TfrmMain;

class FileCommands {
public:
    explicit FileCommands(TfrmMain& window)
        : w_(window)
    {
    }

    void NewClick();
    // Writes the spouse's own answer file from a married client's shown here, then offers to open it.
    void NewForSpouseClick();
    void OpenClick();
    // True when the answers were written (or nothing needed writing).
    bool SaveFile();
    bool SaveAsClick();
    void ReOpenClick(int index);
    // Opens a copy of a shipped sample client in the answer-file folder (made on first use), so that
    // the shipped file stays as it is.
    void OpenSampleClient(const QString& sample);
    // Opens an answer file named from outside (the command line, a file manager).
    void OpenPath(const QString& path);
    // Moves a known file to the front; false when it is not in the list.
    bool PromoteRecentFile(const QString& path);
    void RebuildRecentMenu();
    // The question on closing; false when the user cancels.
    bool CloseQuestion();

private:
    // Commits the field, asks to save; false when the command is to stop.
    bool SaveQuestion(bool writeControlsFirst);
    // A fresh store with the default answers; controls of the page destroyed.
    void ResetStore(bool withDefaults);
    bool ReadInto(const QString& path);
    void ShowAfterRead();
    void AddRecent(const QString& path);
    // Says what the other spouse's file, when these answers name one, holds differently of the couple.
    void CompareWithSpouseFile(const QString& path);
    // Writes the store to CurrentFileName and remembers the file as saved.
    bool WriteCurrent();
    // Before writing over the file that was read: one that was not read whole, or that another
    // program changed since, is replaced only when the user says so. False to stop.
    bool MayWriteOver(const QString& path, bool fromSaveAs);
    void Forget();
    // Locks a file about to be opened; when another program has it, asks whether to open it
    // anyway (then only Save As writes). False when the user says no.
    bool TakeLock(AnswerFileLock& lock, const QString& path, bool& inUseElsewhere);
    // Opens the chosen file in place of the answers shown.
    void OpenChosen(const QString& path, bool withDefaults);

    TfrmMain& w_;
    bool saveFailed_ = false;
    // The answer file as it was read or last saved here.
    QString known_;
    AnswerFileRead knownRead_;
    // Held while a file is open here, so that another Arbor7 or a command does not save over it.
    std::unique_ptr<AnswerFileLock> lock_ = std::make_unique<AnswerFileLock>();
    // The file was open elsewhere when it was opened here: Save goes to Save As.
    bool inUseElsewhere_ = false;
};

} // namespace arbor7
