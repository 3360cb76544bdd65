// Revocable living trust.
#include "calc/CalcHelpers.h"
#include "calc/CalcHelpers2.h"
#include "calc/Calcs.h"
#include "text/Amounts.h"
#include "text/Conversions.h"

namespace arbor7 {

namespace {
constexpr int kPage = 39;
constexpr int kTrustors = 200;
constexpr int kTrustees = 215;
constexpr int kBeneficiaries = 230;

const QString kIndividually = QStringLiteral("individually and collectively ");
const QString kOverrideAndComplete = QStringLiteral(
    "\\par \\par ***** override and complete with instructions as to the disposition of the trust after the death of "
    "Trustor and the contingent beneficiary named in the preceding paragraph ****.");
const QString kShouldTrustorDie = QStringLiteral(
    "\\par \\par Should however the Trustor die and the contingent beneficiary named in the preceding paragraph is "
    "predeceased, then in that event, this \\b Revocable Living Trust \\b0 shall continue under the same terms and "
    "conditions as set forth herein with ");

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

QString FamilyParagraph(const TAnswer& answers, int trustors, const QString& spouse)
{
    QString text;
    if (IsBlank(spouse))
        text = QStringLiteral("\\par I am not married. ");
    else if (trustors > 1)
        text = QStringLiteral("\\par We are husband and wife. ")
            + MarriedOnSentence(answers.Get(personal::kPage, personal::kMarriageDate));
    else
        text = QStringLiteral("\\par I am married to \\b ") + spouse + QStringLiteral("\\b0 . ");

    int living = 0;
    const QString livingList = LivingChildrenList(answers, &living);
    int deceased = 0;
    const QString deceasedList = DeceasedChildrenList(answers, &deceased);
    text += trustors > 1 ? QStringLiteral("We have ") : QStringLiteral("I have ");
    text += NumberToWords(living).toLower();
    if (deceased > 0)
        text += QStringLiteral("living ");
    text += living == 1 ? QStringLiteral("child: ")
        : living > 1    ? QStringLiteral("children: ")
                        : QStringLiteral("children");
    text += livingList + QStringLiteral(". \\b0 ");
    if (deceased > 0)
        text += QStringLiteral(" The following ")
            + (deceased == 1 ? QStringLiteral("child is") : QStringLiteral("children are"))
            + QStringLiteral(" deceased: ") + deceasedList + QStringLiteral(".");
    return text + QStringLiteral("\\par ");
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

    if (list.Get(kTrustors).isEmpty()) {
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
    list.Put(10, trustors > 1 ? kIndividually : QString());

    if (list.Get(kTrustees).isEmpty()) {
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

    if (list.Get(kBeneficiaries).isEmpty()) {
        if (trustors == 1 && !IsBlank(spouse)) {
            list.Put(31, Bold(spouse));
            list.Put(kBeneficiaries, spouse);
        } else {
            QStringList names;
            for (int r = 0; r < kPartyGroups; ++r) {
                const QString name = answers.Get(children::kPage, children::Slot(r, children::kName));
                list.Put(kBeneficiaries + kPartyStride * r, name);
                if (!name.isEmpty())
                    names << name;
            }
            list.Put(31, NameList(names, TListStyle::Bold));
        }
    }
    SetDisplayCopy(list, 31, 82);

    UpdateDisplayCopy(list, 41, 84, [&] { return FamilyParagraph(answers, trustors, spouse); });

    if (!IsOverridden(list, 60)) {
        SetDisplayCopy(list, 4, 60);
        list.Put(42, QStringLiteral("\\tab 1. Primary Trustee: \\b ") + list.Get(4) + QStringLiteral("\\b0 "));
    }
    SuccessorTrustee(list, answers, 61, 43, OldestAdultChild(answers),
        QStringLiteral("\\par\\par\\tab 2. Successor Trustee: \\b "),
        QStringLiteral("\\par\\par\\tab 2. Successor Trustee: \\b "));
    SuccessorTrustee(list, answers, 62, 44, NextOldestAdultChild(answers),
        QStringLiteral("\\par\\par\\tab 3. Successor Trustee: \\b "),
        QStringLiteral("\\par\\par\\tab 3. Alternate Successor Trustee: \\b "));

    const bool beneficiaryOverridden = IsOverridden(list, 96);
    if (beneficiaryOverridden) {
        list.Put(171, list.Get(96));
    } else {
        list.Put(171,
            QStringLiteral("After the death of the Trustor, this \\b Revocable Living Trust\\b0  shall continue "
                           "under the same terms and conditions set forth herein with \\b ")
                + list.Get(31) + QStringLiteral("\\b0  as successor beneficiary."));
        SetDisplayCopy(list, 171, 96);
    }

    if (IsOverridden(list, 97)) {
        list.Put(172, QStringLiteral("\\par \\par ") + list.Get(97));
    } else {
        QString t;
        if (!IsBlank(spouse) && trustors == 1) {
            if (counts.ChildCount == 0) {
                t = kOverrideAndComplete;
            } else if (counts.ChildCount == 1) {
                const QString child = NamedChildren(answers).front().Name;
                t = kShouldTrustorDie + QStringLiteral("\\b ") + child
                    + QStringLiteral("\\b0  as successor beneficiary or, if predeceased, the issue of \\b ") + child
                    + QStringLiteral("\\b0 .");
            } else {
                // The list leaves its last name bold; close it before the period.
                t = kShouldTrustorDie + QStringLiteral("the following as successor beneficiary(ies): ")
                    + LivingChildrenList(answers) + QStringLiteral("\\b0 .");
            }
        }
        if (!beneficiaryOverridden) {
            if (!IsBlank(spouse) && trustors == 2)
                t = kOverrideAndComplete;
            if (!t.isEmpty() && !t.endsWith(QLatin1Char('.')))
                t += QLatin1Char('.');
            list.Put(172, t);
            SetDisplayCopy(list, 172, 97);
        }
    }

    for (int s = 54; s <= 58; ++s)
        list.Put(s, list.Get(53));
    list.Put(107, list.Get(106));

    list.Put(156, WordFor(TWord::TRUSTOR, trustors > 1 ? 2 : 1));
    UpperNamesAndSignatures(list, kTrustors, 70, 141);
    list.Put(157, WordFor(TWord::TRUSTEE, trustees > 1 ? 2 : 1));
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
