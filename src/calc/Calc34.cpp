// Discretionary trust.
#include "answers/Answers.h"
#include "answers/GlobalDefaults.h"
#include "calc/CalcHelpers.h"
#include "calc/Calcs.h"
#include "calc/DefaultFill.h"
#include "calc/RenamedParties.h"
#include "calc/TrustFamily.h"
#include "text/Conversions.h"

namespace arbor7 {

namespace {
constexpr int kPage = 34;
constexpr int kGrantors = 100;
constexpr int kBeneficiary = 130;
// The words and the parties clause live in 61 to 64: slots 11 to 13 and 36 are the place of signing and of the
// acknowledgment, which Paste Globals fills and the user types.
constexpr trusts::TTrustLayout kLayout { 115, 76, 48, 118, "TRUSTEES", "TRUSTEE", 50, 34, 61, 62, 64, 63,
    " as Grantor and ", false, 35, 40, kGrantors + kPartyStride };

// The beneficiary's birth date from the worksheets: the client's or a child's, as the name says; none for
// anyone else, whose date the user types over the computed one.
QString BeneficiaryBirthDate(const TAnswer& answers, const QString& name)
{
    if (name == ClientName(answers))
        return ConvertDate(answers.Get(personal::kPage, personal::kClientBirthDate));
    for (const auto& c : NamedChildren(answers))
        if (c.Name == name)
            return ConvertDate(answers.Get(children::kPage, children::Slot(c.Row, children::kBirthDate)));
    return {};
}

bool BeneficiaryIsAGrantor(const TAnswerList& p)
{
    const QString beneficiary = p.Get(kBeneficiary).trimmed();
    for (const QString& grantor : GroupNames(p, kGrantors, kPartyGroups))
        if (!beneficiary.isEmpty() && grantor.trimmed().compare(beneficiary, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Answers saved before the move hold the calculated words where the place belongs; empty them once so that
// Paste Globals can fill the place again.
void ClearWordsFromPlaceSlots(TAnswerList& p)
{
    if (p.Get(11) != QLatin1String("persons") || p.Get(12) != QLatin1String("their"))
        return;
    for (int s : { 11, 12, 13, 36 })
        p.Put(s, QString());
}
} // namespace

void Calc34(TAnswer& answers, int /*cont*/)
{
    TAnswerList& p = answers.AnswerList(kPage);
    const TAnswerList& me = answers.AnswerList(personal::kPage);
    const QString client = ClientName(answers);
    ClearWordsFromPlaceSlots(p);
    FollowRenamedParties(
        p, answers, { { kGrantors, kPartyGroups, 4 }, { 115, kPartyGroups, 9 }, { kBeneficiary, kPartyGroups, 14 } });

    if (const TDefaultFill fill { p, kGrantors, kPartyGroups * kPartyStride }) {
        p.Put(kGrantors, client);
        p.Put(4, QStringLiteral("\\b ") + client + QStringLiteral("\\b0 "));
        PutPartyGender(p, kGrantors + 1, me.Get(personal::kClientMale), me.Get(personal::kClientFemale));
    }
    SetDisplayCopy(p, kGrantors, 75);
    CopyUnlessOverridden(p, 6, me.Get(personal::kPoliticalSubdivision));
    CopyUnlessOverridden(p, 7, me.Get(personal::kClientCity));
    CopyUnlessOverridden(p, 8, me.Get(personal::kClientCounty));
    SetDisplayCopy(p, 9, 76);

    // No default beneficiary: the trust holds no property of its beneficiary, so the client, whose money funds
    // it, is never the one it is for. A table that still holds the old default (the client) is emptied.
    if (const TDefaultFill fill { p, kBeneficiary, kPartyGroups * kPartyStride })
        p.Put(14, NameList(GroupNames(p, kBeneficiary, kPartyGroups), TListStyle::Bold));
    SetDisplayCopy(p, 14, 77);
    CopyUnlessOverridden(p, 15, BeneficiaryBirthDate(answers, p.Get(kBeneficiary)));
    p.Put(22, p.Get(15).isEmpty() ? QString() : QStringLiteral(", born ") + p.Get(15));

    // A grantor named as the beneficiary leaves this slot empty, and the check names the beneficiary's field.
    p.Put(needsTrust::kBeneficiaryNotGrantor, BeneficiaryIsAGrantor(p) ? QString() : p.Get(kBeneficiary));

    const bool named = !p.Get(kBeneficiary).isEmpty();
    const bool male = p.Get(kBeneficiary + 1) == QLatin1String("M");
    const QString possessive = !named ? QString() : male ? QStringLiteral("his") : QStringLiteral("her");
    p.Put(18, !named ? QString() : male ? QStringLiteral("he") : QStringLiteral("she"));
    p.Put(19, possessive);
    p.Put(20, possessive);
    for (int s : { 78, 25, 26 })
        CopyUnlessOverridden(p, s, p.Get(21));
    p.Put(27, possessive);
    p.Put(28, possessive);

    // The beneficiary never chooses or serves as the trustee of his or her own trust.
    p.Put(trusts::kSuccessorTrusteeWords,
        trusts::SuccessorTrusteeWords(p.Get(trusts::kSuccessorTrustee), GroupNames(p, kBeneficiary, kPartyGroups)));

    trusts::NamesAndSignatures(p, kGrantors, 55, 103, "GRANTORS", "GRANTOR", 56, 33);
    trusts::CommonSteps(p, kLayout);
}

void PasteGlobals34(TAnswer& answers, const TGlobalDefaults& globals, int /*cont*/)
{
    static constexpr TGlobalsPasteEntry kTable[] = {
        { 11, TGlobalSource::PoliticalSubdivision },
        { 12, TGlobalSource::City },
        { 36, TGlobalSource::City },
        { 13, TGlobalSource::County },
        { 35, TGlobalSource::County },
        { 30, TGlobalSource::BlankDay },
        { 37, TGlobalSource::BlankDay },
        { 31, TGlobalSource::Month },
        { 38, TGlobalSource::Month },
        { 32, TGlobalSource::Year },
        { 39, TGlobalSource::Year },
        { 40, TGlobalSource::Notary },
        { 41, TGlobalSource::AttorneyName },
        { 42, TGlobalSource::SupremeCtRegNo },
        { 43, TGlobalSource::BuildingDesignation },
        { 44, TGlobalSource::StreetAddress },
        { 45, TGlobalSource::CityStateZip },
        { 46, TGlobalSource::TelephoneFax },
        { 47, TGlobalSource::EMail },
    };
    PasteGlobalsTable(answers.AnswerList(kPage), globals, kTable);
}

} // namespace arbor7
