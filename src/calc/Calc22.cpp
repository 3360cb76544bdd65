// Warranty deed with survivorship, one continuation per parcel.
#include "calc/Calcs.h"
#include "calc/DeedCommon.h"
#include "text/Conversions.h"

namespace arbor7 {

namespace {
// The releasing spouse's own gender: the worksheet's when it knows the person, else the other of the grantor's.
QString ReleasingSpouseGender(const TAnswer& answers, const QString& spouse, const deed::TParties& grantors)
{
    using namespace deed;
    const QString ofSpouse = WorksheetSpouseOf(answers, spouse).Name;
    if (!ofSpouse.isEmpty())
        return WorksheetSpouseOf(answers, ofSpouse).Gender;
    if (grantors.Plural)
        return {};
    return grantors.Gender == TGender::Male  ? QStringLiteral("F")
        : grantors.Gender == TGender::Female ? QStringLiteral("M")
                                             : QString();
}
} // namespace

void calc22(TAnswer& answers, int cont)
{
    using namespace deed;
    TAnswerList& list = answers.AnswerList(kWarrantyDeedPage, cont);
    const TAnswerList& p2 = answers.AnswerList(personal::kPage);

    DefaultGrantor(list, answers);
    const TParties g = ReadParties(list, kGrantors);
    SetDisplayCopy(list, 1, 60);

    for (int slot : { 2, 17, 20, 26, 62 })
        list.Put(slot, Pick(g, "Grantors", "Grantor", "Grantor", "Grantor"));
    for (int slot : { 8, 19, 48 })
        list.Put(slot, Pick(g, "their", "his", "her", "its"));
    list.Put(11, Pick(g, "do", "does", "does", "does"));
    list.Put(18, Pick(g, "themselves", "himself", "herself", "itself"));
    for (int slot : { 21, 23 })
        list.Put(slot, Pick(g, "are", "is", "is", "is"));
    list.Put(22, Pick(g, "owners", "owner", "owner", "owner"));
    list.Put(24, Pick(g, "have", "has", "has", "has"));
    list.Put(30, Pick(g, "Grantors have", "Grantor has", "Grantor has", "Grantor has"));
    list.Put(32, Pick(g, "their hands", "his hand", "her hand", "its hand"));
    list.Put(47, Pick(g, "they", "he", "she", "it"));
    list.Put(58, Pick(g, "covenant", "covenants", "covenants", "covenants"));
    list.Put(67, Pick(g, "GRANTORS", "GRANTOR", "GRANTOR", "GRANTOR"));

    SetDisplayCopy(list, 9, 61);
    // The marital status follows the names only when there is one.
    list.Put(300, WithStatus(list.Get(1), list.Get(10)));
    list.Put(301, WithStatus(list.Get(9), list.Get(25)));
    Consideration(list, 7, 6);

    CopyUnlessOverridden(list, 12, p2.Get(personal::kPoliticalSubdivision));
    CopyParcel(list, answers, cont, { { 13, 2 }, { 14, 4 }, { 15, 8 }, { 16, 0 } });
    EndWithPeriod(list, 15);
    list.Put(302, SituatedDescription(list.Get(13), list.Get(14), list.Get(15)));
    // The prior instrument reference typed on the deed (older files) wins over the worksheet's.
    DeedParcelFacts(list, answers, cont, { 16, 15, 4, 315, 316, 317 });
    list.Put(318, AddressLine(list.Get(316)));

    // The grantees take with survivorship only when there are several of them holding for themselves: one
    // grantee, or trustees, take without it.
    const TParties e = ReadParties(list, kGrantees);
    const bool trustees = TakeAsTrustees(list.Get(25));
    const bool survivorship = (e.Count == 0 || e.Plural) && !trustees;
    list.Put(
        304, survivorship ? QStringLiteral(", for their joint lives, remainder to the survivor of them") : QString());
    TParties several = e;
    several.Plural = e.Plural || e.Count == 0;
    list.Put(305, Pick(several, "Grantees", "Grantee", "Grantee", "Grantee"));
    list.Put(311, Pick(several, "assume and agree", "assumes and agrees", "assumes and agrees", "assumes and agrees"));
    list.Put(306,
        survivorship ? QStringLiteral("GENERAL WARRANTY DEED WITH SURVIVORSHIP")
                     : QStringLiteral("GENERAL WARRANTY DEED"));
    list.Put(310,
        survivorship ? QStringLiteral("General Warranty Deed with Survivorship")
                     : QStringLiteral("General Warranty Deed"));
    list.Put(309, survivorship ? QStringLiteral("Sections 5302.05 and 5302.17") : QStringLiteral("Section 5302.05"));
    list.Put(307, GranteesHolding(e, trustees, QStringLiteral("heirs and assigns")));

    // Each married grantor's spouse who is no grantor releases dower: the wife who owns alone has her husband
    // release, whatever Personal Information calls client and spouse, and two grantors married to others
    // have both spouses release.
    const QStringList grantors = GroupNames(list, kGrantors, kGroups);
    const std::vector<TDowerRelease> releases = ReleaseDower(list, answers, { 69, 27, 39, 40, 303, 10 });
    const bool manySpouses = releases.size() > 1;
    CopyUnlessOverridden(list, 28, manySpouses ? QStringLiteral("do") : QStringLiteral("does"));
    const QString spouseGender = releases.empty() ? ReleasingSpouseGender(answers, list.Get(27), g)
        : releases.front().Gender.isEmpty()       ? ReleasingSpouseGender(answers, releases.front().Spouse, g)
                                                  : releases.front().Gender;
    CopyUnlessOverridden(list, 29, manySpouses ? QStringLiteral("their") : PossessiveOf(spouseGender));
    UpperGrantorNames(list);
    // A company signs by the person who acts for it, whom the notary names.
    const TSigning signing = PartiesSigning(answers, list, kGrantors, kGroups, false);
    list.Put(319, signing.FirstLine);
    list.Put(38, signing.Block);
    list.Put(320, signing.AnyCompany ? signing.Acknowledged : list.Get(1));
    // The paragraph, the signature lines and the acknowledgment name the same spouses.
    list.Put(64,
        releases.empty()
            ? QString()
            : QStringLiteral("\\par\\b AND FOR VALUABLE CONSIDERATION ") + ReleasingSpouses(releases, static_cast<int>(grantors.size()))
                + QStringLiteral(" \\b0 ") + list.Get(28)
                + QStringLiteral(" hereby remise, release and forever quit-claim unto the said ") + list.Get(307)
                + QStringLiteral(", all ") + list.Get(29)
                + QString::fromLatin1(manySpouses ? " rights and expectancy" : " right and expectancy")
                + QStringLiteral(" of Dower in the above-described premises.\\par\\par"));
    CopyUnlessOverridden(
        list, 308, ConveyanceFeeExemption(answers, grantors, GroupNames(list, kGrantees, kGroups), list.Get(25)));
    list.Put(312, list.Get(308).trimmed().isEmpty() ? QString() : list.Get(308).trimmed() + QStringLiteral("\\par "));
    UpperCaseInPlace(list, 45);
    UpperCaseInPlace(list, 53);
    DateToWriteIn(list, 34, 35, 36, 313);
    DateToWriteIn(list, 50, 51, 52, 314);
}

void PasteGlobals22(TAnswer& answers, const TGlobalDefaults& globals, int cont)
{
    using S = TGlobalSource;
    static const TGlobalsPasteEntry kTable[] = {
        { 5, S::County },
        { 45, S::County },
        { 34, S::BlankDay },
        { 50, S::BlankDay },
        { 35, S::Month },
        { 51, S::Month },
        { 36, S::Year },
        { 52, S::Year },
        { 53, S::Notary },
        { 54, S::AttorneyName },
        { 55, S::BuildingDesignation },
        { 56, S::StreetAddress },
        { 57, S::CityStateZip },
        { 68, S::TelephoneFax },
        { 191, S::EMail },
        { 192, S::SupremeCtRegNo },
    };
    PasteGlobalsTable(answers.AnswerList(kWarrantyDeedPage, cont), globals, kTable);
}

} // namespace arbor7
