// Will with testamentary trust.
#include "answers/Answers.h"
#include "answers/GlobalDefaults.h"
#include "calc/CalcHelpers.h"
#include "calc/Calcs.h"
#include "calc/RenamedParties.h"
#include "calc/Wills.h"
#include "text/Amounts.h"
#include "text/Conversions.h"

namespace arbor7 {

namespace {
constexpr int kPage = 33;
constexpr int kFamily = 400;
constexpr int kClosingHeading = 401;
constexpr int kNeedsSentence = 402;
constexpr int kNeedsTrust = 403;
constexpr int kLastTakers = 404;
constexpr int kShares = 405;
constexpr int kBeneficiaries = 273;
// The beneficiaries' and the trustees' lists as the sentences name them, an appositive name set off.
constexpr int kBeneficiariesInSentence = 959;
constexpr int kTrusteesInSentence = 960;

QString itemHeading(int n)
{
    return QStringLiteral("Item ") + RomanNumeral(n);
}
// The trust a share on public benefits pours into, as typed, else as the plan's discretionary trust names
// itself; a trust for the client is no home for a share of the client's own estate.
QString NeedsTrustName(const TAnswer& answers, const QString& typed)
{
    if (!typed.trimmed().isEmpty())
        return typed.trimmed();
    const TAnswerList& trust = answers.AnswerList(needsTrust::kPage);
    const QString beneficiary = trust.Get(needsTrust::kBeneficiary).trimmed();
    if (beneficiary.isEmpty() || beneficiary == ClientName(answers).trimmed())
        return {};
    return trust.Get(needsTrust::kName).trimmed();
}
} // namespace

void Calc33(TAnswer& answers, int /*cont*/)
{
    TAnswerList& p = answers.AnswerList(kPage);
    constexpr auto kind = wills::TWillKind::Testamentary;

    wills::TestatorDefault(p, answers);
    FollowRenamedParties(p, answers, { { 369, 1, -1 }, { 351, 3, 70 }, { 360, 3, 71 }, { 273, kPartyGroups, 271 } });
    SetDisplayCopy(p, 1, 0);
    p.Put(60, p.Get(0));
    wills::CopyPlace(p, answers);

    // Item I recites the family and Item II provides for debts; the gifts follow.
    p.Put(kFamily, wills::MaritalSentence(answers, wills::TVoice::Testator)
            + wills::ChildrenSentence(answers, wills::TVoice::Testator));
    int item = 3;
    p.Put(5, wills::SpecificBequests(p, item, kind));
    wills::GuardianArticle(p, item, kind);

    // The trust articles follow the guardian article.
    p.Put(10, itemHeading(item));
    const QString spousePossessive = IsChecked(answers.Get(personal::kPage, personal::kSpouseMale))
        ? QStringLiteral("his")
        : QStringLiteral("her");
    p.Put(9, spousePossessive);
    p.Put(58, spousePossessive);
    p.Put(72, p.Get(59));
    p.Put(264, p.Get(59));
    p.Put(267, itemHeading(item + 1));
    if (p.Get(372).endsWith(QLatin1Char('.')))
        p.Put(372, p.Get(372).chopped(1));
    p.Put(270, itemHeading(item + 2));
    SetDisplayCopy(p, 271, 373);
    p.Put(kBeneficiariesInSentence, CloseAppositive(p.Get(271)));
    p.Put(kTrusteesInSentence, CloseAppositive(p.Get(375)));
    // One beneficiary is one share, not "one for each of" a single name.
    const QString takers = p.Get(kBeneficiariesInSentence);
    p.Put(kShares,
        NamedGroups(p, kBeneficiaries, kPartyGroups).size() == 1
            ? QStringLiteral("As soon as practicable after my death, the Trustee shall hold the property of the Trust "
                             "as one share for ")
                + takers
                + QStringLiteral(" if that beneficiary survives me or, if that beneficiary does not survive me but "
                                 "leaves descendants who survive me, for those descendants, divided among them per "
                                 "stirpes.")
            : QStringLiteral("As soon as practicable after my death, the Trustee shall divide the property of the "
                             "Trust into equal shares, one for each of ")
                + takers
                + QStringLiteral(" who survives me, and one for the descendants then living, collectively, of each of "
                                 "them who does not survive me but leaves descendants who survive me; a share for "
                                 "descendants shall be divided among them per stirpes."));
    p.Put(374, p.Get(271));
    SetDisplayCopy(p, 374, 382);
    SetDisplayCopy(p, 375, 384);
    p.Put(268, itemHeading(item + 3));
    p.Put(269, itemHeading(item + 4));
    p.Put(272, itemHeading(item + 5));
    p.Put(73, itemHeading(item + 6));
    SetDisplayCopy(p, 67, 381);
    item += 7;
    // Without alternates named, the heirs take; never "to  in equal shares".
    const QString alternates = StripRtf(p.Get(67)).trimmed().isEmpty() ? QString() : p.Get(67);
    const QString heirs = QStringLiteral(
        "to the persons who would then be entitled to inherit it from me under the laws of Ohio then in force, as if "
        "I had then died unmarried and without a will");
    p.Put(kLastTakers,
        alternates.isEmpty() ? heirs
                             : QStringLiteral("to ") + alternates
                + QStringLiteral(" in equal shares, or all of it to the survivor of them, or if none of them is then "
                                 "living, ")
                + heirs);

    wills::ExecutorDefault(p, answers);
    p.Put(414, itemHeading(item));
    p.Put(kClosingHeading, itemHeading(item + 1));
    wills::ExecutorWords(p, kind);
    p.Put(wills::kCoExecutorSlot, wills::CoExecutorSentence(wills::ExecutorCount(p), p.Get(12)));
    p.Put(74, p.Get(11));
    p.Put(7, p.Get(70));
    wills::SuccessorExecutorWords(p);
    CopyUnlessOverridden(p, 28, wills::SuccessorExecutorSentence(p));
    wills::ServingExecutorWords(p, kind);
    // A share for a beneficiary who lives with a disability goes to the trust named for it, else is held at the
    // trustee's discretion; either way it supplements public benefits and never replaces them.
    const QString needsTrust = NeedsTrustName(answers, p.Get(kNeedsTrust));
    p.Put(kNeedsSentence,
        needsTrust.isEmpty()
            ? QStringLiteral("the Trustee shall hold that share in a separate trust and may pay to or for that "
                             "beneficiary so much of its income and principal as the Trustee, in the Trustee's sole "
                             "and absolute discretion, considers advisable for needs that public benefits do not "
                             "meet; at the beneficiary's death the remaining share passes to the beneficiary's "
                             "descendants then living, per stirpes, or if none, to my descendants then living, per "
                             "stirpes")
            : QStringLiteral("the Trustee shall pay the share of the beneficiary for whom the \\b ") + needsTrust
                + QStringLiteral("\\b0  is held to the trustee of that trust, to be added to it and held under its "
                                 "terms, and shall hold the share of any other such beneficiary in a separate trust, "
                                 "paying to or for that beneficiary so much of its income and principal as the Trustee, "
                                 "in the Trustee's sole and absolute discretion, considers advisable for needs that "
                                 "public benefits do not meet"));
    p.Put(32, p.Get(0).toUpper());
    p.Put(33, p.Get(0));
    wills::TestatorWords(p);
}

void PasteGlobals33(TAnswer& answers, const TGlobalDefaults& globals, int /*cont*/)
{
    wills::PasteGlobals(answers.AnswerList(kPage), globals);
}

} // namespace arbor7
