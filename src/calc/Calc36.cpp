// Generic simple will.
#include "answers/Answers.h"
#include "answers/GlobalDefaults.h"
#include "calc/CalcHelpers.h"
#include "calc/Calcs.h"
#include "calc/DefaultFill.h"
#include "calc/Descendants.h"
#include "calc/RenamedParties.h"
#include "calc/Wills.h"
#include "text/Amounts.h"
#include "text/Conversions.h"

namespace arbor7 {

namespace {
constexpr int kPage = 36;
constexpr int kResiduary = 273;
constexpr int kResiduaryGroups = 10;
constexpr int kAlternateBox = 392;
constexpr int kSuccessorSentence = 28;
constexpr int kFamily = 400;
constexpr int kClosingHeading = 401;
constexpr int kFirstGift = 3;
const QString kEqually = QStringLiteral(", equally, share and share alike");

// Who a lapse rule speaks of: the residuary beneficiaries, or the alternates who take after them.
struct TLapseGroup {
    bool plural;
    QString single; // the one beneficiary's name, plain
    QString any; // "any of the beneficiaries named in this ITEM"
    QString others; // "the other beneficiaries named in this ITEM"
};

// A share whose beneficiary dies first goes to that beneficiary's descendants, and only failing them to the
// others: the page's two choices are one rule, so a file with both boxes checked never gets two contradicting
// sentences. The others alone is a choice of its own; a single beneficiary has no others.
QString lapseRule(TAnswerList& p, int descendantsBox, int othersBox, const TLapseGroup& g)
{
    const bool descendants = IsChecked(p.Get(descendantsBox));
    // The page shows the two as exclusive buttons: a file with both checked shows the rule it gets.
    if (descendants)
        p.Put(othersBox, QString());
    if (!descendants && (!IsChecked(p.Get(othersBox)) || !g.plural))
        return {};
    const QString should = QStringLiteral("\\tab Should however ") + (g.plural ? g.any : g.single)
        + QStringLiteral(" predecease me or fail to survive me by thirty (30) days, ");
    const QString toOthers
        = QStringLiteral("shall be divided equally among ") + g.others + QStringLiteral(" who survive me");
    if (!descendants)
        return should + QStringLiteral("that beneficiary's share ") + toOthers
            + QStringLiteral(", and not among the descendants of the beneficiary who died.\\par\\par ");
    QString text = should
        + (g.plural ? QStringLiteral("that beneficiary's share") : QStringLiteral("the property given by this ITEM"))
        + QStringLiteral(" shall pass to those descendants of ")
        + (g.plural ? QStringLiteral("that beneficiary") : g.single) + QStringLiteral(" who survive me, per stirpes");
    if (g.plural)
        text += QStringLiteral(", or, if none of them survives me, ") + toOthers;
    return text + QStringLiteral(".\\par\\par ");
}

// Without a spouse the living children take the residue equally, rather than a beneficiary with no name; a deceased
// child's recorded descendants take that child's share per stirpes. Gives the number of shares.
int ChildrenTakeTheResidue(TAnswerList& p, const TAnswer& answers)
{
    QStringList names;
    for (const TChild& c : NamedChildren(answers)) {
        if (c.Deceased || names.size() == kResiduaryGroups)
            continue;
        const int at = kResiduary + kPartyStride * static_cast<int>(names.size());
        p.Put(at, c.Name);
        p.Put(at + 1,
            c.Gender == QLatin1String("M")       ? QStringLiteral("son")
                : c.Gender == QLatin1String("F") ? QStringLiteral("daughter")
                                                 : QStringLiteral("child"));
        names << c.Name;
    }
    int shares = 0;
    const QString takers = ChildrenShares(answers, &shares);
    p.Put(376, RepresentedChildren(answers).empty() ? NameList(names, TListStyle::Bold) : takers);
    return shares;
}
} // namespace

void Calc36(TAnswer& answers, int /*cont*/)
{
    TAnswerList& p = answers.AnswerList(kPage);
    FollowRenamedParties(
        p, answers, { { 369, 1, -1 }, { 351, 3, 70 }, { 360, 3, 71 }, { kResiduary, kResiduaryGroups, 376 } });
    const QString spouse = SpouseName(answers);

    wills::TestatorDefault(p, answers);
    SetDisplayCopy(p, 1, 9);
    p.Put(60, p.Get(9));
    wills::CopyPlace(p, answers);

    // ITEM I recites the family and ITEM II provides for debts; the gifts follow.
    p.Put(kFamily, wills::MaritalSentence(answers, wills::TVoice::Testator)
            + wills::ChildrenSentence(answers, wills::TVoice::Testator));
    int item = kFirstGift;
    p.Put(5, wills::SpecificBequests(p, item, wills::TWillKind::Simple));

    int childShares = 0;
    if (const TDefaultFill fill { p, kResiduary, kResiduaryGroups * kPartyStride }) {
        if (!spouse.trimmed().isEmpty()) {
            p.Put(kResiduary, spouse);
            p.Put(376, QStringLiteral("\\b ") + spouse + QStringLiteral("\\b0 "));
            p.Put(kResiduary + 1, QStringLiteral("spouse"));
        } else {
            childShares = ChildrenTakeTheResidue(p, answers);
        }
    }
    SetDisplayCopy(p, 376, 66);
    const bool alternate = IsChecked(p.Get(kAlternateBox));
    if (alternate) {
        p.Put(63, QString());
        p.Put(64, QString());
    }

    const bool plural = !p.Get(kResiduary + 3).isEmpty() || childShares > 1
        || p.Get(376).startsWith(QStringLiteral("the descendants"));
    CopyUnlessOverridden(p, 375, p.Get(kResiduary + 1));
    p.Put(62, plural ? kEqually : QString());

    // As every article: the heading keeps with the text, which \\pard sets apart.
    QString text = QStringLiteral("\\b\\qc\\keepn ITEM ") + RomanNumeral(item) + QStringLiteral("\\b0\\par\\par ");
    if (item == kFirstGift)
        text += QStringLiteral("\\pard\\ql\\tab I give, devise and bequeath my entire estate, ");
    else
        text += QStringLiteral(
            "\\pard\\ql\\tab I give, devise and bequeath the residue and remainder of my estate, including "
            "any void, lapsed or otherwise ineffective bequests, ");
    // A share of the residue for the child the needs trust is held for goes to that trust, never outright: only the
    // other shares pass absolutely.
    const QString needs = wills::NeedsBeneficiary(answers);
    const QString needsTrustName = answers.Get(needsTrust::kPage, needsTrust::kName).trimmed();
    const bool needsShare
        = !needs.isEmpty() && !needsTrustName.isEmpty() && p.Get(66).contains(needs, Qt::CaseInsensitive);
    // A deceased child's line takes one share, counted as such, not a share for each grandchild.
    const QString counted
        = p.Get(376) == ChildrenShares(answers) ? ChildrenSharesCounted(answers, QStringLiteral("to")) : QString();
    text += QStringLiteral("whether real, personal or mixed, of every kind, nature and description whatsoever, and "
                           "wheresoever situated, which I may now own or hereafter acquire, or have the right to "
                           "dispose of at the time of my decease, by power of appointment or otherwise, ")
        + (counted.isEmpty() ? QStringLiteral("to ") + p.Get(376) + p.Get(62) : counted)
        + (needsShare ? QStringLiteral(".\\par\\par ") : QStringLiteral(", absolutely and in fee simple.\\par\\par "));
    const QString inThisItem = QStringLiteral(" named in this ITEM");
    text += lapseRule(p, 63, 64,
        { plural, CloseAppositive(p.Get(66)), QStringLiteral("any of the beneficiaries") + inThisItem,
            QStringLiteral("the other beneficiaries") + inThisItem });
    if (needsShare)
        text += QStringLiteral("\\tab The share of \\b ") + needs
            + QStringLiteral("\\b0  under this ITEM shall not be distributed outright but to the trustee of the \\b ")
            + needsTrustName
            + QStringLiteral("\\b0 , to be added to that trust and held under its terms, so that it supplements and "
                             "does not replace the public benefits that beneficiary receives.")
            + (plural ? QStringLiteral(" Every other share under this ITEM passes absolutely and in fee simple.")
                      : QString())
            + QStringLiteral("\\par\\par ");
    p.Put(6, text);
    ++item;

    if (alternate) {
        p.Put(58, p.Get(376));
        p.Put(59, p.Get(66));
        SetDisplayCopy(p, 67, 381);
        p.Put(65, p.Get(306).isEmpty() ? QString() : kEqually);
        QString alt = plural ? QStringLiteral("\\tab Should however all of the beneficiaries named in this ITEM "
                                              "predecease me or fail to survive me by thirty (30) days, then I give, "
                                              "devise and bequeath the property described in this ITEM to ")
                             : QStringLiteral("\\tab Should however ") + CloseAppositive(p.Get(376))
                + QStringLiteral(" predecease me or fail to survive me by thirty (30) days, then I give, devise and "
                                 "bequeath the property described in this ITEM to ");
        alt += p.Get(67) + p.Get(65) + QStringLiteral(".\\par\\par ");
        // These two options speak of the alternates, who take only once the residuary beneficiaries have died.
        const bool alternatesPlural = !p.Get(306).isEmpty();
        alt += lapseRule(p, 265, 266,
            { alternatesPlural, CloseAppositive(p.Get(381)), QStringLiteral("any of the alternate beneficiaries"),
                QStringLiteral("the other alternate beneficiaries") });
        p.Put(7, alt);
    } else {
        for (int s : { 58, 59, 379, 381, 67, 65, 265, 266 })
            p.Put(s, QString());
        // No alternate disposition: none may linger in the article.
        p.Put(7, QString());
    }

    wills::GuardianArticle(p, item, wills::TWillKind::Simple);

    wills::ExecutorDefault(p, answers);
    p.Put(10, QStringLiteral("ITEM ") + RomanNumeral(item) + QStringLiteral("\\par\\par\\ql "));
    p.Put(kClosingHeading, QStringLiteral("ITEM ") + RomanNumeral(item + 1));
    wills::ExecutorWords(p, wills::TWillKind::Simple);
    p.Put(wills::kCoExecutorSlot, wills::CoExecutorSentence(wills::ExecutorCount(p), p.Get(12)));
    wills::SuccessorExecutorWords(p);
    CopyUnlessOverridden(p, kSuccessorSentence, wills::SuccessorExecutorSentence(p));
    wills::ServingExecutorWords(p, wills::TWillKind::Simple);
    p.Put(32, p.Get(9));
    p.Put(33, p.Get(9));
    wills::TestatorWords(p);
}

void PasteGlobals36(TAnswer& answers, const TGlobalDefaults& globals, int /*cont*/)
{
    wills::PasteGlobals(answers.AnswerList(kPage), globals);
}

} // namespace arbor7
