#include "calc/CalcHelpers2.h"

#include "text/Conversions.h"

#include "calc/CalcHelpers.h"

namespace arbor7 {

void EnsureFinalPeriod(TAnswerList& list, int slot)
{
    const QString& text = list.Get(slot);
    if (!text.isEmpty() && !text.endsWith(QLatin1Char('.')))
        list.Put(slot, text + QLatin1Char('.'));
}

int CountedParties(const TAnswerList& list, int base, int groups)
{
    int n = 0;
    for (int g = 0; g < groups; ++g) {
        const QString& name = list.Get(base + 3 * g);
        if (!name.isEmpty() && name != QLatin1String(" "))
            ++n;
    }
    return n;
}

QString TabbedListing(const std::vector<QStringList>& rows)
{
    QString text;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (i > 0)
            text += QStringLiteral("\\par \\tab ");
        text += rows[i].join(QStringLiteral("\\tab "));
    }
    return text;
}

QString DatedSignatureBlock(const TAnswerList& list, int nameBase, int dateBase)
{
    QString text;
    if (!list.Get(nameBase).isEmpty())
        text = QStringLiteral("\\b ") + list.Get(nameBase) + QStringLiteral("\\b0 ");
    for (int k = 1; k < 10; ++k) {
        const QString& name = list.Get(nameBase + k);
        if (name.isEmpty())
            continue;
        text += QStringLiteral("\\par\\par Date: \\ul ") + list.Get(dateBase + k)
            + QStringLiteral("\\tab\\ul0\\tab\\ul\\tab\\ul0\\par\\tab\\tab \\b ") + name + QStringLiteral("\\b0 ");
    }
    return text;
}

void PasteSigningDates(TAnswerList& list, int nameBase, int dateBase)
{
    if (!list.Get(dateBase).isEmpty())
        return;
    const QString today = GlobalSourceText(TGlobalSource::Today, TGlobalDefaults());
    for (int k = 0; k < 10; ++k)
        if (!list.Get(nameBase + k).isEmpty())
            list.Put(dateBase + k, today);
}

QString GuardianScope(const QString& personBox, const QString& estateBox)
{
    const bool person = personBox == QLatin1String("X");
    const bool estate = estateBox == QLatin1String("X");
    if (person && estate)
        return QStringLiteral("person and estate");
    if (person)
        return QStringLiteral("person");
    if (estate)
        return QStringLiteral("estate");
    return {};
}

QString CityLine(const QString& city, const QString& state, const QString& zip, const QString& gap)
{
    const QString stateZip = state.trimmed().isEmpty() || zip.trimmed().isEmpty() ? state.trimmed() + zip.trimmed()
                                                                                : state + gap + zip;
    return JoinPresent({ city, stateZip });
}

QString JoinPresent(const QStringList& parts, const QString& separator)
{
    QStringList present;
    for (const QString& part : parts)
        if (!part.trimmed().isEmpty())
            present << part;
    return present.join(separator);
}

QString OfAddress(const QString& street, const QString& cityLine)
{
    const QString address = JoinPresent({ street, cityLine });
    return address.isEmpty() ? QString() : QStringLiteral(" of ") + address;
}

QString BornPhrase(const QString& birthDate)
{
    return birthDate.trimmed().isEmpty() ? QString() : QStringLiteral("born ") + birthDate + QStringLiteral(", ");
}

namespace {
QString CountyPart(const QString& county)
{
    return county.trimmed().isEmpty() ? QString() : county + QStringLiteral(" County");
}
} // namespace

QString ResidencePhrase(const QString& subdivision, const QString& county, const QString& state)
{
    const QString place = subdivision.trimmed().isEmpty() ? QString() : QStringLiteral("the ") + subdivision;
    const QString where = JoinPresent({ place, CountyPart(county), state });
    return where.isEmpty() ? QString() : QStringLiteral("a resident of ") + where;
}

QString AddressPhrase(const QString& street, const QString& city, const QString& county, const QString& state)
{
    const QString where = JoinPresent({ street, city, CountyPart(county), state });
    return where.isEmpty() ? QString() : QStringLiteral("of ") + where;
}

QString PhoneSuffix(const QString& phone)
{
    return phone.trimmed().isEmpty() ? QString() : QStringLiteral(" (Phone - ") + phone + QLatin1Char(')');
}

QString MarriedOnSentence(const QString& marriageDate)
{
    if (marriageDate.trimmed().isEmpty())
        return {};
    return QStringLiteral("We were married on ") + ConvertDate(marriageDate) + QStringLiteral(". ");
}

} // namespace arbor7
