#include "assembly/ShippedTemplates.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace arbor7;

namespace {

void write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

class ShippedTemplates : public ::testing::Test {
protected:
    QTemporaryDir release, user;
    QString shipped(const char* name) const { return QDir(release.path()).filePath(name); }
    QString mine(const char* name) const { return QDir(user.path()).filePath(name); }
    TemplateSync sync() const { return SyncShippedTemplates(release.path(), user.path()); }
};

} // namespace

TEST_F(ShippedTemplates, FirstStartCopiesEveryTemplate)
{
    write(shipped("page15.rtf"), "will 1");
    write(shipped("page22.rtf"), "deed 1");
    const TemplateSync first = sync();
    EXPECT_EQ(first.copied, QStringList({ "page15.rtf", "page22.rtf" }));
    EXPECT_EQ(read(mine("page22.rtf")), "deed 1");
    const TemplateSync again = sync();
    EXPECT_TRUE(again.copied.isEmpty() && again.replaced.isEmpty() && again.newerThanEdited.isEmpty());
}

TEST_F(ShippedTemplates, NewReleaseReplacesUneditedKeepsEditedAndFillsGaps)
{
    write(shipped("page15.rtf"), "will 1");
    write(shipped("page22.rtf"), "deed 1");
    sync();
    write(mine("page22.rtf"), "deed edited by the lawyer");
    // The next release changes both and adds a template.
    write(shipped("page15.rtf"), "will 2");
    write(shipped("page22.rtf"), "deed 2");
    write(shipped("page30.rtf"), "trust 1");

    const TemplateSync upgrade = sync();
    EXPECT_EQ(upgrade.copied, QStringList({ "page30.rtf" }));
    EXPECT_EQ(upgrade.replaced, QStringList({ "page15.rtf" }));
    EXPECT_EQ(upgrade.newerThanEdited, QStringList({ "page22.rtf" }));
    EXPECT_EQ(read(mine("page15.rtf")), "will 2");
    EXPECT_EQ(read(mine("page22.rtf")), "deed edited by the lawyer");
    EXPECT_EQ(read(mine("page30.rtf")), "trust 1");

    // Said once a release, not at every start.
    EXPECT_TRUE(sync().newerThanEdited.isEmpty());
    write(shipped("page22.rtf"), "deed 3");
    EXPECT_EQ(sync().newerThanEdited, QStringList({ "page22.rtf" }));
    EXPECT_EQ(read(mine("page22.rtf")), "deed edited by the lawyer");
}

TEST_F(ShippedTemplates, FolderFromBeforeTheRecordIsTreatedAsTheUsers)
{
    // Templates copied by an older release, which kept no record: whether the user edited them cannot be told.
    write(mine("page15.rtf"), "will 0");
    write(mine("page22.rtf"), "deed 1");
    write(shipped("page15.rtf"), "will 1");
    write(shipped("page22.rtf"), "deed 1");
    const TemplateSync upgrade = sync();
    EXPECT_EQ(upgrade.newerThanEdited, QStringList({ "page15.rtf" }));
    EXPECT_EQ(read(mine("page15.rtf")), "will 0");
    // The one equal to the release is known from now on and follows later releases.
    write(shipped("page22.rtf"), "deed 2");
    EXPECT_EQ(sync().replaced, QStringList({ "page22.rtf" }));
}

TEST_F(ShippedTemplates, DeletedTemplateComesBackAndOthersAreNotTouched)
{
    write(shipped("page15.rtf"), "will 1");
    write(mine("notes.txt"), "mine");
    sync();
    QFile::remove(mine("page15.rtf"));
    EXPECT_EQ(sync().copied, QStringList({ "page15.rtf" }));
    EXPECT_EQ(read(mine("notes.txt")), "mine");
}
