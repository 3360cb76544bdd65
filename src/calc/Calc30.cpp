// Credit shelter trust.
#include "answers/Answers.h"
#include "answers/GlobalDefaults.h"
#include "calc/CalcHelpers.h"
#include "calc/Calcs.h"
#include "calc/RenamedParties.h"
#include "calc/TrustFamily.h"
#include "text/Conversions.h"

namespace arbor7 {

namespace {
constexpr int kPage = 30;
constexpr trusts::TTrustLayout kLayout { 150, 50, 30, 153, "TRUSTEES:", "TRUSTEE:", 55, 65, -1, -1, 66, 69,
    " as Trustor and ", true, 39, 47 };
} // namespace

void Calc30(TAnswer& answers, int /*cont*/)
{
    TAnswerList& p = answers.AnswerList(kPage);
    const TChildCounts counts = CountChildren(answers);
    FollowRenamedParties(p, answers, { { 150, kPartyGroups, 9 } });

    CopyUnlessOverridden(p, 4, QStringLiteral("\\b ") + ClientName(answers) + QStringLiteral("\\b0 "));
    SetDisplayCopy(p, 4, 3);

    CopyUnlessOverridden(p, 18,
        counts.LivingChildCount == 0       ? QString()
            : counts.LivingChildCount == 1 ? QStringLiteral("child")
                                           : QStringLiteral("children"));
    // An overridden list of children is carried into the bold copy as typed.
    if (IsOverridden(p, 19)) {
        p.Put(48, p.Get(19));
    } else {
        p.Put(48, AllChildrenList(answers));
        SetDisplayCopy(p, 48, 19);
    }
    p.Put(73, trusts::FamilyRecital(answers, p.Get(48)));
    p.Put(29, p.Get(3).toUpper());

    trusts::CommonSteps(p, kLayout);

    // A single trustee who is the trustor himself or herself is one person.
    const bool sole = StripRtf(p.Get(4)) == p.Get(50) && p.Get(153).isEmpty();
    if (sole) {
        p.Put(67, QStringLiteral("person"));
        p.Put(68,
            IsChecked(answers.Get(personal::kPage, personal::kClientFemale)) ? QStringLiteral("her")
                                                                             : QStringLiteral("his"));
    } else {
        p.Put(67, QStringLiteral("persons"));
        p.Put(68, QStringLiteral("their"));
    }
}

void PasteGlobals30(TAnswer& answers, const TGlobalDefaults& globals, int /*cont*/)
{
    static constexpr TGlobalsPasteEntry kTable[] = {
        { 43, TGlobalSource::City },
        { 39, TGlobalSource::County },
        { 71, TGlobalSource::State },
        { 26, TGlobalSource::BlankDay },
        { 44, TGlobalSource::BlankDay },
        { 27, TGlobalSource::Month },
        { 45, TGlobalSource::Month },
        { 28, TGlobalSource::Year },
        { 46, TGlobalSource::Year },
        { 47, TGlobalSource::Notary },
        { 31, TGlobalSource::AttorneyName },
        { 72, TGlobalSource::AttorneyName },
        { 32, TGlobalSource::SupremeCtRegNo },
        { 33, TGlobalSource::BuildingDesignation },
        { 34, TGlobalSource::StreetAddress },
        { 35, TGlobalSource::CityStateZip },
        { 36, TGlobalSource::TelephoneFax },
        { 37, TGlobalSource::EMail },
    };
    PasteGlobalsTable(answers.AnswerList(kPage), globals, kTable);
}

} // namespace arbor7
