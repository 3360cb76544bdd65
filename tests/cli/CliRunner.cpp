#include "CliRunner.h"
#include "BuildPaths.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

#include <gtest/gtest.h>

namespace arbor7::test {

void EnsureCoreApplication()
{
    static int argc = 1;
    static char name[] = "cli_tests";
    static char* argv[] = { name, nullptr };
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
}

CliRun RunArbor7(const QStringList& args, const QString& home)
{
    return RunArbor7(args, home, RunSetup {});
}

CliRun RunArbor7(const QStringList& args, const QString& home, const RunSetup& setup)
{
    EnsureCoreApplication();
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!home.isEmpty())
        env.insert("HOME", home);
    env.insert("LC_ALL", "C.UTF-8");
    process.setProcessEnvironment(env);
    if (!setup.workingDir.isEmpty())
        process.setWorkingDirectory(setup.workingDir);
#ifdef Q_OS_UNIX
    if (setup.fileSizeLimit >= 0 || setup.memoryLimit >= 0) {
        const qint64 fileSize = setup.fileSizeLimit;
        const qint64 memory = setup.memoryLimit;
        process.setChildProcessModifier([fileSize, memory] {
            if (fileSize >= 0) {
                const struct rlimit r { rlim_t(fileSize), rlim_t(fileSize) };
                ::setrlimit(RLIMIT_FSIZE, &r);
            }
            if (memory >= 0) {
                const struct rlimit r { rlim_t(memory), rlim_t(memory) };
                ::setrlimit(RLIMIT_AS, &r);
            }
        });
    }
#endif
    process.start(QStringLiteral(ARBOR7_EXE), args);
    CliRun run;
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        ADD_FAILURE() << "arbor7 did not finish: " << args.join(' ').toStdString();
        return run;
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(bytes);
}

} // namespace arbor7::test
