// Acceptance of gift.
#include "answers/Answers.h"
#include "answers/GlobalDefaults.h"
#include "calc/CalcHelpers.h"
#include "calc/CalcHelpers2.h"
#include "calc/Calcs.h"
#include "calc/DeedCommon.h"
#include "text/Conversions.h"

namespace arbor7 {

namespace {
constexpr int kPage = 26;
} // namespace

void Calc26(TAnswer& answers, int /*cont*/)
{
    TAnswerList& p = answers.AnswerList(kPage);
    const int n = CountedParties(p, 100, 10);
    SetDisplayCopy(p, 2, 30);
    p.Put(50, n == 1 ? QStringLiteral("accepts") : QStringLiteral("accept"));
    SetDisplayCopy(p, 14, 31);
    for (int i = 0; i < 10; ++i)
        p.Put(70 + i, p.Get(100 + 3 * i).toUpper());
    p.Put(21, DatedSignatureBlock(p, 70, 60));

    using deed::Pick;
    const deed::TParties donees = deed::ReadParties(p, 100);
    p.Put(40, Pick(donees, "Donees", "Donee", "Donee", "Donee"));
    p.Put(41, Pick(donees, "DONEES", "DONEE", "DONEE", "DONEE"));
    p.Put(42, Pick(donees, "acknowledge", "acknowledges", "acknowledges", "acknowledges"));
    p.Put(43, Pick(donees, "their", "his", "her", "its"));
    p.Put(44, CountedParties(p, 130, 10) == 1 ? QStringLiteral("Donor") : QStringLiteral("Donors"));
    p.Put(45, deed::MemoLines(p.Get(8), QStringLiteral("; ")));
}

void PasteGlobals26(TAnswer& answers, const TGlobalDefaults& globals, int /*cont*/)
{
    static constexpr TGlobalsPasteEntry kTable[] = {
        { 4, TGlobalSource::PoliticalSubdivision },
        { 16, TGlobalSource::PoliticalSubdivision },
        { 5, TGlobalSource::City },
        { 17, TGlobalSource::City },
        { 6, TGlobalSource::County },
        { 18, TGlobalSource::County },
        { 7, TGlobalSource::State },
        { 19, TGlobalSource::State },
        { 10, TGlobalSource::BlankDay },
        { 22, TGlobalSource::AttorneyName },
        { 23, TGlobalSource::SupremeCtRegNo },
        { 24, TGlobalSource::BuildingDesignation },
        { 25, TGlobalSource::StreetAddress },
        { 26, TGlobalSource::CityStateZip },
        { 27, TGlobalSource::TelephoneFax },
        { 28, TGlobalSource::EMail },
    };
    TAnswerList& p = answers.AnswerList(kPage);
    PasteGlobalsTable(p, globals, kTable);
    PasteSigningDates(p, 70, 60);
}

} // namespace arbor7
