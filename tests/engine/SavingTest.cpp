// Saving replaces a file only with a complete copy of the new one, and reading refuses what
// no answer file, settings file or template can be.
#include "answers/AnswerFile.h"
#include "answers/Settings.h"
#include "assembly/Document.h"
#include "assembly/TemplateMaintenance.h"
#include "support/SmallDisk.h"
#include "support/TestSupport.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>
#include <unistd.h>

using namespace arbor7;
using arbor7::test::ReadFileBytes;
using arbor7::test::WriteFileBytes;

namespace {

struct SaveCase {
    const char* what;
    const char* file; // the file the save replaces, on the full disk
    std::function<IoStatus(const QString& folder)> save;
};

} // namespace

TEST(FullDisk, EverySaveKeepsThePreviousFileAndSaysWhyWithTheFileName)
{
    test::SmallDisk disk(256);
    if (!disk.Available())
        GTEST_SKIP() << disk.Why().toStdString();
    const QString folder = disk.Path("") + "/";
    const SaveCase cases[] = {
        { "answer file", "client.qv7",
            [](const QString& dir) {
                TAnswer answers;
                answers.Put(2, 1, "Robert James Whitfield");
                return SaveAnswerFile(answers, dir + "client.qv7", 2);
            } },
        { "settings", "arbor7.ini",
            [](const QString& dir) {
                TAppState state;
                state.SettingsDir = dir;
                state.GlobalDefaults.AttorneyName = "Helen Delgado";
                return WriteINI(state);
            } },
        { "document", "doc.rtf", [](const QString& dir) { return SaveFileAtomically(dir + "doc.rtf", "{\\rtf1 new}"); } },
        { "repaired template", "page7.rtf",
            [](const QString& dir) { return CheckFixTemplate(dir, 7).status; } },
        { "template backup", "page7_backupa.rtf",
            [](const QString& dir) {
                return BackupTemplate(dir, 7, TemplateBackup::BeforeModify)
                    ? IoStatus::Ok()
                    : IoStatus { kWriteFault, QStringLiteral("Cannot write \"%1page7_backupa.rtf\": No space left on device").arg(dir) };
            } },
    };
    QByteArray template7 = "{\\rtf1 A /*{\\b 12}/ B}\r\n";
    WriteFileBytes(disk.Path("page7.rtf"), template7);
    for (const SaveCase& c : cases)
        if (QString(c.file) != "page7.rtf")
            WriteFileBytes(disk.Path(c.file), QByteArray("previous ") + c.what);
    disk.Fill();

    for (const SaveCase& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray before = ReadFileBytes(disk.Path(c.file));
        const IoStatus status = c.save(folder);
        EXPECT_FALSE(status.ok());
        EXPECT_TRUE(status.message.contains("No space left on device")) << status.message.toStdString();
        EXPECT_TRUE(status.message.contains(c.file)) << status.message.toStdString();
        EXPECT_EQ(ReadFileBytes(disk.Path(c.file)), before);
    }
    // The repair never got as far as its backup, and no half-written copy is left behind.
    EXPECT_FALSE(QFileInfo::exists(disk.Path("page7_backup.rtf")));
    const QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    for (const QString& name : left)
        EXPECT_FALSE(name.endsWith(".tmp")) << name.toStdString();
}

TEST(SaveFile, ReplacedFileKeepsItsModeOwnerAndLink)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("client.qv7");
    WriteFileBytes(path, "old");
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0640), 0);
    const bool root = ::geteuid() == 0;
    if (root)
        ASSERT_EQ(::chown(QFile::encodeName(path).constData(), 1234, 2345), 0);
    ASSERT_TRUE(SaveFileAtomically(path, "new").ok());
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    if (root) {
        EXPECT_EQ(st.st_uid, 1234u);
        EXPECT_EQ(st.st_gid, 2345u);
    }
    EXPECT_EQ(ReadFileBytes(path), "new");

    // Saving through a link replaces the file it points to; the link stays.
    const QString link = dir.filePath("link.qv7");
    ASSERT_TRUE(QFile::link(path, link));
    ASSERT_TRUE(SaveFileAtomically(link, "through the link").ok());
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(ReadFileBytes(path), "through the link");

    // A folder in the way is a message, not a crash.
    const IoStatus folder = SaveFileAtomically(dir.path(), "x");
    EXPECT_FALSE(folder.ok());
    EXPECT_TRUE(folder.message.contains("folder"));
}

TEST(LoadWholeFile, EndlessAndHugeFilesAreRefusedWithoutReadingThem)
{
    QByteArray bytes;
    const IoStatus endless = LoadWholeFile("/dev/zero", bytes, kMaxAnswerFileBytes);
    EXPECT_EQ(endless.code, kFileTooLarge);
    EXPECT_TRUE(endless.message.contains("\"/dev/zero\" is larger than 64 MB")) << endless.message.toStdString();
    EXPECT_TRUE(bytes.isEmpty());

    QTemporaryDir dir;
    QFile sparse(dir.filePath("huge.qv7"));
    ASSERT_TRUE(sparse.open(QIODevice::WriteOnly));
    ASSERT_TRUE(sparse.resize(kMaxAnswerFileBytes + 1));
    sparse.close();
    TAnswer answers;
    const IoStatus huge = LoadAnswerFile(answers, sparse.fileName());
    EXPECT_EQ(huge.code, kFileTooLarge);
    EXPECT_TRUE(huge.message.contains("huge.qv7"));

    // A template may be larger than an answer file, with its pictures.
    ASSERT_TRUE(LoadWholeFile(sparse.fileName(), bytes, kMaxTemplateFileBytes).ok());
    EXPECT_EQ(bytes.size(), kMaxAnswerFileBytes + 1);
}

TEST(LoadTemplate, TemplateWithALargePictureMerges)
{
    QTemporaryDir dir;
    // 50 MB: a picture written out in hexadecimal, the way word processors embed one.
    QByteArray rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Times;}}\r\nName: /*1/\\par\r\n{\\pict\\pngblip\r\n";
    const QByteArray row = QByteArray(126, 'a') + "\r\n";
    rtf.reserve(50 << 20);
    while (rtf.size() < (50 << 20))
        rtf += row;
    rtf += "}\r\nEnd /*2/\\par}\r\n";
    WriteFileBytes(dir.filePath("page15.rtf"), rtf);
    rtf.clear();
    TAnswer answers;
    answers.Put(15, 1, "Robert");
    answers.Put(15, 2, "Margaret");
    AssembleRequest request;
    request.page = 15;
    request.templateDir = dir.path();
    test::CapturingReporter reports;
    const AssembleResult result = AssembleDocument(answers, request);
    ASSERT_TRUE(result.ok()) << result.message.toStdString();
    EXPECT_TRUE(result.rtf.startsWith("{\\rtf1\\ansi{\\fonttbl{\\f0 Times;}}\r\nName: Robert\\par"));
    EXPECT_TRUE(result.rtf.endsWith("End Margaret\\par}\r\n"));
    EXPECT_TRUE(reports.entries.empty());
}

TEST(SaveFile, LinksAndModesNeverLeaveAStaleOrReplacedClientFile)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("client.qv7");
    const QString middle = dir.filePath("middle.qv7");
    const QString first = dir.filePath("first.qv7");
    WriteFileBytes(file, "old");
    ASSERT_TRUE(QFile::link(file, middle));
    ASSERT_TRUE(QFile::link(QStringLiteral("middle.qv7"), first)); // relative, as ln -s makes them

    // Every link of a chain stays a link; the file at its end gets the answers.
    ASSERT_TRUE(SaveFileAtomically(first, "new").ok());
    EXPECT_TRUE(QFileInfo(first).isSymLink());
    EXPECT_TRUE(QFileInfo(middle).isSymLink());
    EXPECT_EQ(ReadFileBytes(file), "new");

    const struct {
        const char* what;
        std::function<void(const QString&)> make;
        const char* says;
    } refused[] = {
        { "hard link", [&](const QString& p) { ASSERT_EQ(::link(QFile::encodeName(p).constData(),
                                                   QFile::encodeName(dir.filePath("second name.qv7")).constData()),
                                               0); },
            "hard links" },
        { "read-only", [](const QString& p) { ASSERT_EQ(::chmod(QFile::encodeName(p).constData(), 0444), 0); },
            "read-only" },
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        const QString p = dir.filePath(QStringLiteral("%1.qv7").arg(c.what));
        WriteFileBytes(p, "the client's answers");
        c.make(p);
        const IoStatus status = SaveFileAtomically(p, "replaced");
        EXPECT_FALSE(status.ok());
        EXPECT_TRUE(status.message.contains(c.says)) << status.message.toStdString();
        EXPECT_TRUE(status.message.contains(p)) << status.message.toStdString();
        EXPECT_EQ(ReadFileBytes(p), "the client's answers");
    }
    EXPECT_EQ(ReadFileBytes(dir.filePath("second name.qv7")), "the client's answers");

    // A loop of links is a message.
    ASSERT_TRUE(QFile::link(dir.filePath("b.qv7"), dir.filePath("a.qv7")));
    ASSERT_TRUE(QFile::link(dir.filePath("a.qv7"), dir.filePath("b.qv7")));
    EXPECT_FALSE(SaveFileAtomically(dir.filePath("a.qv7"), "x").ok());
}

TEST(SaveFile, AFileSavedByAnotherProgramMeanwhileIsNotUndone)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("client.qv7");
    WriteFileBytes(file, "as read");
    const FileStamp read = StampOf(file);
    // The other program's save lands between this one's reading and its rename.
    WriteFileBytes(file, "saved by the other program");
    SaveOptions options;
    options.unchangedSince = &read;
    const IoStatus status = SaveFileAtomically(file, "ours", options);
    EXPECT_EQ(status.code, kFileChanged);
    EXPECT_TRUE(status.message.contains("another program changed it")) << status.message.toStdString();
    EXPECT_EQ(ReadFileBytes(file), "saved by the other program");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);

    const FileStamp now = StampOf(file);
    options.unchangedSince = &now;
    EXPECT_TRUE(SaveFileAtomically(file, "ours", options).ok());
    EXPECT_EQ(ReadFileBytes(file), "ours");
}

TEST(SaveFile, WhatKilledSavesLeftIsCleanedAtTheNextSave)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("client.qv7");
    WriteFileBytes(file, "old");
    // Beyond any process number the system hands out: that save's process is gone.
    const QString dead = dir.filePath(".client.qv7.2147483646-k3x.tmp");
    const QString older = dir.filePath(".client.qv7.1y2k4a.tmp"); // an earlier version's, an hour old
    const QString running = dir.filePath(QStringLiteral(".client.qv7.%1-abc.tmp").arg(::getppid()));
    const QString otherFile = dir.filePath(".other.qv7.2147483646-k3x.tmp");
    for (const QString& p : { dead, older, running, otherFile })
        WriteFileBytes(p, QByteArray(1000, 'x'));
    const QDateTime hourAgo = QDateTime::currentDateTime().addSecs(-3700);
    QFile olderFile(older);
    ASSERT_TRUE(olderFile.open(QIODevice::ReadWrite));
    ASSERT_TRUE(olderFile.setFileTime(hourAgo, QFileDevice::FileModificationTime));
    olderFile.close();

    ASSERT_TRUE(SaveFileAtomically(file, "new").ok());
    EXPECT_FALSE(QFileInfo::exists(dead));
    EXPECT_FALSE(QFileInfo::exists(older));
    // A save still under way, and another file's, are not this save's to clean.
    EXPECT_TRUE(QFileInfo::exists(running));
    EXPECT_TRUE(QFileInfo::exists(otherFile));
}
