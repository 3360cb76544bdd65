#include "calc/ExpressGrants.h"

#include "calc/CalcHelpers.h"
#include "text/Amounts.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace arbor7 {

using namespace express;

namespace {
const char* const kInitials = "__________";

QString giftWording(const TAnswerList& poa, bool married)
{
    const QString limit = poa.Get(kGiftLimit).trimmed();
    QString text = QStringLiteral("To make gifts of my property, outright or in trust, ");
    if (limit.isEmpty())
        text += QStringLiteral("but to any one donee in any calendar year of not more than the annual exclusion "
                               "amount under the federal gift tax")
            + (married ? QStringLiteral(", or twice that amount if my spouse agrees to split the gift,") : QString())
            + QStringLiteral(" as section 1337.58 of the Ohio Revised Code provides");
    else
        text += QStringLiteral("but to any one donee in any calendar year of not more than ") + limit;
    // Without a choice the agent may not give to himself or herself: the cautious reading of section 1337.42(B).
    if (IsChecked(poa.Get(kGiftsToAgentBox)) && !IsChecked(poa.Get(kNoGiftsToAgentBox)))
        return text
            + QStringLiteral("; my Attorney in Fact may make such gifts to the Attorney in Fact personally and to "
                             "persons whom the Attorney in Fact is legally obligated to support;");
    return text
        + QStringLiteral("; my Attorney in Fact shall not make a gift to the Attorney in Fact personally, to the "
                         "Attorney in Fact's creditors or estate, or to a person whom the Attorney in Fact is "
                         "legally obligated to support;");
}
} // namespace

const std::vector<ExpressGrant>& ExpressGrants()
{
    static const std::vector<ExpressGrant> grants = {
        { kTrustBox,
            "To create, amend, revoke, or terminate an inter vivos trust of mine, so far as the terms of the "
            "trust allow;" },
        { kGiftBox, "" },
        { kSurvivorshipBox,
            "To create or change rights of survivorship in any of my property, real or personal, "
            "including accounts, securities, vehicles and real property;" },
        { kBeneficiaryBox,
            "To create or change a beneficiary designation, including a payable on death or transfer "
            "on death designation, the beneficiary of any insurance, annuity or retirement plan, and "
            "a transfer on death designation affidavit for my real property;" },
        { kDelegateBox,
            "To delegate any or all of the authority granted by this instrument to any person or persons "
            "whom my Attorney in Fact selects;" },
        { kWaiverBox,
            "To waive my right to be a beneficiary of a joint and survivor annuity, including a survivor "
            "benefit under a retirement plan;" },
        { kFiduciaryBox,
            "To exercise fiduciary powers that I hold and have authority to delegate, so far as the law "
            "and the governing instrument allow a fiduciary to act through an agent;" },
    };
    return grants;
}

QString ExpressGrantsArticle(const TAnswerList& poa, int number, bool married)
{
    QStringList items;
    for (const ExpressGrant& grant : ExpressGrants())
        if (IsChecked(poa.Get(grant.box)))
            items << (grant.box == kGiftBox ? giftWording(poa, married) : QString::fromLatin1(grant.wording));
    if (items.isEmpty())
        return {};
    // The list ends with a period, not a semicolon.
    items.last().chop(1);
    items.last() += QLatin1Char('.');
    QString text = QStringLiteral("\\b\\keepn ") + RomanNumeral(number)
        + QStringLiteral(". SPECIFIC AUTHORITY REQUIRING AN EXPRESS GRANT \\b0\\par\\par\\pard\\keepn ")
        + QStringLiteral("Section 1337.42 of the Ohio Revised Code allows my Attorney in Fact the following "
                         "authority only by an express grant. I grant each authority below expressly, but only if "
                         "I have placed my initials on the line before it; an authority whose line bears no "
                         "initials is not granted.\\par\\par\\pard\\li1800\\fi-1800\\tx1800 ");
    char letter = 'A';
    for (const QString& item : items)
        text += QString::fromLatin1(kInitials) + QStringLiteral("\\tab (") + QLatin1Char(letter++)
            + QStringLiteral(") ") + item + QStringLiteral("\\par\\par ");
    return text + QStringLiteral("\\pard ");
}

namespace {
// A subject of the express grants as typed instructions speak of it. With verbs, a clause speaks of the
// subject only when one of them stands in it too ("amend my trust", not "the trustee of my trust").
struct TypedSubject {
    const char* power;
    std::vector<const char*> nouns;
    std::vector<const char*> verbs;
    std::vector<int> reliesOn; // any of these grants serves the instruction
    std::vector<int> withholds; // a negation conflicts with any of these that is granted
};

const std::vector<TypedSubject>& typedSubjects()
{
    // Adding to a trust is a gift when the trust is another's, so either grant serves it.
    static const std::vector<TypedSubject> subjects = {
        { "create, amend, revoke or terminate a trust", { "trust", "trusts" },
            { "create", "amend", "amends", "revoke", "terminate", "change" }, { kTrustBox }, { kTrustBox } },
        { "add property to a trust", { "trust", "trusts" }, { "add", "adds", "fund", "transfer", "contribute" },
            { kTrustBox, kGiftBox }, {} },
        { "make gifts", { "gift", "gifts", "give away", "donate", "donation", "donations" }, {}, { kGiftBox },
            { kGiftBox } },
        { "create or change rights of survivorship", { "survivorship" }, {}, { kSurvivorshipBox },
            { kSurvivorshipBox } },
        { "create or change a beneficiary designation",
            { "beneficiary designation", "beneficiary designations", "payable on death", "transfer on death",
                "change the beneficiary", "change beneficiaries", "change any beneficiary" },
            {}, { kBeneficiaryBox }, { kBeneficiaryBox } },
        { "delegate authority", { "delegate", "delegation" }, {}, { kDelegateBox }, { kDelegateBox } },
        { "waive a survivor benefit", { "survivor benefit", "survivor annuity", "joint and survivor" },
            { "waive", "waiver" }, { kWaiverBox }, { kWaiverBox } },
        { "exercise fiduciary powers", { "fiduciary power", "fiduciary powers" }, {}, { kFiduciaryBox },
            { kFiduciaryBox } },
    };
    return subjects;
}

QRegularExpression wordsPattern(const std::vector<const char*>& words)
{
    QStringList alternatives;
    for (const char* w : words)
        alternatives << QRegularExpression::escape(QString::fromLatin1(w))
                            .replace(QStringLiteral("\\ "), QStringLiteral("\\s+"));
    return QRegularExpression(QStringLiteral("\\b(") + alternatives.join(u'|') + QStringLiteral(")\\b"),
        QRegularExpression::CaseInsensitiveOption);
}

bool anyGranted(const TAnswerList& poa, const std::vector<int>& boxes)
{
    return std::any_of(boxes.begin(), boxes.end(), [&](int box) { return IsChecked(poa.Get(box)); });
}
} // namespace

std::vector<TGrantConflict> TypedInstructionConflicts(const TAnswerList& poa)
{
    static const QRegularExpression clauseEnd(
        QStringLiteral("[.;!?]|\\s\\|\\s|,?\\s+but\\s"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression negation(QStringLiteral("\\b(not|no|never|cannot|nor|can't|won't|shan't)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression narrowing(QStringLiteral("\\b(to|for|of|from|except|other|unless|over|more|exceed|"
                                                             "exceeding|above|beyond)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    std::vector<TGrantConflict> out;
    for (int slot : { 14, 15 }) {
        for (const QString& typed : poa.Get(slot).split(clauseEnd, Qt::SkipEmptyParts)) {
            const QString clause = typed.trimmed();
            if (clause.isEmpty())
                continue;
            for (const TypedSubject& subject : typedSubjects()) {
                const QRegularExpressionMatch noun = wordsPattern(subject.nouns).match(clause);
                if (!noun.hasMatch())
                    continue;
                if (!subject.verbs.empty() && !wordsPattern(subject.verbs).match(clause).hasMatch())
                    continue;
                const QString before = clause.left(noun.capturedStart());
                const QString after = clause.mid(noun.capturedEnd());
                const bool negated = negation.match(before).hasMatch();
                if (negated && !narrowing.match(after).hasMatch() && anyGranted(poa, subject.withholds))
                    out.push_back({ slot, clause, QString::fromLatin1(subject.power), true });
                else if (!negation.match(clause).hasMatch() && !anyGranted(poa, subject.reliesOn))
                    out.push_back({ slot, clause, QString::fromLatin1(subject.power), false });
            }
        }
    }
    return out;
}

QString ExpressGrantsSentence(int number)
{
    if (number <= 0)
        return QStringLiteral("I grant my Attorney in Fact none of the authority that section 1337.42 of the Ohio "
                              "Revised Code allows only by an express grant: my Attorney in Fact shall not create, "
                              "amend, revoke or terminate a trust, make a gift, create or change rights of "
                              "survivorship or a beneficiary designation, delegate authority, waive a survivor "
                              "benefit, or exercise fiduciary powers for me under this instrument.");
    return QStringLiteral("An authority that section 1337.42 of the Ohio Revised Code allows only by an express grant "
                          "is granted to my Attorney in Fact solely by Article ")
        + RomanNumeral(number)
        + QStringLiteral(", with my initials; no such authority shall be implied from any other article of this "
                         "instrument or from a general grant of authority.");
}

} // namespace arbor7
