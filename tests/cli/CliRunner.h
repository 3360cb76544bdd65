#pragma once
// Runs the real program as a user's script would, and collects what it says.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace arbor7::test {

struct CliRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs arbor7 with the arguments; HOME is home when given, so the user's own files are never touched.
CliRun RunArbor7(const QStringList& args, const QString& home = {});
// The same in a working folder of its own, with limits set in the child before it starts.
struct RunSetup {
    QString workingDir;
    qint64 fileSizeLimit = -1; // bytes, as "ulimit -f" sets it
    qint64 memoryLimit = -1; // bytes of address space, as "ulimit -v" sets it
};
CliRun RunArbor7(const QStringList& args, const QString& home, const RunSetup& setup);

// A Qt application object for the tests' processes and paths.
void EnsureCoreApplication();

QByteArray ReadBytes(const QString& path);
void WriteBytes(const QString& path, const QByteArray& bytes);

} // namespace arbor7::test
