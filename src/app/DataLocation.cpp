#include "app/DataLocation.h"
#include "assembly/ShippedTemplates.h"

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
    const QStringList candidates = ShippedDataCandidates(executableDir);
    for (const QString& dir : candidates)
        if (holdsData(dir))
            return QDir::cleanPath(dir);
    return QDir::cleanPath(candidates.last());
}

} // namespace arbor7
