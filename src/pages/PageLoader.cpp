/*
 * Turns a page number into the path of its definition file, and loads that Qt Designer form under
 * the page panel with QUiLoader; unreadable or invalid files are reported through an optional
 * error string.
 */
#include "pages/PageLoader.h"

#include <QDir>
#include <QFile>
#include <QUiLoader>
#include <QWidget>

namespace arbor7 {

QString PageDefinitionPath(const QString& pageDefDir, int page)
{
    // Page 12 in folder d gives d/page12.psf.
    return QDir(pageDefDir).filePath(QStringLiteral("page%1.psf").arg(page));
}

QWidget* LoadPageDefinition(const QString& path, QWidget* panel, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("Cannot read the page definition \"%1\": %2").arg(path, file.errorString());
        return nullptr;
    }
    // One loader is built on first use and reused for every page after that.
    static QUiLoader loader;
    QWidget* root = loader.load(&file, panel);
    if (!root) {
        if (error)
            *error = QStringLiteral("The page definition \"%1\" is not valid: %2").arg(path, loader.errorString());
        return nullptr;
    }
    return root;
}

} // namespace arbor7
