#include "assembly/SigningBlanks.h"

namespace arbor7 {

namespace {

enum class Part { None, Date, Place };

bool startsWith(const QString& text, const char* words)
{
    return text.startsWith(QLatin1String(words), Qt::CaseInsensitive);
}

bool isOneOf(const QString& label, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        if (label.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

Part partOf(const TFieldCaption& field)
{
    const QString& heading = field.heading;
    if (startsWith(heading, "Dates of signing"))
        return Part::Date;
    const bool signing = startsWith(heading, "Signing");
    const bool certificate = startsWith(heading, "Acknowledgment") || startsWith(heading, "Notary");
    if ((signing || certificate)
        && isOneOf(field.label, { "Day", "Month", "Year", "Date", "Date signed", "Date witnessed" }))
        return Part::Date;
    if (signing && isOneOf(field.label, { "City", "Political subdivision", "County", "State" }))
        return Part::Place;
    return Part::None;
}

// Nothing written, or only a line to write on.
bool leftOpen(const QString& answer)
{
    for (const QChar c : answer)
        if (!c.isSpace() && c != u'_')
            return false;
    return true;
}

// "signing", "the acknowledgment of the trustees", "the notary's certificate"
QString occasion(const QString& heading)
{
    if (startsWith(heading, "Signing") || startsWith(heading, "Dates of signing"))
        return QStringLiteral("signing");
    if (startsWith(heading, "Notary"))
        return QStringLiteral("the notary's certificate");
    QString words = heading;
    words[0] = words[0].toLower();
    return QStringLiteral("the ") + words;
}

} // namespace

QString SigningBlankName(const TAnswerList& list, const TPageFields& fields, int slot)
{
    const auto it = fields.constFind(slot);
    if (it == fields.constEnd() || slot < 0 || slot >= TAnswerList::Count() || !leftOpen(list.Get(slot)))
        return {};
    const TFieldCaption& field = *it;
    const Part part = partOf(field);
    if (part == Part::None)
        return {};
    if (part == Part::Place) {
        bool dated = false;
        bool anyDate = false;
        for (auto f = fields.constBegin(); f != fields.constEnd(); ++f)
            if (f->heading == field.heading && partOf(*f) == Part::Date) {
                anyDate = true;
                dated = dated || !leftOpen(list.Get(f.key()));
            }
        if (!anyDate || dated)
            return {};
    }
    const QString on = occasion(field.heading);
    if (startsWith(field.heading, "Dates of signing"))
        return QStringLiteral("date of signing of ") + field.label.toLower();
    if (isOneOf(field.label, { "Date witnessed" }))
        return QStringLiteral("date of the witnesses' signing");
    if (isOneOf(field.label, { "Date", "Date signed" }))
        return QStringLiteral("date of ") + on;
    return field.label.toLower() + QStringLiteral(" of ") + on;
}

} // namespace arbor7
