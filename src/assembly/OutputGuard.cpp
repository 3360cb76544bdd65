#include "assembly/OutputGuard.h"

#include "answers/TextFile.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace arbor7 {

namespace {
bool isTemplateName(const QString& fileName)
{
    static const QRegularExpression name(
        QStringLiteral("^page\\d+\\.rtf$"), QRegularExpression::CaseInsensitiveOption);
    return name.match(fileName).hasMatch();
}

// The same file, or (for one that does not exist yet) the same place once links are followed.
bool sameFile(const QString& resolved, const QString& other)
{
    if (IsSameFile(resolved, other))
        return true;
    const QString otherResolved = ResolveLinks(other);
    return !otherResolved.isEmpty() && QDir::cleanPath(otherResolved) == QDir::cleanPath(resolved);
}

QString leadsTo(const QString& path, const QString& resolved)
{
    return QFileInfo(path).absoluteFilePath() == resolved ? QString()
                                                          : QStringLiteral(" (a link to \"%1\")").arg(resolved);
}
} // namespace

QString ForbiddenOutput(const QString& path, const QString& answerFile, const QString& templateDir)
{
    QString loop;
    QString resolved = ResolveLinks(path, &loop);
    if (resolved.isEmpty())
        return QStringLiteral("\"%1\" cannot be written: %2.").arg(path, loop);
    resolved = QDir::cleanPath(resolved);
    if (!answerFile.isEmpty() && sameFile(resolved, answerFile))
        return QStringLiteral("\"%1\"%2 is the answer file being read; the output would replace it. "
                              "Name another file.")
            .arg(path, leadsTo(path, resolved));
    if (templateDir.isEmpty())
        return {};
    const QDir templates(templateDir);
    const QString templatesPath = templates.canonicalPath();
    const QFileInfo out(resolved);
    bool isTemplate = isTemplateName(out.fileName()) && !templatesPath.isEmpty()
        && out.absoluteDir().canonicalPath() == templatesPath;
    // Another name of a template (a hard link, a case-blind file system) is that template.
    if (!isTemplate && out.exists()) {
        const QStringList names = templates.entryList({ QStringLiteral("*.rtf"), QStringLiteral("*.RTF") }, QDir::Files);
        for (const QString& name : names)
            if (isTemplateName(name) && IsSameFile(resolved, templates.filePath(name))) {
                isTemplate = true;
                break;
            }
    }
    if (isTemplate)
        return QStringLiteral("\"%1\"%2 is a template of the folder in use; the output would replace it. "
                              "Name another file.")
            .arg(path, leadsTo(path, resolved));
    return {};
}

} // namespace arbor7
