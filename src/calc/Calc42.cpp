// Quit-claim deed, one continuation per parcel.
#include "calc/Calcs.h"
#include "calc/DeedCommon.h"
#include "text/Conversions.h"

namespace arbor7 {

void Calc42(TAnswer& answers, int cont)
{
    using namespace deed;
    TAnswerList& list = answers.AnswerList(kQuitClaimDeedPage, cont);

    DefaultGrantor(list, answers);
    const TParties g = ReadParties(list, kGrantors);
    list.Put(2, Pick(g, "Grantors", "Grantor", "Grantor", "Grantor"));
    list.Put(8, Pick(g, "their", "his", "her", "its"));
    list.Put(12, Pick(g, "do", "does", "does", "does"));
    for (int slot : { 15, 29 })
        list.Put(slot, Pick(g, "Grantors have", "Grantor has", "Grantor has", "Grantor has"));
    list.Put(46, Pick(g, "they", "he", "she", "it"));
    list.Put(47, Pick(g, "their", "his", "her", "its"));
    list.Put(111, Pick(g, "GRANTORS", "GRANTOR", "GRANTOR", "GRANTOR"));
    SetDisplayCopy(list, 1, 60);

    const TParties e = ReadParties(list, kGrantees);
    for (int slot : { 10, 13, 22, 26 })
        list.Put(slot, Pick(e, "Grantees", "Grantee", "Grantee", "Grantee"));
    for (int slot : { 14, 23, 27 })
        list.Put(slot, Pick(e, "their", "his", "her", "its"));
    SetDisplayCopy(list, 9, 61);
    // The marital status or capacity follows the names only when there is one.
    list.Put(300, WithStatus(list.Get(1), list.Get(11)));
    list.Put(301, WithStatus(list.Get(9), list.Get(25)));

    Consideration(list, 7, 6);
    CopyParcel(list, answers, cont, { { 18, 2 }, { 19, 4 }, { 20, 8 }, { 21, 0 } });
    EndWithPeriod(list, 20);
    list.Put(302, SituatedDescription(list.Get(18), list.Get(19), list.Get(20)));
    DeedParcelFacts(list, answers, cont, { 21, 20, 4, 315, 316, 317 });
    list.Put(318, AddressLine(list.Get(316)));
    UpperCaseInPlace(list, 52);

    // Trustees hold in trust, never to their heirs.
    const bool trustees = TakeAsTrustees(list.Get(25));
    list.Put(307, GranteesHolding(e, trustees, QStringLiteral("heirs, successors and assigns")));

    // Each married grantor's spouse who is no grantor releases dower; see the warranty deed.
    const QStringList grantors = GroupNames(list, kGrantors, kGroups);
    const std::vector<TDowerRelease> releases = ReleaseDower(list, answers, { 69, 64, 39, 40, 303, 11 });
    list.Put(24, list.Get(64).trimmed().isEmpty() ? QString() : QStringLiteral("\\b ") + list.Get(64) + QStringLiteral("\\b0 "));
    UpperGrantorNames(list);
    // A company signs by the person who acts for it, whom the notary names.
    const TSigning signing = PartiesSigning(answers, list, kGrantors, kGroups, false);
    list.Put(319, signing.FirstLine);
    list.Put(199, signing.Block);
    list.Put(190,
        releases.empty() ? QString()
                         : QStringLiteral("\\par\\tab\\b AND FOR VALUABLE CONSIDERATION \\b ")
                + ReleasingSpouses(releases, static_cast<int>(grantors.size()))
                + QString::fromLatin1(releases.size() > 1 ? "\\b0  \\b0 do" : "\\b0  \\b0 does")
                + QStringLiteral(" hereby remise, release and forever quit-claim unto the said ")
                + GranteesHolding(e, trustees, QStringLiteral("heirs and assigns"))
                + QStringLiteral(", all right and expectancy of Dower in the above-described premises.\\par"));
    CopyUnlessOverridden(
        list, 308, ConveyanceFeeExemption(answers, grantors, GroupNames(list, kGrantees, kGroups), list.Get(25)));
    list.Put(312, list.Get(308).trimmed().isEmpty() ? QString() : list.Get(308).trimmed() + QStringLiteral("\\par "));
    UpperCaseInPlace(list, 44);
    UpperCaseInPlace(list, 52);
    list.Put(45, signing.AnyCompany ? signing.Acknowledged : list.Get(1));
    list.Put(62, list.Get(60));
    DateToWriteIn(list, 33, 34, 35, 313);
    DateToWriteIn(list, 49, 50, 51, 314);
}

void PasteGlobals42(TAnswer& answers, const TGlobalDefaults& globals, int cont)
{
    using S = TGlobalSource;
    static const TGlobalsPasteEntry kTable[] = {
        { 5, S::County },
        { 17, S::PoliticalSubdivision },
        { 18, S::City },
        { 19, S::County },
        { 33, S::BlankDay },
        { 34, S::Month },
        { 35, S::Year },
        { 44, S::County, true },
        { 49, S::BlankDay },
        { 50, S::Month },
        { 51, S::Year },
        { 52, S::Notary, true },
        { 53, S::AttorneyName },
        { 54, S::SupremeCtRegNo },
        { 55, S::BuildingDesignation },
        { 56, S::StreetAddress },
        { 57, S::CityStateZip },
        { 58, S::TelephoneFax },
        { 59, S::EMail },
    };
    PasteGlobalsTable(answers.AnswerList(kQuitClaimDeedPage, cont), globals, kTable);
}

} // namespace arbor7
