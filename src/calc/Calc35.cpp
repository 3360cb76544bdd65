// Qualified personal residence trust.
#include "answers/Answers.h"
#include "answers/GlobalDefaults.h"
#include "calc/CalcHelpers.h"
#include "calc/Calcs.h"
#include "calc/DefaultFill.h"
#include "calc/RenamedParties.h"
#include "calc/TrustFamily.h"
#include "text/Conversions.h"

namespace arbor7 {

namespace {
constexpr int kPage = 35;
constexpr int kGrantors = 200;
// The parties clause lives in slot 91: slot 73 is the city of the acknowledgment, which Paste Globals fills.
constexpr trusts::TTrustLayout kLayout { 215, 99, 86, 218, "TRUSTEES", "TRUSTEE", 105, 71, 88, 89, 91, 90,
    " as Grantor and ", true, 72, 77, kGrantors + kPartyStride };
constexpr int kGrantorPossessive = 92;
// "as Grantor"/"as Grantors" and "as Trustee"/"as Trustees" in the acknowledgment.
constexpr int kGrantorRole = 961;
constexpr int kTrusteeRole = 962;
constexpr int kTerm = 10;
constexpr int kSecondTerm = 13;
// The term of Section 3.1, the section that parts two Grantors' shares, and the property Article V distributes.
constexpr int kTermWords = 970;
constexpr int kSeparateShares = 971;
constexpr int kPropertyOfTheShare = 972;

// Two Grantors keep separate shares: each share is a residence trust of its own Grantor, with that Grantor's term,
// interest, reversion and the rules of the regulations applied to it alone.
const QString kSeparateSharesSection = QStringLiteral(
    "\\pard\\plain\\qj\\sa240\\sl276\\slmult1\\f0\\fs24 {\\b 1.4 Two Grantors; separate shares.} Each Grantor "
    "transfers "
    "that Grantor's own undivided interest in the Residence, and the Trustee shall hold the interest of each Grantor "
    "as "
    "a separate share, which for every purpose of this Agreement and of section 25.2702-5(c) of the Treasury "
    "Regulations is a separate qualified personal residence trust of that Grantor alone. Every provision of this "
    "Agreement that speaks of the Grantor applies to each share separately and to the Grantor who contributed it: the "
    "term of the share; the use of the Residence and the income of the share; the limits on the residence and the cash "
    "the share may hold; the prohibition of a sale or transfer of the Residence to the Grantor or the Grantor's "
    "spouse, "
    "which for each share includes the other Grantor; the conversion of the share to a qualified annuity interest if "
    "it "
    "ceases to be a qualified personal residence trust; and the return of the share to the Grantor's estate if the "
    "Grantor dies within its term. The death of one Grantor, or the end of the term of one share, does not end the "
    "term of the other share. During the terms the Grantors may occupy the whole Residence together as their "
    "personal residence.\\par ");

} // namespace

void Calc35(TAnswer& answers, int /*cont*/)
{
    TAnswerList& p = answers.AnswerList(kPage);
    const TAnswerList& me = answers.AnswerList(personal::kPage);
    const QString client = ClientName(answers);
    FollowRenamedParties(p, answers, { { kGrantors, kPartyGroups, 4 }, { 215, kPartyGroups, 9 } });

    if (const TDefaultFill fill { p, kGrantors, kPartyGroups * kPartyStride }) {
        p.Put(kGrantors, client);
        p.Put(4, QStringLiteral("\\b ") + client + QStringLiteral("\\b0 "));
        PutPartyGender(p, kGrantors + 1, me.Get(personal::kClientMale), me.Get(personal::kClientFemale));
    }
    SetDisplayCopy(p, 4, 98);
    SetDisplayCopy(p, 9, 99);
    const TAnswerList& realty = answers.AnswerList(5);
    CopyUnlessOverridden(
        p, 87, realty.Get(1) + QStringLiteral(", ") + realty.Get(2) + QStringLiteral(", ") + realty.Get(3));
    trusts::NamesAndSignatures(p, kGrantors, 85, 203, "GRANTORS", "GRANTOR", 100, 70);
    // The grantor's own words; one without a gender (or several grantors) reads "their".
    const auto words = PronounSet(p.Get(kGrantors + 1).toUpper(), p.Get(kGrantors + 3).isEmpty() ? 1 : 2);
    const bool person = words && words->Possessive != QLatin1String("its");
    const QStringList grantors = GroupNames(p, kGrantors, kPartyGroups);
    const bool shares = grantors.size() > 1;
    p.Put(kGrantorPossessive,
        shares       ? QStringLiteral("that Grantor's")
            : person ? words->Possessive
                     : QStringLiteral("their"));
    if (shares) {
        // Each Grantor's own term, by name; a second term left empty is the first one.
        const QString second = p.Get(kSecondTerm).trimmed().isEmpty() ? p.Get(kTerm) : p.Get(kSecondTerm);
        p.Put(kTermWords,
            QStringLiteral("For the term of each Grantor's share, which is ") + p.Get(kTerm)
                + QStringLiteral(" years for the share of \\b ") + grantors[0] + QStringLiteral("\\b0  and ") + second
                + QStringLiteral(" years for the share of \\b ") + grantors[1]
                + QStringLiteral(
                    "\\b0 , each beginning on the date of this Agreement (the \\ldblquote term\\rdblquote  of "
                    "that share)"));
        p.Put(kSeparateShares, kSeparateSharesSection);
        p.Put(kPropertyOfTheShare, QStringLiteral("the property of that Grantor's share"));
    } else {
        p.Put(kTermWords,
            QStringLiteral("For a term of ") + p.Get(kTerm)
                + QStringLiteral(" years beginning on the date of this Agreement (the \\ldblquote term\\rdblquote )"));
        p.Put(kSeparateShares, QString());
        p.Put(kPropertyOfTheShare, QStringLiteral("the trust property"));
    }
    trusts::CommonSteps(p, kLayout);
    p.Put(kGrantorRole, WordFor(TWord::Grantor, p.Get(kGrantors + kPartyStride).isEmpty() ? 1 : 2));
    p.Put(kTrusteeRole, WordFor(TWord::Trustee, p.Get(kLayout.PluralTest).isEmpty() ? 1 : 2));
}

void PasteGlobals35(TAnswer& answers, const TGlobalDefaults& globals, int /*cont*/)
{
    static constexpr TGlobalsPasteEntry kTable[] = {
        { 73, TGlobalSource::City },
        { 72, TGlobalSource::County, true },
        { 67, TGlobalSource::BlankDay },
        { 74, TGlobalSource::BlankDay },
        { 68, TGlobalSource::Month },
        { 75, TGlobalSource::Month },
        { 69, TGlobalSource::Year },
        { 76, TGlobalSource::Year },
        { 77, TGlobalSource::Notary, true },
        { 78, TGlobalSource::AttorneyName },
        { 79, TGlobalSource::SupremeCtRegNo },
        { 80, TGlobalSource::BuildingDesignation },
        { 81, TGlobalSource::StreetAddress },
        { 82, TGlobalSource::CityStateZip },
        { 83, TGlobalSource::TelephoneFax },
        { 84, TGlobalSource::EMail },
    };
    PasteGlobalsTable(answers.AnswerList(kPage), globals, kTable);
}

} // namespace arbor7
