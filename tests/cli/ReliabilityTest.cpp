// The command line under faults: a full disk, a size limit, damaged and endless input files,
// an output that would replace an input, and another program saving the same answer file.
#include "ClientCopyTest.h"
#include "CliRunner.h"
#include "BuildPaths.h"
#include "SampleClient.h"

#include "answers/AnswerFile.h"
#include "answers/FileLock.h"
#include "assembly/WordProcessor.h"
#include "cli/CliSupport.h"
#include "cli/Office.h"
#include "support/SmallDisk.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <future>

#include <sys/stat.h>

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

TEST_F(Reliability, RunningOutOfMemoryIsAMessageNamingTheFile)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer needs more address space than the limit leaves";
#endif
    // Ten long answers in every list: within the size limit, beyond the memory left.
    TAnswer big;
    big.ForEachList([](int, int, TAnswerList& list) {
        for (int slot = 0; slot < 10; ++slot)
            list.Put(slot, QString(60000, u'x'));
    });
    const QString file = path("big.qv7");
    ASSERT_TRUE(SaveAnswerFile(big, file, 2).ok());
    const QByteArray before = ReadBytes(file);
    RunSetup setup;
    setup.memoryLimit = qint64(160) << 20;
    const CliRun r = RunArbor7({ "calc", file, "--page", "2" }, home(), setup);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("there is not enough memory to work on \"%1\"").arg(file)))
        << r.err.toStdString();
    EXPECT_FALSE(r.err.contains("bad_alloc"));
    EXPECT_EQ(ReadBytes(file), before);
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

        // Saved elsewhere it would look complete: that too only when the user says so.
        const CliRun elsewhere = run({ "calc", file, "--page", "2", "--out", path("copy.qv7") });
        EXPECT_EQ(elsewhere.exitCode, 1);
        EXPECT_TRUE(elsewhere.err.contains(early)) << elsewhere.err.toStdString();
        EXPECT_FALSE(QFileInfo::exists(path("copy.qv7")));
        const CliRun forcedElsewhere = run({ "calc", file, "--page", "2", "--out", path("copy.qv7"), "--force" });
        EXPECT_EQ(forcedElsewhere.exitCode, 0) << forcedElsewhere.err.toStdString();
        EXPECT_TRUE(forcedElsewhere.err.contains(early));
        EXPECT_EQ(ReadBytes(file), c.bytes);
        QFile::remove(path("copy.qv7"));

        // Documents from it, and its check, fail the same way.
        const CliRun assembled = run({ "assemble", file, "--page", "41", "--out", path("doc.rtf") });
        EXPECT_EQ(assembled.exitCode, 1);
        EXPECT_TRUE(assembled.err.contains(early)) << assembled.err.toStdString();
        EXPECT_FALSE(QFileInfo::exists(path("doc.rtf")));
        const CliRun checked = run({ "check", file });
        EXPECT_EQ(checked.exitCode, 1);
        EXPECT_TRUE(checked.err.contains(early)) << checked.err.toStdString();

        const CliRun forced = run({ "calc", file, "--page", "2", "--force" });
        EXPECT_EQ(forced.exitCode, 0) << forced.err.toStdString();
        EXPECT_EQ(ReadBytes(file).count('\n'), 216327);
    }
}

TEST_F(Reliability, AnAnswerFileWithMorePagesThanTheFormatIsRefusedNamingWhatWouldBeLost)
{
    QByteArray bytes = ReadBytes(sample);
    for (int page = 100; page < 2000; ++page)
        bytes += QStringLiteral("Page %1; Continuation No. 0\r\nan answer\r\n0\r\n").arg(page).toLatin1();
    WriteBytes(sample, bytes);
    const QString lost = QStringLiteral("lines 216328 to %1 (1900 more pages)").arg(216327 + 1900 * 3);
    for (const QStringList& args : { QStringList { "calc", sample, "--page", "2" },
             QStringList { "calc", sample, "--page", "2", "--out", path("copy.qv7") },
             QStringList { "assemble", sample, "--page", "41", "--out", path("doc.rtf") } }) {
        const CliRun r = run(args);
        EXPECT_EQ(r.exitCode, 1) << args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(lost)) << r.err.toStdString();
    }
    EXPECT_EQ(ReadBytes(sample), bytes);
    EXPECT_FALSE(QFileInfo::exists(path("copy.qv7")));
    EXPECT_FALSE(QFileInfo::exists(path("doc.rtf")));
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

TEST_F(Reliability, NoOutputOfAnyCommandReplacesTheAnswerFileOrATemplate)
{
    const QString templates = path("templates");
    ASSERT_TRUE(QDir().mkpath(templates));
    const QString tpl = templates + "/page39.rtf";
    ASSERT_TRUE(QFile::copy(QStringLiteral(ARBOR7_SOURCE_DATA_DIR "/templates/page39.rtf"), tpl));
    ASSERT_TRUE(QFile::link(sample, path("link.qv7")));
    ASSERT_TRUE(QFile::link(tpl, path("mydoc.rtf")));
    ASSERT_TRUE(QFile::link(path("mydoc.rtf"), path("chain.rtf")));
    const QByteArray answersBefore = ReadBytes(sample);
    const QByteArray templateBefore = ReadBytes(tpl);
    const QStringList one = { "assemble", sample, "--page", "39", "--templates", templates };
    const QStringList all = { "assemble", sample, "--all", "--out-dir", path("out"), "--templates", templates };
    const char* const answersSay = "is the answer file being read";
    const char* const templateSays = "is a template of the folder in use";
    const struct {
        const char* what;
        QStringList args;
        const char* says;
    } cases[] = {
        { "the answer file", one + QStringList { "--out", sample }, answersSay },
        { "a link to it", one + QStringList { "--out", path("link.qv7") }, answersSay },
        { "as PDF", one + QStringList { "--pdf", sample }, answersSay },
        { "the template", one + QStringList { "--out", tpl }, templateSays },
        { "another template", one + QStringList { "--out", templates + "/page15.rtf" }, templateSays },
        { "a link to a template", one + QStringList { "--out", path("mydoc.rtf") }, templateSays },
        { "a chain of links to it", one + QStringList { "--pdf", path("chain.rtf") }, templateSays },
        { "the packet onto the answers", all + QStringList { "--packet", sample }, answersSay },
        { "the packet onto a template", all + QStringList { "--packet", tpl }, templateSays },
        { "the packet through a link", all + QStringList { "--packet", path("mydoc.rtf") }, templateSays },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const CliRun r = run(c.args);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_TRUE(r.err.contains(c.says)) << r.err.toStdString();
        EXPECT_EQ(ReadBytes(sample), answersBefore);
        EXPECT_EQ(ReadBytes(tpl), templateBefore);
    }
    EXPECT_FALSE(QFileInfo::exists(templates + "/page15.rtf"));

    // An answer file that --all would name as one of its documents keeps its answers.
    const CliRun listed = run({ "assemble", sample, "--all", "--out-dir", path("first") });
    const QStringList written = QDir(path("first")).entryList({ "*.rtf" }, QDir::Files);
    ASSERT_FALSE(written.isEmpty()) << listed.err.toStdString();
    ASSERT_TRUE(QDir().mkpath(path("second")));
    const QString named = path("second/") + written.first();
    ASSERT_TRUE(QFile::copy(sample, named));
    const CliRun r = run({ "assemble", named, "--all", "--out-dir", path("second"), "--force" });
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(written.first() + ": not written: ")) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("is the answer file being read")) << r.err.toStdString();
    EXPECT_EQ(ReadBytes(named), answersBefore);
}

TEST_F(Reliability, AFileInUseElsewhereIsWaitedForAndNeverSavedOver)
{
    EnsureCoreApplication();
    const QByteArray before = ReadBytes(sample);
    {
        // The desktop has it open.
        AnswerFileLock desktop;
        ASSERT_EQ(desktop.Acquire(sample), AnswerFileLock::Outcome::Locked);
        const CliRun r = run({ "calc", sample, "--page", "39", "--wait", "1" });
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_TRUE(r.err.contains("waiting for")) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QStringLiteral("is in use by"))) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QStringLiteral("process %1").arg(QCoreApplication::applicationPid())));
        EXPECT_EQ(ReadBytes(sample), before);
    }
    const CliRun r = run({ "calc", sample, "--page", "39", "--wait", "1" });
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
}

TEST_F(Reliability, TwoCommandsSavingOneFileAtOnceLoseNeitherResult)
{
    EnsureCoreApplication();
    // An entry each page's calculation always writes (the trust's "trustee(s)", the will's closing
    // item): each run must find the other's result in the file.
    TAnswer stale;
    ASSERT_TRUE(LoadAnswerFile(stale, sample).ok());
    const struct {
        int page;
        int slot;
    } marks[] = { { 39, 109 }, { 15, 76 } };
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        for (const auto& m : marks)
            stale.Put(m.page, m.slot, QStringLiteral("STALE"));
        ASSERT_TRUE(SaveAnswerFile(stale, sample, 2).ok());
        auto first = std::async(std::launch::async, [&] { return run({ "calc", sample, "--page", "39" }); });
        auto second = std::async(std::launch::async, [&] { return run({ "calc", sample, "--page", "15" }); });
        const CliRun a = first.get();
        const CliRun b = second.get();
        // The second waits for the first and works on its result: both land.
        EXPECT_EQ(a.exitCode, 0) << a.err.toStdString();
        EXPECT_EQ(b.exitCode, 0) << b.err.toStdString();
        TAnswer after;
        ASSERT_TRUE(LoadAnswerFile(after, sample).ok());
        EXPECT_NE(after.Get(39, marks[0].slot), QStringLiteral("STALE"));
        EXPECT_NE(after.Get(15, marks[1].slot), QStringLiteral("STALE"));
    }
}

TEST_F(Reliability, EndlessInputIsRefusedWithTheReason)
{
    const QString fifo = path("pipe.qv7");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const struct {
        QStringList args;
        const char* says;
    } cases[] = {
        { { "calc", "/dev/zero", "--page", "2" }, "\"/dev/zero\" is not a regular file" },
        { { "assemble", "/dev/zero", "--page", "39", "--out", path("x.rtf") }, "\"/dev/zero\" is not a regular file" },
        // A pipe nobody writes to would be waited on for ever.
        { { "check", fifo }, "is not a regular file" },
        { { "check-template", "/dev/zero" }, "\"/dev/zero\" is larger than 128 MB" },
    };
    for (const auto& c : cases) {
        const CliRun r = run(c.args);
        EXPECT_EQ(r.exitCode, 1) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(c.says)) << r.err.toStdString();
    }
}

TEST_F(Reliability, ADamagedTemplateIsAFailureNotABrokenDocument)
{
    const QString templates = path("templates");
    ASSERT_TRUE(QDir().mkpath(templates));
    const QByteArray whole = ReadBytes(QStringLiteral(ARBOR7_SOURCE_DATA_DIR "/templates/page39.rtf"));
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        { "cut short", whole.left(whole.size() / 2) },
        { "a brace too many", whole + "}" },
        { "not RTF", "Dear client, /*0/ signs here." },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(templates + "/page39.rtf", c.bytes);
        const CliRun one = run({ "assemble", sample, "--page", "39", "--templates", templates, "--out", path("doc.rtf") });
        EXPECT_EQ(one.exitCode, 1);
        EXPECT_TRUE(one.err.contains("page39.rtf")) << one.err.toStdString();
        EXPECT_FALSE(QFileInfo::exists(path("doc.rtf")));

        const CliRun all
            = run({ "assemble", sample, "--all", "--strict", "--templates", templates, "--out-dir", path("out") });
        EXPECT_EQ(all.exitCode, 1);
        EXPECT_TRUE(all.err.contains("page39 Trust, Revocable Living.rtf: failed: the template")) << all.err.toStdString();
        EXPECT_TRUE(all.err.contains(" 1 failed")) << all.err.toStdString();

        const CliRun checked = run({ "check", sample, "--page", "39", "--templates", templates });
        EXPECT_EQ(checked.exitCode, 1);
        EXPECT_TRUE(checked.err.contains("could not be checked")) << checked.err.toStdString();
    }
    // A folder without a single template checks nothing, and says so.
    ASSERT_TRUE(QDir().mkpath(path("empty")));
    const CliRun none = run({ "check", sample, "--templates", path("empty") });
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_TRUE(none.err.contains("holds no template")) << none.err.toStdString();
}

TEST_F(Reliability, PdfConversionWorksFromATemporaryFolderWithBlanksAndQuotes)
{
    if (FindOfficeProgram().isEmpty())
        GTEST_SKIP() << "LibreOffice is not installed";
    const QString temp = path("my \"temp\" files");
    ASSERT_TRUE(QDir().mkpath(temp));
    const QByteArray previous = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(temp));
    const CliRun r = run({ "assemble", sample, "--page", "41", "--pdf", path("doc.pdf") });
    qputenv("TMPDIR", previous);
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(ReadBytes(path("doc.pdf")).startsWith("%PDF")) << r.err.toStdString();
}

TEST_F(Reliability, ALibreOfficeCrashIsOneLineNamingTheUsersFile)
{
    // A stand-in that dies as LibreOffice did under a file-size limit: a note, a stack of frames.
    const QString bin = path("bin");
    ASSERT_TRUE(QDir().mkpath(bin));
    const QString office = bin + "/soffice";
    WriteBytes(office,
        "#!/bin/sh\necho 'Warning: failed to launch javaldx - java may not function correctly'\n"
        "echo 'Fatal exception: Signal 25'\nfor i in $(seq 70); do echo \"frame $i in $TMPDIR/lu1234.tmp\"; done\n"
        "exit 1\n");
    QFile(office).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray previous = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(bin) + ":" + previous);
    const CliRun r = run({ "assemble", sample, "--page", "41", "--pdf", path("doc.pdf") });
    qputenv("PATH", previous);
    EXPECT_EQ(r.exitCode, 1);
    const QStringList errors = r.err.split('\n').filter(QStringLiteral("error: "));
    ASSERT_EQ(errors.size(), 1) << r.err.toStdString();
    EXPECT_EQ(errors.first(),
        QStringLiteral("error: \"%1\" was not written: LibreOffice failed (exit code 1): Fatal exception: Signal 25 "
                       "(and 70 more lines of its output)")
            .arg(path("doc.pdf")));
    EXPECT_FALSE(QFileInfo::exists(path("doc.pdf")));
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
