/*
 * Holds the application locale, created on first use from the system locale, with United States
 * English used instead when the system reports the C locale. SetAppLocale replaces it for later
 * calls.
 */
#include "text/Locale.h"

#include <optional>

namespace arbor7 {

namespace {
std::optional<QLocale>& stored()
{
    static std::optional<QLocale> locale;
    return locale;
}

QLocale systemOrUs()
{
    QLocale system = QLocale::system();
    if (system.language() == QLocale::C)
        return QLocale(QLocale::English, QLocale::UnitedStates);
    return system;
}
} // namespace

const QLocale& AppLocale()
{
    auto& locale = stored();
    if (!locale)
        locale = systemOrUs();
    return *locale;
}

void SetAppLocale(const QLocale& locale) { stored() = locale; }

} // namespace arbor7
