#include "text/Amounts.h"

namespace arbor7 {

// TODO(text helper): implement.
QString NumberToWords(double /*value*/) { return {}; }
QString ConvertTeens(const QString& /*text*/) { return {}; }
QString Float2Dollar(double /*value*/) { return {}; }
QString RomanNumeral(int /*n*/) { return {}; }
QString FormatAmount(double /*value*/) { return {}; }
QString FormatAmountText(const QString& /*text*/) { return {}; }

} // namespace arbor7
