#include "assembly/OfficeFonts.h"

#include "answers/TextFile.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <mutex>

static void initAssemblyResources()
{
    Q_INIT_RESOURCE(assembly);
}

namespace arbor7 {

namespace {

constexpr const char* kSystemFontConfig = "/etc/fonts/fonts.conf";
constexpr const char* kGeneratedName = "arbor7-fontconfig.conf";
constexpr const char* kSubstitutionName = "arbor7-fonts.conf";

QString xmlEscaped(const QString& s)
{
    return s.toHtmlEscaped();
}

bool writeIfDifferent(const QString& path, const QByteArray& bytes)
{
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == bytes)
        return true;
    existing.close();
    // A font setting cut short by a full disk would make LibreOffice draw empty boxes.
    return SaveFileAtomically(path, bytes).ok();
}

} // namespace

QString FontSubstitutionConfig()
{
    initAssemblyResources();
    QFile file(QStringLiteral(":/arbor7/fontconfig/arbor7-fonts.conf"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

QString FontConfigFor(const QString& systemConfig, const QString& substitutionFile)
{
    // Ours first, so the alias is in place before the system's rules add their defaults.
    return QStringLiteral("<?xml version=\"1.0\"?>\n"
                          "<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                          "<fontconfig>\n"
                          "  <include ignore_missing=\"yes\">%1</include>\n"
                          "  <include ignore_missing=\"yes\">%2</include>\n"
                          "</fontconfig>\n")
        .arg(xmlEscaped(substitutionFile), xmlEscaped(systemConfig));
}

QString WriteOfficeFontConfig(const QString& folder)
{
    QString dir = folder;
    if (dir.isEmpty()) {
        dir = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
        if (dir.isEmpty())
            dir = QDir::tempPath();
        dir += QStringLiteral("/arbor7");
    }
    if (!QDir().mkpath(dir))
        return {};
    const QString substitution = FontSubstitutionConfig();
    if (substitution.isEmpty())
        return {};
    const QString ours = dir + u'/' + QString::fromLatin1(kSubstitutionName);
    const QString generated = dir + u'/' + QString::fromLatin1(kGeneratedName);
    QString system = qEnvironmentVariable("FONTCONFIG_FILE");
    if (system.isEmpty() || QDir::cleanPath(system) == QDir::cleanPath(generated))
        system = QString::fromLatin1(kSystemFontConfig);
    if (!writeIfDifferent(ours, substitution.toUtf8())
        || !writeIfDifferent(generated, FontConfigFor(system, ours).toUtf8()))
        return {};
    return generated;
}

QProcessEnvironment OfficeProcessEnvironment(const QProcessEnvironment& base)
{
    QProcessEnvironment env = base;
#ifndef Q_OS_WIN
    static std::once_flag once;
    static QString generated;
    std::call_once(once, [] { generated = WriteOfficeFontConfig(); });
    if (!generated.isEmpty())
        env.insert(QStringLiteral("FONTCONFIG_FILE"), generated);
#endif
    return env;
}

} // namespace arbor7
