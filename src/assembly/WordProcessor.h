#pragma once
// Which word processor opens a document, and how it is started. On Windows: Word, else
// WordPad. Elsewhere LibreOffice Writer stands for Word and the desktop's default handler
// for RTF files (xdg-open) for WordPad.
#include "answers/AppState.h"

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace arbor7 {

enum class HostOs { Windows, Unix };
constexpr HostOs CurrentHostOs()
{
#ifdef Q_OS_WIN
    return HostOs::Windows;
#else
    return HostOs::Unix;
#endif
}

struct LaunchRequest {
    QString program;
    QStringList arguments;
    QString workingDir;
    QProcessEnvironment environment;
};

// Starts a program without a shell; tests record the request instead.
class IProcessLauncher {
public:
    virtual ~IProcessLauncher() = default;
    virtual bool StartDetached(const LaunchRequest& request) = 0;
    // Why the last start failed, in words for the user; empty when nothing more is known.
    virtual QString LastError() const { return {}; }
};

IProcessLauncher& CurrentProcessLauncher();
// nullptr restores the real launcher.
void SetProcessLauncher(IProcessLauncher* launcher);
class ScopedProcessLauncher {
public:
    explicit ScopedProcessLauncher(IProcessLauncher* launcher);
    ~ScopedProcessLauncher();
    ScopedProcessLauncher(const ScopedProcessLauncher&) = delete;
    ScopedProcessLauncher& operator=(const ScopedProcessLauncher&) = delete;

private:
    IProcessLauncher* previous_;
};

// WordPad's page margins in its registry settings (Windows only).
class IWordPadSettings {
public:
    virtual ~IWordPadSettings() = default;
    virtual bool OptionsKeyExists() = 0;
    virtual void WritePageMargin(const QByteArray& value) = 0;
};
// 720, 576, 720, 360 as four little-endian 32-bit integers.
QByteArray WordPadPageMargin();
// Without the settings key: 21400 and nothing written. settings null: the registry on Windows,
// nothing elsewhere (there is no WordPad to set up).
void SetWordPadMargins(IWordPadSettings* settings = nullptr, HostOs os = CurrentHostOs());

// The fourteen places Word is looked for on Windows, in order.
QStringList WordInstallPaths();
// Folders LibreOffice is usually installed in, besides the PATH.
QStringList OfficeInstallFolders();
// The first "soffice", "libreoffice" or "lowriter" on the PATH or in the folders, or empty.
QString FindOfficeProgram(const QString& pathVariable, const QStringList& installFolders);
QString FindOfficeProgram();

// The folder of LibreOffice's own programs (the one holding soffice.bin) behind a launcher such
// as /usr/bin/soffice, or empty when it cannot be found.
QString OfficeProgramFolder(const QString& program, const QStringList& installFolders = OfficeInstallFolders());
// Why LibreOffice started as program cannot show a window here: a build without a user
// interface (no window plug-in beside soffice.bin), or no screen in the environment. Empty when
// it can, or when that cannot be told.
QString OfficeWindowProblem(const QString& program, const QProcessEnvironment& environment,
    const QStringList& installFolders = OfficeInstallFolders());
// The word processor named in messages: MS Word on Windows, LibreOffice Writer elsewhere.
QString WordProcessorName(HostOs os = CurrentHostOs());

// Run once at start-up: Word (or LibreOffice) is installed.
bool DetectWord(HostOs os = CurrentHostOs());

struct WordProcessorChoice {
    bool word = false; // Word, or LibreOffice standing for it
    QString program;
};
WordProcessorChoice ChooseWordProcessor(const TAppState& state, HostOs os = CurrentHostOs());

// Starts the word processor on the file with the folder as working folder; 1150 when that fails.
bool LaunchWordProcessor(const TAppState& state, const QString& folder, const QString& file,
    HostOs os = CurrentHostOs(), IWordPadSettings* wordPad = nullptr);

// soffice --headless --convert-to pdf for one file, with the font substitution, in a profile of
// its own (profileDir) so that a LibreOffice the user has open does not take the job.
LaunchRequest PdfConversionRequest(const QString& rtfFile, const QString& outDir, const QString& profileDir,
    const QString& program = FindOfficeProgram());

// Depth-first search in listing order; the first file whose name matches ignoring case, or empty.
QString SearchFile(const QString& folder, const QString& name);

enum class FindWordOutcome { Cleared, Found, NotFound };
// The Find Word toggle: clears WordPath when set, else searches the roots (the platform's when empty).
FindWordOutcome FindWord(TAppState& state, HostOs os = CurrentHostOs(), const QStringList& roots = {});
// The texts name the word processor used on the platform: Word on Windows, LibreOffice elsewhere.
QString FindWordMessage(FindWordOutcome outcome, HostOs os = CurrentHostOs());
QString FindWordCaption(const TAppState& state, HostOs os = CurrentHostOs());
QString ForceWordCaption(HostOs os = CurrentHostOs());
constexpr const char* kFindWordProgress = "Please Wait. Searching for MS Word.";
QString FindWordProgress(HostOs os = CurrentHostOs());
void ToggleForceWord(TAppState& state);

} // namespace arbor7
