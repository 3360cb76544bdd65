// Inter vivos gift.
#include "answers/Answers.h"
#include "calc/DefaultFill.h"
#include "answers/GlobalDefaults.h"
#include "calc/CalcHelpers.h"
#include "calc/Calcs.h"
#include "text/Conversions.h"

namespace arbor7 {

namespace {
constexpr int kPage = 24;
constexpr int kDonors = 200;
} // namespace

void Calc24(TAnswer& answers, int /*cont*/)
{
    TAnswerList& p = answers.AnswerList(kPage);
    const TAnswerList& me = answers.AnswerList(personal::kPage);

    if (const TDefaultFill fill { p, kDonors, kPartyGroups * kPartyStride }) {
        p.Put(kDonors, me.Get(personal::kClientName));
        p.Put(kDonors + 3, me.Get(personal::kSpouseName));
    }

    SetDisplayCopy(p, 2, 30);
    CopyUnlessOverridden(p, 3, me.Get(personal::kClientStreet));
    CopyUnlessOverridden(p, 4, me.Get(personal::kPoliticalSubdivision));
    CopyUnlessOverridden(p, 5, me.Get(personal::kClientCity));
    CopyUnlessOverridden(p, 6, me.Get(personal::kClientCounty));
    CopyUnlessOverridden(p, 7, me.Get(personal::kClientState));

    p.Put(16, p.Get(10));
    SetDisplayCopy(p, 10, 31);
    SetDisplayCopy(p, 16, 32);
    p.Put(33, p.Get(kDonors + 3).isEmpty() ? QStringLiteral("owns") : QStringLiteral("own"));

    QStringList signers;
    for (int i = 0; i < 5; ++i) {
        const QString upper = p.Get(kDonors + 3 * i).toUpper();
        p.Put(100 + i, upper);
        if (!upper.isEmpty())
            signers << upper;
    }
    p.Put(19, SignatureBlock(signers, true));
}

void PasteGlobals24(TAnswer& answers, const TGlobalDefaults& globals, int /*cont*/)
{
    static constexpr TGlobalsPasteEntry kTable[] = {
        { 12, TGlobalSource::PoliticalSubdivision },
        { 13, TGlobalSource::City },
        { 14, TGlobalSource::County },
        { 15, TGlobalSource::State },
        { 18, TGlobalSource::Today },
        { 21, TGlobalSource::AttorneyName },
        { 22, TGlobalSource::BuildingDesignation },
        { 23, TGlobalSource::StreetAddress },
        { 24, TGlobalSource::CityStateZip },
        { 25, TGlobalSource::TelephoneFax },
        { 28, TGlobalSource::EMail },
        { 29, TGlobalSource::SupremeCtRegNo },
    };
    PasteGlobalsTable(answers.AnswerList(kPage), globals, kTable);
}

} // namespace arbor7
