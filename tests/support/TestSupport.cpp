#include "support/TestSupport.h"
#include "BuildPaths.h"

#include <QFile>

#include <gtest/gtest.h>

namespace arbor7::test {

std::vector<int> CapturingReporter::Codes() const
{
    std::vector<int> codes;
    for (const auto& e : entries)
        codes.push_back(e.code);
    return codes;
}

void PinUsLocale() { SetAppLocale(QLocale(QLocale::English, QLocale::UnitedStates)); }

QString TestDataPath(const QString& name) { return QStringLiteral(ARBOR7_TEST_DATA_DIR "/") + name; }

QByteArray ReadFileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteFileBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        ADD_FAILURE() << "cannot write " << path.toStdString();
}

} // namespace arbor7::test
