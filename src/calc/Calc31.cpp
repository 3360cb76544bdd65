// QTIP trust.
#include "answers/Answers.h"
#include "answers/GlobalDefaults.h"
#include "calc/CalcHelpers.h"
#include "calc/Calcs.h"
#include "calc/RenamedParties.h"
#include "calc/TrustFamily.h"
#include "text/Conversions.h"

namespace arbor7 {

namespace {
constexpr int kPage = 31;
constexpr trusts::TTrustLayout kLayout { 100, 8, 51, 103, "TRUSTEES", "TRUSTEE", 80, 37, 53, 54, 52, 55,
    " as Trustor and ", true, 45, 75 };
} // namespace

void Calc31(TAnswer& answers, int /*cont*/)
{
    TAnswerList& p = answers.AnswerList(kPage);
    FollowRenamedParties(p, answers, { { 100, kPartyGroups, 9 } });
    CopyUnlessOverridden(p, 4, ClientName(answers));
    SetDisplayCopy(p, 9, 8);
    CopyUnlessOverridden(p, 16, SpouseName(answers));
    p.Put(29, p.Get(9));
    p.Put(30, p.Get(9));
    p.Put(10, p.Get(8));
    p.Put(11, p.Get(8));
    p.Put(57, p.Get(56));
    p.Put(36, p.Get(4).toUpper());
    trusts::CommonSteps(p, kLayout);
}

void PasteGlobals31(TAnswer& answers, const TGlobalDefaults& globals, int /*cont*/)
{
    static constexpr TGlobalsPasteEntry kTable[] = {
        { 46, TGlobalSource::City },
        { 45, TGlobalSource::County },
        { 71, TGlobalSource::State },
        { 33, TGlobalSource::BlankDay },
        { 47, TGlobalSource::BlankDay },
        { 34, TGlobalSource::Month },
        { 48, TGlobalSource::Month },
        { 35, TGlobalSource::Year },
        { 49, TGlobalSource::Year },
        { 75, TGlobalSource::Notary },
        { 38, TGlobalSource::AttorneyName },
        { 39, TGlobalSource::SupremeCtRegNo },
        { 40, TGlobalSource::BuildingDesignation },
        { 41, TGlobalSource::StreetAddress },
        { 42, TGlobalSource::CityStateZip },
        { 43, TGlobalSource::TelephoneFax },
        { 44, TGlobalSource::EMail },
    };
    PasteGlobalsTable(answers.AnswerList(kPage), globals, kTable);
}

} // namespace arbor7
