#pragma once
// Numbers and short dates follow the user's locale; a C or POSIX system locale
// means United States English.
#include <QLocale>

namespace arbor7 {

const QLocale& AppLocale();
void SetAppLocale(const QLocale& locale);

} // namespace arbor7
