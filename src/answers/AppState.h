#pragma once
// The program's global state: the store, the page shown, the open file, the folders
// and the user's settings. The main window owns it; the command line fills it too.
#include "answers/Answers.h"
#include "answers/GlobalDefaults.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace arbor7 {

struct TAppState {
    std::unique_ptr<TAnswer> TheAnswers = std::make_unique<TAnswer>();
    QStringList RecentFiles;
    QStringList TemplateLines;
    int CurrentPage = -1;
    int CurrentContNo = -1;
    QString CurrentFileName = QStringLiteral("Untitled.qv7");
    bool AnswersChanged = false;

    // Folders, each ending in a separator.
    QString InstallRoot;
    QString SettingsDir;
    QString ProgramDir;
    QString ClientFileDir;
    QString SendToWordDir;
    QString TemplateDir;
    QString PageDefDir;

    bool ForceWord = false;
    bool ForceWordPad = false;
    QString WordPath;
    bool GhostPrompts = true;
    bool ShrinkFonts = false;
    double WindowScale = 1.0;
    bool WordFound = false;
    TGlobalDefaults GlobalDefaults;
};

TAppState& App();
// A fresh state (tests, New).
void ResetAppState();

// The list the page shown is bound to: the continuation only on the deed pages.
TAnswerList& CurrentAnswerList();

// The maker's root folder: "C:\Quorvane\" on Windows, "~/Quorvane/" elsewhere.
QString DefaultInstallRoot();
// Sets InstallRoot, SettingsDir, ClientFileDir, SendToWordDir and TemplateDir to their defaults.
void SetDefaultFolders(TAppState& state);
// Creates a folder (and its parents) when it is missing; false when that fails.
bool EnsureFolder(const QString& folder);

// Lenient checks on a file name.
bool IsDefaultAnswerFile(const QString& fileName);
constexpr const char* kDefaultAnswerFileName = "default.qv7";
constexpr const char* kSettingsFileName = "arbor7.ini";

} // namespace arbor7
