#include "calc/Wills.h"
#include "calc/DefaultFill.h"

#include "calc/CalcHelpers.h"
#include "calc/Descendants.h"
#include "text/Amounts.h"
#include "text/Conversions.h"

namespace arbor7::wills {

namespace {
constexpr int kTestator = 369;
constexpr int kExecutors = 351;
constexpr int kSuccessorExecutors = 360;
constexpr int kExecutorGroups = 3;

QString bold(const QString& s)
{
    return QStringLiteral("\\b ") + s + QStringLiteral("\\b0 ");
}

// "In fee simple" describes land; a specific bequest is mostly personal property, and a devise of land passes
// the whole estate without those words (R.C. 2107.51), so the proposed wording becomes "absolutely".
QString Ownership(const QString& typed)
{
    return typed.trimmed() == QLatin1String("absolutely and in fee simple") ? QStringLiteral("absolutely") : typed;
}

// The body paragraph of the testamentary will's template.
const QString kBodyPara = QStringLiteral("\\pard\\qj\\sa240\\sl276\\slmult1 ");

const QString kNoParent = QStringLiteral(
    "who is a minor at my death, if the child's other parent is not then living or is unable or unwilling to act "
    "as guardian. ");
// The children of age put into an executor table by default are the testator's sons and daughters.
void ChildRelationships(TAnswerList& p, int base)
{
    for (int g = 0; g < kExecutorGroups; ++g) {
        const int at = base + kPartyStride * g;
        if (!p.Get(at).isEmpty() && p.Get(at + 2).isEmpty())
            p.Put(at + 2,
                p.Get(at + 1) == QLatin1String("M")       ? QStringLiteral("son")
                    : p.Get(at + 1) == QLatin1String("F") ? QStringLiteral("daughter")
                                                          : QStringLiteral("child"));
    }
}

// Without a spouse the first child of age is the executor and the other children of age succeed, as in the
// pour-over will: the will never names an empty executor, and a widow(er)'s will names a successor.
void ChildExecutorsDefault(TAnswerList& p, const TAnswer& answers)
{
    if (const TDefaultFill fill { p, kExecutors, kExecutorGroups * kPartyStride }) {
        p.Put(70, FillServingChildren(p, answers, kExecutors, 1));
        ChildRelationships(p, kExecutors);
    }
    if (const TDefaultFill fill { p, kSuccessorExecutors, kExecutorGroups * kPartyStride }) {
        p.Put(71, FillServingChildren(p, answers, kSuccessorExecutors, kExecutorGroups, 1));
        ChildRelationships(p, kSuccessorExecutors);
    }
}
} // namespace

QString NeedsBeneficiary(const TAnswer& answers)
{
    const QString name = answers.Get(needsTrust::kPage, needsTrust::kBeneficiary).trimmed();
    return name.compare(ClientName(answers).trimmed(), Qt::CaseInsensitive) == 0 ? QString() : name;
}

QString FillServingChildren(TAnswerList& p, const TAnswer& answers, int base, int groups, int skip)
{
    const QString needs = NeedsBeneficiary(answers);
    QStringList names;
    for (const TChild& c : NamedChildren(answers)) {
        if (c.Deceased || !IsOfAge(answers.Get(children::kPage, children::Slot(c.Row, children::kBirthDate)))
            || (!needs.isEmpty() && c.Name.trimmed().compare(needs, Qt::CaseInsensitive) == 0) || skip-- > 0)
            continue;
        if (names.size() == groups)
            break;
        const int at = base + kPartyStride * static_cast<int>(names.size());
        if (p.Get(at).isEmpty())
            p.Put(at, c.Name);
        if (p.Get(at + 1).isEmpty())
            p.Put(at + 1,
                GenderFromBoxes(answers.Get(children::kPage, children::MaleBox(c.Row)),
                    answers.Get(children::kPage, children::FemaleBox(c.Row))));
        names << c.Name;
    }
    return NameList(names, TListStyle::Bold);
}

void TestatorDefault(TAnswerList& p, const TAnswer& answers)
{
    const TDefaultFill fill { p, kTestator, kPartyStride };
    if (!fill)
        return;
    const TAnswerList& me = answers.AnswerList(personal::kPage);
    p.Put(kTestator, me.Get(personal::kClientName));
    p.Put(1, me.Get(personal::kClientName));
    PutPartyGender(p, kTestator + 1, me.Get(personal::kClientMale), me.Get(personal::kClientFemale));
}

void CopyPlace(TAnswerList& p, const TAnswer& answers)
{
    const TAnswerList& me = answers.AnswerList(personal::kPage);
    CopyUnlessOverridden(p, 2, me.Get(personal::kPoliticalSubdivision));
    CopyUnlessOverridden(p, 3, me.Get(personal::kClientCity));
    CopyUnlessOverridden(p, 4, me.Get(personal::kClientCounty));
}

QString SpecificBequests(const TAnswerList& p, int& counter, TWillKind kind)
{
    QString text;
    for (int k = 0; k < kBequestRecords; ++k)
        text += BequestClause(p, kBequestBase + kBequestStride * k, counter, kind);
    return text;
}

QString BequestClause(const TAnswerList& p, int a, int& counter, TWillKind kind)
{
    const QString& description = p.Get(a);
    if (description.isEmpty())
        return {};
    const bool simple = kind == TWillKind::Simple;
    const QString& name = p.Get(a + 1);
    const QString& relationship = p.Get(a + 2);

    // A heading keeps with its article's first paragraph; \\pard ends the keeping and the centring for the text.
    // The simple will sets its articles as tab-indented paragraphs parted by blank lines; the testamentary will's
    // template sets every article justified with space after it, and its gifts must read the same.
    QString text = simple
        ? QStringLiteral("\\b\\qc\\keepn ITEM ") + RomanNumeral(counter) + QStringLiteral("\\b0\\par\\par ")
        : QStringLiteral("\\pard\\qc\\keepn\\sb120\\sa120\\b Item ") + RomanNumeral(counter)
            + QStringLiteral(" - Specific Bequest\\b0\\par ");
    const QString endPara = simple ? QStringLiteral(".\\par\\par ") : QStringLiteral(".\\par ");
    // "Give" carries land and goods alike; the simple will keeps its traditional triplet.
    const QString give = simple ? QStringLiteral("I give, devise and bequeath") : QStringLiteral("I give");
    text += (simple ? QStringLiteral("\\pard\\ql\\tab ") : kBodyPara) + give;
    if (!p.Get(a + 3).isEmpty())
        text += QLatin1Char(' ') + p.Get(a + 3) + QStringLiteral(" in");
    // A beneficiary without a relationship (a friend, a charity) is named alone, not "to my , name".
    const QString beneficiary
        = (relationship.isEmpty() ? QString() : QStringLiteral("my ") + relationship + QStringLiteral(", "))
        + QStringLiteral("\\b ") + name + QStringLiteral("\\b0 , ");
    text += QStringLiteral(" my ") + description + QStringLiteral(" to ") + beneficiary + Ownership(p.Get(a + 4));
    if (!p.Get(a + 5).isEmpty())
        text += QStringLiteral(", ") + p.Get(a + 5);
    text += endPara;

    const QString lapse = (simple ? QStringLiteral("\\tab Should however ") : QStringLiteral("Should however "))
        + (relationship.isEmpty() ? QString() : QStringLiteral("my said ") + relationship + QStringLiteral(", "))
        + QStringLiteral("\\b ") + name
        // The name after "my said son" is set off by commas; a name alone is the subject and takes none.
        + (relationship.isEmpty() ? QStringLiteral("\\b0  predecease") : QStringLiteral("\\b0 , predecease"))
        + QStringLiteral(" me or fail to survive me by thirty (30) ");
    // The simple will's articles are headed "ITEM" and refer to themselves so.
    const QString thisItem = simple ? QStringLiteral("this ITEM ") : QStringLiteral("this Item ");
    if (IsChecked(p.Get(a + 6))) {
        text += lapse
            + QStringLiteral("days leaving child or children surviving, then ") + give
            + QStringLiteral(" the property described in ") + thisItem
            + QStringLiteral("to said child or children as if ")
            + (relationship.isEmpty() ? QStringLiteral("the beneficiary") : QStringLiteral("my ") + relationship)
            + QStringLiteral(" had survived me") + endPara;
    } else if (IsChecked(p.Get(a + 7)) && p.Get(a + 8).isEmpty()) {
        text += lapse
            + QStringLiteral("days, then in that event this bequest shall be void and the property described in ")
            + thisItem + QStringLiteral("shall pass as part of the residue of my estate") + endPara;
    } else if (!p.Get(a + 8).isEmpty()) {
        text += lapse
            + QStringLiteral("days, then in that event ") + give + QStringLiteral(" the property described in ")
            + thisItem + QStringLiteral("to \\b ") + p.Get(a + 8) + QStringLiteral("\\b0 ") + endPara;
    }
    ++counter;
    return text;
}

void GuardianArticle(TAnswerList& p, int& counter, TWillKind kind)
{
    // Without guardians the article goes, so no stale article keeps an old number.
    if (!IsChecked(p.Get(383))) {
        p.Put(8, QString());
        return;
    }
    const bool simple = kind == TWillKind::Simple;
    SetDisplayCopy(p, 68, 385);
    QString text = simple
        ? QStringLiteral("\\b\\qc\\keepn ITEM ") + RomanNumeral(counter) + QStringLiteral("\\b0\\par\\par\\pard\\ql ")
        : QStringLiteral("\\pard\\qc\\keepn\\sb120\\sa120\\b Item ") + RomanNumeral(counter)
            + QStringLiteral(" - Appointment of Guardian\\b0\\par ") + kBodyPara;
    p.Put(386, p.Get(336).isEmpty() ? QStringLiteral("Guardian") : QStringLiteral("Guardians"));
    const QString should = QStringLiteral("Should however ");
    const QString havingQualified = QStringLiteral(" fail to qualify, or having qualified, fail to fulfill ");
    text += (simple ? QStringLiteral("\\tab ") : QString()) + QStringLiteral("I request the appointment of ")
        + CloseAppositive(p.Get(68)) + QStringLiteral(" as ") + p.Get(386)
        + QStringLiteral(" of the person and estate of any child of mine ") + kNoParent;
    if (IsChecked(p.Get(61))) {
        SetDisplayCopy(p, 69, 390);
        p.Put(388, p.Get(385));
        p.Put(72, p.Get(68));
        const QString role = simple ? QStringLiteral("successor ") : QStringLiteral("alternate ");
        if (!p.Get(345).isEmpty()) {
            p.Put(391, QStringLiteral("Guardians"));
            text += should + QStringLiteral("all of the appointees named in ")
                + (simple ? QStringLiteral("this ITEM") : QStringLiteral("this Item")) + havingQualified
                + QStringLiteral("their duties of Guardian, then I nominate and appoint ") + CloseAppositive(p.Get(69))
                + QStringLiteral(" as ") + role + p.Get(391) + QLatin1Char('.');
        } else {
            p.Put(391, QStringLiteral("Guardian"));
            text += should + CloseAppositive(p.Get(72)) + havingQualified
                + QStringLiteral("the duties of Guardian, then I nominate and appoint ") + CloseAppositive(p.Get(69))
                + QStringLiteral(" as ") + role + p.Get(391) + QLatin1Char('.');
        }
    }
    text += simple ? QStringLiteral("\\par\\par ") : QStringLiteral("\\par ");
    p.Put(8, text);
    ++counter;
}

void ExecutorDefault(TAnswerList& p, const TAnswer& answers)
{
    const TAnswerList& me = answers.AnswerList(personal::kPage);
    const QString spouse = me.Get(personal::kSpouseName);
    if (spouse.trimmed().isEmpty()) {
        ChildExecutorsDefault(p, answers);
    } else if (const TDefaultFill fill { p, kExecutors, kExecutorGroups * kPartyStride }) {
        p.Put(kExecutors, spouse);
        p.Put(70, bold(spouse));
        PutPartyGender(p, kExecutors + 1, me.Get(personal::kSpouseMale), me.Get(personal::kSpouseFemale));
        p.Put(kExecutors + 2, QStringLiteral("spouse"));
    }
    SetDisplayCopy(p, 70, 11);
    p.Put(kExecutorsInSentence, CloseAppositive(p.Get(70)));
}

namespace {
struct TRoleWords {
    QString Title, Object, Subject, Possessive, Fail;
    bool operator==(const TRoleWords&) const = default;
};

// The words of one table of three: "Executrices" only when every named one is "F".
TRoleWords TableWords(const TAnswerList& p, int base)
{
    const auto named = NamedGroups(p, base, kExecutorGroups);
    const QString g = p.Get(base + 1).toUpper();
    if (named.size() > 1 || !p.Get(base + 3).isEmpty()) {
        bool allFemale = true;
        for (int i : named)
            allFemale = allFemale && p.Get(base + kPartyStride * i + 1).toUpper() == QLatin1String("F");
        return { allFemale ? QStringLiteral("Executrices") : QStringLiteral("Executors"), QStringLiteral("them"),
            QStringLiteral("they"), QStringLiteral("their"), QStringLiteral("fail") };
    }
    const auto pronouns = PronounSet(g == QLatin1String("M") || g == QLatin1String("F") ? g : QString(), 1);
    return { g == QLatin1String("F") ? QStringLiteral("Executrix") : QStringLiteral("Executor"), pronouns->Object,
        pronouns->Subject, pronouns->Possessive, QStringLiteral("fails") };
}

QString EitherOf(const QString& a, const QString& b)
{
    return a == b ? a : a + QStringLiteral(" or ") + b;
}
} // namespace

void ExecutorWords(TAnswerList& p, TWillKind kind)
{
    const TRoleWords w = TableWords(p, kExecutors);
    for (int s : { 12, 15, 18, 19, 22, 23 })
        p.Put(s, w.Title);
    p.Put(13, kind == TWillKind::Simple ? w.Object : p.Get(kExecutors + 2));
    p.Put(14, w.Object);
    p.Put(17, w.Object);
    p.Put(16, w.Subject);
    p.Put(20, w.Subject);
    p.Put(21, w.Possessive);
    p.Put(26, w.Possessive);
    p.Put(24, w.Fail);
}

void ServingExecutorWords(TAnswerList& p, TWillKind kind)
{
    if (NamedGroups(p, kSuccessorExecutors, kExecutorGroups).empty())
        return;
    const TRoleWords first = TableWords(p, kExecutors);
    const TRoleWords next = TableWords(p, kSuccessorExecutors);
    if (first == next)
        return;
    const QString title
        = first.Title == next.Title ? first.Title : first.Title + QStringLiteral(" or successor ") + next.Title;
    for (int s : { 15, 18, 19, 22, 23 })
        p.Put(s, title);
    p.Put(16, EitherOf(first.Subject, next.Subject));
    p.Put(17, EitherOf(first.Object, next.Object));
    p.Put(21, EitherOf(first.Possessive, next.Possessive));
    p.Put(26, EitherOf(first.Possessive, next.Possessive));
    // The simple will fixes values "by him"; the testamentary will's slot 14 is the bond of the one appointed.
    if (kind == TWillKind::Simple)
        p.Put(14, EitherOf(first.Object, next.Object));
}

void SuccessorExecutorWords(TAnswerList& p)
{
    SetDisplayCopy(p, 71, 25);
    if (!p.Get(363).isEmpty()) {
        p.Put(27, QStringLiteral("them"));
        return;
    }
    const QString g = p.Get(361).toUpper();
    p.Put(27,
        g == QLatin1String("M")       ? QStringLiteral("him")
            : g == QLatin1String("F") ? QStringLiteral("her")
                                      : QStringLiteral("it"));
}

// Without successor executors the will names none, rather than "appoint  to serve".
QString SuccessorExecutorSentence(const TAnswerList& p)
{
    if (StripRtf(p.Get(71)).trimmed().isEmpty())
        return {};
    return QStringLiteral("If my ") + p.Get(22) + QLatin1Char(' ') + p.Get(24)
        + QStringLiteral(" to qualify or to continue to serve for any reason, I nominate and appoint ")
        + CloseAppositive(p.Get(71)) + QStringLiteral(" to serve in ") + p.Get(21)
        + QStringLiteral(" place, with every right, power, discretion and immunity given by this Will to my ")
        + p.Get(23) + QStringLiteral(". ");
}

void TestatorWords(TAnswerList& p)
{
    const QString g = p.Get(kTestator + 1).toUpper();
    if (g == QLatin1String("M") || g == QLatin1String("F")) {
        const bool male = g == QLatin1String("M");
        const QString title = male ? QStringLiteral("Testator") : QStringLiteral("Testatrix");
        const QString possessive = male ? QStringLiteral("his") : QStringLiteral("her");
        p.Put(34, title);
        p.Put(35, possessive);
        p.Put(36, possessive);
        p.Put(37, title);
        p.Put(38, title);
    }
    UpperCaseInPlace(p, 45);
    UpperCaseInPlace(p, 48);
}

QString MaritalSentence(const TAnswer& answers, TVoice voice)
{
    const TAnswerList& me = answers.AnswerList(personal::kPage);
    const QString spouse = me.Get(personal::kSpouseName).trimmed();
    if (voice == TVoice::Trustors && !spouse.isEmpty()) {
        const QString married = ConvertDate(me.Get(personal::kMarriageDate)).trimmed();
        return married.isEmpty() ? QStringLiteral("The Trustors are married to each other. ")
                                 : QStringLiteral("The Trustors are married to each other; they were married on ")
                + married + QStringLiteral(". ");
    }
    const QString subject = voice == TVoice::Testator ? QStringLiteral("I am ") : QStringLiteral("The Trustor is ");
    if (!spouse.isEmpty())
        return subject + QStringLiteral("married to ") + bold(spouse) + QStringLiteral(". ");
    // The worksheet's Widowed button: a widow is not simply "not married".
    if (IsChecked(me.Get(personal::kWidowed))) {
        const QString g = GenderFromBoxes(me.Get(personal::kClientMale), me.Get(personal::kClientFemale));
        return subject
            + (g == QLatin1String("F")       ? QStringLiteral("a widow. ")
                    : g == QLatin1String("M") ? QStringLiteral("a widower. ")
                                              : QStringLiteral("widowed. "));
    }
    // The Divorced button: the will recites the former marriage, which Ohio law revokes gifts under.
    if (IsChecked(me.Get(personal::kDivorced))) {
        const QString former = me.Get(personal::kFormerSpouseName).trimmed();
        return subject
            + (former.isEmpty()
                    ? QStringLiteral("divorced and not remarried. ")
                    : QStringLiteral("divorced from ") + bold(former) + QStringLiteral(" and not remarried. "));
    }
    return subject + QStringLiteral("not married. ");
}

int ExecutorCount(const TAnswerList& p)
{
    return static_cast<int>(NamedGroups(p, kExecutors, kExecutorGroups).size());
}

QString CoExecutorSentence(int executors, const QString& title)
{
    if (executors < 2)
        return {};
    const bool two = executors == 2;
    return (two ? QStringLiteral("If either of my ") : QStringLiteral("If any of my ")) + title
        + QStringLiteral(" fails to qualify or ceases to serve, or is for a time unable to act, ")
        + (two ? QStringLiteral("the other") : QStringLiteral("the others"))
        + QStringLiteral(" may act alone with every power given by this Will to my ") + title + QStringLiteral(". ");
}

QString ChildrenSentence(const TAnswer& answers, TVoice voice)
{
    int living = 0;
    const QString livingList = LivingChildrenList(answers, &living);
    int deceased = 0;
    const QString deceasedList = DeceasedChildrenList(answers, &deceased);
    QString text = voice == TVoice::Testator ? QStringLiteral("I have ")
        : voice == TVoice::Trustor           ? QStringLiteral("The Trustor has ")
                                             : QStringLiteral("The Trustors have ");
    text += NumberToWords(living).toLower();
    if (deceased > 0)
        text += QStringLiteral("living ");
    text += living == 1 ? QStringLiteral("child: ")
        : living > 1    ? QStringLiteral("children: ")
                        : QStringLiteral("children");
    // The list leaves its last name bold.
    text += livingList + QStringLiteral("\\b0 .");
    if (deceased > 0)
        text += QStringLiteral(" The following ")
            + (deceased == 1 ? QStringLiteral("child is") : QStringLiteral("children are"))
            + QStringLiteral(" deceased: ") + deceasedList + QStringLiteral(".");
    return text + RecordedDescendantsSentences(answers) + QLatin1Char(' ');
}

void PasteGlobals(TAnswerList& p, const TGlobalDefaults& globals)
{
    static constexpr TGlobalsPasteEntry kTable[] = {
        { 2, TGlobalSource::PoliticalSubdivision },
        { 3, TGlobalSource::City },
        { 4, TGlobalSource::County },
        { 29, TGlobalSource::BlankDay },
        { 30, TGlobalSource::Month },
        { 31, TGlobalSource::Year },
        { 39, TGlobalSource::PoliticalSubdivision },
        { 40, TGlobalSource::City },
        { 41, TGlobalSource::County },
        { 42, TGlobalSource::BlankDay },
        { 43, TGlobalSource::Month },
        { 44, TGlobalSource::Year },
        { 51, TGlobalSource::AttorneyName },
        { 52, TGlobalSource::SupremeCtRegNo },
        { 53, TGlobalSource::BuildingDesignation },
        { 54, TGlobalSource::StreetAddress },
        { 55, TGlobalSource::CityStateZip },
        { 56, TGlobalSource::TelephoneFax },
        { 57, TGlobalSource::EMail },
    };
    PasteGlobalsTable(p, globals, kTable);
}

} // namespace arbor7::wills
