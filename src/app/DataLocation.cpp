#include "app/DataLocation.h"
#include "BuildPaths.h"

#include <QDir>
#include <QFileInfo>

namespace arbor7 {

namespace {
bool holdsData(const QString& dir)
{
    return QFileInfo(QDir(dir).filePath(QStringLiteral("psf"))).isDir();
}
} // namespace

QString FindDataDir(const QString& executableDir)
{
    const QDir exe(executableDir);
    const QStringList candidates = { exe.filePath(QStringLiteral("data")),
        exe.filePath(QStringLiteral("../share/arbor7")), QStringLiteral(ARBOR7_SOURCE_DATA_DIR) };
    for (const QString& dir : candidates)
        if (holdsData(dir))
            return QDir::cleanPath(dir);
    return QDir::cleanPath(candidates.last());
}

} // namespace arbor7
