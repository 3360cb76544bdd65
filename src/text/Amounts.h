#pragma once
// Sums and counts in words and figures, and Roman numerals, as documents state them.
#include <QString>

namespace arbor7 {

// Whole part in capitalised English words, each followed by one blank; "No " for zero.
QString NumberToWords(double value);
// Joins the first teen pair ("Ten One" .. "Ten Nine") into one word; one replacement a call.
QString ConvertTeens(const QString& text);
// "One Thousand Two Hundred Thirty Four and 56/100".
QString Float2Dollar(double value);
// "I" .. "XLIX" for 1..49, else empty.
QString RomanNumeral(int n);
// "%12.2n" in the application locale, trimmed: "1,234.50".
QString FormatAmount(double value);
QString FormatAmountText(const QString& text);

} // namespace arbor7
