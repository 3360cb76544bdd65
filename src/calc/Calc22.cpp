// Warranty deed with survivorship, one continuation per parcel.
#include "calc/Calcs.h"
#include "calc/DeedCommon.h"
#include "text/Conversions.h"

namespace arbor7 {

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

    CopyUnlessOverridden(list, 27, SpouseName(answers));
    CopyUnlessOverridden(list, 28, QStringLiteral("does"));
    CopyUnlessOverridden(
        list, 29, IsChecked(p2.Get(personal::kSpouseMale)) ? QStringLiteral("his") : QStringLiteral("her"));
    // The release runs to the grantees, as many as there are; the pronoun is the spouse's own ("all her right").
    if (IsChecked(list.Get(69)))
        list.Put(64,
            QStringLiteral("\\par\\b AND FOR VALUABLE CONSIDERATION ") + list.Get(27) + QStringLiteral(" \\b0 ")
                + list.Get(28) + QStringLiteral(" hereby remise, release and forever quit-claim unto the said ")
                + GranteesAndPossessive(ReadParties(list, kGrantees)) + QStringLiteral(" heirs and assigns, all ")
                + list.Get(29)
                + QStringLiteral(" right and expectancy of Dower in the above-described premises.\\par\\par"));
    else
        list.Put(64, {});

    UpperGrantorNames(list);
    list.Put(38, GrantorSignatures(list));
    DowerSpouseSigns(list, 27, 39, 40);
    UpperCaseInPlace(list, 45);
    UpperCaseInPlace(list, 53);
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
