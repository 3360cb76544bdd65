// Life insurance trust.
#include "answers/Answers.h"
#include "calc/DefaultFill.h"
#include "answers/GlobalDefaults.h"
#include "calc/CalcHelpers.h"
#include "calc/Calcs.h"
#include "calc/TrustFamily.h"
#include "text/Conversions.h"

namespace arbor7 {

namespace {
constexpr int kPage = 32;
constexpr trusts::TTrustLayout kLayout { 100, 8, 50, 103, "TRUSTEES", "TRUSTEE", 80, 33, 55, 56, 54, 57,
    " as Trustor and ", true, 34, 41 };
} // namespace

void Calc32(TAnswer& answers, int /*cont*/)
{
    TAnswerList& p = answers.AnswerList(kPage);
    CopyUnlessOverridden(p, 4, ClientName(answers));
    if (const TDefaultFill fill { p, 100, kPartyGroups * kPartyStride }) {
        p.Put(100, SpouseName(answers));
        p.Put(9, QStringLiteral("\\b ") + SpouseName(answers) + QStringLiteral("\\b0 "));
    }
    SetDisplayCopy(p, 9, 8);
    if (p.Get(51).endsWith(QLatin1Char('.')))
        p.Put(51, p.Get(51).chopped(1));
    p.Put(25, p.Get(24));
    p.Put(26, p.Get(24));
    p.Put(58, trusts::FamilyRecital(answers, AllChildrenList(answers)));
    p.Put(32, p.Get(4).toUpper());
    trusts::CommonSteps(p, kLayout);
}

void PasteGlobals32(TAnswer& answers, const TGlobalDefaults& globals, int /*cont*/)
{
    static constexpr TGlobalsPasteEntry kTable[] = {
        { 35, TGlobalSource::City },
        { 34, TGlobalSource::County },
        { 29, TGlobalSource::BlankDay },
        { 38, TGlobalSource::BlankDay },
        { 30, TGlobalSource::Month },
        { 39, TGlobalSource::Month },
        { 31, TGlobalSource::Year },
        { 40, TGlobalSource::Year },
        { 41, TGlobalSource::Notary },
        { 42, TGlobalSource::AttorneyName },
        { 53, TGlobalSource::AttorneyName },
        { 43, TGlobalSource::SupremeCtRegNo },
        { 44, TGlobalSource::BuildingDesignation },
        { 45, TGlobalSource::StreetAddress },
        { 46, TGlobalSource::CityStateZip },
        { 47, TGlobalSource::TelephoneFax },
        { 48, TGlobalSource::EMail },
    };
    PasteGlobalsTable(answers.AnswerList(kPage), globals, kTable);
}

} // namespace arbor7
