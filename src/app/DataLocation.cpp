#include "app/DataLocation.h"
#include "BuildPaths.h"

#include <QDir>
#include <QFile>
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

int InstallShippedTemplates(const QString& shippedDir, const QString& templateDir)
{
    const QStringList shipped = QDir(shippedDir).entryList({ QStringLiteral("page*.rtf") }, QDir::Files);
    if (shipped.isEmpty())
        return 0;
    QDir target(templateDir);
    for (const QString& name : shipped)
        if (target.exists(name))
            return 0;
    if (!target.mkpath(QStringLiteral(".")))
        return 0;
    int copied = 0;
    for (const QString& name : shipped)
        if (QFile::copy(QDir(shippedDir).filePath(name), target.filePath(name)))
            ++copied;
    return copied;
}

} // namespace arbor7
