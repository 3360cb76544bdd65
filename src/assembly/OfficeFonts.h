#pragma once
// LibreOffice has no Wingdings, the font of every check box: each LibreOffice process we start
// reads a fontconfig file that includes the system's configuration and maps Wingdings to
// OpenSymbol, which holds the same symbols.
#include <QProcessEnvironment>
#include <QString>

namespace arbor7 {

// Our alias file as shipped (data/fontconfig/arbor7-fonts.conf).
QString FontSubstitutionConfig();
// The generated configuration: the system's (FONTCONFIG_FILE or /etc/fonts/fonts.conf) plus ours.
QString FontConfigFor(const QString& systemConfig, const QString& substitutionFile);
// Writes both files into folder (the cache when empty); the path of the one to use, or empty.
QString WriteOfficeFontConfig(const QString& folder = {});
// The environment for LibreOffice and the RTF handler: ours, with FONTCONFIG_FILE set when possible.
QProcessEnvironment OfficeProcessEnvironment(
    const QProcessEnvironment& base = QProcessEnvironment::systemEnvironment());

} // namespace arbor7
