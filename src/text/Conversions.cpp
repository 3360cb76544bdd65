/*
 * Reads typed numbers and dates leniently, and writes dates and small text forms. The number
 * readers strip signs, currency marks and grouping through RemoveCommasAndSigns, read through the
 * application locale and round through RoundHalfAway, which rounds the shortest decimal digits.
 * Short dates are read with a pattern built from the locale's short format, which is cached until
 * the locale changes, and one- or two-digit years fall in a window around Today(). NormalizeDate,
 * Str2Date and CheckDateEntry build on ParseShortDate; the remaining functions are RTF, line and
 * path helpers.
 */
#include "text/Conversions.h"

#include "errors/ErrorMessages.h"
#include "text/Clock.h"
#include "text/Locale.h"

#include <QDir>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace arbor7 {

namespace {

// Reads a number the way the locale writes it; non-finite results count as unreadable.
bool ReadDouble(const QString& s, double& value)
{
    bool ok = false;
    const double v = AppLocale().toDouble(s, &ok);
    // A text that the locale reads but that overflows to infinity counts as unreadable, like any
    // other bad entry.
    if (!ok || !std::isfinite(v))
        return false;
    value = v;
    return true;
}

// Shared reading of Str2Float_2 and Str2Float_0: the entry as typed, rounded to places.
double ReadRounded(const QString& entry, int places, int errorCode)
{
    QString s = entry.trimmed();
    // An empty or all-blank entry is read as zero without an error.
    if (s.isEmpty())
        s = QStringLiteral("0.00");
    s = RemoveCommasAndSigns(s);
    double v = 0;
    if (!ReadDouble(s, v)) {
        ReportError(errorCode, s);
        return 0;
    }
    // Str2Float_2 asks for 2 places and Str2Float_0 for 0: "(1,234.567)" is cleaned to "-1234.567"
    // and then rounded to -1234.57.
    return RoundHalfAway(v, places);
}

// The order of day, month and year in the locale's short date, and what stands between them.
struct ShortDateShape {
    // False when the format names months or days, quotes text, or lacks one of the three fields;
    // ParseShortDate then falls back to QLocale::toDate.
    bool usable = false;
    std::array<QChar, 3> order {}; // 'd', 'M', 'y'
    // One capture group for each field, in the same order as order.
    QRegularExpression pattern;
    QString outputFormat; // the locale's format with a four-digit year
};

ShortDateShape ShapeOf(const QLocale& locale)
{
    ShortDateShape shape;
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    shape.outputFormat = format;
    // Every run of y becomes four, so "M/d/yy" gives "M/d/yyyy" for FormatShortDate.
    shape.outputFormat.replace(QRegularExpression(QStringLiteral("y+")), QStringLiteral("yyyy"));

    // Split the format into runs of one field letter and the literal text between them.
    QStringList literals { QString() };
    int fields = 0;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format[i];
        if (c == 'd' || c == 'M' || c == 'y') {
            qsizetype j = i;
            while (j < format.size() && format[j] == c)
                ++j;
            if (fields == 3 || (c == 'M' && j - i > 2) || (c == 'd' && j - i > 2))
                return shape; // names of months or days: left to the locale's own reader
            shape.order[fields++] = c;
            literals.append(QString());
            i = j;
        } else if (c == '\'') {
            // A quote starts literal text in a Qt date format, which this splitter does not read,
            // so the shape stays unusable.
            return shape;
        } else {
            literals.last().append(c);
            ++i;
        }
    }
    if (fields != 3)
        return shape;
    // Literals are trimmed because the pattern already allows blanks around each number; the text
    // before the first field and after the last one is optional.
    auto literal = [&](int k) { return QRegularExpression::escape(literals[k].trimmed()); };
    const QString digits = QStringLiteral("\\s*(\\d{1,4})\\s*");
    const QString re = QStringLiteral("^\\s*(?:%1)?").arg(literal(0)) + digits + literal(1) + digits + literal(2)
        + digits + QStringLiteral("(?:%1)?\\s*$").arg(literal(3));
    shape.pattern = QRegularExpression(re);
    shape.usable = shape.pattern.isValid();
    return shape;
}

const ShortDateShape& CurrentShape()
{
    static QLocale cachedFor;
    static ShortDateShape shape;
    static bool built = false;
    // The shape is rebuilt only when AppLocale has changed since the last call, so SetAppLocale
    // takes effect on the next parse.
    if (!built || cachedFor != AppLocale()) {
        cachedFor = AppLocale();
        shape = ShapeOf(cachedFor);
        built = true;
    }
    return shape;
}

// A one- or two-digit year falls in the hundred years that begin 50 years before this year.
int WindowedYear(int yy)
{
    const int base = Today().year() - 50;
    // The double modulo keeps the remainder positive. With a base of 1975, yy 30 first gives 1930,
    // which is below the base and becomes 2030, while yy 80 gives 1980; the window is base through
    // base + 99.
    int year = base - ((base % 100) + 100) % 100 + yy;
    if (year < base)
        year += 100;
    return year;
}

const std::array<const char*, 12> kMonthAbbreviations
    = { "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec" };
const std::array<const char*, 12> kMonthNames = { "January", "February", "March", "April", "May", "June", "July",
    "August", "September", "October", "November", "December" };

} // namespace

double RoundHalfAway(double value, int places)
{
    // Non-finite values and places outside 0..3 come back unchanged.
    if (!std::isfinite(value) || places < 0 || places > 3)
        return value;
    const double magnitude = std::fabs(value);
    if (magnitude >= 1e15) {
        // Too large for the decimal digits below, yet a double here can still carry a fraction
        // (up to 2^53): round it in binary. Past the range of the scaled value every double is whole.
        const double scale = std::pow(10.0, places);
        const double scaled = value * scale;
        return std::isfinite(scaled) ? std::round(scaled) / scale : value;
    }
    if (magnitude < 1e-4)
        return 0.0; // nothing at three places or fewer; its digits would not fit the buffer below
    // Round the shortest decimal form, so that 2.675 typed is 2.68 and not the binary 2.67499...
    char buffer[64];
    // Fixed form without a precision writes the shortest digits that read back as the same double;
    // between 1e-4 and 1e15 these fit easily in 64 characters.
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::fixed);
    if (written.ec != std::errc())
        return value;
    const std::string text(buffer, written.ptr);
    const auto point = text.find('.');
    const std::string whole = text.substr(0, point);
    std::string fraction = point == std::string::npos ? std::string() : text.substr(point + 1);
    // Only the first dropped digit decides. For places 2, "2.675" keeps "67" and sees '5', so it
    // rounds up to 2.68; "2.6749" sees '4' and stays 2.67.
    const bool up = fraction.size() > static_cast<size_t>(places) && fraction[places] >= '5';
    fraction.resize(places, '0');
    long long scaled = 0;
    // whole has at most 15 digits and fraction at most 3, so the 18-digit integer fits a long
    // long.
    for (char c : whole + fraction)
        scaled = scaled * 10 + (c - '0');
    scaled += up ? 1 : 0;
    // Zero after rounding comes back as positive zero, whatever the sign of value.
    if (scaled == 0)
        return 0.0;
    const double result = static_cast<double>(scaled) / std::pow(10.0, places);
    // Rounding the magnitude and putting the sign back rounds halves away from zero: -2.5 at 0
    // places gives -3.
    return value < 0 ? -result : result;
}

QString RemoveCommasAndSigns(const QString& s)
{
    if (s.isEmpty())
        return s;
    // A parenthesis or minus anywhere makes the whole value negative, and only one minus is
    // written: "(12)" and "12-" both give "-12".
    const bool negative = s.contains('(') || s.contains('-');
    QString kept;
    kept.reserve(s.size() + 1);
    if (negative)
        kept.append('-');
    // Blanks, dollar and percent signs, parentheses, commas and minus signs are dropped; the
    // decimal point and every other character are kept for the number reader to judge.
    for (const QChar c : s) {
        switch (c.unicode()) {
        case ' ':
        case '$':
        case '%':
        case '(':
        case ')':
        case ',':
        case '-':
            break;
        default:
            kept.append(c);
        }
    }
    return kept;
}

double Str2Float_P(const QString& s)
{
    // Unlike Str2Float_2 and Str2Float_0, the value read is not rounded.
    const QString cleaned = RemoveCommasAndSigns(s.isEmpty() ? QStringLiteral("0.00") : s);
    double v = 0;
    if (!ReadDouble(cleaned, v)) {
        ReportError(21182, cleaned);
        return 0;
    }
    return v;
}

double Str2Float_2(const QString& s)
{
    return ReadRounded(s, 2, 21202);
}

double Str2Float_0(const QString& s)
{
    return ReadRounded(s, 0, 21192);
}

int Str2Int(const QString& s)
{
    const QString cleaned = RemoveCommasAndSigns(s.isEmpty() ? QStringLiteral("0") : s);
    bool ok = false;
    // Reads whole numbers only, so "12.5" fails, is reported and gives 0.
    const int v = AppLocale().toInt(cleaned, &ok);
    if (!ok) {
        ReportError(21212, cleaned);
        return 0;
    }
    return v;
}

QDate ParseShortDate(const QString& s)
{
    // No date is longer than this; a long text is not read at all.
    if (s.isEmpty() || s.size() > 64)
        return {};
    const ShortDateShape& shape = CurrentShape();
    if (!shape.usable)
        return AppLocale().toDate(s.trimmed(), QLocale::ShortFormat);
    // The pattern is matched against the text as given; it allows blanks of its own at both ends.
    const QRegularExpressionMatch match = shape.pattern.match(s);
    if (!match.hasMatch())
        return {};
    int day = 0, month = 0, year = 0;
    for (int k = 0; k < 3; ++k) {
        const QString digits = match.captured(k + 1);
        const int n = digits.toInt();
        switch (shape.order[k].unicode()) {
        case 'd':
            // Day and month take one or two digits; wider captures are refused rather than
            // truncated.
            if (digits.size() > 2)
                return {};
            day = n;
            break;
        case 'M':
            if (digits.size() > 2)
                return {};
            month = n;
            break;
        default:
            // A three-digit year is refused. One or two digits go through WindowedYear, and four
            // digits are taken as written.
            if (digits.size() == 3)
                return {};
            year = digits.size() == 4 ? n : WindowedYear(n);
        }
    }
    // QDate rejects days that the month lacks, so "2/30/26" in a month/day/year locale gives an
    // invalid date.
    const QDate date(year, month, day);
    return date.isValid() ? date : QDate();
}

QString FormatShortDate(const QDate& date)
{
    if (!date.isValid())
        return {};
    // The output always has four year digits, so a date that is parsed and written back keeps its
    // century.
    return AppLocale().toString(date, CurrentShape().outputFormat);
}

NormalizedDate NormalizeDate(const QString& s)
{
    // An empty entry is accepted and stays empty, which Str2Date reads as no date.
    if (s.isEmpty())
        return { true, QString() };
    if (ParseShortDate(s).isValid())
        return { true, s };
    // A month is found by its three-letter abbreviation anywhere in the text, case-sensitive, and
    // the first match in calendar order wins.
    for (int m = 0; m < 12; ++m) {
        if (!s.contains(QLatin1String(kMonthAbbreviations[m])))
            continue;
        const qsizetype blank = s.indexOf(' ');
        const qsizetype comma = s.indexOf(QStringLiteral(", "));
        // "January 5, 2018" gives day "5", taken between the first blank and ", ", and year
        // "2018", so the result is "1/5/2018". Missing parts stay empty, as in "1//".
        const QString day = (blank >= 0 && comma > blank) ? s.mid(blank + 1, comma - blank - 1) : QString();
        const QString year = comma >= 0 ? s.mid(comma + 2) : QString();
        // The result is always month/day/year, whatever the locale.
        return { true, QString::number(m + 1) + '/' + day + '/' + year };
    }
    ReportError(21180, s);
    // A rejected entry still gets today's short date as its text, but accepted is false.
    return { false, FormatShortDate(Today()) };
}

QString ConvertDate(const QString& s)
{
    const QDate date = ParseShortDate(s);
    if (!date.isValid())
        return s;
    return QLatin1String(kMonthNames[date.month() - 1]) + ' ' + QString::number(date.day()) + QStringLiteral(", ")
        + QString::number(date.year());
}

QDate Str2Date(const QString& s)
{
    const NormalizedDate normalized = NormalizeDate(s);
    // Only accepted text is used, so a rejected entry, already reported by NormalizeDate, gives
    // the invalid date rather than today.
    const QString text = normalized.accepted ? normalized.text : QString();
    if (text.isEmpty())
        return {};
    const QDate date = ParseShortDate(text);
    // An accepted text that is not a short date, such as "1//" from a month name with no day or
    // year, is reported and read as today.
    if (!date.isValid()) {
        ReportError(21340, text);
        return Today();
    }
    return date;
}

DateEntry CheckDateEntry(const QString& s)
{
    const QString t = s.trimmed();
    if (t.isEmpty())
        return DateEntry::Empty;
    if (t.size() > 64)
        return DateEntry::NotADate;
    // The backreference makes both separators the same: "1-2-3" matches and "1-2/3" does not.
    static const QRegularExpression numeric(QStringLiteral("^(\\d{1,4})([/.-])(\\d{1,2})\\2(\\d{1,4})$"));
    if (const QRegularExpressionMatch m = numeric.match(t); m.hasMatch()) {
        if (ParseShortDate(t).isValid())
            return DateEntry::Valid;
        // Year first is read as year-month-day whatever the locale.
        if (m.captured(1).size() == 4 && m.captured(4).size() <= 2)
            return QDate(m.captured(1).toInt(), m.captured(3).toInt(), m.captured(4).toInt()).isValid()
                ? DateEntry::Valid
                : DateEntry::Impossible;
        // A numeric entry that the locale cannot read and that is not year first counts as
        // impossible rather than as no date.
        return DateEntry::Impossible;
    }
    static const QRegularExpression worded(
        QStringLiteral("^([A-Za-z]+)\\.?\\s+(\\d{1,2})(?:st|nd|rd|th)?,?\\s+(\\d{4})$"));
    if (const QRegularExpressionMatch m = worded.match(t); m.hasMatch()) {
        const QString name = m.captured(1).toLower();
        for (int month = 0; month < 12; ++month) {
            const QString full = QString::fromLatin1(kMonthNames[month]).toLower();
            // A full month name or any prefix of at least three letters is accepted, in any case,
            // so "Sept", "sep." and "SEPTEMBER" all name September, while "Ju" names no month.
            if (name == full || (name.size() >= 3 && full.startsWith(name)))
                return QDate(m.captured(3).toInt(), month + 1, m.captured(2).toInt()).isValid() ? DateEntry::Valid
                                                                                                  : DateEntry::Impossible;
        }
    }
    return DateEntry::NotADate;
}

bool IsNumberEntry(const QString& s)
{
    const QString t = s.trimmed();
    if (t.isEmpty())
        return true;
    double v = 0;
    // Uses the same cleaning and reading as the amount converters, so "(1,234)" and "$5%" count as
    // numbers.
    return ReadDouble(RemoveCommasAndSigns(t), v);
}

QString StripRtf(const QString& s)
{
    QString plain = s;
    // Only these exact sequences with their trailing blank are removed; a "\b" at the end of the
    // text or followed by anything else stays.
    plain.remove(QStringLiteral("\\b "));
    plain.remove(QStringLiteral("\\b0 "));
    plain.remove(QStringLiteral("\\par "));
    return plain;
}

QString RtfDisplayText(const QString& s)
{
    if (!s.contains(QLatin1Char('\\')) && !s.contains(QLatin1Char('{')) && !s.contains(QLatin1Char('}')))
        return s;
    QString out;
    out.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c == QLatin1Char('{') || c == QLatin1Char('}'))
            continue;
        // A backslash at the very end of the text is kept as plain text.
        if (c != QLatin1Char('\\') || i + 1 >= s.size()) {
            out.append(c);
            continue;
        }
        const QChar next = s[i + 1];
        if (next == QLatin1Char('\\') || next == QLatin1Char('{') || next == QLatin1Char('}')) {
            out.append(next);
            ++i;
        } else if (next == QLatin1Char('\'') && i + 3 < s.size()) {
            bool ok = false;
            const int code = s.mid(i + 2, 2).toInt(&ok, 16);
            if (ok)
                out.append(QChar(code));
            i += 3;
        } else if (next.isLetter()) {
            qsizetype j = i + 1;
            // Control-word letters are ASCII only; a sign and digits after them form the word's
            // parameter, as in \b0.
            while (j < s.size() && s[j].isLetter() && s[j].unicode() < 128)
                ++j;
            const QString word = s.mid(i + 1, j - i - 1);
            const qsizetype digits = j;
            if (j < s.size() && s[j] == QLatin1Char('-'))
                ++j;
            while (j < s.size() && s[j].isDigit())
                ++j;
            if (word == QLatin1String("u") && j > digits) {
                out.append(QChar(static_cast<char16_t>(s.mid(digits, j - digits).toInt())));
                if (j < s.size() && s[j] == QLatin1Char('?'))
                    ++j;
            } else if (word == QLatin1String("par") || word == QLatin1String("line") || word == QLatin1String("tab")) {
                out.append(QLatin1Char(' '));
            }
            // The blank that ends a control word belongs to it.
            if (j < s.size() && s[j] == QLatin1Char(' '))
                ++j;
            i = j - 1;
        } else {
            ++i; // a control symbol such as \~ or \-
        }
    }
    // simplified() collapses the blanks left by \par and \tab: "{\b Bold\b0} text\par" gives "Bold
    // text".
    return out.simplified();
}

QString JoinLines(const QString& s)
{
    // Text edits here break lines with LF alone; no answer may hold a break of either kind.
    QString joined = s;
    // CRLF is replaced first so that it becomes one " | " and not two: "a\r\nb" gives "a | b".
    joined.replace(QStringLiteral("\r\n"), QStringLiteral(" | "));
    joined.replace('\n', QStringLiteral(" | "));
    joined.replace('\r', QStringLiteral(" | "));
    return joined;
}

QString TrimStr(const QString& s)
{
    qsizetype end = s.size();
    // Only trailing blanks are removed; tabs and leading blanks stay.
    while (end > 0 && s[end - 1] == ' ')
        --end;
    return s.left(end);
}

QString RemoveTrailingPeriod(const QString& s)
{
    // Only one character is removed: "a.." gives "a.".
    return s.endsWith('.') ? s.chopped(1) : s;
}

QString RemoveTrailingBackslash(const QString& s)
{
    return s.endsWith('\\') ? s.chopped(1) : s;
}

QString RemoveExtension(const QString& name)
{
    // Only the file's own name has an extension; a dot in a folder name is not one.
    const qsizetype dot = name.lastIndexOf('.');
    // Both "/" and the native separator are checked, so on Windows either kind ends a folder name.
    const qsizetype separator = std::max(name.lastIndexOf('/'), name.lastIndexOf(QDir::separator()));
    // "v1.2/readme" is returned unchanged, "notes.txt" gives "notes", and "a.tar.gz" loses only
    // ".gz".
    if (dot < 0 || dot < separator)
        return name;
    return name.left(dot);
}

QString WithTrailingSeparator(const QString& folder)
{
    if (folder.endsWith('/') || folder.endsWith(QDir::separator()))
        return folder;
    // Appends the native separator, "\" on Windows and "/" elsewhere.
    return folder + QDir::separator();
}

} // namespace arbor7
