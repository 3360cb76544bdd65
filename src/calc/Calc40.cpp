// Medicaid income-only trust: the grantor keeps the net income for life and never the principal.
#include "answers/Answers.h"
#include "answers/GlobalDefaults.h"
#include "calc/CalcHelpers.h"
#include "calc/Calcs.h"
#include "calc/DefaultFill.h"
#include "calc/RenamedParties.h"
#include "calc/TrustFamily.h"
#include "calc/Wills.h"
#include "text/Conversions.h"

namespace arbor7 {

namespace {
constexpr int kPage = 40;
constexpr int kGrantors = 100;
constexpr trusts::TTrustLayout kLayout { 115, 10, 48, 118, "TRUSTEES", "TRUSTEE", 50, 34, 61, 62, 64, 63,
    " as Grantor and ", false, 35, 40, kGrantors + kPartyStride };
// Section 5.1's sentence that sends a supplemental-needs beneficiary's share to that trust.
constexpr int kNeedsShare = 973;

// A memo keeps its line breaks as " | "; inside a sentence they are blanks, and the template ends the sentence.
QString AsPhrase(QString text)
{
    text.replace(QStringLiteral(" | "), QStringLiteral(" "));
    text = text.trimmed();
    while (text.endsWith(QLatin1Char('.')) || text.endsWith(QLatin1Char(';')) || text.endsWith(QLatin1Char(',')))
        text.chop(1);
    return text;
}

// Appended to the paragraph before it, so it takes that paragraph's form.
const QString kAppointment = QStringLiteral(
    "\\par \\b 5.4 Limited power of appointment.\\b0  The Grantor may, by a will signed after the date of this "
    "Agreement that refers expressly to this power, appoint the trust property remaining at the Grantor's death, "
    "outright or in further trust, to or among one or more of the Grantor's descendants and the spouses of those "
    "descendants, in such shares as the Grantor directs. This power may never be exercised in favor of the Grantor, "
    "the Grantor's estate, the Grantor's creditors or the creditors of the Grantor's estate, and it gives the Grantor "
    "no right to any principal during the Grantor's lifetime. Where there are two Grantors, only the survivor may "
    "exercise it.");
} // namespace

void Calc40(TAnswer& answers, int /*cont*/)
{
    TAnswerList& p = answers.AnswerList(kPage);
    const TAnswerList& me = answers.AnswerList(personal::kPage);
    const QString client = ClientName(answers);
    FollowRenamedParties(p, answers, { { kGrantors, kPartyGroups, 4 }, { 115, kPartyGroups, 9 } });

    if (const TDefaultFill fill { p, kGrantors, kPartyGroups * kPartyStride }) {
        p.Put(kGrantors, client);
        p.Put(4, QStringLiteral("\\b ") + client + QStringLiteral("\\b0 "));
        PutPartyGender(p, kGrantors + 1, me.Get(personal::kClientMale), me.Get(personal::kClientFemale));
    }
    SetDisplayCopy(p, 4, 3);
    CopyUnlessOverridden(p, 6, me.Get(personal::kPoliticalSubdivision));
    CopyUnlessOverridden(p, 7, me.Get(personal::kClientCity));
    CopyUnlessOverridden(p, 8, me.Get(personal::kClientCounty));
    // Two grantors' trust carries both their names.
    const QStringList grantors = GroupNames(p, kGrantors, kPartyGroups);
    const QString owners = grantors.size() == 2 ? grantors.join(QStringLiteral(" and ")) : client;
    CopyUnlessOverridden(p, 21, owners.isEmpty() ? QString() : owners + QStringLiteral(" Irrevocable Income Trust"));

    const QString property = AsPhrase(p.Get(24));
    p.Put(25, property.isEmpty() ? QStringLiteral("the sum of Ten Dollars ($10.00)") : property);
    CopyUnlessOverridden(p, 16, QStringLiteral("to the Grantor's descendants then living, per stirpes"));
    p.Put(18, AsPhrase(p.Get(16)));

    const bool appointment = IsChecked(p.Get(17));
    p.Put(19, appointment ? kAppointment : QString());
    p.Put(26, appointment ? QStringLiteral(", except by the power of appointment given in Section 5.4") : QString());
    p.Put(20,
        appointment ? QStringLiteral(", so far as the Grantor has not effectively appointed it under Section 5.4,")
                    : QString());

    // That child's share goes to the trust made for it: an outright share would end the benefits it supplements.
    QString needs = wills::NeedsBeneficiary(answers);
    for (const QString& grantor : GroupNames(p, kGrantors, kPartyGroups))
        if (grantor.trimmed().compare(needs, Qt::CaseInsensitive) == 0)
            needs.clear();
    const QString needsTrustName = answers.Get(needsTrust::kPage, needsTrust::kName).trimmed();
    p.Put(kNeedsShare,
        needs.isEmpty() || needsTrustName.isEmpty()
            ? QString()
            : QStringLiteral(" The share of \\b ") + needs
                + QStringLiteral("\\b0 , or any part of the trust property distributable to \\b ") + needs
                + QStringLiteral("\\b0  under this Agreement, shall not be distributed outright but paid to the "
                                 "trustee of the \\b ")
                + needsTrustName
                + QStringLiteral("\\b0 , to be added to it and held under its terms, so that it supplements and "
                                 "does not replace the public benefits that beneficiary receives."));

    // Principal the grantor or the spouse could reach as trustee would count as the grantor's resource.
    QStringList barred = GroupNames(p, kGrantors, kPartyGroups);
    barred << SpouseName(answers);
    p.Put(trusts::kSuccessorTrusteeWords, trusts::SuccessorTrusteeWords(p.Get(trusts::kSuccessorTrustee), barred));

    trusts::NamesAndSignatures(p, kGrantors, 55, 103, "GRANTORS", "GRANTOR", 56, 33);
    trusts::CommonSteps(p, kLayout);
}

void PasteGlobals40(TAnswer& answers, const TGlobalDefaults& globals, int /*cont*/)
{
    static constexpr TGlobalsPasteEntry kTable[] = {
        { 12, TGlobalSource::City },
        { 13, TGlobalSource::County },
        { 35, TGlobalSource::County },
        { 30, TGlobalSource::BlankDay },
        { 37, TGlobalSource::BlankDay },
        { 31, TGlobalSource::Month },
        { 38, TGlobalSource::Month },
        { 32, TGlobalSource::Year },
        { 39, TGlobalSource::Year },
        { 40, TGlobalSource::Notary },
        { 41, TGlobalSource::AttorneyName },
        { 42, TGlobalSource::SupremeCtRegNo },
        { 43, TGlobalSource::BuildingDesignation },
        { 44, TGlobalSource::StreetAddress },
        { 45, TGlobalSource::CityStateZip },
        { 46, TGlobalSource::TelephoneFax },
        { 47, TGlobalSource::EMail },
    };
    PasteGlobalsTable(answers.AnswerList(kPage), globals, kTable);
}

} // namespace arbor7
