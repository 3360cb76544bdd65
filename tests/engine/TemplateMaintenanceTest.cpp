#include "assembly/TemplateMaintenance.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "support/RecordingLauncher.h"

using namespace arbor7;
using arbor7::test::RecordingLauncher;

TEST(FixRtf, PlaceholdersSplitByTheWordProcessorAreJoined)
{
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        { "x /*{\\rtlch\\fcs1 \\af0 \\ltrch\\fcs0 \\lang1033\\langfe1033 12}/ y", "x /*12/ y" },
        { "x /*1\r\n2/ y", "x /*12/ y" },
        { "x /&{50}/ y", "x /&50/ y" },
        { "x /${\\b 7}/ /+{\\i 8}/ y", "x /$7/ /+8/ y" },
        { "{\\*\\generator Riched20;}\\par", "{\\*\\generator Riched20;}\\par" },
        { "dated 1/2/2018 here", "dated 1/2/2018 here" },
        { "/%{\\b 12}/ and /^{\\b 3}/ stay", "/%{\\b 12}/ and /^{\\b 3}/ stay" },
        { "clean /*12/ and /&3/ text", "clean /*12/ and /&3/ text" },
        // What would not come out as a placeholder is left for the author to retype.
        { "/*1\\x/ tail", "/*1\\x/ tail" },
        { "50% off {\\b *} then / more", "50% off {\\b *} then / more" },
        // A group opened or closed inside a placeholder stays so after it: the braces keep their balance.
        { "{\\rtf1\\ansi X{\\b /*1}/ Y\\par}", "{\\rtf1\\ansi X{\\b /*1/} Y\\par}" },
        { "{\\rtf1 /*{\\b 1/ Y}}", "{\\rtf1 /*1/{ Y}}" },
        { "{a /*}{\\i 2/ b}", "{a /*2/}{ b}" },
        { "{x /${\\b 7}{/ y}}", "{x /$7/{ y}}" },
        // The closing slash of a placeholder opens no other; a control symbol inside ends a candidate.
        { "/*{1}/*{2}/ x", "/*1/*{2}/ x" },
        { "/*1/*{2}/ x", "/*1/*{2}/ x" },
        { "/*1{\\*\\gen /x", "/*1{\\*\\gen /x" },
        { "end /*{\\b 12}/", "end /*12/" },
        // A hex escape is text and "\\bin" carries raw data: neither is formatting to remove.
        { "x /*1{\\f1 \\'32 }/ y", "x /*1{\\f1 \\'32 }/ y" },
        { "x /*1{\\bin2 2/}/ y", "x /*1{\\bin2 2/}/ y" },
        { "", "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(FixRtfText(QString::fromLatin1(c.in)), QString::fromLatin1(c.out)) << c.in;
}

TEST(FixRtf, FileIsRepairedInItsOwnEncodingAndBackedUp)
{
    QTemporaryDir dir;
    const QString page = dir.filePath("page15.rtf");
    // Windows-1252 with a non-ASCII character that must come back as the same byte.
    test::WriteFileBytes(page, "{\\rtf1 caf\xe9 /*{\\b 12}/}\r\n");
    ASSERT_TRUE(CheckFixTemplate(dir.path(), 15).status.ok());
    EXPECT_EQ(test::ReadFileBytes(page), "{\\rtf1 caf\xe9 /*12/}\r\n");
    EXPECT_EQ(test::ReadFileBytes(dir.filePath("page15_backup.rtf")), "{\\rtf1 caf\xe9 /*{\\b 12}/}\r\n");

    test::WriteFileBytes(page, "\xef\xbb\xbf{\\rtf1 caf\xc3\xa9 /*1\r\n2/}\r\n");
    ASSERT_TRUE(FixRtf(page).ok());
    EXPECT_EQ(test::ReadFileBytes(page), "\xef\xbb\xbf{\\rtf1 caf\xc3\xa9 /*12/}\r\n");

    // A clean template is left exactly as it was, line ends included.
    test::WriteFileBytes(page, "{\\rtf1 /*12/}\n\\par}");
    ASSERT_TRUE(FixRtf(page).ok());
    EXPECT_EQ(test::ReadFileBytes(page), "{\\rtf1 /*12/}\n\\par}");

    // A missing template: no backup, the file error, nothing written.
    const IoStatus missing = CheckFixTemplate(dir.path(), 16).status;
    EXPECT_FALSE(missing.ok());
    EXPECT_TRUE(missing.message.contains("page16.rtf"));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("page16_backup.rtf")));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("page16.rtf")));
}

TEST(FixRtf, ModifyTemplateBacksUpAndOpensTheTemplate)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + "/";
    test::WriteFileBytes(folder + "page39.rtf", "new");
    test::WriteFileBytes(folder + "page39_backupa.rtf", "older copy");
    RecordingLauncher launcher;
    ScopedProcessLauncher scope(&launcher);
    TAppState state;
    state.TemplateDir = folder;
    state.WordFound = true;
    state.WordPath = "/usr/bin/soffice";
    EXPECT_TRUE(ModifyTemplate(state, 39, HostOs::Unix));
    EXPECT_EQ(test::ReadFileBytes(folder + "page39_backupa.rtf"), "new");
    ASSERT_EQ(launcher.requests.size(), 1u);
    EXPECT_EQ(launcher.requests[0].arguments, QStringList { folder + "page39.rtf" });
    EXPECT_EQ(launcher.requests[0].workingDir, folder);
    EXPECT_EQ(TemplateBackupName(39, TemplateBackup::BeforeFix), "page39_backup.rtf");
}

TEST(FixRtf, BackupIsTheVersionBeforeTheRepairAndARunThatRepairsNothingKeepsIt)
{
    QTemporaryDir dir;
    const QString page = dir.filePath("page15.rtf");
    const QString backup = dir.filePath("page15_backup.rtf");
    const QByteArray original = "{\\rtf1 A /*{\\b 12}/ B\r\nC /&1\\x/ D}\r\n";
    test::WriteFileBytes(page, original);

    const TemplateFixReport first = CheckFixTemplate(dir.path(), 15);
    ASSERT_TRUE(first.status.ok()) << first.status.message.toStdString();
    EXPECT_TRUE(first.written);
    EXPECT_EQ(test::ReadFileBytes(backup), original);
    EXPECT_EQ(test::ReadFileBytes(page), "{\\rtf1 A /*12/ B\r\nC /&1\\x/ D}\r\n");
    // The user is told each change, and what is left to do by hand.
    const QString summary = first.Summary("page15.rtf");
    EXPECT_TRUE(summary.contains("1 placeholder repaired")) << summary.toStdString();
    EXPECT_TRUE(summary.contains("line 1: /*{\\b 12}/ -> /*12/")) << summary.toStdString();
    EXPECT_TRUE(summary.contains("line 2: /&1\\x/ not repaired")) << summary.toStdString();

    // A second run finds nothing to repair and leaves both files as they are.
    const TemplateFixReport second = CheckFixTemplate(dir.path(), 15);
    ASSERT_TRUE(second.status.ok());
    EXPECT_FALSE(second.written);
    EXPECT_EQ(test::ReadFileBytes(backup), original);
    EXPECT_TRUE(second.Summary("page15.rtf").contains("nothing to repair"));

    // A repair that could not be written is not told as done.
    TemplateFixReport failed = first;
    failed.status = { kWriteFault, QStringLiteral("No space left on device") };
    const QString notDone = failed.Summary("page15.rtf");
    EXPECT_TRUE(notDone.contains("page15.rtf was not changed: No space left on device")) << notDone.toStdString();
    EXPECT_TRUE(notDone.contains("line 1: /*{\\b 12}/ would become /*12/ (not written)")) << notDone.toStdString();
    EXPECT_FALSE(notDone.contains("->")) << notDone.toStdString();
}
