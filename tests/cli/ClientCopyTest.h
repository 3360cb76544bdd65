#pragma once
// A command-line test with its own copy of the sample client and a home folder of its own,
// so no run touches the shipped sample or the user's settings.
#include "CliRunner.h"
#include "SampleClient.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace arbor7::test {

class ClientCopyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir().mkpath(home()));
        sample = path("client.qv7");
        ASSERT_TRUE(QFile::copy(SampleClientPath(), sample));
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    QString home() const { return dir.filePath("home"); }
    CliRun run(const QStringList& args) const { return RunArbor7(args, home()); }

    QTemporaryDir dir;
    QString sample;
};

} // namespace arbor7::test
