// Deed of gift.
#include "answers/Answers.h"
#include "calc/DefaultFill.h"
#include "answers/GlobalDefaults.h"
#include "calc/CalcHelpers.h"
#include "calc/CalcHelpers2.h"
#include "calc/Calcs.h"
#include "calc/DeedCommon.h"
#include "text/Conversions.h"

namespace arbor7 {

namespace {
constexpr int kPage = 25;
constexpr int kDonors = 200;
constexpr int kDonees = 215;
constexpr int kGroups = 5;
constexpr int kDowerBox = 330;
constexpr int kSpouseName = 331;
constexpr int kFeeExemptBox = 335;
// A married donor whose spouse releases nothing: the hole check names it.
constexpr int kDowerHole = 339;
constexpr int kPrintedPrior = 342;
constexpr int kPrintedAddress = 343;
// The parcel comes from the real property worksheet, as on the two other deeds.
// The prior instrument reference typed on the page (older files) wins over the worksheet's.
constexpr deed::TParcelSource kParcel { 320, 321, 323, 11, 324, -1, 12, kPrintedAddress, kPrintedPrior };
} // namespace

void Calc25(TAnswer& answers, int /*cont*/)
{
    TAnswerList& p = answers.AnswerList(kPage);
    const TAnswerList& me = answers.AnswerList(personal::kPage);

    // The client and the spouse are proposed while the donors follow the worksheets.
    if (const TDefaultFill fill { p, kDonors, kPartyGroups * kPartyStride }) {
        p.Put(kDonors, me.Get(personal::kClientName));
        PutPartyGender(p, kDonors + 1, me.Get(personal::kClientMale), me.Get(personal::kClientFemale));
        if (!me.Get(personal::kSpouseName).isEmpty()) {
            p.Put(kDonors + 3, me.Get(personal::kSpouseName));
            PutPartyGender(p, kDonors + 4, me.Get(personal::kSpouseMale), me.Get(personal::kSpouseFemale));
        }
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
    deed::DateToWriteIn(p, 16, 17, 18, 340);
    deed::DateToWriteIn(p, 25, 26, 27, 341);

    for (int i = 0; i < 5; ++i)
        p.Put(50 + i, p.Get(kDonors + 3 * i).toUpper());
    // A company signs by the person who acts for it, whom the notary names.
    const deed::TSigning signing = deed::PartiesSigning(answers, p, kDonors, kGroups, true);
    p.Put(345, signing.FirstLine);
    p.Put(20, signing.Block);

    p.Put(29, p.Get(2));
    SetDisplayCopy(p, 29, 42);

    if (!one)
        p.Put(37, QStringLiteral("their"));
    else
        p.Put(37, p.Get(kDonors + 1).toUpper() == QLatin1String("F") ? QStringLiteral("her") : QStringLiteral("his"));

    using deed::Pick;
    deed::TParties donors = deed::ReadParties(p, kDonors, kGroups);
    donors.Plural = !one; // a single blank holds a signature line but is no donor
    const deed::TParties donees = deed::ReadParties(p, kDonees, kGroups);
    // The names stand alone when no marital status is given.
    p.Put(300, deed::WithStatus(p.Get(2), p.Get(310)));
    p.Put(301, deed::WithStatus(p.Get(7), p.Get(311)));
    p.Put(302, Pick(donors, "Donors", "Donor", "Donor", "Donor"));
    p.Put(304, Pick(donors, "do", "does", "does", "does"));
    p.Put(305, Pick(donors, "their", "his", "her", "its"));
    p.Put(306, Pick(donees, "Donees", "Donee", "Donee", "Donee"));
    p.Put(307, Pick(donees, "their", "his", "her", "its"));
    p.Put(308, Pick(donors, "have", "has", "has", "has"));
    p.Put(309, Pick(donors, "intend", "intends", "intends", "intends"));

    const int row = deed::TakeParcel(p, answers, kParcel);
    p.Put(344, deed::AddressLine(p.Get(kPrintedAddress)));
    if (row >= 0)
        CopyUnlessOverridden(p, 322, answers.Get(5, 9 * row + 2));
    EnsureFinalPeriod(p, 11);
    p.Put(338, deed::SituatedDescription(p.Get(322), p.Get(323), p.Get(11)));

    // Each married donor's spouse who gives no share releases dower, as on the other deeds.
    const std::vector<deed::TDowerRelease> releases
        = deed::ReleaseDower(p, answers, { kDowerBox, kSpouseName, 333, 334, kDowerHole, 310, kDonors, kGroups });
    // One donor's spouse is "spouse of the Donor"; several are each named with the donor they married.
    QString releasing = QStringLiteral("\\b ") + deed::ReleasingSpouses(releases, n) + QStringLiteral("\\b0 ");
    if (releases.size() == 1 && one)
        releasing = QStringLiteral("\\b ") + releases.front().Spouse + QStringLiteral("\\b0 , spouse of the /*302/,");
    p.Put(332,
        releases.empty() ? QString()
                         : QStringLiteral("\\b RELEASE OF DOWER.\\b0  ") + releasing
                + QString::fromLatin1(releases.size() > 1 ? " release" : " releases")
                + QStringLiteral(" to the /*306/ all rights of dower in the premises described above.\\par "));
    p.Put(337, signing.Acknowledged);
    p.Put(336,
        IsChecked(p.Get(kFeeExemptBox))
            ? QStringLiteral("Exempt from the real property conveyance fee: a gift between husband and wife, or "
                             "parent and child, or the spouse of either (sections 319.202 and 319.54(G)(3)(d) of "
                             "the Ohio Revised Code).\\par ")
            : QString());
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
