#include "answers/Settings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace arbor7;

namespace {
TAppState stateIn(const QTemporaryDir& dir)
{
    TAppState s;
    SetDefaultFolders(s);
    s.SettingsDir = dir.filePath("Arbor7") + "/";
    return s;
}
} // namespace

TEST(Settings, FirstStartCreatesTheFileAndTheNextCloseWritesItInFull)
{
    QTemporaryDir dir;
    TAppState s = stateIn(dir);
    const QString clientDir = s.ClientFileDir;
    ASSERT_TRUE(ReadINI(s).ok());
    const QByteArray created = test::ReadFileBytes(SettingsFilePath(s));
    EXPECT_EQ(created, (clientDir + "\r\n" + s.SendToWordDir + "\r\nreserved\r\nreserved\r\n0\r\n").toUtf8()
                  + QByteArray(18 * 2, '\0').replace(QByteArray(2, '\0'), "\r\n"));
    EXPECT_EQ(s.ClientFileDir, clientDir);

    // Reading the created file keeps the defaults in force, prompts included... except
    // that its empty Ghost Prompts line reads as off.
    TAppState again = stateIn(dir);
    ASSERT_TRUE(ReadINI(again).ok());
    EXPECT_EQ(again.ClientFileDir, clientDir);
    EXPECT_FALSE(again.GhostPrompts);

    ASSERT_TRUE(WriteINI(s).ok());
    const QList<QByteArray> lines = test::ReadFileBytes(SettingsFilePath(s)).split('\n');
    EXPECT_EQ(lines.size(), 5 + 19 + 1);
    EXPECT_EQ(lines[8], "TRUE\r");
}

TEST(Settings, RoundTripOfEveryField)
{
    QTemporaryDir dir;
    TAppState s = stateIn(dir);
    s.ClientFileDir = "/clients/";
    s.SendToWordDir = "/tmp/send/";
    s.RecentFiles = {"/c/e.qv7", "/c/d.qv7", "/c/c.qv7", "/c/b.qv7", "/c/a.qv7"};
    s.ForceWord = true;
    s.WordPath = "/usr/bin/soffice";
    s.GhostPrompts = false;
    s.ShrinkFonts = true;
    int i = 0;
    for (QString* f : s.GlobalDefaults.Fields())
        *f = QStringLiteral("  value %1").arg(i++);
    s.GlobalDefaults.Notary = QStringLiteral("Zo\u00eb \u0141ukasz");
    ASSERT_TRUE(WriteINI(s).ok());

    TAppState r = stateIn(dir);
    ASSERT_TRUE(ReadINI(r).ok());
    EXPECT_EQ(r.ClientFileDir, s.ClientFileDir);
    EXPECT_EQ(r.SendToWordDir, s.SendToWordDir);
    EXPECT_EQ(r.RecentFiles, s.RecentFiles);
    EXPECT_TRUE(r.ForceWord);
    EXPECT_FALSE(r.ForceWordPad);
    EXPECT_EQ(r.WordPath, s.WordPath);
    EXPECT_FALSE(r.GhostPrompts);
    EXPECT_TRUE(r.ShrinkFonts);
    EXPECT_EQ(r.GlobalDefaults, s.GlobalDefaults);
}

TEST(Settings, QuirksOfTheReader)
{
    struct Case {
        const char* name;
        QByteArray file;
        QString clientDir;
        bool ghost;
        bool forceWord;
        QStringList recent;
        int code;
    };
    TAppState defaults;
    SetDefaultFolders(defaults);
    const Case cases[] = {
        {"lower-case true switches prompts off", "a\r\nb\r\nr\r\nr\r\n0\r\nX\r\n\r\n\r\ntrue\r\n", "a", false, true, {}, 0},
        {"empty first line keeps the default", "\r\nb\r\nr\r\nr\r\n0\r\nx\r\n\r\n\r\nTRUE\r\n", defaults.ClientFileDir, true, false, {}, 0},
        {"early end", "a\r\nb\r\nr\r\nr\r\n2\r\n/f1.qv7\r\n", "a", false, false, {"/f1.qv7"}, 0},
        {"bad count", "a\r\nb\r\nr\r\nr\r\nmany\r\n", "a", true, false, {}, 106},
        {"huge count ends at the file's end", "a\r\nb\r\nr\r\nr\r\n2000000000\r\n/f1.qv7\r\n", "a", false, false, {"/f1.qv7"}, 0},
    };
    for (const auto& c : cases) {
        TAppState s;
        SetDefaultFolders(s);
        const IoStatus status = ParseSettings(s, c.file);
        EXPECT_EQ(status.code, c.code) << c.name;
        EXPECT_EQ(s.ClientFileDir, c.clientDir) << c.name;
        EXPECT_EQ(s.GhostPrompts, c.ghost) << c.name;
        EXPECT_EQ(s.ForceWord, c.forceWord) << c.name;
        EXPECT_EQ(s.RecentFiles, c.recent) << c.name;
    }
}

TEST(Settings, TemplateFolderIsNotStored)
{
    QTemporaryDir dir;
    TAppState s = stateIn(dir);
    const QString standard = s.TemplateDir;
    s.TemplateDir = "/elsewhere/";
    ASSERT_TRUE(WriteINI(s).ok());
    TAppState r = stateIn(dir);
    ASSERT_TRUE(ReadINI(r).ok());
    EXPECT_EQ(r.TemplateDir, standard);
}

TEST(Settings, DefaultFoldersKeepTheirNames)
{
    TAppState s;
    SetDefaultFolders(s);
    EXPECT_TRUE(s.SettingsDir.endsWith("/Quorvane/Arbor7/"));
    EXPECT_TRUE(s.ClientFileDir.endsWith("/Quorvane/Arbor7/QV7/"));
    EXPECT_TRUE(s.SendToWordDir.endsWith("/Quorvane/Arbor7/Temp/"));
    EXPECT_TRUE(s.TemplateDir.endsWith("/Quorvane/Arbor7/Templates/"));
}
