// Durable power of attorney.
#include "answers/Answers.h"
#include "answers/GlobalDefaults.h"
#include "calc/AgentWording.h"
#include "calc/CalcHelpers.h"
#include "calc/CalcHelpers2.h"
#include "calc/Calcs.h"
#include "calc/ExpressGrants.h"
#include "calc/PowerArticles.h"
#include "calc/Springing.h"
#include "text/Amounts.h"
#include "text/Conversions.h"

#include <QRegularExpression>

namespace arbor7 {

namespace {
constexpr int kPage = 29;
constexpr int kAttorneysDisplay = 7;
constexpr int kAttorneysRtf = 8;
constexpr int kAlternateGuardianBox = 213;
constexpr int kSuccessorName = 230;
constexpr int kSuccessorAddress = 231;
constexpr int kSuccessorPhone = 232;
constexpr int kSuccessorParagraph = 233;
constexpr int kCertificationBox = 234;
constexpr int kCertificationPage = 235;
constexpr int kOneAttorneyBox = 236;
constexpr int kJointlyBox = 241; // 240: each may act alone, the law's default
constexpr int kAppointment = 242;
constexpr int kCoAgents = 243;
constexpr int kAttorneysWords = 244;
constexpr int kAcceptance = 245;
constexpr int kGuardianArticle = 247;
constexpr int kGuardianBox = 206;
constexpr int kNotDurableBox = 221;
constexpr int kEndsSooner = 272;
constexpr int kSpouseArticle = 273;
constexpr int kNoticeDurability = 276;
constexpr int kAlternateGuardian = 29;
const QString kDocument = QStringLiteral("Power of Attorney");

QString bold(const QString& s)
{
    return QStringLiteral("\\b ") + s + QStringLiteral("\\b0 ");
}

// "A and B"; three or more with semicolons, as their addresses hold commas: "A; B; and C".
QString nameList(const QStringList& names)
{
    if (names.size() <= 2)
        return names.join(QStringLiteral(" and "));
    return names.mid(0, names.size() - 1).join(QStringLiteral("; ")) + QStringLiteral("; and ") + names.last();
}

// Proposes the spouse, or else the first three living children (only the first with box 236), as attorneys in
// fact; returns how many are named.
int proposeAttorneys(TAnswerList& p, const TAnswer& answers)
{
    const TAnswerList& me = answers.AnswerList(personal::kPage);
    const TAnswerList& kids = answers.AnswerList(children::kPage);
    if (IsOverridden(p, kAttorneysDisplay)) {
        // The typed names stand for the computed ones in the document as well; the appointment's own words
        // follow them, so a typed ending of an earlier version is dropped.
        static const QRegularExpression oldEnding(QStringLiteral(",( (both|all) of whom are referred to herein.*)?$"));
        p.Put(kAttorneysRtf, p.Get(kAttorneysDisplay).trimmed().remove(oldEnding));
        int signers = 0;
        for (int s : { 133, 136, 139, 142, 145 })
            signers += p.Get(s).isEmpty() ? 0 : 1;
        return signers;
    }
    p.Put(kAttorneysDisplay, QString());
    p.Put(kAttorneysRtf, QString());
    // Earlier proposals go first, so that the names signing match the phrase.
    for (int s = 133; s <= 141; ++s)
        p.Put(s, QString());
    QStringList phrases;
    const QString spouse = me.Get(personal::kSpouseName);
    if (!spouse.isEmpty()) {
        p.Put(133, bold(spouse));
        p.Put(134, me.Get(personal::kSpouseStreet));
        if (!me.Get(personal::kSpouseCity).isEmpty())
            p.Put(135,
                CityLine(me.Get(personal::kSpouseCity), me.Get(personal::kSpouseState), me.Get(personal::kSpouseZip)));
        // A missing address leaves the address out, never the agent who signs the acceptance.
        phrases << p.Get(133) + OfAddress(p.Get(134), p.Get(135));
    } else {
        const int most = IsChecked(p.Get(kOneAttorneyBox)) ? 1 : 3;
        int named = 0;
        for (int row = 0; row < 3 && named < most; ++row) {
            const QString name = kids.Get(children::Slot(row, children::kName));
            // A child marked deceased can neither act nor sign; a minor, or a child whose age is not known,
            // may not serve.
            if (name.isEmpty() || IsChecked(kids.Get(children::Slot(row, children::kDeceased)))
                || !IsOfAge(kids.Get(children::Slot(row, children::kBirthDate))))
                continue;
            const int g = 133 + 3 * row;
            ++named;
            p.Put(g, bold(name));
            p.Put(g + 1, kids.Get(children::Slot(row, children::kStreet)));
            const QString city = kids.Get(children::Slot(row, children::kCity));
            if (!city.isEmpty())
                p.Put(g + 2,
                    CityLine(city, kids.Get(children::Slot(row, children::kState)),
                        kids.Get(children::Slot(row, children::kZip))));
            phrases << p.Get(g) + OfAddress(p.Get(g + 1), p.Get(g + 2));
        }
    }
    p.Put(kAttorneysRtf, nameList(phrases));
    SetDisplayCopy(p, kAttorneysRtf, kAttorneysDisplay);
    return int(phrases.size());
}

// The successor agent: proposed only when the spouse is the agent (the oldest child of age), else as typed.
void successorAgent(TAnswerList& p, const TAnswer& answers, int agents)
{
    const bool married = !answers.Get(personal::kPage, personal::kSpouseName).isEmpty();
    const int row = married ? OldestAdultChild(answers) : -1;
    const auto child = [&](int offset) {
        return row < 0 ? QString() : answers.Get(children::kPage, children::Slot(row, offset));
    };
    CopyUnlessOverridden(p, kSuccessorName, child(children::kName));
    const QString line = AddressLine(child(children::kCity), child(children::kState), child(children::kZip));
    const QString street = child(children::kStreet);
    CopyUnlessOverridden(p, kSuccessorAddress,
        street.isEmpty() || line.isEmpty() ? street + line : street + QStringLiteral(", ") + line);
    CopyUnlessOverridden(p, kSuccessorPhone, child(children::kPhone));
    const QString name = p.Get(kSuccessorName).trimmed();
    p.Put(kSuccessorParagraph,
        name.isEmpty() ? QString()
                       : SuccessorAgentParagraph(
                             PersonWithAddress(name, p.Get(kSuccessorAddress), {}, p.Get(kSuccessorPhone), true),
                             agents));
}

// Selected articles numbered II, III, ... in table order, then the express grants; returns the last number used.
int grantPowers(TAnswerList& p, bool married)
{
    int k = 1;
    for (const PowerArticle& article : PowerArticles()) {
        if (IsChecked(p.Get(article.box)))
            p.Put(article.slot, PowerArticleText(article, ++k, married));
        else
            p.Put(article.slot, QString());
    }
    // The fiduciary and delegation articles of earlier versions are express grants now.
    for (int oldArticle : { 67, 75 })
        p.Put(oldArticle, QString());
    const QString express = ExpressGrantsArticle(p, k + 1, married);
    p.Put(express::kArticle, express);
    if (!express.isEmpty())
        ++k;
    p.Put(express::kGeneralSentence, ExpressGrantsSentence(express.isEmpty() ? 0 : k));
    // The further retirement items continue the article's lettering without gaps.
    const bool retirement = IsChecked(p.Get(kRetirementArticleBox));
    char letter = kRetirementLastLetter;
    int lastSlot = -1;
    for (const RetirementItem& item : RetirementItems()) {
        if (retirement && IsChecked(p.Get(item.box))) {
            p.Put(item.slot,
                QStringLiteral("(") + QLatin1Char(++letter) + QStringLiteral(") ") + QLatin1String(item.wording));
            lastSlot = item.slot;
        } else {
            p.Put(item.slot, QString());
        }
    }
    // Whichever item ends the retirement article closes its list with a period, not a semicolon.
    if (retirement) {
        const int slot = lastSlot >= 0 ? lastSlot : kRetirementArticleSlot;
        const QString open = QStringLiteral(";\\par\\par ");
        const QString text = p.Get(slot);
        if (text.endsWith(open))
            p.Put(slot, text.chopped(open.size()) + QStringLiteral(".\\par\\par "));
    }
    return k;
}

// A later box of a pair wins; with neither box checked the slot keeps its text.
void choose(TAnswerList& p, int slot, int box1, const QString& text1, int box2, const QString& text2)
{
    if (IsChecked(p.Get(box1)))
        p.Put(slot, text1);
    if (IsChecked(p.Get(box2)))
        p.Put(slot, text2);
}

struct Person {
    QString name, street, cityLine, phone;
};

Person childPerson(const TAnswer& answers, int row)
{
    const TAnswerList& kids = answers.AnswerList(children::kPage);
    Person who;
    who.name = kids.Get(children::Slot(row, children::kName));
    who.street = kids.Get(children::Slot(row, children::kStreet));
    const QString city = kids.Get(children::Slot(row, children::kCity));
    if (!city.isEmpty())
        who.cityLine = CityLine(
            city, kids.Get(children::Slot(row, children::kState)), kids.Get(children::Slot(row, children::kZip)));
    who.phone = kids.Get(children::Slot(row, children::kPhone));
    return who;
}

QString article(int number, const char* heading, const QString& text)
{
    return QStringLiteral("\\b\\keepn ") + RomanNumeral(number) + QStringLiteral(". ") + QLatin1String(heading)
        + QStringLiteral(" \\b0\\par\\par\\pard ") + text + QStringLiteral("\\par\\par ");
}

// The guardian articles, numbered from number on; returns the number of the article after them. Without a
// choice, or with a nomination and nobody to nominate, the articles are left out (the hole check names the
// missing nominee) rather than printed as a bare heading or as another client's nominee.
int guardians(TAnswerList& p, const TAnswer& answers, int number)
{
    const TAnswerList& me = answers.AnswerList(personal::kPage);
    const bool married = !me.Get(personal::kSpouseName).isEmpty();
    QString scope;
    QString nomination;
    if (!IsChecked(p.Get(kGuardianBox))) {
        for (int s = 207; s <= 212; ++s)
            p.Put(s, QString());
        if (IsChecked(p.Get(205)))
            nomination = NoGuardianSentence(kDocument);
    } else {
        scope = GuardianScope(p.Get(211), p.Get(212));
        std::optional<Person> nominee;
        if (married) {
            Person spouse;
            spouse.name = me.Get(personal::kSpouseName);
            spouse.street = me.Get(personal::kSpouseStreet);
            if (!me.Get(personal::kSpouseCity).isEmpty())
                spouse.cityLine = CityLine(
                    me.Get(personal::kSpouseCity), me.Get(personal::kSpouseState), me.Get(personal::kSpouseZip));
            spouse.phone = me.Get(personal::kSpousePhone);
            nominee = spouse;
        } else if (const int row = OldestAdultChild(answers); row >= 0) {
            nominee = childPerson(answers, row);
        }
        p.Put(207, nominee ? nominee->name : QString());
        p.Put(208, nominee ? nominee->street : QString());
        p.Put(209, nominee ? nominee->cityLine : QString());
        p.Put(210, nominee ? nominee->phone : QString());
        if (nominee)
            nomination = GuardianNominationSentence(scope,
                PersonWithAddress(p.Get(207), p.Get(208), p.Get(209), p.Get(210)), kDocument,
                OtherNominationOfEvenDate(answers, kPage));
    }
    p.Put(28, nomination);
    p.Put(kGuardianArticle, nomination.isEmpty() ? QString() : article(number, "NOMINATION OF GUARDIAN", nomination));
    // The numeral alone still serves a template the user edited that prints its own heading.
    p.Put(27, RomanNumeral(number));
    if (!nomination.isEmpty())
        ++number;

    p.Put(kAlternateGuardian, QString());
    if (!IsChecked(p.Get(kAlternateGuardianBox))) {
        for (int s = 214; s <= 219; ++s)
            p.Put(s, QString());
        return number;
    }
    const QString alternateScope = GuardianScope(p.Get(218), p.Get(219));
    if (!alternateScope.isEmpty())
        scope = alternateScope;
    const int row = married ? OldestAdultChild(answers) : NextOldestAdultChild(answers);
    const Person alt = row < 0 ? Person() : childPerson(answers, row);
    p.Put(214, alt.name);
    p.Put(215, alt.street);
    p.Put(216, alt.cityLine);
    p.Put(217, alt.phone);
    // A successor to nobody would contradict the article before it.
    if (row < 0 || p.Get(207).isEmpty())
        return number;
    p.Put(kAlternateGuardian,
        article(number, "SUCCESSOR/ALTERNATE GUARDIAN",
            SuccessorGuardianSentence(scope, PersonWithAddress(p.Get(214), p.Get(215), p.Get(216), p.Get(217)))));
    return number + 1;
}

// The appointment and the acceptance in the number of the attorneys in fact.
void attorneyWording(TAnswerList& p, int agents)
{
    const TAgentChoice choice { agents, IsChecked(p.Get(kJointlyBox)) };
    p.Put(kAppointment, AppointmentPhrase(p.Get(kAttorneysRtf), choice));
    p.Put(kCoAgents, CoAgentsSentence(choice));
    p.Put(kAttorneysWords, AttorneysHeading(agents));
    p.Put(kAcceptance, AcceptanceText(p.Get(1), p.Get(41), p.Get(42), choice));
}
} // namespace

void Calc29(TAnswer& answers, int /*cont*/)
{
    TAnswerList& p = answers.AnswerList(kPage);
    const TAnswerList& me = answers.AnswerList(personal::kPage);

    CopyUnlessOverridden(p, 1, me.Get(personal::kClientName));
    p.Put(130, me.Get(personal::kClientName));
    p.Put(131, IsChecked(me.Get(personal::kClientMale)) ? QStringLiteral("M") : QStringLiteral("F"));
    CopyUnlessOverridden(p, 2, me.Get(personal::kClientStreet));
    CopyUnlessOverridden(p, 3, me.Get(personal::kPoliticalSubdivision));
    CopyUnlessOverridden(p, 4, me.Get(personal::kClientCity));
    CopyUnlessOverridden(p, 5, me.Get(personal::kClientCounty));
    // No street or city: no "of Ohio" before the residence, which names the state already.
    p.Put(kAddressPhraseSlot,
        p.Get(2).trimmed().isEmpty() && p.Get(4).trimmed().isEmpty()
            ? QString()
            : AddressPhrase(p.Get(2), p.Get(4), {}, QStringLiteral("Ohio")) + QStringLiteral(", "));
    p.Put(kResidencePhraseSlot, ResidencePhrase(p.Get(3), p.Get(5), QStringLiteral("Ohio")));

    const int agents = proposeAttorneys(p, answers);
    successorAgent(p, answers, agents);
    p.Put(kCertificationPage, IsChecked(p.Get(kCertificationBox)) ? AgentCertificationPage(p.Get(1)) : QString());

    const int k = grantPowers(p, !me.Get(personal::kSpouseName).isEmpty());

    const int fixed[] = { 13, 16, 18, 20, 21, 22, 24, 26 };
    for (int i = 0; i < 8; ++i)
        p.Put(fixed[i], RomanNumeral(k + 1 + i));

    // A personal representative under 45 CFR 164.502(g) is one who makes health-care decisions, which this
    // instrument denies; what the agent needs is the information for managing my affairs, by authorization.
    choose(p, 17, 125,
        QStringLiteral("I authorize every health care provider, health plan and health care clearinghouse to disclose "
                       "to my Attorney in Fact the information about my health, care and bills, including medical "
                       "and billing records, that my Attorney in Fact needs to manage my property and financial "
                       "affairs: to pay for my care, to claim insurance, Medicare, Medicaid and other benefits, and "
                       "to show my incapacity where that matters. This is an authorization under 45 CFR 164.508; it "
                       "does not make my Attorney in Fact my personal representative for health-care decisions. It "
                       "ends when this \\b Power of Attorney\\b0  ends, and I may revoke it sooner by a writing "
                       "delivered to the provider; my treatment, payment, enrollment and eligibility for benefits do "
                       "not depend on it. Information disclosed under it may be disclosed again by the person who "
                       "receives it and may then no longer be protected by federal privacy law."),
        126,
        QStringLiteral("This \\b Power of Attorney\\b0  does not authorize anyone to disclose information about my "
                       "health to my Attorney in Fact."));
    choose(p, 19, 127,
        QStringLiteral("My Attorney in Fact is entitled to reasonable compensation for services rendered as "
                       "Attorney in Fact under this \\b Power of Attorney\\b0 ."),
        128,
        QStringLiteral("My Attorney in Fact shall not receive compensation for services rendered under this \\b "
                       "Power of Attorney\\b0 ."));
    // Loyalty as the Uniform Power of Attorney Act words it: a spouse or joint owner may still manage what we own
    // together and take what comes to him or her as such; what is barred is dealing with my property for gain.
    choose(p, 23, 200,
        QStringLiteral("My Attorney in Fact may enter into a transaction with me or on my behalf in which my Attorney "
                       "in Fact has a personal interest, including buying, leasing or borrowing my property, if the "
                       "terms are fair and reasonable to me; such a transaction is not a breach of the duty to avoid "
                       "conflicts of interest under section 1337.34 of the Ohio Revised Code. "),
        201,
        QStringLiteral("My Attorney in Fact shall not buy, lease or borrow my property, lend to me, sell to me, or "
                       "otherwise deal with my property for the Attorney in Fact's own benefit. This does not prevent "
                       "my Attorney in Fact from managing property that we own together, from receiving what comes "
                       "to the Attorney in Fact as my spouse, joint owner, beneficiary or dependent under my estate "
                       "plan or under this instrument, or from receiving the reimbursement and any compensation "
                       "that this instrument allows. "));
    EnsureFinalPeriod(p, 204);
    const QString property = QStringLiteral("This instrument will apply to all of my property, real or personal, "
                                            "wherever located");
    choose(p, 25, 202, property + QStringLiteral(". "), 203,
        property + QStringLiteral(" except for the following: ") + p.Get(204));
    // Durability rests on the Uniform Power of Attorney Act (1337.24); 1337.09 was repealed with its enactment.
    // A power that springs on incapacity cannot also end on it: it is durable whatever box 221 says.
    const TEffectiveDate when = EffectiveDateOf(p);
    choose(p, 222, 220,
        QStringLiteral("This Power of Attorney shall be considered a durable power of attorney pursuant to Ohio "
                       "Revised Code Section 1337.24 and shall not be affected by my disability or incapacity. "),
        221,
        QStringLiteral("This Power of Attorney is not a durable power of attorney and shall terminate on my "
                       "disability or incapacity. "));
    if (when.onIncapacity)
        p.Put(222,
            QStringLiteral("This Power of Attorney shall be considered a durable power of attorney pursuant to Ohio "
                           "Revised Code Section 1337.24 and shall not be terminated by my disability or "
                           "incapacity. "));
    p.Put(springing::kNoticeSentence, EffectiveNotice(when));
    p.Put(springing::kEffectiveSentence, EffectiveSentence(when));
    p.Put(springing::kDetermination, IncapacityParagraph(when));
    p.Put(springing::kDeterminer,
        !when.chosen                    ? QString()
            : when.determiner.isEmpty() ? QStringLiteral("a physician or licensed psychologist")
                                        : when.determiner);

    // Only a power that ends on incapacity has an end of its own in that article, and its notice says so.
    const bool endsOnIncapacity = IsChecked(p.Get(kNotDurableBox)) && !when.onIncapacity;
    p.Put(kEndsSooner, endsOnIncapacity ? QStringLiteral(", unless this article ends it sooner,") : QString());
    p.Put(kNoticeDurability,
        endsOnIncapacity ? QStringLiteral("but only while you are able to act for yourself: it ends if you become "
                                          "incapacitated")
                         : QStringLiteral("whether or not you are able to act for yourself"));

    // The articles after the guardian's run on without a gap, whichever guardian articles are written; the
    // article on a spouse's authority only for a principal who has a spouse.
    const int next = guardians(p, answers, k + 9);
    const bool married = !me.Get(personal::kSpouseName).isEmpty();
    p.Put(30, RomanNumeral(next));
    p.Put(kSpouseArticle,
        married ? article(next, "TERMINATION OF AUTHORITY OF A SPOUSE",
            QStringLiteral("If my Attorney in Fact is my spouse, the authority of my spouse under this "
                           "instrument terminates when an action is filed for our divorce, dissolution of "
                           "marriage, annulment or legal separation, unless this instrument provides "
                           "otherwise; the authority of any other Attorney in Fact named in it continues."))
                : QString());
    p.Put(31, RomanNumeral(married ? next + 1 : next));

    const bool male = p.Get(131) == QLatin1String("M");
    p.Put(41, male ? QStringLiteral("he") : QStringLiteral("she"));
    p.Put(42, male ? QStringLiteral("his") : QStringLiteral("her"));
    attorneyWording(p, agents);
    p.Put(kAcceptance, p.Get(kAcceptance) + SpringingAcceptance(when, agents));
    for (int slot : { 14, 15, 19, 17 })
        EnsureFinalPeriod(p, slot);
    // A choice left open leaves no blank before the article's fixed sentence.
    for (const auto& [chosen, printed] : { std::pair { 17, 274 }, std::pair { 19, 275 } })
        p.Put(printed, p.Get(chosen).trimmed().isEmpty() ? QString() : p.Get(chosen).trimmed() + QLatin1Char(' '));

    p.Put(36, p.Get(1).toUpper());
    for (int slot : { 40, 77, 78 })
        p.Put(slot, p.Get(1));
    p.Put(79, p.Get(kAttorneysDisplay));
    for (int slot : { 37, 38, 39, 47 })
        UpperCaseInPlace(p, slot);
    QStringList signers;
    const int attorneySlots[] = { 133, 136, 139, 142, 145 };
    for (int i = 0; i < 5; ++i) {
        const QString upper = UpperCaseText(p.Get(attorneySlots[i]));
        p.Put(90 + i, upper);
        if (!upper.isEmpty())
            signers << upper;
    }
    p.Put(199, SignatureBlock(signers, false));
}

void PasteGlobals29(TAnswer& answers, const TGlobalDefaults& globals, int /*cont*/)
{
    static constexpr TGlobalsPasteEntry kTable[] = {
        { 3, TGlobalSource::PoliticalSubdivision },
        { 4, TGlobalSource::City },
        { 32, TGlobalSource::City },
        { 43, TGlobalSource::City },
        { 5, TGlobalSource::County },
        { 39, TGlobalSource::County },
        { 33, TGlobalSource::BlankDay },
        { 44, TGlobalSource::BlankDay },
        { 34, TGlobalSource::Month },
        { 45, TGlobalSource::Month },
        { 35, TGlobalSource::Year },
        { 46, TGlobalSource::Year },
        { 47, TGlobalSource::Notary },
        { 48, TGlobalSource::AttorneyName },
        { 49, TGlobalSource::BuildingDesignation },
        { 50, TGlobalSource::StreetAddress },
        { 51, TGlobalSource::CityStateZip },
        { 52, TGlobalSource::TelephoneFax },
        { 191, TGlobalSource::EMail },
        { 192, TGlobalSource::SupremeCtRegNo },
    };
    PasteGlobalsTable(answers.AnswerList(kPage), globals, kTable);
}

} // namespace arbor7
