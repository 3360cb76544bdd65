// Revocable living trust.
#include "calc/CalcHelpers.h"
#include "calc/CalcHelpers2.h"
#include "calc/Calcs.h"
#include "calc/DefaultFill.h"
#include "calc/Descendants.h"
#include "calc/RenamedParties.h"
#include "calc/Wills.h"
#include "text/Amounts.h"
#include "text/Conversions.h"

#include <algorithm>
#include <utility>

namespace arbor7 {

namespace {
constexpr int kPage = 39;
constexpr int kTrustors = 200;
constexpr int kTrustees = 215;
constexpr int kBeneficiaries = 230;

const QString kIndividually = QStringLiteral("individually and collectively ");
const QString kOverrideAndComplete = QStringLiteral(
    "\\par ***** override and complete with instructions as to the disposition of the trust after the death of "
    "Trustor and the contingent beneficiary named in the preceding paragraph ****.");
// The children take under the agreement's distribution terms (outright per stirpes, a young person's share held
// in trust), not "under the same terms", which are the Trustor's own lifetime terms.
const QString kThenToChildren = QStringLiteral(
    "\\par Upon the death of the survivor of the Trustor and the successor beneficiary named in the preceding "
    "paragraph, the Trustee shall distribute the remaining trust property under Section 5.4 to ");
constexpr int kDistributionAge = 108;
// Sentences that speak of two Trustors, empty or singular for one.
constexpr int kTwoTrustorsMeaning = 955;
constexpr int kRevocationByTrustor = 956;
constexpr int kLastTrustor = 957;
// Section 5.3 and the successors Section 5.4 sets apart: a spouse's life interest only where there is a spouse.
constexpr int kSpouseSection = 966;
constexpr int kOtherThan = 967;
// Section 5.4's sentence that sends a supplemental-needs beneficiary's share to that trust.
constexpr int kNeedsShare = 973;
// Section 6.2: that beneficiary neither joins in appointing a trustee nor serves as one.
constexpr int kNeedsNoTrustee = 974;
// Section 5.4: a deceased child's descendants take one share together.
constexpr int kLineTakesOneShare = 975;

const QString kSpouseLifeInterest = QStringLiteral(
    "{\\b 5.3 A surviving spouse.} While trust property is held under Section 5.2 for a successor beneficiary who is "
    "the surviving spouse of a Trustor, the Trustee shall pay the net income to the spouse at least quarterly for the "
    "spouse's life, and so much of the principal as the Trustee considers advisable for the spouse's health, "
    "education, maintenance and support in reasonable comfort. Upon the spouse's death the remaining property passes "
    "as Section 5.2 provides for the time after that death or, if it provides nothing, under Section 5.4 to the "
    "Trustor's descendants then living.");
// An unmarried Trustor's agreement keeps the section's number and says that no spouse takes by it.
const QString kNoSpouse = QStringLiteral(
    "{\\b 5.3 No spouse.} The Trustor is not married on the date of this Agreement, and no person shall take under "
    "this Agreement as the Trustor's spouse unless the Trustor amends this Agreement to so provide.");
constexpr int kTrusteeWord = 109;
// Section 5.7, the division that funds the plan's credit-shelter and marital trusts; empty without them.
constexpr int kTaxTrustFunding = 969;
constexpr int kShelterPage = 30;
constexpr int kShelterName = 1;
constexpr int kShelterDate = 2;
constexpr int kMaritalPage = 31;
constexpr int kMaritalName = 56;
constexpr int kMaritalDate = 58;
// Married Trustors: the first death leaves the whole trust with the survivor, who may still revoke his or her own
// part; the successor beneficiaries wait for the second death (Section 5.2's next paragraph).
const QString kSurvivorKeepsTheTrust = QStringLiteral(
    "After the death of the first of the Trustors to die, the Trustee shall hold the whole of the trust property for "
    "the surviving Trustor for the rest of the surviving Trustor's life: the property contributed by the surviving "
    "Trustor on the terms of Article IV, which the surviving Trustor may still revoke or amend as Article III "
    "provides, and all other trust property for the surviving Trustor as Section 5.3 provides for a surviving spouse. "
    "No successor beneficiary shall take any part of the trust property while the surviving Trustor is living.");

bool IsBlank(const QString& s)
{
    return s.trimmed().isEmpty();
}

QString Bold(const QString& s)
{
    return QStringLiteral("\\b ") + s + QStringLiteral("\\b0 ");
}

QString ClientAndSpouse(const QString& client, const QString& spouse)
{
    QString text = Bold(client);
    if (!IsBlank(spouse))
        text += QStringLiteral(" and ") + Bold(spouse);
    return text;
}

// Successor trustee line: a typed override wins; an empty override names nobody.
void SuccessorTrustee(TAnswerList& list, const TAnswer& answers, int plainSlot, int rtfSlot, int row,
    const QString& overriddenLead, const QString& computedLead)
{
    if (IsOverridden(list, plainSlot)) {
        const QString& typed = list.Get(plainSlot);
        list.Put(rtfSlot, typed.isEmpty() ? QString() : overriddenLead + typed + QStringLiteral("\\b0 "));
        return;
    }
    if (row < 0) {
        list.Put(plainSlot, {});
        list.Put(rtfSlot, {});
        return;
    }
    const QString name = answers.Get(children::kPage, children::Slot(row, children::kName));
    list.Put(plainSlot, StripRtf(name));
    list.Put(rtfSlot, computedLead + name + QStringLiteral("\\b0 "));
}

// A beneficiary entry that is a Trustor (by name, or "the surviving Trustor") is the survivor's own life interest.
bool NamesATrustor(const TAnswerList& list, const QString& name)
{
    if (name.contains(QStringLiteral("Trustor"), Qt::CaseInsensitive))
        return true;
    for (const QString& trustor : GroupNames(list, kTrustors, kPartyGroups))
        if (trustor.trimmed().compare(name.trimmed(), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Who takes after both married Trustors have died: the children (a deceased child's descendants in that child's
// place) while the page follows the worksheets, else the beneficiaries the page names other than the Trustors
// (their list as the page writes it when it names no Trustor), else again the children.
QString SuccessorsAfterBothDeaths(const TAnswerList& list, const TAnswer& answers, bool childrenByDefault, int* count)
{
    const QStringList named = GroupNames(list, kBeneficiaries, kPartyGroups);
    QStringList others;
    for (const QString& name : named)
        if (!NamesATrustor(list, name))
            others << name;
    *count = static_cast<int>(others.size());
    if (childrenByDefault || others.isEmpty())
        return ChildrenShares(answers, count);
    if (others.size() == named.size() && !IsBlank(StripRtf(list.Get(31))))
        return list.Get(31);
    return NameList(others, TListStyle::Bold);
}

// "as successor beneficiary" for one person; a share for a deceased child's descendants is several.
QString AsSuccessors(int shares, const QString& takers)
{
    return shares == 1 && !takers.startsWith(QStringLiteral("the descendants"))
        ? QStringLiteral(" as successor beneficiary")
        : QStringLiteral(" as successor beneficiaries");
}

// The plan's credit-shelter and marital (QTIP) trusts receive, at a married Trustor's death, what that Trustor
// put in: the division is written here, where the property is, so that neither trust waits for a gift nothing
// makes. Their names and the shelter trust's date are those their own pages give them.
QString TaxTrustFunding(const TAnswer& answers)
{
    const QString shelter = answers.Get(kShelterPage, kShelterName).trimmed();
    const QString shelterDate = answers.Get(kShelterPage, kShelterDate).trimmed();
    const QString marital = answers.Get(kMaritalPage, kMaritalName).trimmed();
    if (shelter.isEmpty() && marital.isEmpty())
        return {};
    const QString toShelter = QStringLiteral("to the trustee of the ") + Bold(shelter)
        + (shelterDate.isEmpty() ? QString() : QStringLiteral(", dated ") + shelterDate)
        + QStringLiteral(", the largest amount, if any, that can pass free of federal estate tax by reason of the "
                         "applicable exclusion amount available to the deceased Trustor's estate, after taking into "
                         "account all other property that passes because of that Trustor's death and does not "
                         "qualify for the marital or charitable deduction");
    const QString maritalDate = answers.Get(kMaritalPage, kMaritalDate).trimmed();
    const QString toMarital = QStringLiteral("to the trustee of the ") + Bold(marital)
        + (maritalDate.isEmpty() ? QString() : QStringLiteral(", dated ") + maritalDate)
        + QStringLiteral(", for which the executor of the deceased Trustor's estate may elect the federal estate tax "
                         "marital deduction as qualified terminable interest property");
    QString text = QStringLiteral(
        "\\par {\\b 5.7 Credit shelter and marital trusts.} Upon the death of ")
        // Those trusts are the client's own: the other Trustor's death funds nothing into them.
        + ClientName(answers)
        + QStringLiteral(
            ", the Trustor of those trusts, leaving a surviving spouse, the Trustee shall set apart the property "
            "contributed by the deceased Trustor, with any property added to the Trust because of that Trustor's "
            "death, and shall distribute it, before the other Sections of this Article apply to it, ");
    if (marital.isEmpty())
        text += toShelter + QStringLiteral("; the rest remains in the Trust under the other Sections of this Article.");
    else if (shelter.isEmpty())
        text += toMarital + QLatin1Char('.');
    else
        text += QStringLiteral("first ") + toShelter + QStringLiteral(", and then the balance ") + toMarital
            + QLatin1Char('.');
    if (!shelter.isEmpty())
        text += QStringLiteral(" Any part of that property that the surviving spouse disclaims shall pass to the "
                               "trustee of the ")
            + Bold(shelter) + QLatin1Char('.');
    text += QStringLiteral(" This Section does not apply upon the death of any other Trustor.");
    return text;
}

// The successor trustees' rows: the eldest children of age, leaving out those already serving as trustees and the
// child whose needs trust keeps the benefits that child lives on, who should neither manage the family's trust nor
// take from it outright.
std::pair<int, int> SuccessorTrusteeRows(const TAnswer& answers, const QStringList& excluded)
{
    const std::vector<TChild> kids = NamedChildren(answers);
    if (std::none_of(kids.begin(), kids.end(),
            [&](const TChild& c) { return excluded.contains(c.Name.trimmed(), Qt::CaseInsensitive); }))
        return { OldestAdultChild(answers), NextOldestAdultChild(answers) };
    std::vector<std::pair<QDate, int>> serving;
    for (const TChild& c : kids) {
        const QString born = answers.Get(children::kPage, children::Slot(c.Row, children::kBirthDate));
        if (!c.Deceased && IsOfAge(born) && !excluded.contains(c.Name.trimmed(), Qt::CaseInsensitive))
            serving.emplace_back(ReadBirthDate(born), c.Row);
    }
    std::stable_sort(serving.begin(), serving.end());
    return { serving.size() > 0 ? serving[0].second : -1, serving.size() > 1 ? serving[1].second : -1 };
}

void UpperNamesAndSignatures(TAnswerList& list, int base, int firstUpperSlot, int blockSlot)
{
    QStringList signers;
    for (int k = 0; k < kPartyGroups; ++k) {
        const QString upper = list.Get(base + kPartyStride * k).toUpper();
        list.Put(firstUpperSlot + k, upper);
        if (!upper.isEmpty())
            signers << upper;
    }
    list.Put(blockSlot, SignatureBlock(signers, true));
}
} // namespace

void Calc39(TAnswer& answers, int /*cont*/)
{
    TAnswerList& list = answers.AnswerList(kPage);
    const TAnswerList& p2 = answers.AnswerList(personal::kPage);
    const QString client = ClientName(answers);
    const QString spouse = SpouseName(answers);
    const TChildCounts counts = CountChildren(answers);
    FollowRenamedParties(list, answers,
        { { kTrustors, kPartyGroups, 4 }, { kTrustees, kPartyGroups, 11 }, { kBeneficiaries, kPartyGroups, 31 } });

    if (const TDefaultFill fill { list, kTrustors, kPartyGroups * kPartyStride }) {
        list.Put(kTrustors, client);
        list.Put(kTrustors + 3, spouse);
        list.Put(4, ClientAndSpouse(client, spouse));
    }
    // Counted after the defaults, so that the first run words the document as every later one.
    const int trustors = static_cast<int>(NamedGroups(list, kTrustors, kPartyGroups).size());
    SetDisplayCopy(list, 4, 80);

    int slot = 5;
    for (int source : { personal::kClientStreet, personal::kPoliticalSubdivision, personal::kClientCity,
             personal::kClientCounty, personal::kClientState })
        CopyUnlessOverridden(list, slot++, p2.Get(source));
    {
        // "of street, city, in the subdivision, county County, state, " without the empty parts.
        // "in the City of Worthington" already names the city: "Worthington, in the City of Worthington" says it twice.
        const QString city = list.Get(6).contains(list.Get(7).trimmed(), Qt::CaseInsensitive) ? QString() : list.Get(7);
        const QString of = JoinPresent({ list.Get(5), city });
        const QString in = ResidencePhrase(list.Get(6), list.Get(8), list.Get(9)).mid(QStringLiteral("a resident of ").size());
        const QString address = JoinPresent({ of.isEmpty() ? QString() : QStringLiteral("of ") + of,
            in.isEmpty() ? QString() : QStringLiteral("in ") + in });
        list.Put(kAddressPhraseSlot, address.isEmpty() ? QString() : address + QStringLiteral(", "));
    }
    list.Put(10, trustors > 1 ? kIndividually : QString());
    // One Trustor's agreement says nothing of a second one.
    list.Put(kTwoTrustorsMeaning,
        trustors > 1 ? QStringLiteral("Where there are two Trustors, \\ldblquote Trustor\\rdblquote  means each of "
                                      "them and, where the context requires, both of them.")
                     : QString());
    list.Put(kRevocationByTrustor,
        trustors > 1 ? QStringLiteral(
            "Where there are two Trustors, either of them may revoke the Trust as to the property that "
            "Trustor contributed, and the Trustee shall then promptly deliver that property, or its "
            "proceeds, to the contributing Trustor; an amendment requires the signatures of both "
            "Trustors while both are living. Upon the death of a Trustor, this Agreement becomes "
            "irrevocable as to the property contributed by the deceased Trustor.")
                     : QStringLiteral("Upon the death of the Trustor, this Agreement becomes irrevocable."));
    list.Put(kLastTrustor, trustors > 1 ? QStringLiteral("last surviving Trustor") : QStringLiteral("Trustor"));
    const bool unmarried = trustors <= 1 && IsBlank(spouse);
    list.Put(kSpouseSection, unmarried ? kNoSpouse : kSpouseLifeInterest);
    list.Put(kOtherThan,
        unmarried ? QStringLiteral("the Trustor") : QStringLiteral("a Trustor or a Trustor's surviving spouse"));

    if (const TDefaultFill fill { list, kTrustees, kPartyGroups * kPartyStride }) {
        list.Put(kTrustees, client);
        list.Put(kTrustees + 3, spouse);
        list.Put(11, ClientAndSpouse(client, spouse));
    }
    SetDisplayCopy(list, 11, 81);
    const int trustees = static_cast<int>(NamedGroups(list, kTrustees, kPartyGroups).size());
    list.Put(17, trustees > 1 ? kIndividually : QString());

    if (!IsOverridden(list, 83)) {
        list.Put(29, list.Get(4));
        SetDisplayCopy(list, 4, 83);
    }

    QStringList defaultChildren;
    bool childrenBranch = false;
    if (const TDefaultFill fill { list, kBeneficiaries, kPartyGroups * kPartyStride }) {
        if (trustors == 1 && !IsBlank(spouse)) {
            list.Put(31, Bold(spouse));
            list.Put(kBeneficiaries, spouse);
        } else {
            // The living children; a deceased child's descendants take that child's share in the wording.
            childrenBranch = true;
            for (const TChild& c : NamedChildren(answers)) {
                if (c.Deceased || defaultChildren.size() == kPartyGroups)
                    continue;
                list.Put(kBeneficiaries + kPartyStride * static_cast<int>(defaultChildren.size()), c.Name);
                defaultChildren << c.Name;
            }
            list.Put(31, NameList(defaultChildren, TListStyle::Bold));
        }
    }
    // The fill may give a table typed before defaults were recorded back as it was: then it is not the children.
    const bool childrenByDefault = childrenBranch && GroupNames(list, kBeneficiaries, kPartyGroups) == defaultChildren;
    SetDisplayCopy(list, 31, 82);

    // The agreement speaks of the trustors in the third person; a paragraph the user typed over goes in as typed.
    const wills::TVoice voice = trustors > 1 ? wills::TVoice::Trustors : wills::TVoice::Trustor;
    UpdateDisplayCopy(
        list, 41, 84,
        [&] { return wills::MaritalSentence(answers, voice) + wills::ChildrenSentence(answers, voice); },
        [](const QString& typed) { return typed.trimmed() + QLatin1Char(' '); });

    if (!IsOverridden(list, 60)) {
        SetDisplayCopy(list, 11, 60);
        // The trustees the preamble names serve first, together, as they sign: two or more are primary trustees.
        const QString label = trustees > 1 ? QStringLiteral("Primary Trustees") : QStringLiteral("Primary Trustee");
        list.Put(42, QStringLiteral("\\tab 1. ") + label + QStringLiteral(": \\b ") + list.Get(11) + QStringLiteral("\\b0 "));
    }
    QString needs = wills::NeedsBeneficiary(answers);
    for (const QString& trustor : GroupNames(list, kTrustors, kPartyGroups))
        if (trustor.trimmed().compare(needs, Qt::CaseInsensitive) == 0)
            needs.clear();
    // A child already serving as a primary trustee is not named again to succeed.
    QStringList notSuccessors;
    for (const QString& trustee : GroupNames(list, kTrustees, kPartyGroups))
        notSuccessors << trustee.trimmed();
    if (!needs.isEmpty())
        notSuccessors << needs;
    const auto [successor, alternate] = SuccessorTrusteeRows(answers, notSuccessors);
    SuccessorTrustee(list, answers, 61, 43, successor, QStringLiteral("\\par\\par\\tab 2. Successor Trustee: \\b "),
        QStringLiteral("\\par\\par\\tab 2. Successor Trustee: \\b "));
    SuccessorTrustee(list, answers, 62, 44, alternate, QStringLiteral("\\par\\par\\tab 3. Successor Trustee: \\b "),
        QStringLiteral("\\par\\par\\tab 3. Alternate Successor Trustee: \\b "));

    const bool beneficiaryOverridden = IsOverridden(list, 96);
    int shares = static_cast<int>(NamedGroups(list, kBeneficiaries, kPartyGroups).size());
    const QString takers = childrenByDefault ? ChildrenShares(answers, &shares)
                                             : QStringLiteral("\\b ") + list.Get(31) + QStringLiteral("\\b0 ");
    // "..., per stirpes, as successor beneficiaries": the role follows a comma after a share of descendants.
    const QString asSuccessors = (takers.endsWith(QStringLiteral("per stirpes")) ? QStringLiteral(",") : QString())
        + AsSuccessors(shares, takers);
    // A deceased child's line takes one share, counted as such, not a share for each grandchild.
    const QString counted = childrenByDefault ? ChildrenSharesCounted(answers, QStringLiteral("for")) : QString();
    const QString forTakers = counted.isEmpty() ? QStringLiteral("for ") + takers + asSuccessors
                                                : counted + QStringLiteral(", as successor beneficiaries");
    // Husband and wife (of either gender): the survivor keeps the whole trust for life, and the successors
    // take only after both deaths.
    const bool jointSpouses = trustors > 1 && !IsBlank(spouse);
    // The tax trusts take their part first, only where a spouse survives to be provided for.
    const QString funding = IsBlank(spouse) ? QString() : TaxTrustFunding(answers);
    list.Put(kTaxTrustFunding, funding);
    if (beneficiaryOverridden) {
        list.Put(171, list.Get(96));
    } else {
        list.Put(171,
            jointSpouses ? kSurvivorKeepsTheTrust
                : trustors > 1
                ? QStringLiteral(
                      "After the death of the first of the Trustors to die, the Trustee shall hold the trust "
                      "property ")
                    + forTakers
                    + QStringLiteral(": the property contributed by a living Trustor on the terms of Article IV, and "
                                     "all other trust property on the terms of Sections 5.3 to 5.5.")
                : QStringLiteral("After the death of the Trustor, the Trustee shall hold or distribute the trust "
                                 "property ")
                    + forTakers + QStringLiteral(", on the terms of Sections 5.3 to 5.5."));
        if (!funding.isEmpty())
            list.Put(171, QStringLiteral("Subject to Section 5.7, a") + list.Get(171).mid(1));
        SetDisplayCopy(list, 171, 96);
    }

    if (IsOverridden(list, 97)) {
        list.Put(172, QStringLiteral("\\par ") + list.Get(97));
    } else {
        QString t;
        if (!IsBlank(spouse) && trustors == 1) {
            // A child who has died is never named to take; that child's descendants take in its place.
            int childShares = 0;
            const QString children = ChildrenShares(answers, &childShares);
            const QString countedTo = ChildrenSharesCounted(answers, QStringLiteral("to"));
            if (childShares == 0) {
                t = kOverrideAndComplete;
            } else if (!countedTo.isEmpty()) {
                t = kThenToChildren.chopped(3) + QLatin1Char(' ') + countedTo
                    + QStringLiteral(", as successor beneficiaries.");
            } else if (childShares == 1 && counts.LivingChildCount == 1) {
                t = kThenToChildren + children
                    + QStringLiteral(" as successor beneficiary or, if predeceased, to the descendants of ") + children
                    + QStringLiteral(", per stirpes.");
            } else {
                t = kThenToChildren + children
                    + (childShares == 1 ? QStringLiteral(", as successor beneficiaries.")
                                        : QStringLiteral(", in equal shares, as successor beneficiaries."));
            }
        }
        if (!beneficiaryOverridden) {
            // Husband and wife: after the survivor's death, the successors the page names, under Section 5.4.
            if (jointSpouses) {
                int named = 0;
                const QString successors = SuccessorsAfterBothDeaths(list, answers, childrenByDefault, &named);
                const QString countedTo = successors == ChildrenShares(answers)
                    ? ChildrenSharesCounted(answers, QStringLiteral("to"))
                    : QString();
                t = named == 0 ? kOverrideAndComplete
                    : !countedTo.isEmpty()
                    ? QStringLiteral("\\par Upon the death of the surviving Trustor, the Trustee shall distribute the "
                                     "remaining trust property under Section 5.4 ")
                        + countedTo + QStringLiteral(", as successor beneficiaries.")
                               : QStringLiteral("\\par Upon the death of the surviving Trustor, the Trustee shall "
                                                "distribute the remaining trust property under Section 5.4 to ")
                        + successors
                        + (named == 1 ? QStringLiteral(",") + AsSuccessors(named, successors) + QLatin1Char('.')
                                      : QStringLiteral(", in equal shares, as successor beneficiaries."));
            }
            if (!t.isEmpty() && !t.endsWith(QLatin1Char('.')))
                t += QLatin1Char('.');
            list.Put(172, t);
            SetDisplayCopy(list, 172, 97);
        }
    }

    // That child's share goes to the trust made for it: an outright share would end the benefits it supplements.
    const QString needsTrustName = answers.Get(needsTrust::kPage, needsTrust::kName).trimmed();
    list.Put(kNeedsShare,
        needs.isEmpty() || needsTrustName.isEmpty() ? QString()
                                                    : QStringLiteral(" The share of ") + Bold(needs)
                + QStringLiteral(", or any part of the trust property "
                                 "distributable to ")
                + Bold(needs)
                + QStringLiteral(" under this Agreement, shall not be distributed outright but paid to the "
                                 "trustee of the ")
                + Bold(needsTrustName)
                + QStringLiteral(", to be added to it and held under its terms, so that it supplements and does not "
                                 "replace the public benefits that beneficiary receives."));

    // Section 5.4 divides among the successor beneficiaries: a deceased child's line is one of them, not several.
    list.Put(kLineTakesOneShare,
        (list.Get(171) + list.Get(172)).contains(QStringLiteral("the descendants of \\b "))
            ? RepresentedLinesTakeOneShare(answers)
            : QString());

    list.Put(kNeedsNoTrustee,
        needs.isEmpty() ? QString()
                        : QStringLiteral(" ") + Bold(needs)
                + QStringLiteral(" shall take no part in appointing a Trustee and shall never serve as Trustee."));

    for (int s = 54; s <= 58; ++s)
        list.Put(s, list.Get(53));
    list.Put(107, list.Get(106));

    list.Put(156, WordFor(TWord::TRUSTOR, trustors > 1 ? 2 : 1));
    UpperNamesAndSignatures(list, kTrustors, 70, 141);
    list.Put(157, WordFor(TWord::TRUSTEE, trustees > 1 ? 2 : 1));
    list.Put(kTrusteeWord, trustees > 1 ? QStringLiteral("trustees") : QStringLiteral("trustee"));
    if (list.Get(kDistributionAge).trimmed().isEmpty())
        list.Put(kDistributionAge, QStringLiteral("twenty-five (25)"));
    UpperNamesAndSignatures(list, kTrustees, 75, 143);

    for (int s : { 145, 147, 149, 150 })
        UpperCaseInPlace(list, s);

    if (list.Get(80) == list.Get(81)) {
        list.Put(155, QStringLiteral("person"));
        list.Put(159,
            FirstNamedGender(list, kTrustors, kPartyGroups) == QLatin1String("F") ? QStringLiteral("her")
                                                                                  : QStringLiteral("his"));
    } else {
        list.Put(155, QStringLiteral("persons"));
        list.Put(159, QStringLiteral("their"));
    }

    UpperCaseInPlace(list, 181);
    list.Put(85, list.Get(80));

    list.Put(154,
        Bold(list.Get(4)) + QStringLiteral(" as")
            + (trustors > 1 ? QStringLiteral(" Trustors and") : QStringLiteral(" Trustor and"))
            + QStringLiteral("\\b  ") + list.Get(11) + QStringLiteral("\\b0 ") + QStringLiteral(" as")
            + (trustees > 1 ? QStringLiteral(" Trustees") : QStringLiteral(" Trustee")));
    SetDisplayCopy(list, 154, 158);
}

void PasteGlobals39(TAnswer& answers, const TGlobalDefaults& globals, int /*cont*/)
{
    using S = TGlobalSource;
    static const TGlobalsPasteEntry kTable[] = {
        { 22, S::State },
        { 23, S::State },
        { 47, S::State },
        { 93, S::State },
        { 127, S::State },
        { 140, S::AttorneyName, false, ", Attorney" },
        { 178, S::BlankDay },
        { 179, S::Month },
        { 180, S::Year },
        { 149, S::State },
        { 150, S::County },
        { 151, S::BlankDay },
        { 152, S::Month },
        { 153, S::Year },
        { 181, S::Notary, true },
        { 160, S::State, true },
        { 161, S::County, true },
        { 162, S::BlankDay },
        { 163, S::Month },
        { 164, S::Year },
        { 182, S::Notary, true },
        { 173, S::AttorneyName },
        { 174, S::BuildingDesignation },
        { 175, S::StreetAddress },
        { 176, S::CityStateZip },
        { 177, S::TelephoneFax },
        { 51, S::EMail },
        { 52, S::SupremeCtRegNo },
    };
    PasteGlobalsTable(answers.AnswerList(kPage), globals, kTable);
}

} // namespace arbor7
