// The command line under faults: a full disk, a size limit, damaged and endless input files,
// an output that would replace an input, and another program saving the same answer file.
#include "ClientCopyTest.h"
#include "CliRunner.h"
#include "BuildPaths.h"
#include "SampleClient.h"

#include "answers/AnswerFile.h"
#include "cli/CliSupport.h"
#include "cli/Office.h"
#include "support/SmallDisk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace arbor7;
using namespace arbor7::test;

namespace {

using Reliability = ClientCopyTest;

TEST_F(Reliability, FullDiskKeepsEveryPreviousFileAndSaysWhy)
{
    SmallDisk disk(1024);
    if (!disk.Available())
        GTEST_SKIP() << disk.Why().toStdString();
    const QString doc = disk.Path("doc.rtf");
    const QString answers = disk.Path("client.qv7");
    const QString tpl = disk.Path("page7.rtf");
    WriteBytes(doc, "{\\rtf1 the previous document}");
    ASSERT_TRUE(QFile::copy(sample, answers));
    WriteBytes(tpl, "{\\rtf1 A /*{\\b 12}/ B}\r\n");
    disk.Fill();
    const QByteArray answersBefore = ReadBytes(answers);

    const struct {
        const char* what;
        QStringList args;
        QString file;
        QByteArray before;
    } cases[] = {
        { "document", { "assemble", sample, "--page", "41", "--out", doc }, doc, ReadBytes(doc) },
        { "answers", { "calc", answers, "--page", "2" }, answers, answersBefore },
        { "template", { "fix-template", tpl }, tpl, ReadBytes(tpl) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const CliRun r = run(c.args);
        EXPECT_EQ(r.exitCode, 1) << r.out.toStdString();
        EXPECT_TRUE(r.err.contains("No space left on device")) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QFileInfo(c.file).fileName())) << r.err.toStdString();
        EXPECT_EQ(ReadBytes(c.file), c.before);
    }
    EXPECT_FALSE(QFileInfo::exists(disk.Path("page7_backup.rtf")));
}

TEST_F(Reliability, FileSizeLimitIsAMessageNotASignal)
{
    const QString doc = path("doc.rtf");
    WriteBytes(doc, "{\\rtf1 the previous document}");
    RunSetup setup;
    setup.fileSizeLimit = 2048;
    const CliRun r = RunArbor7({ "assemble", sample, "--page", "41", "--out", doc }, home(), setup);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains("File too large")) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("doc.rtf")) << r.err.toStdString();
    EXPECT_EQ(ReadBytes(doc), "{\\rtf1 the previous document}");
}

TEST_F(Reliability, AnAnswerFileThatEndsEarlyIsNeverSavedOverUnlessForced)
{
    const QByteArray whole = ReadBytes(sample);
    const struct {
        const char* name;
        QByteArray bytes;
        int lines;
    } cases[] = {
        { "empty", QByteArray(), 0 },
        { "one line", "Arbor7\r\n", 1 },
        { "cut in the middle", whole.left(whole.indexOf("Page 40;")), 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = path("cut.qv7");
        WriteBytes(file, c.bytes);
        const int lines = c.lines ? c.lines : int(c.bytes.count('\n'));
        const QString early = QStringLiteral("the file ends early (line %1 of 216327): it may be damaged").arg(lines);

        const CliRun refused = run({ "calc", file, "--page", "2" });
        EXPECT_EQ(refused.exitCode, 1);
        EXPECT_TRUE(refused.err.contains(early)) << refused.err.toStdString();
        EXPECT_TRUE(refused.err.contains("--force"));
        EXPECT_EQ(ReadBytes(file), c.bytes);

        // Reading it, or saving the answers elsewhere, is allowed with the warning.
        const CliRun elsewhere = run({ "calc", file, "--page", "2", "--out", path("copy.qv7") });
        EXPECT_EQ(elsewhere.exitCode, 0) << elsewhere.err.toStdString();
        EXPECT_TRUE(elsewhere.err.contains(early));
        EXPECT_EQ(ReadBytes(file), c.bytes);

        const CliRun forced = run({ "calc", file, "--page", "2", "--force" });
        EXPECT_EQ(forced.exitCode, 0) << forced.err.toStdString();
        EXPECT_EQ(ReadBytes(file).count('\n'), 216327);
    }
}

TEST_F(Reliability, AnAnswerFileChangedByAnotherProgramSinceItWasReadIsNotSavedOver)
{
    EnsureCoreApplication();
    cli::SaveGuard guard;
    guard.input = sample;
    auto answers = cli::LoadAnswers(sample, &guard.read);
    ASSERT_TRUE(answers);
    ASSERT_TRUE(guard.read.complete);
    answers->Put(2, 1, "ours");

    TAnswer theirs;
    ASSERT_TRUE(LoadAnswerFile(theirs, sample).ok());
    theirs.Put(2, 1, "theirs");
    ASSERT_TRUE(SaveAnswerFile(theirs, sample, 2).ok());
    const QByteArray saved = ReadBytes(sample);

    EXPECT_FALSE(cli::SaveAnswers(*answers, sample, 2, guard));
    EXPECT_EQ(ReadBytes(sample), saved);
    // A save elsewhere, or one the user forced, goes ahead.
    EXPECT_TRUE(cli::SaveAnswers(*answers, path("other.qv7"), 2, guard));
    guard.force = true;
    EXPECT_TRUE(cli::SaveAnswers(*answers, sample, 2, guard));
    TAnswer after;
    ASSERT_TRUE(LoadAnswerFile(after, sample).ok());
    EXPECT_EQ(after.Get(2, 1), "ours");
}

TEST_F(Reliability, AssembleNeverWritesOverItsAnswerFileOrATemplate)
{
    const QString templates = path("templates");
    ASSERT_TRUE(QDir().mkpath(templates));
    const QString tpl = templates + "/page39.rtf";
    ASSERT_TRUE(QFile::copy(QStringLiteral(ARBOR7_SOURCE_DATA_DIR "/templates/page39.rtf"), tpl));
    ASSERT_TRUE(QFile::link(sample, path("link.qv7")));
    const QByteArray answersBefore = ReadBytes(sample);
    const QByteArray templateBefore = ReadBytes(tpl);
    const struct {
        const char* what;
        QStringList out;
        const char* says;
    } cases[] = {
        { "the answer file", { "--out", sample }, "is the answer file being read" },
        { "a link to it", { "--out", path("link.qv7") }, "is the answer file being read" },
        { "as PDF", { "--pdf", sample }, "is the answer file being read" },
        { "the template", { "--out", tpl }, "is a template of the folder in use" },
        { "another template", { "--out", templates + "/page15.rtf" }, "is a template of the folder in use" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const CliRun r = run(QStringList { "assemble", sample, "--page", "39", "--templates", templates } + c.out);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_TRUE(r.err.contains(c.says)) << r.err.toStdString();
        EXPECT_EQ(ReadBytes(sample), answersBefore);
        EXPECT_EQ(ReadBytes(tpl), templateBefore);
    }
    EXPECT_FALSE(QFileInfo::exists(templates + "/page15.rtf"));
}

TEST_F(Reliability, EndlessInputIsRefusedWithTheReason)
{
    const struct {
        QStringList args;
        const char* says;
    } cases[] = {
        { { "calc", "/dev/zero", "--page", "2" }, "\"/dev/zero\" is larger than 64 MB" },
        { { "assemble", "/dev/zero", "--page", "39", "--out", path("x.rtf") }, "\"/dev/zero\" is larger than 64 MB" },
        { { "check-template", "/dev/zero" }, "\"/dev/zero\" is larger than 128 MB" },
    };
    for (const auto& c : cases) {
        const CliRun r = run(c.args);
        EXPECT_EQ(r.exitCode, 1) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(c.says)) << r.err.toStdString();
    }
}

TEST(PdfConversion, NoPathOfTheUsersReachesLibreOfficeAsAnOption)
{
    // A stand-in for LibreOffice that writes down its arguments; a folder named like an option.
    QTemporaryDir dir;
    const QString office = dir.filePath("office");
    const QString argsFile = dir.filePath("args.txt");
    WriteBytes(office, "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + QFile::encodeName(argsFile) + "'\n");
    QFile(office).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_TRUE(QDir(dir.path()).mkpath("-outdir"));
    WriteBytes(dir.filePath("-outdir/page15 Will.rtf"), "{\\rtf1 Will\\par}");
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    const cli::PdfConversion r = cli::ConvertToPdf({ "-outdir/page15 Will.rtf" }, "-outdir", office);
    QDir::setCurrent(previous);
    // The stand-in writes no PDF, so the conversion says so; what matters is what it was given.
    EXPECT_FALSE(r.ok);
    const QStringList args = QString::fromUtf8(ReadBytes(argsFile)).split('\n', Qt::SkipEmptyParts);
    ASSERT_FALSE(args.isEmpty());
    for (const QString& arg : args) {
        EXPECT_FALSE(arg.contains("-outdir")) << arg.toStdString();
        EXPECT_TRUE(arg.startsWith("-env:") || arg.startsWith("--") || arg.startsWith("macro:///")) << arg.toStdString();
    }
}

} // namespace
