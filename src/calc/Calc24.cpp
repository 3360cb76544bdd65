// Inter vivos gift.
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
constexpr int kPage = 24;
constexpr int kDonors = 200;
constexpr int kDonees = 215;

} // namespace

namespace {
// After the donors' address phrase: the comma that closes it.
constexpr int kAddressComma = 953;
} // namespace

void Calc24(TAnswer& answers, int /*cont*/)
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

    SetDisplayCopy(p, 2, 30);
    CopyUnlessOverridden(p, 3, me.Get(personal::kClientStreet));
    CopyUnlessOverridden(p, 4, me.Get(personal::kPoliticalSubdivision));
    CopyUnlessOverridden(p, 5, me.Get(personal::kClientCity));
    CopyUnlessOverridden(p, 6, me.Get(personal::kClientCounty));
    CopyUnlessOverridden(p, 7, me.Get(personal::kClientState));
    const QString address = AddressPhrase(p.Get(3), p.Get(4), p.Get(6), p.Get(7));
    p.Put(kAddressPhraseSlot, address.isEmpty() ? QString() : QStringLiteral(", ") + address);
    // The address is set off by commas; without it the name is the subject and takes none.
    p.Put(kAddressComma, address.isEmpty() ? QString() : QStringLiteral(","));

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

    using deed::Pick;
    deed::TParties donors = deed::ReadParties(p, kDonors, 5);
    // A donor named without a gender code is still a person when the worksheet knows the name.
    if (!donors.Plural && donors.Gender == deed::TGender::Entity) {
        const QString code = deed::PersonGender(answers, p.Get(kDonors));
        donors.Gender = code == QLatin1String("M") ? deed::TGender::Male
            : code == QLatin1String("F")           ? deed::TGender::Female
                                                   : deed::TGender::Entity;
    }
    const deed::TParties donees = deed::ReadParties(p, kDonees, 5);
    p.Put(40, Pick(donors, "Donors", "Donor", "Donor", "Donor"));
    p.Put(41, Pick(donors, "DONORS", "DONOR", "DONOR", "DONOR"));
    p.Put(42, Pick(donors, "give", "gives", "gives", "gives"));
    p.Put(43, Pick(donors, "their", "his", "her", "its"));
    p.Put(44, Pick(donors, "have", "has", "has", "has"));
    p.Put(45, Pick(donees, "Donees", "Donee", "Donee", "Donee"));
    p.Put(46, Pick(donees, "DONEES", "DONEE", "DONEE", "DONEE"));
    p.Put(47, Pick(donees, "accept", "accepts", "accepts", "accepts"));
    p.Put(48, Pick(donees, "their", "his", "her", "its"));
    p.Put(51, Pick(donors, "intend", "intends", "intends", "intends"));
    p.Put(52, Pick(donees, "acknowledge", "acknowledges", "acknowledges", "acknowledges"));
    p.Put(49, deed::MemoLines(p.Get(8), QStringLiteral("; ")));
    // The donees sign that they accept, each on a line of his or her own.
    p.Put(50, SignatureBlock(GroupNames(p, kDonees, 5), true));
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
