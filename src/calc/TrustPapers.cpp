#include "calc/TrustPapers.h"

#include "calc/CalcHelpers2.h"
#include "calc/DeedCommon.h"
#include "text/Conversions.h"

namespace arbor7::trustPapers {

namespace {
constexpr int kTrustors = 200;
constexpr int kTrustees = 215;
// The living trust page's acknowledgment county, notary and preparer, used while these pages hold none.
constexpr int kTrustCounty = 150;
constexpr int kTrustNotary = 181;
constexpr int kTrustPreparer[kPreparerSlots] = { 173, 52, 174, 175, 176, 177, 51 };

// What the templates print.
constexpr int kNameOut = 100;
constexpr int kDateOut = 101;
constexpr int kSettlors = 102;
constexpr int kTrusteesAndAddresses = 103;
constexpr int kRevocation = 104;
constexpr int kCotrustees = 105;
constexpr int kTrusteeWord = 106;
constexpr int kTrusteeCaption = 107;
constexpr int kOpening = 108;
constexpr int kTrusteeHas = 109;
constexpr int kSignatures = 110;
constexpr int kAcknowledgedBy = 111;
constexpr int kCountyOut = 112;
constexpr int kNotaryOut = 113;
constexpr int kPreparerOut = kPreparerBlock;
constexpr int kAsTrustee = 121;
constexpr int kRealProperty = 122;
constexpr int kSigner = 123;

// The memorandum's parcel: row on Real Property, parcel number, county, description, warning; the
// address and prior instrument reference as the deeds print them, from the worksheet.
constexpr deed::TParcelSource kParcel { 50, 51, 52, 53, 54, -1, -1, 55, 56 };

const QString kBlankLine = QStringLiteral("______________________________");

QString Bold(const QString& s)
{
    return QStringLiteral("\\b ") + s + QStringLiteral("\\b0 ");
}

QString BoldList(const QStringList& names)
{
    return NameList(names, TListStyle::Bold);
}

QString Or(const QString& own, const QString& fallback)
{
    return own.trimmed().isEmpty() ? fallback.trimmed() : own.trimmed();
}

QString Settlors(const QStringList& trustors, const QString& date)
{
    const QString created = date.isEmpty() ? QStringLiteral("The Trust was created by a written trust agreement. ")
                                           : QStringLiteral("The Trust was created by a written trust agreement "
                                                            "dated ")
            + Bold(date) + QStringLiteral(". ");
    if (trustors.isEmpty())
        return created;
    return created
        + (trustors.size() == 1 ? QStringLiteral("The settlor of the Trust, called the \\ldblquote Trustor\\rdblquote  "
                                                 "in the agreement, is ")
                                : QStringLiteral("The settlors of the Trust, called the \\ldblquote "
                                                 "Trustors\\rdblquote  in the agreement, are "))
        + BoldList(trustors) + QLatin1Char('.');
}

QString TrusteesAndAddresses(const QStringList& trustees, const QStringList& addresses)
{
    const auto address = [&](qsizetype i) {
        const QString a = addresses.value(i).trimmed();
        return a.isEmpty() ? kBlankLine : a;
    };
    if (trustees.size() == 1)
        return QStringLiteral("The currently acting Trustee of the Trust is ") + Bold(trustees[0])
            + QStringLiteral(", whose address is ") + address(0) + QLatin1Char('.');
    QString text = QStringLiteral("The currently acting Trustees of the Trust, and the address of each, are:");
    for (qsizetype i = 0; i < trustees.size(); ++i)
        text += QStringLiteral("\\par\\tab ") + Bold(trustees[i]) + QStringLiteral(", ") + address(i)
            + (i + 1 < trustees.size() ? QStringLiteral(";") : QStringLiteral("."));
    return text;
}

QString Revocation(const QStringList& trustors, const QString& genderCode)
{
    if (trustors.isEmpty())
        return QStringLiteral("The Trust is revocable.");
    if (trustors.size() == 1) {
        const auto words = PronounSet(genderCode.toUpper(), 1);
        const QString lifetime = words && !genderCode.isEmpty() ? words->Possessive + QStringLiteral(" lifetime")
                                                                : QStringLiteral("the Trustor's lifetime");
        return QStringLiteral("The Trust is revocable. The Trustor, ") + Bold(trustors[0])
            + QStringLiteral(", holds the power to revoke it during ") + lifetime
            + QStringLiteral("; no other person holds that power.");
    }
    // Each spouse revokes only what he or she put in; the wording needs no pronoun for either.
    return QStringLiteral("The Trust is revocable. Each of the Trustors, ") + BoldList(trustors)
        + QStringLiteral(", holds the power to revoke it as to the property that Trustor contributed, and the "
                         "Trust becomes irrevocable as to the property of a Trustor upon that Trustor's death; no "
                         "other person holds that power.");
}

QString Cotrustees(int trustees)
{
    if (trustees == 2)
        return QStringLiteral(" Under the trust agreement either Trustee may act alone for the Trust, and the "
                              "signature of one Trustee on any instrument binds the Trust.");
    if (trustees > 2)
        return QStringLiteral(" The Trustees act by the decision of a majority of them (section 5807.03 of the "
                              "Ohio Revised Code), and an instrument signed by a majority of the Trustees binds the "
                              "Trust.");
    return {};
}

// A line and the printed name for every trustee, all kept with the acknowledgment that follows. A bank or
// other entity signs by an officer, who writes in his or her name and title.
QString Signatures(const QStringList& trustees, const std::vector<bool>& entity)
{
    const QString line = QStringLiteral("\\pard\\plain\\ql\\keepn\\f0\\fs24\\tx4680\\tab ");
    QString text;
    for (qsizetype i = 0; i < trustees.size(); ++i) {
        const QString name = UpperCaseText(trustees[i]) + QStringLiteral(", Trustee");
        if (entity[static_cast<size_t>(i)]) {
            text += QStringLiteral("\\pard\\plain\\ql\\sb240\\keepn\\f0\\fs24\\tx4680\\tab ") + name
                + QStringLiteral("\\par\\pard\\plain\\ql\\sb360\\keepn\\f0\\fs24\\tx4680\\tab By: ") + kSignatureRule
                + QStringLiteral("\\par ") + line + QStringLiteral("Name: ________________________________\\par ")
                + line + QStringLiteral("Its: __________________________________\\par ");
            continue;
        }
        text += QStringLiteral("\\pard\\plain\\ql\\sb480\\keepn\\f0\\fs24\\tx4680\\tab ") + kSignatureRule
            + QStringLiteral("\\par ") + line + name + QStringLiteral("\\par ");
    }
    return text;
}

// Who acknowledges: a person by name; an entity by the officer the notary names.
QString Acknowledging(const QStringList& trustees, const std::vector<bool>& entity)
{
    QStringList who;
    for (qsizetype i = 0; i < trustees.size(); ++i)
        who << (entity[static_cast<size_t>(i)]
                ? QStringLiteral("______________________, the ______________ of ") + trustees[i]
                : trustees[i]);
    return deed::JoinNames(who);
}

QString Opening(int page, const QStringList& trustees)
{
    const bool one = trustees.size() == 1;
    const QString who = QStringLiteral("The undersigned, ") + BoldList(trustees)
        + (one ? QStringLiteral(", being the only currently acting Trustee of the trust described below, ")
               : QStringLiteral(", being all of the currently acting Trustees of the trust described below, "));
    if (page == kCertificationPage)
        return who + (one ? QStringLiteral("certifies") : QStringLiteral("certify"))
            + QStringLiteral(" under section 5810.13 of the Ohio Revised Code as follows:");
    return who + (one ? QStringLiteral("makes") : QStringLiteral("make"))
        + QStringLiteral(" this Memorandum of Trust under section 5301.255 of the Ohio Revised Code, for recording "
                         "in the office of the county recorder, and ")
        + (one ? QStringLiteral("states") : QStringLiteral("state")) + QStringLiteral(" as follows:");
}

// "This instrument was prepared by" follows in the template: the attorney, the firm and address, telephone,
// e-mail and registration number, each line only when there is one. Empty without the attorney's name.
QString PreparerBlock(const QStringList& parts)
{
    if (parts.value(0).isEmpty())
        return {};
    QString text = parts[0] + QStringLiteral(", Attorney at Law");
    for (int k : { 2, 3, 4, 5, 6 })
        if (!parts.value(k).isEmpty())
            text += QStringLiteral("\\line ") + parts[k];
    if (!parts.value(1).isEmpty())
        text += QStringLiteral("\\line Supreme Court of Ohio Registration No. ") + parts[1];
    return text;
}

QString RealProperty(const TAnswerList& p)
{
    const QString description = p.Get(kParcel.DescriptionSlot).trimmed();
    if (description.isEmpty())
        return {};
    const QString county = p.Get(kParcel.CountySlot).trimmed();
    QString text = QStringLiteral("\\pard\\plain\\qj\\sa240\\sl276\\slmult1\\f0\\fs24 {\\b 6. Real property.} This "
                                  "Memorandum concerns, among any other real property of the Trust, the real property ")
        + (county.isEmpty() ? QString() : QStringLiteral("situated in ") + county + QStringLiteral(" County, Ohio, "))
        + QStringLiteral("described as follows: ") + description;
    if (!text.endsWith(QLatin1Char('.')))
        text += QLatin1Char('.');
    // The recorder indexes the memorandum by the parcel and the deed it follows.
    const auto add = [&](const char* label, int slot) {
        QString fact = p.Get(slot).trimmed();
        if (fact.isEmpty())
            return;
        if (!fact.endsWith(QLatin1Char('.')))
            fact += QLatin1Char('.');
        text += QStringLiteral(" ") + QString::fromLatin1(label) + QStringLiteral(": ") + fact;
    };
    add("Permanent Parcel Number", kParcel.ParcelNumberSlot);
    add("Property Address", kParcel.PrintedAddressSlot);
    add("Prior Instrument Reference", kParcel.PrintedPriorSlot);
    return text + QStringLiteral("\\par ");
}
} // namespace

bool IsWorksheetPerson(const TAnswer& answers, const QString& person)
{
    if (deed::SameName(person, ClientName(answers)) || deed::SameName(person, SpouseName(answers)))
        return true;
    for (const TChild& child : NamedChildren(answers))
        if (deed::SameName(person, child.Name))
            return true;
    return false;
}

bool FollowsTheLivingTrust(int page)
{
    return page == kCertificationPage || page == kMemorandumPage;
}

QString WorksheetAddress(const TAnswer& answers, const QString& person)
{
    const TAnswerList& me = answers.AnswerList(personal::kPage);
    const auto address = [](const QString& street, const QString& city, const QString& state, const QString& zip) {
        return JoinPresent({ street.trimmed(), CityLine(city.trimmed(), state.trimmed(), zip.trimmed()) });
    };
    const QString client = address(me.Get(personal::kClientStreet), me.Get(personal::kClientCity),
        me.Get(personal::kClientState), me.Get(personal::kClientZip));
    if (person.trimmed().isEmpty())
        return {};
    if (deed::SameName(person, ClientName(answers)))
        return client;
    if (deed::SameName(person, SpouseName(answers))) {
        const QString own = address(me.Get(personal::kSpouseStreet), me.Get(personal::kSpouseCity),
            me.Get(personal::kSpouseState), me.Get(personal::kSpouseZip));
        return me.Get(personal::kSpouseStreet).trimmed().isEmpty() ? client : own;
    }
    const TAnswerList& kids = answers.AnswerList(children::kPage);
    for (const TChild& child : NamedChildren(answers)) {
        if (!deed::SameName(person, child.Name))
            continue;
        const auto at = [&](int offset) { return kids.Get(children::Slot(child.Row, offset)); };
        return address(at(children::kStreet), at(children::kCity), at(children::kState), at(children::kZip));
    }
    return {};
}

void CalculateTrustPaper(TAnswer& answers, int page)
{
    TAnswerList& p = answers.AnswerList(page);
    const TAnswerList& trust = answers.AnswerList(livingTrust::kPage);

    // The trust exactly as it names and dates itself; a typed name stands, and the check names the difference.
    CopyUnlessOverridden(p, kName, trust.Get(livingTrust::kName).trimmed());
    CopyUnlessOverridden(p, kDate, trust.Get(livingTrust::kDate).trimmed());
    const QString name = p.Get(kName).trimmed();
    const QString date = p.Get(kDate).trimmed();
    p.Put(kNameOut, name);
    p.Put(kDateOut, date);

    const QStringList trustors = GroupNames(trust, kTrustors, kPartyGroups);
    QStringList trustees;
    std::vector<bool> entity;
    QStringList addresses;
    for (int k = 0; k < kPartyGroups; ++k) {
        const QString trustee = trust.Get(kTrustees + kPartyStride * k).trimmed();
        p.Put(kTrusteeNames + k, trustee);
        if (trustee.isEmpty()) {
            CopyUnlessOverridden(p, kAddresses + k, {});
            continue;
        }
        CopyUnlessOverridden(p, kAddresses + k, WorksheetAddress(answers, trustee));
        trustees << trustee;
        // No gender and unknown to the worksheets: a bank or other entity, not a person.
        entity.push_back(
            trust.Get(kTrustees + kPartyStride * k + 1).trimmed().isEmpty() && !IsWorksheetPerson(answers, trustee));
        addresses << p.Get(kAddresses + k);
    }
    p.Put(kTrustorsShown, trustors.join(QStringLiteral(", ")));
    p.Put(kTrusteesShown, trustees.join(QStringLiteral(", ")));

    const int count = static_cast<int>(trustees.size());
    const bool plural = count > 1;
    p.Put(kSettlors, Settlors(trustors, date));
    p.Put(kTrusteesAndAddresses, count == 0 ? QString() : TrusteesAndAddresses(trustees, addresses));
    p.Put(kRevocation, Revocation(trustors, FirstNamedGender(trust, kTrustors, kPartyGroups)));
    p.Put(kCotrustees, Cotrustees(count));
    p.Put(kTrusteeWord, plural ? QStringLiteral("Trustees") : QStringLiteral("Trustee"));
    p.Put(kTrusteeCaption, plural ? QStringLiteral("TRUSTEES") : QStringLiteral("TRUSTEE"));
    p.Put(kTrusteeHas, plural ? QStringLiteral("have") : QStringLiteral("has"));
    p.Put(kSigner, plural ? QStringLiteral("signers") : QStringLiteral("signer"));
    p.Put(kAsTrustee, plural ? QStringLiteral("trustees") : QStringLiteral("trustee"));
    p.Put(kOpening, count == 0 ? QString() : Opening(page, trustees));
    p.Put(kSignatures, Signatures(trustees, entity));
    p.Put(kAcknowledgedBy,
        Acknowledging(trustees, entity)
            + (plural ? QStringLiteral(", as Trustees of the ") : QStringLiteral(", as Trustee of the ")) + name
            + (date.isEmpty() ? QString() : QStringLiteral(" dated ") + date)
            + QStringLiteral(", on behalf of the Trust"));

    // Until the page has its own, the acknowledgment and the preparer are those of the trust agreement.
    p.Put(kCountyOut, UpperCaseText(Or(p.Get(kCounty), trust.Get(kTrustCounty))));
    if (p.Get(kCountyOut).isEmpty())
        p.Put(kCountyOut, kBlankLine);
    p.Put(kNotaryOut, UpperCaseText(Or(p.Get(kNotary), trust.Get(kTrustNotary))));
    if (p.Get(kNotaryOut).isEmpty())
        p.Put(kNotaryOut, kBlankLine);
    QStringList preparer;
    for (int k = 0; k < kPreparerSlots; ++k)
        preparer << Or(p.Get(kPreparer + k), trust.Get(kTrustPreparer[k]));
    p.Put(kPreparerOut, PreparerBlock(preparer));

    if (page == kMemorandumPage) {
        deed::TakeParcel(p, answers, kParcel);
        p.Put(kRealProperty, RealProperty(p));
    }
}

void PasteTrustPaperGlobals(TAnswer& answers, const TGlobalDefaults& globals, int page)
{
    using S = TGlobalSource;
    static constexpr TGlobalsPasteEntry kTable[] = {
        { kCounty, S::County, true },
        { kNotary, S::Notary, true },
        { kPreparer, S::AttorneyName },
        { kPreparer + 1, S::SupremeCtRegNo },
        { kPreparer + 2, S::BuildingDesignation },
        { kPreparer + 3, S::StreetAddress },
        { kPreparer + 4, S::CityStateZip },
        { kPreparer + 5, S::TelephoneFax },
        { kPreparer + 6, S::EMail },
    };
    PasteGlobalsTable(answers.AnswerList(page), globals, kTable);
}

} // namespace arbor7::trustPapers
