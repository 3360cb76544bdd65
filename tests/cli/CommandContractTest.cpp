// What each command promises a script: exit statuses, the files it writes, what it says.
#include "ClientCopyTest.h"
#include "CliRunner.h"
#include "BuildPaths.h"
#include "SampleClient.h"

#include "answers/AnswerFile.h"
#include "answers/AppState.h"
#include "answers/Settings.h"
#include "assembly/Document.h"
#include "cli/Cli.h"
#include "cli/Office.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace arbor7;
using namespace arbor7::test;

namespace {

class CommandContract : public ClientCopyTest {
protected:
    static TAnswer load(const QString& file)
    {
        TAnswer answers;
        const IoStatus status = LoadAnswerFile(answers, file);
        EXPECT_TRUE(status.ok()) << status.message.toStdString();
        return answers;
    }
    QString writeSettings(const QString& attorney) const
    {
        TAppState state;
        state.GlobalDefaults.AttorneyName = attorney;
        state.GlobalDefaults.County = "Delaware";
        state.GlobalDefaults.Month = "March";
        state.GlobalDefaults.Year = "2027";
        const QString file = path("arbor7.ini");
        WriteBytes(file, SettingsBytes(state));
        return file;
    }
};

struct UsageCase {
    const char* name;
    QStringList args;
    int exitCode;
    const char* stderrHas;
};

TEST_F(CommandContract, WrongUsageAndBadInputAreRefusedWithAMessage)
{
    const QString missing = path("no such client.qv7");
    const UsageCase cases[] = {
        { "unknown command", { "frobnicate" }, 2, "unknown command \"frobnicate\"" },
        { "calc without page", { "calc", sample }, 2, "--page is required" },
        { "calc page out of range", { "calc", sample, "--page", "100" }, 2, "from 0 to 99" },
        { "calc page not a number", { "calc", sample, "--page", "x15" }, 2, "from 0 to 99" },
        { "calc continuation out of range", { "calc", sample, "--page", "22", "--cont", "5" }, 2, "from 0 to 4" },
        { "calc bad today", { "calc", sample, "--page", "15", "--today", "13/12/2026" }, 2, "YYYY-MM-DD" },
        { "calc unknown option", { "calc", sample, "--page", "15", "--verbose" }, 2, "unknown option --verbose" },
        { "calc option without value", { "calc", sample, "--page" }, 2, "--page needs a value" },
        { "calc two answer files", { "calc", sample, sample, "--page", "15" }, 2, "one answer file" },
        { "calc missing answer file", { "calc", missing, "--page", "15" }, 1, "no such client.qv7" },
        { "calc folder as answer file", { "calc", dir.path(), "--page", "15" }, 1, "is a folder" },
        { "paste-globals missing settings", { "paste-globals", sample, "--page", "15", "--settings", missing }, 1,
            "no such client.qv7" },
        { "assemble without output", { "assemble", sample, "--page", "15" }, 2, "either --out FILE.rtf or --pdf" },
        { "assemble both outputs", { "assemble", sample, "--page", "15", "--out", "a.rtf", "--pdf", "a.pdf" }, 2,
            "either --out" },
        { "assemble all without folder", { "assemble", sample, "--all" }, 2, "--all needs --out-dir" },
        { "assemble all with a page", { "assemble", sample, "--all", "--page", "15", "--out-dir", "x" }, 2,
            "--page does not go with --all" },
        { "assemble missing template folder",
            { "assemble", sample, "--page", "15", "--out", path("a.rtf"), "--templates", path("none") }, 1,
            "does not exist" },
        { "assemble parcel not listed", { "assemble", sample, "--page", "22", "--cont", "3", "--out", path("a.rtf") },
            1, "there is no parcel 4" },
        { "check-template missing file", { "check-template", missing }, 1, "no such client.qv7" },
        { "fix-template missing file", { "fix-template", missing }, 1, "no such client.qv7" },
    };
    const QByteArray before = ReadBytes(sample);
    for (const UsageCase& c : cases) {
        SCOPED_TRACE(c.name);
        const CliRun r = run(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode);
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.stderrHas))) << r.err.toStdString();
        if (c.exitCode == 2) {
            EXPECT_TRUE(r.err.contains("usage: arbor7")) << r.err.toStdString();
        }
    }
    EXPECT_EQ(ReadBytes(sample), before) << "a refused command changed the client's file";
    EXPECT_FALSE(QFile::exists(path("a.rtf")));
}

TEST_F(CommandContract, HelpForEveryCommandGoesToStandardOutput)
{
    for (const char* command : { "calc", "paste-globals", "assemble", "check-template", "fix-template" }) {
        SCOPED_TRACE(command);
        const CliRun r = run({ command, "--help" });
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_TRUE(r.out.startsWith(QStringLiteral("usage: arbor7 ") + command)) << r.out.toStdString();
        EXPECT_TRUE(r.err.isEmpty());
    }
    const CliRun overview = run({ "--help" });
    EXPECT_EQ(overview.exitCode, 0);
    EXPECT_TRUE(overview.out.contains("check-template FILE.rtf"));
}

TEST_F(CommandContract, CalcSavesTheCalculatedPageAsTheProgramSavesIt)
{
    const QString out = path("calculated.qv7");
    const CliRun r = run({ "calc", sample, "--page", "15", "--today", "2026-12-13", "--out", out });
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const TAnswer calculated = load(out);
    EXPECT_EQ(calculated.LastDocNo, 15);
    EXPECT_EQ(calculated.Get(15, 12), "Executrix"); // the spouse is the executor
    EXPECT_EQ(calculated.Get(15, 36), "ROBERT JAMES WHITFIELD");
    EXPECT_EQ(load(sample).Get(15, 12), "") << "--out must leave the input alone";

    // Without --out the file is calculated in place; a default answer file keeps LastDocNo -1.
    const QString defaults = path("DEFAULT.qv7");
    ASSERT_TRUE(QFile::copy(sample, defaults));
    ASSERT_EQ(run({ "calc", defaults, "--page", "22", "--cont", "1" }).exitCode, 0);
    const TAnswer deed = load(defaults);
    EXPECT_EQ(deed.LastDocNo, -1);
    EXPECT_EQ(deed.AnswerList(22, 1).Get(16), "0141-22-007-000"); // parcel 2's number
    EXPECT_EQ(deed.AnswerList(22, 0).Get(16), "") << "only the continuation asked for is calculated";
}

TEST_F(CommandContract, CalcRefusesAnUnreadableFileAndLeavesItAlone)
{
    const QString junk = path("junk.qv7");
    const QByteArray bytes = "Arbor7 Demo\r\n 3.1\r\n15\r\nPage 0; Continuation No. 0\r\n\r\nnot a flag\r\n";
    WriteBytes(junk, bytes);
    const CliRun r = run({ "calc", junk, "--page", "15" });
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains("junk.qv7")) << r.err.toStdString();
    EXPECT_EQ(ReadBytes(junk), bytes);
}

TEST_F(CommandContract, PasteGlobalsFillsEmptyEntriesAndWarnsWithoutAnAttorney)
{
    TAnswer fresh;
    const QString client = path("fresh.qv7");
    ASSERT_TRUE(SaveAnswerFile(fresh, client, 2).ok());

    const CliRun named = run({ "paste-globals", client, "--page", "22", "--cont", "2", "--settings",
        writeSettings("Catherine M. Delgado") });
    ASSERT_EQ(named.exitCode, 0) << named.err.toStdString();
    EXPECT_TRUE(named.err.isEmpty()) << named.err.toStdString();
    const TAnswer pasted = load(client);
    EXPECT_EQ(pasted.LastDocNo, 22);
    EXPECT_EQ(pasted.AnswerList(22, 2).Get(54), "Catherine M. Delgado");
    EXPECT_EQ(pasted.AnswerList(22, 2).Get(5), "Delaware");
    EXPECT_EQ(pasted.AnswerList(22, 0).Get(54), "");

    // Filled entries are kept; the missing attorney is a warning and the rest still pastes.
    const QString out = path("pasted.qv7");
    const CliRun unnamed
        = run({ "paste-globals", sample, "--page", "15", "--settings", writeSettings(""), "--out", out });
    EXPECT_EQ(unnamed.exitCode, 0);
    EXPECT_TRUE(unnamed.err.startsWith("warning: 1130-")) << unnamed.err.toStdString();
    const TAnswer page15 = load(out);
    EXPECT_EQ(page15.Get(15, 34), "December"); // the sample's own month stays
    EXPECT_EQ(page15.Get(15, 55), "Catherine M. Delgado");

    // Without --settings the user's own file is read; there is none in this home, so only the warning.
    const CliRun own = run({ "paste-globals", client, "--page", "39" });
    EXPECT_EQ(own.exitCode, 0);
    EXPECT_TRUE(own.err.contains("1130-"));
    EXPECT_FALSE(QFile::exists(home() + "/Quorvane/Arbor7/arbor7.ini")) << "reading settings must not create them";
}

TEST_F(CommandContract, AssembleWritesExactlyTheBytesOfThePrintCommand)
{
    const QString out = path("deed.rtf");
    const CliRun r = run({ "assemble", sample, "--page", "22", "--cont", "1", "--today", "2026-12-13", "--out", out });
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();

    // The print command: calculation, merge, then these bytes into its temporary file.
    PinUsLocale();
    ScopedClock today(QDate(2026, 12, 13));
    TAnswer answers = load(sample);
    answers.CalculatePage(22, 1);
    AssembleRequest request;
    request.page = 22;
    request.cont = 1;
    request.templateDir = QStringLiteral(ARBOR7_SOURCE_DATA_DIR "/templates");
    request.quickPrint = true;
    const AssembleResult expected = AssembleDocument(answers, request);
    ASSERT_TRUE(expected.ok());
    const QByteArray written = ReadBytes(out);
    EXPECT_EQ(written, expected.rtf);
    EXPECT_TRUE(written.contains("Ottawa")) << "continuation 1 is the second parcel";
}

TEST_F(CommandContract, BatchReportsAFailedDocumentAndWritesTheOthers)
{
    const QString templates = path("templates");
    ASSERT_TRUE(QDir().mkpath(templates));
    const QString shipped = QStringLiteral(ARBOR7_SOURCE_DATA_DIR "/templates/");
    ASSERT_TRUE(QFile::copy(shipped + "page15.rtf", templates + "/page15.rtf"));
    ASSERT_TRUE(QFile::copy(shipped + "page42.rtf", templates + "/page42.rtf"));
    ASSERT_TRUE(QDir().mkpath(templates + "/page39.rtf")); // a folder where the template should be

    const QString out = path("out");
    const CliRun r = run({ "assemble", sample, "--all", "--out-dir", out, "--templates", templates });
    EXPECT_EQ(r.exitCode, 1);
    const QStringList lines = r.err.split('\n', Qt::SkipEmptyParts);
    for (const char* line : { "page15 Will, Pour Over.rtf: written",
             "page42 Deed, Quit-Claim (parcel 1).rtf: written",
             "page42 Deed, Quit-Claim (parcel 2).rtf: written" })
        EXPECT_TRUE(lines.contains(QString::fromUtf8(line))) << line << "\n" << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QRegularExpression("\npage39 Trust, Revocable Living.rtf: failed: "))) << r.err.toStdString();
    // A document the answers call for without a template is named, and the batch is not done.
    EXPECT_TRUE(r.err.contains(QString("page29 Durable Power of Attorney.rtf: not written: there is no template "
                                       "\"page29.rtf\" in \"%1\"")
                                   .arg(templates)))
        << r.err.toStdString();
    EXPECT_TRUE(lines.last().startsWith("3 documents written, 1 failed; ")) << lines.last().toStdString();
    EXPECT_TRUE(lines.last().contains("called for but not written")) << lines.last().toStdString();
    EXPECT_EQ(QDir(out).entryList(QDir::Files).size(), 3);
}

TEST_F(CommandContract, BatchNamesTheDeedsItCannotWriteWithoutParcels)
{
    TAnswer answers = load(sample);
    for (int row = 0; row < 5; ++row)
        answers.Put(5, 9 * row + 1, "");
    const QString noLand = path("no land.qv7");
    ASSERT_TRUE(SaveAnswerFile(answers, noLand, 2).ok());
    const QString out = path("out");
    const CliRun r = run({ "assemble", noLand, "--all", "--out-dir", out });
    EXPECT_EQ(r.exitCode, 1) << "the deeds were typed on, so they are called for" << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("page42 Deed, Quit-Claim: not written: entries are typed on the deed, but no property "
                               "is listed on the Real Property worksheet"))
        << r.err.toStdString();
    // Every other document is still written, and the deeds are not counted as written.
    const int written = static_cast<int>(r.err.count(QStringLiteral(".rtf: written")));
    EXPECT_GE(written, 3);
    EXPECT_FALSE(r.err.contains("(parcel")) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QString("%1 documents written, 0 failed").arg(written))) << r.err.toStdString();
}

TEST_F(CommandContract, BatchWritesOnlyWhatTheAnswersCallFor)
{
    // A client with worksheets only: no document page has an entry, so no document is called for;
    // the worksheet typed on is printed for the client to check.
    TAnswer answers;
    answers.Put(2, 0, "Ann Client");
    const QString file = path("worksheets only.qv7");
    ASSERT_TRUE(SaveAnswerFile(answers, file, 2).ok());
    const CliRun r = run({ "assemble", file, "--all", "--out-dir", path("out") });
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QRegularExpression("not called for \\(nothing typed on the page\\): .*page12 Gift, Anatomical, "))) << r.err.toStdString();
    EXPECT_EQ(QDir(path("out")).entryList(QDir::Files), QStringList { "page2 Personal Information.rtf" });
}

TEST_F(CommandContract, CheckTemplateSaysWhereAndFixTemplateRepairsWithABackup)
{
    const QString shipped = QStringLiteral(ARBOR7_SOURCE_DATA_DIR "/templates/page39.rtf");
    const CliRun clean = run({ "check-template", shipped });
    EXPECT_EQ(clean.exitCode, 0) << clean.out.toStdString();
    EXPECT_TRUE(clean.out.contains(QRegularExpression(R"(\npage39\.rtf:\d+:\d+: /&110/ slot 110, check box\n)")))
        << clean.out.toStdString();

    const QString broken = path("page7.rtf");
    const QByteArray text = "{\\rtf1\\ansi{\\fonttbl{\\f0 Times;}}\r\n"
                            "Name: /*{\\b 12}/ and /%{\\b 13}/\\par\r\n"
                            "}\r\n";
    WriteBytes(broken, text);
    const CliRun check = run({ "check-template", broken });
    EXPECT_EQ(check.exitCode, 1);
    EXPECT_TRUE(check.out.contains("page7.rtf:2:7: error: /*12/ is split by RTF codes")) << check.out.toStdString();
    EXPECT_TRUE(check.out.contains("fix-template repairs it"));
    EXPECT_TRUE(check.out.contains("page7.rtf:2:22: error: /%13/ is split")) << check.out.toStdString();
    EXPECT_TRUE(check.out.contains("cannot repair it"));
    EXPECT_TRUE(check.err.contains("2 problems")) << check.err.toStdString();

    const CliRun fix = run({ "fix-template", broken });
    EXPECT_EQ(fix.exitCode, 0) << fix.err.toStdString();
    EXPECT_EQ(ReadBytes(path("page7_backup.rtf")), text);
    EXPECT_TRUE(ReadBytes(broken).contains("Name: /*12/ and /%{\\b 13}/"));
    const CliRun after = run({ "check-template", broken });
    EXPECT_EQ(after.exitCode, 1) << "the \"%\" placeholder is still split";
    EXPECT_FALSE(after.out.contains("/*12/ is split"));
}

TEST(PdfConversion, MissingLibreOfficeIsAClearError)
{
    const cli::PdfConversion r = cli::ConvertToPdf({ "a.rtf" }, "out", QString());
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.message.contains("LibreOffice is needed to write PDF files and was not found"));
    EXPECT_TRUE(r.message.contains("apt-get install"));
}

} // namespace

// An answer file alone opens the desktop (as a file manager starts the program); command words
// keep the command line.
TEST(CommandLineOrDesktop, AnswerFileAloneOpensTheDesktop)
{
    const struct {
        std::vector<const char*> args;
        bool commandLine;
    } cases[] = {
        { { "arbor7" }, false },
        { { "arbor7", "/home/u/Whitfield, Robert.qv7" }, false },
        { { "arbor7", "CLIENT.QV7" }, false },
        { { "arbor7", "-platform", "offscreen" }, false },
        { { "arbor7", "--help" }, true },
        { { "arbor7", "assemble", "client.qv7", "--all" }, true },
        { { "arbor7", "check", "client.qv7" }, true },
        { { "arbor7", "notes.txt" }, true },
    };
    for (const auto& c : cases) {
        std::vector<char*> argv;
        for (const char* a : c.args)
            argv.push_back(const_cast<char*>(a));
        EXPECT_EQ(arbor7::IsCommandLine(static_cast<int>(argv.size()), argv.data()), c.commandLine) << c.args.back();
    }
}
