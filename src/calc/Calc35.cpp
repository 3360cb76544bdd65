// Qualified personal residence trust.
#include "answers/Answers.h"
#include "calc/DefaultFill.h"
#include "answers/GlobalDefaults.h"
#include "calc/CalcHelpers.h"
#include "calc/Calcs.h"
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

} // namespace

void Calc35(TAnswer& answers, int /*cont*/)
{
    TAnswerList& p = answers.AnswerList(kPage);
    const TAnswerList& me = answers.AnswerList(personal::kPage);
    const QString client = ClientName(answers);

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
    p.Put(kGrantorPossessive, person ? words->Possessive : QStringLiteral("their"));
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
