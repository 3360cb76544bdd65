#include "assembly/WordProcessor.h"

#include "assembly/OfficeFonts.h"
#include "errors/ErrorMessages.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QtEndian>
#include <QUrl>

#ifdef Q_OS_WIN
#include <QSettings>
#endif

#include <algorithm>

namespace arbor7 {

namespace {

constexpr int kWordMissingError = 11500;
constexpr int kWordPadOptionsMissing = 21400;

bool isOffice(const QString& program)
{
    const QString name = QFileInfo(program).fileName().toLower();
    return name == QLatin1String("soffice") || name == QLatin1String("libreoffice") || name == QLatin1String("lowriter")
        || name == QLatin1String("soffice.bin");
}

class DetachedProcessLauncher : public IProcessLauncher {
public:
    bool StartDetached(const LaunchRequest& request) override
    {
        lastError_.clear();
#ifndef Q_OS_WIN
        // A LibreOffice that cannot show a window would open the document where nobody sees it
        // and keep running: it is not started at all, and the user is told why.
        if (isOffice(request.program)) {
            const QString program = QFileInfo(request.program).isAbsolute()
                ? request.program
                : FindOfficeProgram(request.environment.value(QStringLiteral("PATH"), qEnvironmentVariable("PATH")),
                      OfficeInstallFolders());
            lastError_ = OfficeWindowProblem(program.isEmpty() ? request.program : program,
                request.environment.isEmpty() ? QProcessEnvironment::systemEnvironment() : request.environment);
            if (!lastError_.isEmpty())
                return false;
        }
#endif
        QProcess process;
        process.setProgram(request.program);
        process.setArguments(request.arguments);
        process.setWorkingDirectory(request.workingDir);
        process.setProcessEnvironment(request.environment);
        if (process.startDetached())
            return true;
        lastError_ = QStringLiteral("\"%1\" could not be started: %2").arg(request.program, process.errorString());
        return false;
    }
    QString LastError() const override { return lastError_; }

private:
    QString lastError_;
};

DetachedProcessLauncher realLauncher;
IProcessLauncher* activeLauncher = &realLauncher;

#ifdef Q_OS_WIN
class RegistryWordPadSettings : public IWordPadSettings {
public:
    bool OptionsKeyExists() override
    {
        QSettings applet(
            QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Applets\\WordPad"),
            QSettings::NativeFormat);
        return applet.childGroups().contains(QStringLiteral("Options"), Qt::CaseInsensitive);
    }
    void WritePageMargin(const QByteArray& value) override
    {
        QSettings options(
            QStringLiteral(
                "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Applets\\WordPad\\Options"),
            QSettings::NativeFormat);
        options.setValue(QStringLiteral("PageMargin"), value);
    }
};
#endif

bool isProgram(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}

const QStringList& officeNames()
{
    static const QStringList names
        = { QStringLiteral("soffice"), QStringLiteral("libreoffice"), QStringLiteral("lowriter") };
    return names;
}

bool searchFolder(const QString& folder, const QString& name, int depth, QString& found)
{
    if (depth > 64)
        return false;
    const QDir dir(folder);
    const QFileInfoList entries
        = dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Unsorted);
    for (const QFileInfo& entry : entries) {
        // Linked folders are not followed: they lead to places searched elsewhere, or in circles.
        if (entry.isDir() && !entry.isSymLink()) {
            if (searchFolder(entry.filePath(), name, depth + 1, found))
                return true;
        } else if (!entry.isDir() && entry.fileName().compare(name, Qt::CaseInsensitive) == 0) {
            found = QDir::cleanPath(folder) + QDir::separator() + entry.fileName();
            return true;
        }
    }
    return false;
}

} // namespace

IProcessLauncher& CurrentProcessLauncher()
{
    return *activeLauncher;
}

void SetProcessLauncher(IProcessLauncher* launcher)
{
    activeLauncher = launcher ? launcher : &realLauncher;
}

ScopedProcessLauncher::ScopedProcessLauncher(IProcessLauncher* launcher)
    : previous_(activeLauncher)
{
    SetProcessLauncher(launcher);
}

ScopedProcessLauncher::~ScopedProcessLauncher()
{
    activeLauncher = previous_;
}

QByteArray WordPadPageMargin()
{
    QByteArray bytes(16, '\0');
    const quint32 margins[4] = { 720, 576, 720, 360 };
    for (int k = 0; k < 4; ++k)
        qToLittleEndian(margins[k], bytes.data() + 4 * k);
    return bytes;
}

void SetWordPadMargins(IWordPadSettings* settings, HostOs os)
{
#ifdef Q_OS_WIN
    RegistryWordPadSettings registry;
    if (!settings && os == HostOs::Windows)
        settings = &registry;
#endif
    if (!settings) {
        Q_UNUSED(os);
        return;
    }
    if (!settings->OptionsKeyExists()) {
        ReportError(kWordPadOptionsMissing);
        return;
    }
    settings->WritePageMargin(WordPadPageMargin());
}

QStringList WordInstallPaths()
{
    QStringList paths;
    for (int version : { 16, 15, 14, 13, 12, 11, 10 }) {
        paths << QStringLiteral("C:\\Program Files (x86)\\Microsoft Office\\Office%1\\winword.exe").arg(version);
        paths << QStringLiteral("C:\\Program Files\\Microsoft Office\\Office%1\\winword.exe").arg(version);
    }
    return paths;
}

QStringList OfficeInstallFolders()
{
    QStringList folders = { QStringLiteral("/usr/lib/libreoffice/program"),
        QStringLiteral("/usr/lib64/libreoffice/program"), QStringLiteral("/usr/local/lib/libreoffice/program") };
    // Packages from libreoffice.org: /opt/libreoffice<version>, newest first.
    QStringList opt = QDir(QStringLiteral("/opt")).entryList({ QStringLiteral("libreoffice*") }, QDir::Dirs);
    std::sort(opt.begin(), opt.end(), [](const QString& a, const QString& b) { return a > b; });
    for (const QString& d : opt)
        folders << QStringLiteral("/opt/") + d + QStringLiteral("/program");
    folders << QStringLiteral("/snap/bin");
    return folders;
}

QString FindOfficeProgram(const QString& pathVariable, const QStringList& installFolders)
{
    QStringList folders = pathVariable.split(QDir::listSeparator(), Qt::SkipEmptyParts);
    folders += installFolders;
    for (const QString& folder : folders)
        for (const QString& name : officeNames()) {
            const QString candidate = QDir(folder).filePath(name);
            if (isProgram(candidate))
                return candidate;
        }
    return {};
}

QString FindOfficeProgram()
{
    return FindOfficeProgram(qEnvironmentVariable("PATH"), OfficeInstallFolders());
}

QString OfficeProgramFolder(const QString& program, const QStringList& installFolders)
{
    const auto holdsOffice = [](const QString& folder) {
        return !folder.isEmpty() && QFileInfo::exists(QDir(folder).filePath(QStringLiteral("soffice.bin")));
    };
    const QFileInfo info(program);
    // /usr/bin/soffice links into the program folder; lowriter and the like are small scripts.
    const QString real = info.canonicalFilePath();
    if (!real.isEmpty() && holdsOffice(QFileInfo(real).absolutePath()))
        return QFileInfo(real).absolutePath();
    if (holdsOffice(info.absolutePath()))
        return info.absolutePath();
    for (const QString& folder : installFolders)
        if (holdsOffice(folder))
            return folder;
    return {};
}

QString OfficeWindowProblem(const QString& program, const QProcessEnvironment& environment, const QStringList& installFolders)
{
    const QString folder = OfficeProgramFolder(program, installFolders);
    if (!folder.isEmpty()) {
        // Window plug-ins: gen (X11), gtk3, gtk4, kf5, qt5, qt6...; svp draws off screen only.
        const QStringList plugins
            = QDir(folder).entryList({ QStringLiteral("libvclplug_*") }, QDir::Files).filter(QRegularExpression(QStringLiteral("^libvclplug_(?!svp)")));
        if (plugins.isEmpty())
            return QStringLiteral(
                "The LibreOffice installed on this computer (%1) has no user interface, so it cannot show the "
                "document.\n\nInstall LibreOffice Writer with its interface, for example with\n"
                "    sudo apt install libreoffice-writer\n"
                "(on Debian and Ubuntu; it replaces the package without an interface), then choose the command again.")
                .arg(QDir::toNativeSeparators(folder));
    }
    if (environment.value(QStringLiteral("DISPLAY")).isEmpty()
        && environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty())
        return QStringLiteral("There is no screen to show LibreOffice Writer on: neither DISPLAY nor WAYLAND_DISPLAY "
                              "is set. Start Arbor7 from the desktop session, then choose the command again.");
    return {};
}

QString WordProcessorName(HostOs os)
{
    return os == HostOs::Windows ? QStringLiteral("MS Word") : QStringLiteral("LibreOffice Writer");
}

bool DetectWord(HostOs os)
{
    if (os == HostOs::Unix)
        return !FindOfficeProgram().isEmpty();
    const QStringList paths = WordInstallPaths();
    return std::any_of(paths.begin(), paths.end(), [](const QString& p) { return QFileInfo::exists(p); });
}

WordProcessorChoice ChooseWordProcessor(const TAppState& state, HostOs os)
{
    WordProcessorChoice choice;
    choice.word = (state.WordFound || state.ForceWord) && !state.ForceWordPad;
    if (os == HostOs::Windows) {
        choice.program = choice.word ? (state.WordPath.isEmpty() ? QStringLiteral("WINWORD.EXE") : state.WordPath)
                                     : QStringLiteral("WORDPAD.EXE");
        return choice;
    }
    if (!choice.word) {
        choice.program = QStringLiteral("xdg-open");
    } else if (!state.WordPath.isEmpty()) {
        choice.program = state.WordPath;
    } else {
        choice.program = FindOfficeProgram();
        if (choice.program.isEmpty())
            choice.program = QStringLiteral("soffice");
    }
    return choice;
}

bool LaunchWordProcessor(
    const TAppState& state, const QString& folder, const QString& file, HostOs os, IWordPadSettings* wordPad)
{
    const WordProcessorChoice choice = ChooseWordProcessor(state, os);
    if (!choice.word)
        SetWordPadMargins(wordPad, os);
    LaunchRequest request;
    request.program = choice.program;
    request.workingDir = folder;
    const QFileInfo info(QDir(folder), file);
    if (os == HostOs::Windows) {
        request.arguments = { info.fileName() };
        request.environment = QProcessEnvironment::systemEnvironment();
    } else {
        // The desktop's handler may run elsewhere than our working folder: give it the whole path.
        request.arguments = { info.absoluteFilePath() };
        request.environment = OfficeProcessEnvironment();
    }
    bool started = false;
    try {
        started = CurrentProcessLauncher().StartDetached(request);
    } catch (...) {
        started = false;
    }
    if (!started) {
        QString why;
        try {
            why = CurrentProcessLauncher().LastError();
        } catch (...) {
        }
        const QString document = QDir::toNativeSeparators(info.absoluteFilePath());
        ReportError(kWordMissingError,
            (why.isEmpty() ? QString() : why + QStringLiteral("\n\n"))
                + QStringLiteral("The document is kept as %1.").arg(document));
    }
    return started;
}

LaunchRequest PdfConversionRequest(
    const QString& rtfFile, const QString& outDir, const QString& profileDir, const QString& program)
{
    LaunchRequest request;
    request.program = program.isEmpty() ? QStringLiteral("soffice") : program;
    request.arguments = { QStringLiteral("-env:UserInstallation=")
            + QUrl::fromLocalFile(QFileInfo(profileDir).absoluteFilePath()).toString(QUrl::FullyEncoded),
        QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("pdf"), QStringLiteral("--outdir"),
        QFileInfo(outDir).absoluteFilePath(), QFileInfo(rtfFile).absoluteFilePath() };
    request.workingDir = QFileInfo(rtfFile).absolutePath();
    request.environment = OfficeProcessEnvironment();
    return request;
}

QString SearchFile(const QString& folder, const QString& name)
{
    QString found;
    searchFolder(folder, name, 0, found);
    return found;
}

FindWordOutcome FindWord(TAppState& state, HostOs os, const QStringList& roots)
{
    if (!state.WordPath.isEmpty()) {
        state.WordPath.clear();
        return FindWordOutcome::Cleared;
    }
    QStringList where = roots;
    QString name;
    if (os == HostOs::Windows) {
        name = QStringLiteral("winword.exe");
        if (where.isEmpty())
            where = { QStringLiteral("C:\\Program Files\\"), QStringLiteral("C:\\Program Files (x86)\\") };
    } else {
        name = QStringLiteral("soffice");
        if (where.isEmpty())
            where = { QStringLiteral("/usr/lib/"), QStringLiteral("/opt/"), QStringLiteral("/usr/local/") };
    }
    for (const QString& root : where) {
        const QString found = SearchFile(root, name);
        if (!found.isEmpty()) {
            state.WordPath = found;
            return FindWordOutcome::Found;
        }
    }
    return FindWordOutcome::NotFound;
}

QString FindWordMessage(FindWordOutcome outcome, HostOs os)
{
    const bool word = os == HostOs::Windows;
    switch (outcome) {
    case FindWordOutcome::Found:
        return word ? QStringLiteral("Found Word installation.") : QStringLiteral("Found LibreOffice installation.");
    case FindWordOutcome::NotFound:
        return word ? QStringLiteral("Did not find Word installation.")
                    : QStringLiteral("Did not find LibreOffice installation.");
    case FindWordOutcome::Cleared:
        break;
    }
    return {};
}

QString FindWordCaption(const TAppState& state, HostOs os)
{
    const QString find = os == HostOs::Windows ? QStringLiteral("Find Word") : QStringLiteral("Find LibreOffice Writer");
    return state.WordPath.isEmpty() ? find : find + QStringLiteral(": FOUND");
}

QString ForceWordCaption(HostOs os)
{
    return os == HostOs::Windows ? QStringLiteral("Force Word") : QStringLiteral("Force LibreOffice Writer");
}

QString FindWordProgress(HostOs os)
{
    return os == HostOs::Windows ? QString::fromLatin1(kFindWordProgress)
                                 : QStringLiteral("Please Wait. Searching for LibreOffice.");
}

void ToggleForceWord(TAppState& state)
{
    state.ForceWord = !state.ForceWord;
}

} // namespace arbor7
