#include "text/Conversions.h"

#include <QDir>

namespace arbor7 {

// TODO(text helper): implement.
QString RemoveCommasAndSigns(const QString& /*s*/) { return {}; }
double Str2Float_P(const QString& /*s*/) { return {}; }
double Str2Float_2(const QString& /*s*/) { return {}; }
double Str2Float_0(const QString& /*s*/) { return {}; }
int Str2Int(const QString& /*s*/) { return {}; }
NormalizedDate NormalizeDate(const QString& /*s*/) { return {}; }
QString ConvertDate(const QString& /*s*/) { return {}; }
QDate Str2Date(const QString& /*s*/) { return {}; }
QString FormatShortDate(const QDate& /*date*/) { return {}; }
QDate ParseShortDate(const QString& /*s*/) { return {}; }
QString StripRtf(const QString& /*s*/) { return {}; }
QString JoinLines(const QString& /*s*/) { return {}; }
QString TrimStr(const QString& /*s*/) { return {}; }
QString RemoveTrailingPeriod(const QString& /*s*/) { return {}; }
QString RemoveTrailingBackslash(const QString& /*s*/) { return {}; }
QString RemoveExtension(const QString& /*name*/) { return {}; }
QString WithTrailingSeparator(const QString& folder)
{
    if (folder.endsWith('/') || folder.endsWith(QDir::separator()))
        return folder;
    return folder + QDir::separator();
}

} // namespace arbor7
