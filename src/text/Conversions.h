#pragma once
// Lenient readings of typed entries, date wording and small text helpers.
#include <QDate>
#include <QString>

namespace arbor7 {

// value rounded half away from zero on its shortest decimal form (places 0..3).
double RoundHalfAway(double value, int places);

QString RemoveCommasAndSigns(const QString& s);
double Str2Float_P(const QString& s);
double Str2Float_2(const QString& s);
double Str2Float_0(const QString& s);
int Str2Int(const QString& s);

struct NormalizedDate {
    bool accepted = false;
    QString text;
};
NormalizedDate NormalizeDate(const QString& s);
// "1/5/2018" -> "January 5, 2018"; anything that is not a short date comes back unchanged.
QString ConvertDate(const QString& s);
// An invalid QDate stands for the date value 0.
QDate Str2Date(const QString& s);

// Short date of the application locale (month/day/year in the United States).
QString FormatShortDate(const QDate& date);
// A short date as the user types it: the locale's format, two- or four-digit year.
QDate ParseShortDate(const QString& s);

// What a typed date is: nothing, a day the calendar has, a date the calendar does not have
// ("31/02/2026", "February 30, 2026"), or text that is no date at all ("____", "on signing").
enum class DateEntry { Empty, Valid, Impossible, NotADate };
// Reads short dates of the locale, ISO dates and "Month D, YYYY"; never reports.
DateEntry CheckDateEntry(const QString& s);
inline bool IsValidDate(const QString& s)
{
    return CheckDateEntry(s) == DateEntry::Valid;
}
// True when the entry is readable as a number by the amount converters; the empty text is.
bool IsNumberEntry(const QString& s);

QString StripRtf(const QString& s);
// The text a reader sees in an RTF fragment: control words, groups and escapes gone, paragraph
// and tab marks as blanks. Text without a backslash or brace comes back as it is.
QString RtfDisplayText(const QString& s);
QString JoinLines(const QString& s);
QString TrimStr(const QString& s);
QString RemoveTrailingPeriod(const QString& s);
QString RemoveTrailingBackslash(const QString& s);
QString RemoveExtension(const QString& name);
QString WithTrailingSeparator(const QString& folder);

} // namespace arbor7
