#include "calc/DeedCommon.h"
#include "calc/DefaultFill.h"
#include "calc/TrustPapers.h"

#include "text/Amounts.h"
#include "text/Conversions.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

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

namespace {
// The signature lines of a deed stand in one template paragraph kept with the acknowledgment. Between two
// signers the page may break, so that many signers never push the acknowledgment and the preparer onto a
// page of their own: the blank line between them is not kept with the next, and the next signer's lines
// look as the template's.
const QString kSignerLook = QStringLiteral("\\ql\\sl360\\slmult0\\f0\\fs24\\tx4680");
QString breakBeforeSigner()
{
    return QStringLiteral("\\par\\pard\\plain") + kSignerLook + QStringLiteral("\\par\\pard\\plain") + kSignerLook
        + QStringLiteral("\\keepn\\tab ");
}
// A further line of the same signer, kept with the next.
QString signerLine()
{
    return QStringLiteral("\\par\\pard\\plain") + kSignerLook + QStringLiteral("\\keepn\\tab ");
}
} // namespace

bool IsCompany(const TAnswer& answers, const TAnswerList& list, int base, int group)
{
    const QString name = list.Get(base + kPartyStride * group).trimmed();
    return !name.isEmpty() && list.Get(base + kPartyStride * group + 1).trimmed().isEmpty()
        && !trustPapers::IsWorksheetPerson(answers, name);
}

TSigning PartiesSigning(const TAnswer& answers, const TAnswerList& list, int base, int groups, bool boldNames)
{
    const auto shown = [boldNames](const QString& name) {
        return boldNames ? QStringLiteral("\\b ") + UpperCaseText(name) + QStringLiteral("\\b0 ") : UpperCaseText(name);
    };
    const QString byLines = QStringLiteral("By: ") + kSignatureRule
        + QStringLiteral("\\par\\tab Name: ______________________________\\par\\tab Its: ________________________________");
    TSigning s;
    s.FirstLine = kSignatureRule;
    QStringList acknowledged;
    bool first = true;
    for (int g : NamedGroups(list, base, groups)) {
        // A blank typed as a name keeps its signature line, as typed.
        const QString typed = list.Get(base + kPartyStride * g);
        const QString name = typed.trimmed();
        const bool company = IsCompany(answers, list, base, g);
        s.AnyCompany = s.AnyCompany || company;
        if (!name.isEmpty())
            acknowledged << (company ? QStringLiteral("______________________, the ______________ of ") + name
                    + QStringLiteral(", on behalf of the company")
                                 : name);
        if (first) {
            if (company) {
                s.FirstLine = shown(name);
                s.Block = QStringLiteral("\\par\\tab ") + byLines; // room to sign above "By:"
            } else {
                s.Block = shown(typed);
            }
            first = false;
            continue;
        }
        s.Block += company ? breakBeforeSigner() + shown(name) + signerLine() + signerLine()
                + QStringLiteral("By: ") + kSignatureRule + signerLine() + QStringLiteral("Name: ______________________________")
                + signerLine() + QStringLiteral("Its: ________________________________")
                           : breakBeforeSigner() + kSignatureRule + signerLine() + shown(typed);
    }
    // "A, B and C"; semicolons keep apart the names when an officer's words hold commas of their own.
    if (acknowledged.size() < 2)
        s.Acknowledged = acknowledged.value(0);
    else {
        const QString last = acknowledged.takeLast();
        s.Acknowledged = acknowledged.join(s.AnyCompany ? QStringLiteral("; ") : QStringLiteral(", "))
            + (s.AnyCompany ? QStringLiteral("; and ") : QStringLiteral(" and ")) + last;
    }
    return s;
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

QString PersonGender(const TAnswer& answers, const QString& person)
{
    if (person.trimmed().isEmpty())
        return {};
    if (SameName(person, ClientName(answers)))
        return ClientGender(answers);
    if (SameName(person, SpouseName(answers)))
        return SpouseGender(answers);
    return {};
}

std::vector<TDowerRelease> ReleaseDower(TAnswerList& list, const TAnswer& answers, const TDowerSlots& s)
{
    const QStringList grantors = GroupNames(list, s.PartyBase, s.Groups);
    std::vector<TDowerRelease> due;
    QStringList married;
    for (int g : NamedGroups(list, s.PartyBase, s.Groups)) {
        const QString grantor = list.Get(s.PartyBase + kPartyStride * g).trimmed();
        const QString typed = list.Get(s.PartyBase + kPartyStride * g + s.SpouseColumn).trimmed();
        const QString spouse = typed.isEmpty() ? WorksheetSpouseOf(answers, grantor).Name : typed;
        if (spouse.isEmpty() || NamedAmong(spouse, grantors))
            continue;
        due.push_back({ spouse, grantor, PersonGender(answers, spouse) });
        married << grantor;
    }
    // Alone on the deed and married by its own words, the grantor's spouse is typed on the page.
    const bool byStatus = due.empty() && grantors.size() == 1 && SaysMarried(list.Get(s.StatusSlot))
        && WorksheetSpouseOf(answers, grantors.first()).Name.isEmpty();
    if (byStatus)
        married << grantors.first().trimmed();

    QStringList names;
    for (const TDowerRelease& r : due)
        names << r.Spouse;
    CopyUnlessOverridden(list, s.NameSlot, JoinNames(names));
    std::vector<TDowerRelease> releases = due;
    if (IsOverridden(list, s.NameSlot)) {
        // The one name typed stands for the spouse who releases; a grantor conveys, never releases.
        const QString typed = list.Get(s.NameSlot).trimmed();
        releases.clear();
        if (!typed.isEmpty() && !NamedAmong(typed, grantors))
            releases.push_back({ typed, married.value(0), PersonGender(answers, typed) });
    }
    if (!IsChecked(list.Get(s.Box)))
        releases.clear();

    // The spouses sign under their own heading: they release dower, they do not convey.
    QString signatures = releases.empty() ? QString()
        : breakBeforeSigner() + QStringLiteral("\\b ")
            + QString::fromLatin1(releases.size() > 1 ? "SPOUSES RELEASING DOWER:" : "SPOUSE RELEASING DOWER:")
            + QStringLiteral("\\b0 ");
    QStringList bold;
    for (qsizetype i = 0; i < static_cast<qsizetype>(releases.size()); ++i) {
        const TDowerRelease& r = releases[static_cast<size_t>(i)];
        // The heading stays with the first spouse's lines.
        signatures += (i == 0 ? signerLine() + signerLine() : breakBeforeSigner())
            + kSignatureRule + signerLine() + r.Spouse.toUpper() + signerLine() + QStringLiteral("releasing all rights of dower");
        bold << QStringLiteral("\\b ") + r.Spouse + QStringLiteral("\\b0 ");
    }
    CopyUnlessOverridden(list, s.SignatureSlot, signatures);
    CopyUnlessOverridden(list, s.AcknowledgmentSlot,
        releases.empty() ? QString()
                         : QStringLiteral(" and by ")
                + (bold.size() < 2 ? bold.value(0) : bold.mid(0, bold.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") + bold.last())
                + QString::fromLatin1(releases.size() > 1 ? ", who release all rights of dower therein"
                                                          : ", who releases all rights of dower therein"));
    list.Put(s.HoleSlot, IsChecked(list.Get(s.Box)) ? QString() : married.join(QStringLiteral(", ")));
    return releases;
}

QString ReleasingSpouses(const std::vector<TDowerRelease>& releases, int grantorCount)
{
    const bool withGrantor = grantorCount > 1;
    QStringList parts;
    for (const TDowerRelease& r : releases)
        parts << r.Spouse + (withGrantor && !r.Grantor.isEmpty() ? QStringLiteral(", spouse of ") + r.Grantor : QString());
    // The last "spouse of" closes with a comma before the verb.
    const QString close
        = withGrantor && !releases.empty() && !releases.back().Grantor.isEmpty() ? QStringLiteral(",") : QString();
    if (parts.size() < 2)
        return parts.value(0) + close;
    const QString last = parts.takeLast();
    return parts.join(QStringLiteral(", ")) + (parts.size() > 1 || withGrantor ? QStringLiteral(", and ") : QStringLiteral(" and "))
        + last + close;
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
    // "the City of Toledo", but "Toledo" alone when the worksheet gives only the name.
    static const QRegularExpression kind(
        QStringLiteral("^(city|village|township|municipality|borough) of\\b"), QRegularExpression::CaseInsensitiveOption);
    QString where = QStringLiteral("Situated in ");
    if (!place.trimmed().isEmpty())
        where += (kind.match(place.trimmed()).hasMatch() ? QStringLiteral("the ") : QString()) + place.trimmed()
            + QStringLiteral(", ");
    else
        where += QStringLiteral("the ");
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
    using namespace realProperty;
    bool ok = false;
    const int chosen = list.Get(source.SelectorSlot).trimmed().toInt(&ok);
    if (ok)
        return chosen >= 1 && chosen <= kRows ? chosen - 1 : -1;
    const QString number = list.Get(source.ParcelNumberSlot).trimmed();
    if (number.isEmpty())
        return -1;
    for (int row = 0; row < kRows; ++row)
        if (property.Get(Slot(row, kNumber)).trimmed().compare(number, Qt::CaseInsensitive) == 0)
            return row;
    return -1;
}

QString PriorOf(const TParcelFacts& f)
{
    return f.PriorReference;
}

QString AddressOf(const TParcelFacts& f)
{
    return f.Address;
}

// "The prior instrument reference differs from parcel 2 on Real Property."
QString DifferenceWarning(const QStringList& facts, int row)
{
    if (facts.isEmpty())
        return {};
    if (facts == QStringList { QStringLiteral("legal description") })
        return QStringLiteral("The legal description differs from the one of parcel %1 on Real Property, which "
                              "the deeds use.")
            .arg(row + 1);
    return QStringLiteral("The %1 %2 from parcel %3 on Real Property.")
        .arg(JoinNames(facts), QString::fromLatin1(facts.size() > 1 ? "differ" : "differs"))
        .arg(row + 1);
}
} // namespace

bool SameText(const QString& a, const QString& b)
{
    return Comparable(a) == Comparable(b);
}

QString WithRecorder(const QString& reference, const QString& county)
{
    const QString ref = reference.trimmed();
    const QString where = county.trimmed();
    if (ref.isEmpty() || where.isEmpty() || ref.contains(QLatin1String("county"), Qt::CaseInsensitive))
        return ref;
    return ref + QStringLiteral(", ") + where + QStringLiteral(" County Recorder's Office");
}

TParcelFacts WorksheetParcel(const TAnswer& answers, int row)
{
    using namespace realProperty;
    if (row < 0 || row >= kRows)
        return {};
    const TAnswerList& property = answers.AnswerList(kPage);
    const auto at = [&](int offset) { return property.Get(Slot(row, offset)).trimmed(); };
    TParcelFacts f;
    f.Number = at(kNumber);
    f.County = at(kCounty);
    f.Place = at(kPlace);
    f.Description = at(kDescription);
    // An address names the place without its kind: "Lakewood", not "City of Lakewood".
    static const QRegularExpression kind(QStringLiteral("^(city|village|township|municipality|borough) of\\s+"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList address;
    for (int offset : { kStreet, kPlace, kStateZip })
        if (!at(offset).isEmpty())
            address << QString(at(offset)).remove(kind);
    // A street is what makes an address; a place alone is no address to print.
    f.Address = at(kStreet).isEmpty() ? QString() : address.join(QStringLiteral(", "));
    const QString recordedIn = property.Get(RecordedInSlot(row)).trimmed();
    f.PriorReference
        = WithRecorder(property.Get(PriorReferenceSlot(row)), recordedIn.isEmpty() ? f.County : recordedIn);
    return f;
}

QStringList OtherParcelsFacts(const TAnswer& answers, int row, QString (*fact)(const TParcelFacts&))
{
    QStringList out;
    for (int other = 0; other < realProperty::kRows; ++other)
        if (other != row)
            if (const QString f = fact(WorksheetParcel(answers, other)); !f.isEmpty())
                out << f;
    return out;
}

TParcelFact ChooseParcelFact(const QString& typed, const QString& worksheet, const QStringList& otherParcels)
{
    const QString t = typed.trimmed();
    const QString w = worksheet.trimmed();
    if (t.isEmpty())
        return { w, false };
    // Left from another parcel: this parcel's own fact replaces it.
    const bool stale = !w.isEmpty()
        && std::any_of(otherParcels.begin(), otherParcels.end(), [&](const QString& o) { return SameText(o, t); });
    if (stale)
        return { w, false };
    return { t, !w.isEmpty() && !SameText(t, w) };
}

int TakeParcel(TAnswerList& list, const TAnswer& answers, const TParcelSource& source)
{
    const TAnswerList& property = answers.AnswerList(realProperty::kPage);
    const int row = ParcelRow(list, property, source);
    const TParcelFacts facts = WorksheetParcel(answers, row);
    QStringList differs;

    // Address and prior instrument reference: typed on the page, or the worksheet's.
    const auto choose = [&](int typedSlot, int printedSlot, const QString& worksheet,
                            QString (*fact)(const TParcelFacts&), const char* name) {
        if (printedSlot < 0)
            return;
        const QString typed = typedSlot < 0 ? QString() : list.Get(typedSlot);
        const TParcelFact chosen = ChooseParcelFact(typed, worksheet, OtherParcelsFacts(answers, row, fact));
        list.Put(printedSlot, chosen.Printed);
        if (chosen.Differs)
            differs << QString::fromLatin1(name);
    };
    choose(source.AddressSlot, source.PrintedAddressSlot, facts.Address, AddressOf, "property address");
    choose(source.PriorSlot, source.PrintedPriorSlot, facts.PriorReference, PriorOf, "prior instrument reference");

    if (row < 0 || facts.Description.isEmpty()) {
        list.Put(source.WarningSlot, DifferenceWarning(differs, row));
        return row;
    }
    const bool chosen = !list.Get(source.SelectorSlot).trimmed().isEmpty();
    CopyUnlessOverridden(list, source.ParcelNumberSlot, facts.Number);
    if (!facts.County.isEmpty())
        CopyUnlessOverridden(list, source.CountySlot, facts.County);
    // Found by its number only, the row does not replace a description the user typed.
    if (chosen || list.Get(source.DescriptionSlot).trimmed().isEmpty())
        CopyUnlessOverridden(list, source.DescriptionSlot, property.Get(realProperty::Slot(row, realProperty::kDescription)));
    QStringList all;
    if (!facts.Number.isEmpty() && !SameText(list.Get(source.ParcelNumberSlot), facts.Number))
        all << QStringLiteral("permanent parcel number");
    if (!facts.County.isEmpty() && !SameText(list.Get(source.CountySlot), facts.County))
        all << QStringLiteral("county");
    if (Comparable(list.Get(source.DescriptionSlot)) != Comparable(facts.Description))
        all << QStringLiteral("legal description");
    all << differs;
    list.Put(source.WarningSlot, DifferenceWarning(all, row));
    return row;
}

namespace {
QString SmallNumberWords(int n)
{
    static const char* const ones[] = { "zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine",
        "ten", "eleven", "twelve", "thirteen", "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen" };
    static const char* const tens[]
        = { "", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety" };
    if (n < 0 || n > 100)
        return QString::number(n);
    if (n == 100)
        return QStringLiteral("one hundred");
    if (n < 20)
        return QString::fromLatin1(ones[n]);
    return QString::fromLatin1(tens[n / 10]) + (n % 10 ? QStringLiteral("-") + QString::fromLatin1(ones[n % 10]) : QString());
}

// "one-half", "two-thirds", "three-eighths"; empty beyond twelfths.
QString FractionWords(int numerator, int denominator)
{
    static const char* const ordinals[] = { "", "", "half", "third", "fourth", "fifth", "sixth", "seventh", "eighth",
        "ninth", "tenth", "eleventh", "twelfth" };
    if (denominator < 2 || denominator > 12 || numerator < 1 || numerator >= denominator)
        return {};
    QString ordinal = QString::fromLatin1(ordinals[denominator]);
    if (numerator > 1)
        ordinal = denominator == 2 ? QStringLiteral("halves") : ordinal + QLatin1Char('s');
    return SmallNumberWords(numerator) + QLatin1Char('-') + ordinal;
}
} // namespace

TShare ReadShare(const QString& typed)
{
    const QString text = typed.trimmed();
    static const QRegularExpression fraction(QStringLiteral("^(\\d{1,3})\\s*/\\s*(\\d{1,3})$"));
    static const QRegularExpression percent(
        QStringLiteral("^(\\d{1,3}(?:\\.\\d+)?)\\s*(?:%|percent)$"), QRegularExpression::CaseInsensitiveOption);
    if (const auto m = fraction.match(text); m.hasMatch()) {
        const int a = m.captured(1).toInt();
        const int b = m.captured(2).toInt();
        if (b == 0 || a == 0 || a > b)
            return { text, -1 };
        const QString figures = QStringLiteral("%1/%2").arg(a).arg(b);
        if (a == b)
            return { QStringLiteral("the whole interest"), 1.0 };
        const QString words = FractionWords(a, b);
        return { QStringLiteral("an undivided ") + (words.isEmpty() ? figures : words + QStringLiteral(" (") + figures + QLatin1Char(')'))
                + QStringLiteral(" interest"),
            double(a) / b };
    }
    if (const auto m = percent.match(text); m.hasMatch()) {
        const double value = m.captured(1).toDouble();
        if (value <= 0 || value > 100)
            return { text, -1 };
        const bool whole = value == std::floor(value);
        const QString figures = m.captured(1) + QLatin1Char('%');
        return { QStringLiteral("an undivided ")
                + (whole ? SmallNumberWords(int(value)) + QStringLiteral(" percent (") + figures + QLatin1Char(')')
                         : figures)
                + QStringLiteral(" interest"),
            value / 100.0 };
    }
    return { text, -1 };
}

QString AddressLine(const QString& address)
{
    return address.trimmed().isEmpty() ? QString() : QStringLiteral("\\line Property Address: ") + address.trimmed();
}

void DeedParcelFacts(TAnswerList& list, const TAnswer& answers, int row, const TDeedParcelSlots& where)
{
    const TParcelFacts facts = WorksheetParcel(answers, row);
    const TParcelFact prior
        = ChooseParcelFact(list.Get(where.TypedPriorSlot), facts.PriorReference, OtherParcelsFacts(answers, row, PriorOf));
    list.Put(where.PrintedPriorSlot, prior.Printed);
    list.Put(where.PrintedAddressSlot, facts.Address);
    QStringList differs;
    if (!facts.Number.isEmpty() && !SameText(list.Get(where.NumberSlot), facts.Number))
        differs << QStringLiteral("permanent parcel number");
    if (!facts.Description.isEmpty() && !SameText(list.Get(where.DescriptionSlot), facts.Description))
        differs << QStringLiteral("legal description");
    if (prior.Differs)
        differs << QStringLiteral("prior instrument reference");
    list.Put(where.WarningSlot, DifferenceWarning(differs, row));
}

} // namespace arbor7::deed
