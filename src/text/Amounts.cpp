/*
 * Writes amounts in English words for documents, formats amounts in figures and gives small Roman
 * numerals. NumberToWords splits the whole part into millions, thousands and the rest. It appends
 * one word for each nonzero digit through TakePlace, and after each group it joins "Ten" and a
 * following unit into a teen word through ConvertTeens. Float2Dollar rounds the cents half to
 * even, carries a fraction that rounds to 100 cents into the dollars, then appends the cents over
 * 100. FormatAmount rounds through RoundHalfAway and prints with the application locale's
 * grouping.
 */
#include "text/Amounts.h"

#include "errors/ErrorMessages.h"
#include "text/Conversions.h"
#include "text/Locale.h"

#include <array>
#include <cmath>

namespace arbor7 {

namespace {

// Indexed by digit - 1; each word ends in a blank so that words can be appended one after another.
const std::array<const char*, 9> kHundreds = { "One Hundred ", "Two Hundred ", "Three Hundred ", "Four Hundred ",
    "Five Hundred ", "Six Hundred ", "Seven Hundred ", "Eight Hundred ", "Nine Hundred " };
const std::array<const char*, 9> kTens
    = { "Ten ", "Twenty ", "Thirty ", "Forty ", "Fifty ", "Sixty ", "Seventy ", "Eighty ", "Ninety " };
const std::array<const char*, 9> kUnits
    = { "One ", "Two ", "Three ", "Four ", "Five ", "Six ", "Seven ", "Eight ", "Nine " };

enum class Place { Hundreds, Tens, Units };

// Takes weight out of x as often as it goes and writes the digit's word.
void TakePlace(long long& x, long long weight, Place place, QString& result)
{
    const long long digit = x / weight;
    x -= digit * weight;
    // A zero digit writes nothing and leaves x unchanged, so 5,000,000 taken at weight 10,000,000
    // adds no word.
    if (digit < 1 || digit > 9)
        return;
    const auto& words = place == Place::Hundreds ? kHundreds : place == Place::Tens ? kTens : kUnits;
    result += QLatin1String(words[digit - 1]);
}

// Banker's rounding, independent of the floating-point environment.
double RoundHalfEven(double v)
{
    const double lower = std::floor(v);
    const double rest = v - lower;
    if (rest > 0.5)
        return lower + 1;
    if (rest < 0.5)
        return lower;
    // Only an exact half reaches this line, and it goes to the even neighbour: 2.5 gives 2, 3.5
    // gives 4, and -2.5 (floor -3, fmod -1) gives -2.
    return std::fmod(lower, 2.0) == 0 ? lower : lower + 1;
}

} // namespace

QString NumberToWords(double value)
{
    QString result;
    if (std::isnan(value)) {
        ReportError(21270);
        return result;
    }
    // The limit is compared as a double before the cast below, so 999999999.5 is refused.
    if (value > 999999999) {
        ReportError(21260);
        return result;
    }
    if (value == 0)
        return QStringLiteral("No ");
    if (value < 1)
        return result; // fractions and negative values have no words
    // The cast drops the fraction, so 12.99 is written as "Twelve ".
    long long x = static_cast<long long>(value);

    bool taken = false;
    if (x >= 100000000) {
        TakePlace(x, 100000000, Place::Hundreds, result);
        taken = true;
    }
    // Tens of millions are taken whenever x is at least a million. For 12,000,000 this step adds
    // "Ten " and leaves 2,000,000, the units step adds "Two ", and ConvertTeens turns "Ten Two
    // Million " into "Twelve Million ".
    if (x >= 1000000) {
        TakePlace(x, 10000000, Place::Tens, result);
        taken = true;
    }
    if (x >= 1000000) {
        TakePlace(x, 1000000, Place::Units, result);
        taken = true;
    }
    // ConvertTeens replaces only the first pair it finds, so it runs after each group and joins
    // that group's one possible pair before the next group can add another.
    if (taken) {
        result += QStringLiteral("Million ");
        result = ConvertTeens(result);
    }

    taken = false;
    if (x >= 100000) {
        TakePlace(x, 100000, Place::Hundreds, result);
        taken = true;
    }
    if (x >= 10000) {
        TakePlace(x, 10000, Place::Tens, result);
        taken = true;
    }
    if (x >= 1000) {
        TakePlace(x, 1000, Place::Units, result);
        taken = true;
    }
    if (taken) {
        result += QStringLiteral("Thousand ");
        result = ConvertTeens(result);
    }

    if (x >= 100)
        TakePlace(x, 100, Place::Hundreds, result);
    if (x >= 10)
        TakePlace(x, 10, Place::Tens, result);
    if (x >= 1)
        TakePlace(x, 1, Place::Units, result);
    // Trace for 1234: the thousand group adds "One Thousand ", then the last steps add "Two
    // Hundred ", "Thirty " and "Four ", giving "One Thousand Two Hundred Thirty Four ".
    return ConvertTeens(result);
}

QString ConvertTeens(const QString& text)
{
    static const std::array<const char*, 9> patterns = { "Ten One", "Ten Two", "Ten Three", "Ten Four", "Ten Five",
        "Ten Six", "Ten Seven", "Ten Eight", "Ten Nine" };
    static const std::array<const char*, 9> teens
        = { "Eleven", "Twelve", "Thirteen", "Fourteen", "Fifteen", "Sixteen", "Seventeen", "Eighteen", "Nineteen" };
    for (size_t i = 0; i < patterns.size(); ++i) {
        const QLatin1String pattern(patterns[i]);
        // Patterns are tried in table order, not in the order they occur in the text.
        const qsizetype at = text.indexOf(pattern);
        if (at < 0)
            continue;
        // The whole rest of the text is kept, however long.
        return text.left(at) + QLatin1String(teens[i]) + text.mid(at + pattern.size());
    }
    return text;
}

QString Float2Dollar(double value)
{
    if (!std::isfinite(value)) {
        ReportError(21090);
        return {};
    }
    const double whole = std::trunc(value);
    // The fraction is rounded to cents twice, here and on the next line, both half to even. For
    // 5.999 the scaled fraction 99.9 rounds to 100, so cents is 100 and is carried into the
    // dollars below.
    const double fraction = RoundHalfEven((value - whole) * 100) / 100;
    int cents = static_cast<int>(RoundHalfEven(fraction * 100));
    QString words;
    if (cents >= 100 || cents <= -100) {
        // A fraction that rounds to a whole dollar belongs to the dollars: 5.999 is "Six and 00/100".
        const double carried = whole + (cents > 0 ? 1 : -1);
        cents -= cents > 0 ? 100 : -100;
        words = NumberToWords(carried);
    } else {
        // NumberToWords truncates value itself, so a zero amount gives "No and 00/100" and 0.45
        // gives "and 45/100".
        words = NumberToWords(value);
    }
    QString centsText = QString::number(cents);
    // One-digit cents are padded, so 7 cents is written "07/100".
    if (cents < 10)
        centsText.prepend('0');
    return words + QStringLiteral("and ") + centsText + QStringLiteral("/100");
}

QString RomanNumeral(int n)
{
    if (n < 1 || n > 49)
        return {};
    static const std::array<const char*, 5> tens = { "", "X", "XX", "XXX", "XL" };
    static const std::array<const char*, 10> units = { "", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX" };
    // After the range check, n / 10 is 0..4 and n % 10 is 0..9, so both lookups stay inside the
    // tables.
    return QLatin1String(tens[n / 10]) + QLatin1String(units[n % 10]);
}

QString FormatAmount(double value)
{
    QLocale locale = AppLocale();
    // Grouping is forced on even where the locale omits it, so 1234.5 prints as "1,234.50" in a
    // United States locale.
    locale.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    // Rounded as typed amounts are rounded; a sum that rounds to nothing has no sign.
    const double rounded = RoundHalfAway(value, 2);
    // The comparison is also true for negative zero, so a value that rounds to -0.00 prints as
    // "0.00".
    QString text = locale.toString(rounded == 0 ? 0.0 : rounded, 'f', 2);
    qsizetype start = 0;
    // All leading characters up to and including the blank are cut, control characters too;
    // trailing characters are cut only when they are blanks.
    while (start < text.size() && text[start] <= QChar(' '))
        ++start;
    qsizetype end = text.size();
    while (end > start && text[end - 1] == ' ')
        --end;
    return text.mid(start, end - start);
}

QString FormatAmountText(const QString& text)
{
    // An entry that cannot be read is reported by Str2Float_2 and formatted as 0.00.
    return FormatAmount(Str2Float_2(text));
}

} // namespace arbor7
