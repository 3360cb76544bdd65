// The lock that keeps two saves of one answer file from both working on the old answers.
#include "answers/FileLock.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace arbor7;

TEST(AnswerFileLock, OneHolderAtATimeWhateverTheNameItIsReachedBy)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("client.qv7");
    test::WriteFileBytes(file, "answers");
    const QString link = dir.filePath("link.qv7");
    ASSERT_TRUE(QFile::link(file, link));

    AnswerFileLock desktop;
    ASSERT_EQ(desktop.Acquire(file), AnswerFileLock::Outcome::Locked);
    EXPECT_TRUE(QFileInfo::exists(LockFilePath(file)));

    // A second holder (another window, a command) is told who has it, by either name.
    for (const QString& name : { file, link }) {
        AnswerFileLock command;
        QString heard;
        EXPECT_EQ(command.Acquire(name, 50, [&](const QString& holder) { heard = holder; }),
            AnswerFileLock::Outcome::HeldElsewhere);
        EXPECT_FALSE(command.Held());
        EXPECT_TRUE(command.Holder().contains(QStringLiteral("process %1").arg(QCoreApplication::applicationPid())))
            << command.Holder().toStdString();
        EXPECT_EQ(heard, command.Holder());
    }

    desktop.Release();
    EXPECT_FALSE(QFileInfo::exists(LockFilePath(file)));
    AnswerFileLock command;
    EXPECT_EQ(command.Acquire(link), AnswerFileLock::Outcome::Locked);
}

TEST(AnswerFileLock, ALockLeftByAProcessThatDiedIsTaken)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("client.qv7");
    test::WriteFileBytes(file, "answers");
    // What a killed process leaves: its number, name and host, long gone.
    test::WriteFileBytes(LockFilePath(file), "2147483646\narbor7\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    AnswerFileLock lock;
    EXPECT_EQ(lock.Acquire(file), AnswerFileLock::Outcome::Locked);
}

TEST(AnswerFileLock, AFolderWithoutRoomForALockIsNoObstacle)
{
    AnswerFileLock lock;
    EXPECT_EQ(lock.Acquire(QStringLiteral("/proc/arbor7-no-such-folder/client.qv7")),
        AnswerFileLock::Outcome::Unavailable);
}
