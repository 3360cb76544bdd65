// Pour-over will.
#include "calc/CalcHelpers.h"
#include "calc/CalcHelpers2.h"
#include "calc/Calcs.h"
#include "calc/DefaultFill.h"
#include "calc/RenamedParties.h"
#include "calc/Wills.h"
#include "text/Amounts.h"
#include "text/Conversions.h"

namespace arbor7 {

namespace {
constexpr int kPage = 15;
constexpr int kExecutors = 260;
constexpr int kSuccessors = 275;
constexpr int kGuardians = 200;
constexpr int kSecondGuardians = 215;
constexpr int kAlternateGuardians = 230;
constexpr int kAlternateSecondGuardians = 245;
constexpr int kSuccessorSentence = 28;
constexpr int kClosingHeading = 76;

constexpr int kTangibleArticle = 954;
// Where the residue pours into the living trust, the words that have it fund the plan's tax trusts.
constexpr int kTaxTrustFunding = 969;

// " That trustee shall fund ... the Shelter Trust and the Marital Trust.": the living trust's Section 5.7
// divides the estate for the credit-shelter and marital trusts their pages name; empty without either.
QString FundsTheTaxTrusts(const TAnswer& answers)
{
    QStringList trusts;
    for (const auto& [page, slot] : { std::pair { 30, 1 }, std::pair { 31, 56 } })
        if (const QString name = answers.Get(page, slot).trimmed(); !name.isEmpty())
            trusts << name;
    if (trusts.isEmpty())
        return {};
    // Named as ITEM IV names the trust it pours into: in plain text, each with its article.
    return QStringLiteral(" If my spouse survives me, that trustee shall fund from this property, as Section 5.7 of "
                          "that agreement provides, the ")
        + trusts.join(QStringLiteral(" and the ")) + QLatin1Char('.');
}

// A married testator's goods go to the spouse; an unmarried testator's will speaks of no spouse.
QString TangibleArticle(bool married)
{
    const QString goods = QStringLiteral(
        "tangible personal property, including household furniture and furnishings, books, pictures, jewelry, "
        "clothing, automobiles and other articles of personal or household use or ornament, together with any "
        "insurance on that property");
    if (!married)
        return QStringLiteral("All of my ") + goods
            + QStringLiteral(", shall pass as part of the residue of my estate under ITEM IV.");
    return QStringLiteral("If my spouse survives me, I give to my spouse all of my ") + goods
        + QStringLiteral(". If my spouse does not survive me, or if I am not married at my death, this property shall "
                         "pass as part of the residue of my estate under ITEM IV.");
}

QString GuardianWord(const TAnswerList& list, int base)
{
    return WordFor(TWord::Guardian, NamedGroups(list, base, kPartyGroups).size() > 1 ? 2 : 1);
}

const QString kMinors = QStringLiteral(
    "child of mine who is a minor at my death, if the child's other parent is not then living or is unable or "
    "unwilling to act as guardian. ");

// The alternates are typed as they are to appear, one name or several, so the wording names no number.
QString AlternateSentence(const QString& first, const QString& alternate)
{
    return QStringLiteral("In the event ") + first
        + QStringLiteral(" shall for any reason fail to qualify, or having qualified, shall fail to fulfill the duties "
                         "of a guardian, I nominate and appoint ")
        + alternate
        + QStringLiteral(" to serve in that guardianship as alternate or successor, with the same rights, powers and "
                         "immunities. ");
}

// Without successor executors the will names none, rather than "appoint  as successor".
QString SuccessorSentence(const TAnswerList& list)
{
    if (StripRtf(list.Get(29)).trimmed().isEmpty())
        return {};
    // The successors have a title of their own: two daughters after a wife are "Executrices", not "Executrix".
    const TExecutorWords successorWords = ExecutorTitle(list, kSuccessors);
    const QString title = successorWords.Title ? *successorWords.Title : list.Get(18);
    return QStringLiteral("If ") + list.Get(16)
        + QStringLiteral(" should fail to qualify, or having qualified should die, resign or become unable to serve, I "
                         "nominate and appoint ")
        + list.Get(29) + QStringLiteral(" as successor ") + title
        + QStringLiteral(", and every right, power, discretion and immunity given by this Will to my ")
        + list.Get(12)
        // "Equally" shares the powers among several successors; one successor simply takes them.
        + (NamedGroups(list, kSuccessors, kPartyGroups).size() > 1 ? QStringLiteral(" shall then belong equally to ")
                                                                   : QStringLiteral(" shall then belong to "))
        + list.Get(31) + QStringLiteral(". ");
}

// The articles that bind whoever serves (debts, powers, property for a minor) name a successor of another gender
// or number too: "my Executor or successor Executrix", "his or her".
void ServingWords(TAnswerList& list)
{
    if (NamedGroups(list, kSuccessors, kPartyGroups).empty())
        return;
    const TExecutorWords first = ExecutorTitle(list, kExecutors);
    const TExecutorWords next = ExecutorTitle(list, kSuccessors);
    if (!first.Title || !first.Pronouns || !next.Title || !next.Pronouns)
        return;
    const auto either = [](const QString& a, const QString& b) { return a == b ? a : a + QStringLiteral(" or ") + b; };
    const QString title
        = *first.Title == *next.Title ? *first.Title : *first.Title + QStringLiteral(" or successor ") + *next.Title;
    for (int slot : { 19, 22, 25, 26 })
        list.Put(slot, title);
    list.Put(17, either(first.Pronouns->Object, next.Pronouns->Object));
    for (int slot : { 20, 24 })
        list.Put(slot, either(first.Pronouns->Subject, next.Pronouns->Subject));
    for (int slot : { 21, 30 })
        list.Put(slot, either(first.Pronouns->Possessive, next.Pronouns->Possessive));
}

void Guardianship(TAnswerList& list)
{
    list.Put(83, {});
    if (!IsChecked(list.Get(82)))
        return;
    const bool second = IsChecked(list.Get(85));
    const bool alternate = IsChecked(list.Get(86));
    const bool alternateSecond = IsChecked(list.Get(87));
    SetDisplayCopy(list, 73, 80);
    list.Put(74, GuardianWord(list, kGuardians));
    if (second) {
        SetDisplayCopy(list, 89, 88);
        list.Put(90, GuardianWord(list, kSecondGuardians));
    }
    if (alternate) {
        list.Put(92, list.Get(80));
        SetDisplayCopy(list, 95, 94);
        list.Put(96, GuardianWord(list, kAlternateGuardians));
    }
    if (alternateSecond) {
        list.Put(97, list.Get(88));
        SetDisplayCopy(list, 100, 99);
        list.Put(101, GuardianWord(list, kAlternateSecondGuardians));
    }
    list.Put(93, list.Get(73));
    list.Put(98, list.Get(89));

    // The heading takes the template's heading spacing; \pard gives the article the body spacing of the others.
    QString text = QStringLiteral("ITEM IX\\b0\\par\\pard\\qj\\sa240\\sl276\\slmult1\\f0 \\b Appointment of "
                                  "Guardian.\\b0  I request the appointment of ")
        + list.Get(73) + QStringLiteral(" as ") + list.Get(74) + QStringLiteral(" of the ") + list.Get(75)
        + QStringLiteral(" of any ") + kMinors;
    if (second)
        text += QStringLiteral("I request the appointment of ") + list.Get(89) + QStringLiteral(" as ") + list.Get(90)
            + QStringLiteral(" of the ") + list.Get(91) + QStringLiteral(" of any ") + kMinors;
    if (alternate)
        text += AlternateSentence(list.Get(93), list.Get(95));
    if (alternateSecond)
        text += AlternateSentence(list.Get(98), list.Get(100));
    list.Put(83, text + QStringLiteral("\\par "));
}

// The closing article follows the guardian article when there is one.
void ClosingArticleHeading(TAnswerList& list)
{
    list.Put(kClosingHeading, IsChecked(list.Get(82)) ? QStringLiteral("ITEM X") : QStringLiteral("ITEM IX"));
}
} // namespace

void Calc15(TAnswer& answers, int /*cont*/)
{
    TAnswerList& list = answers.AnswerList(kPage);
    const TAnswerList& p2 = answers.AnswerList(personal::kPage);
    const QString spouse = SpouseName(answers);

    CountChildren(answers);
    FollowRenamedParties(
        list, answers, { { 150, 1, -1, 2 }, { kExecutors, kPartyGroups, 11 }, { kSuccessors, kPartyGroups, 29 } });

    CopyUnlessOverridden(list, 1, ClientName(answers));
    list.Put(2, list.Get(1));
    list.Put(36, list.Get(1).toUpper());
    CopyUnlessOverridden(list, 3, p2.Get(personal::kPoliticalSubdivision));
    CopyUnlessOverridden(list, 4, p2.Get(personal::kClientCity));
    CopyUnlessOverridden(list, 5, p2.Get(personal::kClientCounty));
    list.Put(kResidencePhraseSlot, ResidencePhrase(list.Get(3), list.Get(5), QStringLiteral("Ohio")));
    list.Put(kTangibleArticle, TangibleArticle(!spouse.isEmpty()));

    // A sentence the user typed over goes into the will as typed.
    const auto asTyped = [](const QString& typed) { return typed.trimmed() + QLatin1Char(' '); };
    UpdateDisplayCopy(
        list, 6, 64, [&] { return wills::MaritalSentence(answers, wills::TVoice::Testator); }, asTyped);
    UpdateDisplayCopy(
        list, 7, 65, [&] { return wills::ChildrenSentence(answers, wills::TVoice::Testator); }, asTyped);

    // The will names the trust exactly as the trust agreement names and dates itself; only a client without a
    // trust page gets a proposed name, and a date typed before the trust page held one stays.
    const TAnswerList& trust = answers.AnswerList(livingTrust::kPage);
    const QString trustName = trust.Get(livingTrust::kName).trimmed();
    CopyUnlessOverridden(list, 61, trustName.isEmpty() ? ClientName(answers) + QStringLiteral(" Trust") : trustName);
    list.Put(69, list.Get(61));
    const bool intoTheLivingTrust
        = !trustName.isEmpty() && list.Get(61).trimmed().compare(trustName, Qt::CaseInsensitive) == 0;
    CopyUnlessOverridden(
        list, kTaxTrustFunding, intoTheLivingTrust && !spouse.isEmpty() ? FundsTheTaxTrusts(answers) : QString());
    if (const QString trustDate = trust.Get(livingTrust::kDate).trimmed(); !trustDate.isEmpty())
        CopyUnlessOverridden(list, 8, trustDate);
    list.Put(9, list.Get(8));
    list.Put(63, list.Get(8));

    // Executors: the spouse, else the children of age.
    if (const TDefaultFill fill { list, kExecutors, kPartyGroups * kPartyStride }) {
        if (!spouse.isEmpty()) {
            list.Put(kExecutors, spouse);
            if (list.Get(kExecutors + 1).isEmpty())
                PutPartyGender(list, kExecutors + 1, p2.Get(personal::kSpouseMale), p2.Get(personal::kSpouseFemale));
            list.Put(11, QStringLiteral("\\b ") + spouse + QStringLiteral("\\b0 "));
        } else {
            // Without a spouse the first child of age serves and the others succeed, so the estate still has an
            // executor of the testator's choosing when that child cannot serve.
            list.Put(11, wills::FillServingChildren(list, answers, kExecutors, 1));
        }
    }
    SetDisplayCopy(list, 11, 70);

    const TExecutorWords words = ExecutorTitle(list, kExecutors);
    if (words.Title)
        list.Put(12, *words.Title);
    if (words.Pronouns) {
        for (int slot : { 13, 14 })
            list.Put(slot, words.Pronouns->Object);
        list.Put(16, words.Pronouns->Subject);
        for (int slot : { 21, 30 })
            list.Put(slot, words.Pronouns->Possessive);
    }
    for (int slot : { 15, 18, 19, 22, 25, 26 })
        list.Put(slot, list.Get(12));
    list.Put(wills::kCoExecutorSlot,
        wills::CoExecutorSentence(static_cast<int>(NamedGroups(list, kExecutors, kPartyGroups).size()), list.Get(12)));
    for (int slot : { 17, 23 })
        list.Put(slot, list.Get(13));
    for (int slot : { 20, 24 })
        list.Put(slot, list.Get(16));
    list.Put(72, list.Get(70));
    list.Put(27, list.Get(11));

    // Successors: a married client's children of age follow the spouse, an unmarried client's first child of age
    // is followed by the others.
    if (const TDefaultFill fill { list, kSuccessors, kPartyGroups * kPartyStride }) {
        const int skip = spouse.isEmpty() ? 1 : 0;
        list.Put(29, wills::FillServingChildren(list, answers, kSuccessors, kPartyGroups, skip));
        SetDisplayCopy(list, 29, 71);
    }
    // A table of the user's (kept as it was by the default fill) shows its own list.
    if (!list.Get(kSuccessors).isEmpty())
        SetDisplayCopy(list, 29, 71);
    const auto successors = NamedGroups(list, kSuccessors, kPartyGroups);
    if (successors.empty())
        list.Put(31, {});
    else if (const auto p
        = PronounSet(FirstNamedGender(list, kSuccessors, kPartyGroups), static_cast<int>(successors.size())))
        list.Put(31, p->Object);
    CopyUnlessOverridden(list, kSuccessorSentence, SuccessorSentence(list));
    ServingWords(list);

    Guardianship(list);
    ClosingArticleHeading(list);

    UpperCaseInPlace(list, 49);
    UpperCaseInPlace(list, 52);

    // The name as signed and the gender start as the client's and follow them until typed over.
    if (const TDefaultFill fill { list, 150, 2 }) {
        list.Put(150, ClientName(answers));
        list.Put(151, ClientGender(answers));
    }
    list.Put(37, list.Get(150));
    const QString testator = list.Get(151).toUpper();
    if (testator == QLatin1String("M") || testator == QLatin1String("F")) {
        list.Put(38, WordFor(TWord::Testator, 1, testator));
        const QString his = PronounSet(testator, 1)->Possessive;
        list.Put(39, his);
        list.Put(40, his);
    }
    list.Put(41, list.Get(38));
    list.Put(42, list.Get(38));
}

void PasteGlobals15(TAnswer& answers, const TGlobalDefaults& globals, int /*cont*/)
{
    using S = TGlobalSource;
    static const TGlobalsPasteEntry kTable[] = {
        { 33, S::BlankDay },
        { 34, S::Month },
        { 47, S::Month },
        { 35, S::Year },
        { 48, S::Year },
        { 43, S::PoliticalSubdivision },
        { 44, S::City },
        { 45, S::County },
        { 46, S::BlankDay },
        { 55, S::AttorneyName },
        { 56, S::BuildingDesignation },
        { 57, S::StreetAddress },
        { 58, S::CityStateZip },
        { 59, S::TelephoneFax },
        { 67, S::EMail },
        { 68, S::SupremeCtRegNo },
    };
    PasteGlobalsTable(answers.AnswerList(kPage), globals, kTable);
}

} // namespace arbor7
