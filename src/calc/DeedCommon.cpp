#include "calc/DeedCommon.h"
#include "calc/DefaultFill.h"

#include "text/Amounts.h"
#include "text/Conversions.h"

#include <QRegularExpression>

#include <algorithm>

namespace arbor7::deed {

void DefaultGrantor(TAnswerList& list, const TAnswer& answers)
{
    const TDefaultFill fill { list, kGrantors, kGroups * kPartyStride };
    if (!fill)
        return;
    const QString client = ClientName(answers);
    list.Put(kGrantors, client);
    list.Put(kGrantorList, QStringLiteral("\\b ") + client + QStringLiteral("\\b0 "));
    PutPartyGender(list, kGrantors + 1, answers.Get(personal::kPage, personal::kClientMale),
        answers.Get(personal::kPage, personal::kClientFemale));
}

TParties ReadParties(const TAnswerList& list, int base, int groups)
{
    TParties p;
    p.Count = static_cast<int>(NamedGroups(list, base, groups).size());
    // Several named parties take the plural even with a row left blank between them.
    p.Plural = p.Count > 1;
    const QString code = FirstNamedGender(list, base, groups).toUpper();
    p.Gender = code == QLatin1String("M") ? TGender::Male
        : code == QLatin1String("F")      ? TGender::Female
                                          : TGender::Entity;
    return p;
}

QString Pick(const TParties& p, const char* plural, const char* male, const char* female, const char* entity)
{
    if (p.Plural)
        return QString::fromLatin1(plural);
    switch (p.Gender) {
    case TGender::Male:
        return QString::fromLatin1(male);
    case TGender::Female:
        return QString::fromLatin1(female);
    case TGender::Entity:
        break;
    }
    return QString::fromLatin1(entity);
}

void Consideration(TAnswerList& list, int amountSlot, int wordsSlot)
{
    // Nothing typed stays a blank for the hole check; "$0.00" would contradict "for valuable consideration".
    if (list.Get(amountSlot).trimmed().isEmpty()) {
        list.Put(amountSlot, QString());
        list.Put(wordsSlot, QString());
        return;
    }
    list.Put(amountSlot, FormatAmountText(list.Get(amountSlot)));
    list.Put(wordsSlot, Float2Dollar(Str2Float_2(list.Get(amountSlot))));
}

void CopyParcel(TAnswerList& list, const TAnswer& answers, int parcel, std::initializer_list<std::pair<int, int>> pairs)
{
    const TAnswerList& property = answers.AnswerList(5);
    for (const auto& [slot, offset] : pairs)
        CopyUnlessOverridden(list, slot, property.Get(9 * parcel + offset));
}

void EndWithPeriod(TAnswerList& list, int slot)
{
    const QString& text = list.Get(slot);
    if (!text.isEmpty() && !text.endsWith(QLatin1Char('.')))
        list.Put(slot, text + QLatin1Char('.'));
}

void UpperGrantorNames(TAnswerList& list)
{
    for (int k = 0; k < kGroups; ++k)
        list.Put(101 + k, list.Get(kGrantors + kPartyStride * k).toUpper());
}

QString GrantorSignatures(const TAnswerList& list)
{
    return SignatureBlock(GroupNames(list, kGrantors, kGroups), false);
}

bool SameName(const QString& a, const QString& b)
{
    return a.simplified().compare(b.simplified(), Qt::CaseInsensitive) == 0;
}

bool NamedAmong(const QString& name, const QStringList& names)
{
    return std::any_of(names.begin(), names.end(), [&](const QString& n) { return SameName(n, name); });
}

TSpouse WorksheetSpouseOf(const TAnswer& answers, const QString& person)
{
    const QString client = ClientName(answers).trimmed();
    const QString spouse = SpouseName(answers).trimmed();
    if (person.trimmed().isEmpty() || client.isEmpty() || spouse.isEmpty())
        return {};
    if (SameName(person, client))
        return { spouse, SpouseGender(answers) };
    if (SameName(person, spouse))
        return { client, ClientGender(answers) };
    return {};
}

QString PossessiveOf(const QString& genderCode)
{
    const QString code = genderCode.trimmed().toUpper();
    return code == QLatin1String("M") ? QStringLiteral("his")
        : code == QLatin1String("F")  ? QStringLiteral("her")
                                      : QStringLiteral("his or her");
}

bool SaysMarried(const QString& status)
{
    static const QRegularExpression married(
        QStringLiteral("(?<!not )\\bmarried\\b"), QRegularExpression::CaseInsensitiveOption);
    return married.match(status).hasMatch();
}

TDowerNeed DowerNeeded(const TAnswer& answers, const QStringList& grantors, const QString& grantorsStatus)
{
    TDowerNeed need;
    for (const QString& grantor : grantors) {
        const TSpouse spouse = WorksheetSpouseOf(answers, grantor);
        if (spouse.Name.isEmpty() || NamedAmong(spouse.Name, grantors))
            continue;
        if (need.Grantors.isEmpty())
            need.Spouse = spouse;
        need.Grantors << grantor.trimmed();
    }
    // A grantor the worksheet does not know is married when the deed says so; the spouse is typed on the page.
    if (need.Grantors.isEmpty() && grantors.size() == 1 && SaysMarried(grantorsStatus)
        && WorksheetSpouseOf(answers, grantors.first()).Name.isEmpty())
        need.Grantors << grantors.first().trimmed();
    return need;
}

namespace {
QString DowerReleasingSpouse(const TAnswerList& list, int nameSlot, int boxSlot, int partyBase, int groups)
{
    const QString name = list.Get(nameSlot).trimmed();
    if (!IsChecked(list.Get(boxSlot)) || name.isEmpty())
        return {};
    // A grantor conveys his or her own dower with the deed; only a spouse who is no grantor releases it.
    return NamedAmong(name, GroupNames(list, partyBase, groups)) ? QString() : name;
}
} // namespace

QString DowerSpouseSigns(
    TAnswerList& list, int nameSlot, int signatureSlot, int acknowledgmentSlot, int boxSlot, int partyBase, int groups)
{
    const QString releasing = DowerReleasingSpouse(list, nameSlot, boxSlot, partyBase, groups);
    CopyUnlessOverridden(list, signatureSlot,
        releasing.isEmpty() ? QString()
                            : QStringLiteral("\\par\\par\\tab _________________________________\\par\\tab ")
                + releasing.toUpper() + QStringLiteral("\\par\\tab releasing all rights of dower"));
    CopyUnlessOverridden(list, acknowledgmentSlot,
        releasing.isEmpty() ? QString()
                            : QStringLiteral(" and by \\b ") + releasing
                + QStringLiteral("\\b0 , who releases all rights of dower therein"));
    return releasing;
}

bool TakeAsTrustees(const QString& capacity)
{
    static const QRegularExpression trustee(
        QStringLiteral("\\btrustees?\\b"), QRegularExpression::CaseInsensitiveOption);
    return trustee.match(capacity).hasMatch();
}

QString GranteesHolding(const TParties& grantees, bool trustees, const QString& heirs)
{
    // A list typed without the table reads as several grantees.
    TParties g = grantees;
    if (g.Count == 0)
        g.Plural = true;
    const QString word = Pick(g, "Grantees", "Grantee", "Grantee", "Grantee");
    const QString their = Pick(g, "their", "his", "her", "its");
    if (trustees)
        return word + Pick(g, ", as Trustees, and ", ", as Trustee, and ", ", as Trustee, and ", ", as Trustee, and ")
            + their + QStringLiteral(" successors in trust");
    return word + QStringLiteral(", ") + their + QLatin1Char(' ') + heirs;
}

QString ConveyanceFeeExemption(
    const TAnswer& answers, const QStringList& grantors, const QStringList& grantees, const QString& granteesCapacity)
{
    const QString client = ClientName(answers).trimmed();
    const QString spouse = SpouseName(answers).trimmed();
    const auto ofTheClient = [&](const QStringList& names) {
        return !names.isEmpty() && std::all_of(names.begin(), names.end(), [&](const QString& n) {
            return (!client.isEmpty() && SameName(n, client)) || (!spouse.isEmpty() && SameName(n, spouse));
        });
    };
    if (!ofTheClient(grantors))
        return {};
    const QString trust = answers.Get(livingTrust::kPage, livingTrust::kName).trimmed();
    if (TakeAsTrustees(granteesCapacity)) {
        if (trust.isEmpty() || !granteesCapacity.contains(trust, Qt::CaseInsensitive))
            return {};
        return QStringLiteral("Exempt from the real property conveyance fee: a transfer to the trustee of a trust "
                              "whose grantor has reserved an unlimited power to revoke it (sections 319.202 and "
                              "319.54(G)(3)(o) of the Ohio Revised Code).");
    }
    // Between the spouses: one gives the other the land or a survivorship share in it.
    if (spouse.isEmpty() || !ofTheClient(grantees))
        return {};
    return QStringLiteral("Exempt from the real property conveyance fee: a gift between husband and wife (sections "
                          "319.202 and 319.54(G)(3)(d) of the Ohio Revised Code).");
}

QString JoinNames(const QStringList& names)
{
    QStringList named;
    for (const QString& n : names)
        if (!n.trimmed().isEmpty())
            named << n.trimmed();
    if (named.size() < 2)
        return named.value(0);
    const QString last = named.takeLast();
    return named.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
}

QString WithStatus(const QString& names, const QString& status)
{
    const QString s = status.trimmed();
    return s.isEmpty() ? names : names + QStringLiteral(", ") + s;
}

QString SituatedDescription(const QString& place, const QString& county, const QString& description)
{
    const QString text = description.trimmed();
    if (text.startsWith(QLatin1String("situated"), Qt::CaseInsensitive))
        return text;
    QString where = QStringLiteral("Situated in the ");
    if (!place.trimmed().isEmpty())
        where += place.trimmed() + QStringLiteral(", ");
    return where + QStringLiteral("County of ") + county.trimmed()
        + QStringLiteral(" and State of Ohio, and described as follows: ") + text;
}

void DateToWriteIn(TAnswerList& list, int daySlot, int monthSlot, int yearSlot, int targetSlot)
{
    const auto part = [&](int slot, const QString& blank) {
        const QString typed = list.Get(slot).trimmed();
        return typed.isEmpty() ? blank : typed;
    };
    list.Put(targetSlot,
        QStringLiteral("the ") + part(daySlot, kBlankDay) + QStringLiteral(" day of ") + part(monthSlot, kBlankDay)
            + QStringLiteral(", ") + part(yearSlot, QStringLiteral("20____")));
}

QString MemoLines(const QString& memo, const QString& separator)
{
    QStringList lines;
    for (const QString& line : memo.split(QStringLiteral(" | ")))
        if (!line.trimmed().isEmpty())
            lines << line.trimmed();
    return lines.join(separator);
}

namespace {
constexpr int kParcelRows = 5;
constexpr int kParcelStride = 9;

// Descriptions compared as a reader would: case, spacing and a final period do not count.
QString Comparable(const QString& text)
{
    QString t = text.simplified();
    while (t.endsWith(QLatin1Char('.')))
        t.chop(1);
    return t.toCaseFolded();
}

int ParcelRow(const TAnswerList& list, const TAnswerList& property, const TParcelSource& source)
{
    bool ok = false;
    const int chosen = list.Get(source.SelectorSlot).trimmed().toInt(&ok);
    if (ok)
        return chosen >= 1 && chosen <= kParcelRows ? chosen - 1 : -1;
    const QString number = list.Get(source.ParcelNumberSlot).trimmed();
    if (number.isEmpty())
        return -1;
    for (int row = 0; row < kParcelRows; ++row)
        if (property.Get(kParcelStride * row).trimmed().compare(number, Qt::CaseInsensitive) == 0)
            return row;
    return -1;
}
} // namespace

int TakeParcel(TAnswerList& list, const TAnswer& answers, const TParcelSource& source)
{
    const TAnswerList& property = answers.AnswerList(5);
    const int row = ParcelRow(list, property, source);
    const auto at = [&](int offset) { return property.Get(kParcelStride * row + offset); };
    if (row < 0 || at(8).trimmed().isEmpty()) {
        list.Put(source.WarningSlot, {});
        return row;
    }
    const bool chosen = !list.Get(source.SelectorSlot).trimmed().isEmpty();
    CopyUnlessOverridden(list, source.ParcelNumberSlot, at(0));
    if (!at(4).trimmed().isEmpty())
        CopyUnlessOverridden(list, source.CountySlot, at(4));
    // Found by its number only, the row does not replace a description the user typed.
    if (chosen || list.Get(source.DescriptionSlot).trimmed().isEmpty())
        CopyUnlessOverridden(list, source.DescriptionSlot, at(8));
    list.Put(source.WarningSlot,
        Comparable(list.Get(source.DescriptionSlot)) == Comparable(at(8))
            ? QString()
            : QStringLiteral("The legal description differs from the one of parcel %1 on Real Property, which "
                             "the deeds use.")
                  .arg(row + 1));
    return row;
}

} // namespace arbor7::deed
