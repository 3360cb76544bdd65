// Deed of gift.
#include "answers/Answers.h"
#include "calc/DefaultFill.h"
#include "answers/GlobalDefaults.h"
#include "calc/CalcHelpers.h"
#include "calc/CalcHelpers2.h"
#include "calc/Calcs.h"
#include "text/Conversions.h"

namespace arbor7 {

namespace {
constexpr int kPage = 25;
constexpr int kDonors = 200;
} // namespace

void Calc25(TAnswer& answers, int /*cont*/)
{
    TAnswerList& p = answers.AnswerList(kPage);
    const TAnswerList& me = answers.AnswerList(personal::kPage);

    if (const TDefaultFill fill { p, kDonors, kPartyGroups * kPartyStride }) {
        p.Put(kDonors, me.Get(personal::kClientName));
        p.Put(kDonors + 3, me.Get(personal::kSpouseName));
    }
    // Counted after the defaults, so that the first run already words the deed for the donors it names.
    const int n = CountedParties(p, kDonors, 5);

    SetDisplayCopy(p, 2, 40);
    CopyUnlessOverridden(p, 3, me.Get(personal::kClientStreet));
    CopyUnlessOverridden(p, 4, me.Get(personal::kPoliticalSubdivision));
    CopyUnlessOverridden(p, 5, me.Get(personal::kClientCity));
    CopyUnlessOverridden(p, 6, me.Get(personal::kClientCounty));

    const bool one = n == 1;
    p.Put(13, one ? QStringLiteral("I") : QStringLiteral("we"));
    p.Put(14, one ? QStringLiteral("my hand") : QStringLiteral("our hands"));
    p.Put(19, one ? QStringLiteral("DONOR") : QStringLiteral("DONORS"));

    SetDisplayCopy(p, 7, 41);
    UpperCaseInPlace(p, 24);
    UpperCaseInPlace(p, 30);

    QStringList signers;
    for (int i = 0; i < 5; ++i) {
        const QString upper = p.Get(kDonors + 3 * i).toUpper();
        p.Put(50 + i, upper);
        if (!upper.isEmpty())
            signers << upper;
    }
    p.Put(20, SignatureBlock(signers, true));

    p.Put(29, p.Get(2));
    SetDisplayCopy(p, 29, 42);

    if (!one)
        p.Put(37, QStringLiteral("their"));
    else
        p.Put(37, p.Get(kDonors + 1).toUpper() == QLatin1String("F") ? QStringLiteral("her") : QStringLiteral("his"));
}

void PasteGlobals25(TAnswer& answers, const TGlobalDefaults& globals, int /*cont*/)
{
    static constexpr TGlobalsPasteEntry kTable[] = {
        { 8, TGlobalSource::PoliticalSubdivision },
        { 9, TGlobalSource::City },
        { 10, TGlobalSource::State },
        { 16, TGlobalSource::BlankDay },
        { 25, TGlobalSource::BlankDay },
        { 17, TGlobalSource::Month },
        { 26, TGlobalSource::Month },
        { 18, TGlobalSource::Year },
        { 27, TGlobalSource::Year },
        { 24, TGlobalSource::County },
        { 30, TGlobalSource::Notary },
        { 31, TGlobalSource::AttorneyName },
        { 32, TGlobalSource::BuildingDesignation },
        { 33, TGlobalSource::StreetAddress },
        { 34, TGlobalSource::CityStateZip },
        { 35, TGlobalSource::TelephoneFax },
        { 38, TGlobalSource::EMail },
        { 39, TGlobalSource::SupremeCtRegNo },
    };
    PasteGlobalsTable(answers.AnswerList(kPage), globals, kTable);
}

} // namespace arbor7
