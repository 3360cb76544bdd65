#include "assembly/WordProcessor.h"
#include "answers/AppState.h"
#include "assembly/OfficeFonts.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include "support/RecordingLauncher.h"

using namespace arbor7;
using arbor7::test::RecordingLauncher;

namespace {

class FakeWordPad : public IWordPadSettings {
public:
    bool OptionsKeyExists() override { return keyExists; }
    void WritePageMargin(const QByteArray& value) override { written.push_back(value); }
    bool keyExists = true;
    std::vector<QByteArray> written;
};

void makeProgram(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\n");
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace

TEST(WordProcessor, ChoiceFollowsDetectionAndForcing)
{
    const struct {
        bool found, forceWord, forceWordPad;
        QString wordPath;
        HostOs os;
        bool word;
        QString program;
    } cases[] = {
        { true, false, false, "", HostOs::Windows, true, "WINWORD.EXE" },
        { false, true, false, "", HostOs::Windows, true, "WINWORD.EXE" },
        { true, false, false, "D:\\Office\\winword.exe", HostOs::Windows, true, "D:\\Office\\winword.exe" },
        { false, false, false, "", HostOs::Windows, false, "WORDPAD.EXE" },
        { true, true, true, "", HostOs::Windows, false, "WORDPAD.EXE" },
        { false, false, false, "", HostOs::Unix, false, "xdg-open" },
        { true, false, true, "/opt/lo/soffice", HostOs::Unix, false, "xdg-open" },
        { true, false, false, "/opt/lo/soffice", HostOs::Unix, true, "/opt/lo/soffice" },
    };
    for (const auto& c : cases) {
        TAppState state;
        state.WordFound = c.found;
        state.ForceWord = c.forceWord;
        state.ForceWordPad = c.forceWordPad;
        state.WordPath = c.wordPath;
        const WordProcessorChoice choice = ChooseWordProcessor(state, c.os);
        EXPECT_EQ(choice.word, c.word) << c.program.toStdString();
        EXPECT_EQ(choice.program, c.program);
    }
}

TEST(WordProcessor, LaunchIsRecordedWithProgramFileAndFolder)
{
    test::CapturingReporter reporter;
    RecordingLauncher launcher;
    ScopedProcessLauncher scope(&launcher);
    TAppState state;
    state.WordFound = true;
    state.WordPath = "/opt/lo/program/soffice";

    EXPECT_TRUE(LaunchWordProcessor(state, "/home/u/Temp/", "/home/u/Temp/send_temp.RTF", HostOs::Unix));
    ASSERT_EQ(launcher.requests.size(), 1u);
    const LaunchRequest& unix = launcher.requests[0];
    EXPECT_EQ(unix.program, "/opt/lo/program/soffice");
    EXPECT_EQ(unix.arguments, QStringList { "/home/u/Temp/send_temp.RTF" });
    EXPECT_EQ(unix.workingDir, "/home/u/Temp/");
    // Check boxes need the font substitution in LibreOffice's environment.
    EXPECT_TRUE(unix.environment.value("FONTCONFIG_FILE").endsWith("arbor7-fontconfig.conf"));

    // Windows: the file's name alone, in the working folder; WordPad's margins first.
    FakeWordPad wordPad;
    state.WordFound = false;
    state.WordPath.clear();
    EXPECT_TRUE(
        LaunchWordProcessor(state, "C:\\Quorvane\\Arbor7\\Temp\\", "send_temp417.rtf", HostOs::Windows, &wordPad));
    const LaunchRequest& windows = launcher.requests.back();
    EXPECT_EQ(windows.program, "WORDPAD.EXE");
    EXPECT_EQ(windows.arguments, QStringList { "send_temp417.rtf" });
    EXPECT_EQ(windows.workingDir, "C:\\Quorvane\\Arbor7\\Temp\\");
    ASSERT_EQ(wordPad.written.size(), 1u);
    EXPECT_TRUE(reporter.entries.empty());

    // A launch that fails is reported with 1150.
    launcher.succeed = false;
    EXPECT_FALSE(LaunchWordProcessor(state, "/tmp/", "send_temp.RTF", HostOs::Unix));
    EXPECT_EQ(reporter.Codes(), std::vector<int> { 11500 });
}

TEST(WordProcessor, WordPadMargins)
{
    const QByteArray expected("\xd0\x02\0\0\x40\x02\0\0\xd0\x02\0\0\x68\x01\0\0", 16);
    EXPECT_EQ(WordPadPageMargin(), expected);
    test::CapturingReporter reporter;
    FakeWordPad missing;
    missing.keyExists = false;
    SetWordPadMargins(&missing, HostOs::Windows);
    EXPECT_TRUE(missing.written.empty());
    EXPECT_EQ(reporter.Codes(), std::vector<int> { 21400 });
    EXPECT_EQ(reporter.entries[0].message, "Unidentified error -  21400");
    // No registry here: nothing to do and nothing to say.
    reporter.entries.clear();
    SetWordPadMargins(nullptr, HostOs::Unix);
    EXPECT_TRUE(reporter.entries.empty());
}

TEST(WordProcessor, WordIsLookedForInItsUsualPlaces)
{
    const QStringList paths = WordInstallPaths();
    ASSERT_EQ(paths.size(), 14);
    EXPECT_EQ(paths.first(), "C:\\Program Files (x86)\\Microsoft Office\\Office16\\winword.exe");
    EXPECT_EQ(paths[1], "C:\\Program Files\\Microsoft Office\\Office16\\winword.exe");
    EXPECT_EQ(paths.last(), "C:\\Program Files\\Microsoft Office\\Office10\\winword.exe");

    QTemporaryDir dir;
    const QString bin = dir.filePath("bin");
    const QString lib = dir.filePath("lib/libreoffice/program");
    QDir().mkpath(bin);
    EXPECT_TRUE(FindOfficeProgram(bin, { lib }).isEmpty());
    makeProgram(lib + "/soffice");
    EXPECT_EQ(FindOfficeProgram(bin, { lib }), lib + "/soffice");
    makeProgram(bin + "/lowriter");
    EXPECT_EQ(FindOfficeProgram(bin + ":/nonexistent", { lib }), bin + "/lowriter");
    // A file that cannot be run does not count.
    QFile plain(dir.filePath("other/libreoffice"));
    QDir().mkpath(dir.filePath("other"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    EXPECT_TRUE(FindOfficeProgram(dir.filePath("other"), {}).isEmpty());
}

TEST(WordProcessor, FindWordSearchesDepthFirstAndToggles)
{
    QTemporaryDir dir;
    makeProgram(dir.filePath("a/b/c/SOFFICE"));
    QDir().mkpath(dir.filePath("empty"));
    EXPECT_EQ(SearchFile(dir.path(), "soffice"), dir.filePath("a/b/c/SOFFICE"));
    EXPECT_TRUE(SearchFile(dir.filePath("empty"), "soffice").isEmpty());
    EXPECT_TRUE(SearchFile(dir.filePath("missing"), "soffice").isEmpty());
    // A link back up the tree is not followed.
    QFile::link(dir.path(), dir.filePath("empty/loop"));
    EXPECT_TRUE(SearchFile(dir.filePath("empty"), "soffice").isEmpty());

    TAppState state;
    EXPECT_EQ(FindWordCaption(state, HostOs::Windows), "Find Word");
    EXPECT_EQ(FindWordCaption(state, HostOs::Unix), "Find LibreOffice Writer");
    EXPECT_EQ(FindWord(state, HostOs::Unix, { dir.filePath("empty"), dir.path() }), FindWordOutcome::Found);
    EXPECT_EQ(state.WordPath, dir.filePath("a/b/c/SOFFICE"));
    EXPECT_EQ(FindWordCaption(state, HostOs::Windows), "Find Word: FOUND");
    EXPECT_EQ(FindWordCaption(state, HostOs::Unix), "Find LibreOffice Writer: FOUND");
    EXPECT_EQ(FindWordMessage(FindWordOutcome::Found, HostOs::Windows), "Found Word installation.");
    EXPECT_EQ(FindWordMessage(FindWordOutcome::NotFound, HostOs::Unix), "Did not find LibreOffice installation.");
    // Set already: the toggle only clears it.
    EXPECT_EQ(FindWord(state, HostOs::Unix, { dir.path() }), FindWordOutcome::Cleared);
    EXPECT_TRUE(state.WordPath.isEmpty());
    EXPECT_TRUE(FindWordMessage(FindWordOutcome::Cleared).isEmpty());
    EXPECT_EQ(FindWord(state, HostOs::Unix, { dir.filePath("empty") }), FindWordOutcome::NotFound);
    EXPECT_EQ(FindWordMessage(FindWordOutcome::NotFound, HostOs::Windows), "Did not find Word installation.");

    ToggleForceWord(state);
    EXPECT_TRUE(state.ForceWord);
    ToggleForceWord(state);
    EXPECT_FALSE(state.ForceWord);
}

TEST(OfficeFonts, WingdingsIsDrawnWithOpenSymbol)
{
    const QString alias = FontSubstitutionConfig();
    EXPECT_TRUE(alias.contains("<family>Wingdings</family>"));
    EXPECT_TRUE(alias.contains("<family>OpenSymbol</family>"));
    const QString config = FontConfigFor("/etc/fonts/a&b.conf", "/x/arbor7-fonts.conf");
    EXPECT_TRUE(config.contains("<include ignore_missing=\"yes\">/etc/fonts/a&amp;b.conf</include>"));
    EXPECT_LT(config.indexOf("arbor7-fonts.conf"), config.indexOf("a&amp;b.conf"));

    QTemporaryDir dir;
    const QString generated = WriteOfficeFontConfig(dir.path());
    ASSERT_FALSE(generated.isEmpty());
    const QString matcher = QStandardPaths::findExecutable("fc-match");
    if (matcher.isEmpty() || !QFile::exists("/etc/fonts/fonts.conf")
        || QStandardPaths::findExecutable("fc-list").isEmpty())
        GTEST_SKIP() << "fontconfig tools not installed";
    QProcess list;
    list.start("fc-list", { "OpenSymbol" });
    list.waitForFinished();
    if (list.readAllStandardOutput().trimmed().isEmpty())
        GTEST_SKIP() << "OpenSymbol not installed";
    QProcess match;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("FONTCONFIG_FILE", generated);
    match.setProcessEnvironment(env);
    match.start(matcher, { "-f", "%{family}", "Wingdings" });
    ASSERT_TRUE(match.waitForFinished());
    EXPECT_TRUE(QString::fromUtf8(match.readAllStandardOutput()).contains("OpenSymbol"));
}

TEST(OfficeFonts, CheckBoxesComeOutAsBoxesInPdf)
{
    // The whole way: merged check boxes, converted by LibreOffice with our environment.
    const QString office = FindOfficeProgram();
    if (office.isEmpty() || QStandardPaths::findExecutable("pdffonts").isEmpty())
        GTEST_SKIP() << "LibreOffice or poppler-utils not installed";
    QTemporaryDir dir;
    const QString rtf = dir.filePath("boxes.rtf");
    QFile f(rtf);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\froman Times New Roman;}{\\f3\\fnil\\fcharset2 Wingdings;}}\r\n"
            "\\pard\\fs22 Yes \\f3 \\fs24 \\uc0\\u61693 \\fs22\\f0  No \\f3 \\fs24 \\uc0\\u61551 \\fs22\\f0 "
            "\\par\r\n}\r\n");
    f.close();
    const LaunchRequest request = PdfConversionRequest(rtf, dir.path(), dir.filePath("profile"), office);
    QProcess convert;
    convert.setProgram(request.program);
    convert.setArguments(request.arguments);
    convert.setWorkingDirectory(request.workingDir);
    convert.setProcessEnvironment(request.environment);
    convert.start();
    ASSERT_TRUE(convert.waitForFinished(120000));
    ASSERT_TRUE(QFile::exists(dir.filePath("boxes.pdf"))) << convert.readAllStandardError().toStdString();
    QProcess fonts;
    fonts.start("pdffonts", { dir.filePath("boxes.pdf") });
    ASSERT_TRUE(fonts.waitForFinished());
    EXPECT_TRUE(fonts.readAllStandardOutput().contains("OpenSymbol"));
}

// A LibreOffice without a window plug-in, or without a screen, is named with the way out; one
// that can show a window is not held back.
TEST(WordProcessor, OfficeThatCannotShowAWindowIsNamed)
{
    QTemporaryDir root;
    const auto makeOffice = [&](const QString& name, const QStringList& plugins) {
        const QString folder = root.filePath(name + QStringLiteral("/program"));
        QDir().mkpath(folder);
        for (const QString& file : QStringList { QStringLiteral("soffice.bin"), QStringLiteral("soffice") } + plugins) {
            QFile f(QDir(folder).filePath(file));
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        }
        QFile::setPermissions(QDir(folder).filePath(QStringLiteral("soffice")), QFile::ReadOwner | QFile::ExeOwner);
        return QDir(folder).filePath(QStringLiteral("soffice"));
    };
    QProcessEnvironment screen;
    screen.insert(QStringLiteral("DISPLAY"), QStringLiteral(":0"));
    QProcessEnvironment wayland;
    wayland.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("wayland-0"));
    const QString nogui = makeOffice(QStringLiteral("nogui"), { QStringLiteral("libvclplug_svplo.so") });
    const QString gui = makeOffice(QStringLiteral("gui"), { QStringLiteral("libvclplug_genlo.so") });
    const QString gtk = makeOffice(QStringLiteral("gtk"), { QStringLiteral("libvclplug_gtk3lo.so") });

    const struct {
        const char* what;
        QString program;
        QProcessEnvironment environment;
        const char* says; // empty: no problem
    } cases[] = {
        { "no interface", nogui, screen, "sudo apt install libreoffice-writer" },
        { "X11 plug-in", gui, screen, "" },
        { "GTK plug-in on Wayland", gtk, wayland, "" },
        { "no screen", gui, QProcessEnvironment(), "DISPLAY" },
    };
    for (const auto& c : cases) {
        const QString problem = OfficeWindowProblem(c.program, c.environment, {});
        if (QString::fromLatin1(c.says).isEmpty())
            EXPECT_TRUE(problem.isEmpty()) << c.what << ": " << problem.toStdString();
        else
            EXPECT_TRUE(problem.contains(QLatin1String(c.says))) << c.what << ": " << problem.toStdString();
    }
    // A launcher script outside the program folder is traced to the folder it starts.
    EXPECT_EQ(OfficeProgramFolder(root.filePath(QStringLiteral("elsewhere/lowriter")), { QFileInfo(nogui).absolutePath() }),
        QFileInfo(nogui).absolutePath());
    EXPECT_EQ(OfficeProgramFolder(root.filePath(QStringLiteral("elsewhere/lowriter")), {}), QString());
}

// The real launcher does not start a LibreOffice that nobody would see, and the message says why.
TEST(WordProcessor, NoGuiOfficeIsNotStartedAndTheReasonReported)
{
    test::CapturingReporter reporter;
    QTemporaryDir root;
    const QString folder = root.filePath(QStringLiteral("program"));
    QDir().mkpath(folder);
    const QString marker = root.filePath(QStringLiteral("started"));
    for (const char* file : { "soffice.bin", "libvclplug_svplo.so" }) {
        QFile f(QDir(folder).filePath(QString::fromLatin1(file)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // Were it started, this stand-in would leave a file behind.
    QFile script(QDir(folder).filePath(QStringLiteral("soffice")));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(QStringLiteral("#!/bin/sh\ntouch '%1'\n").arg(marker).toUtf8());
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    TAppState state;
    state.WordFound = true;
    state.WordPath = script.fileName();
    EXPECT_FALSE(LaunchWordProcessor(state, root.path(), QStringLiteral("send_temp.RTF"), HostOs::Unix));
    ASSERT_EQ(reporter.Codes(), std::vector<int> { 11500 });
    const QString message = reporter.entries.front().message;
    EXPECT_TRUE(message.contains(QLatin1String("LibreOffice Writer"))) << message.toStdString();
    EXPECT_FALSE(message.contains(QLatin1String("MS Word"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QLatin1String("sudo apt install libreoffice-writer"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QLatin1String("send_temp.RTF"))) << message.toStdString();
    QThread::msleep(300);
    EXPECT_FALSE(QFileInfo::exists(marker));
}
