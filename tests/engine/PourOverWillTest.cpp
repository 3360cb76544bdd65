#include "calc/CalcHelpers.h"
#include "calc/Calcs.h"
#include "calc/Wills.h"
#include "support/CalcFixtures.h"
#include "support/TestSupport.h"
#include "text/Conversions.h"

#include <gtest/gtest.h>

using namespace arbor7;
using namespace arbor7::test;

namespace {

class PourOverWill : public ::testing::Test {
protected:
    void SetUp() override
    {
        PinUsLocale();
        SetClient(a, "Jane Doe", "F");
    }
    TAnswerList& p() { return a.AnswerList(15); }
    ScopedClock clock { CalcToday() };
    TAnswer a;
};

TEST_F(PourOverWill, ClientIdentityAndTrustNameRespectOverrides)
{
    a.Put(2, 50, "Township of Clinton");
    a.Put(2, 5, "Columbus");
    a.Put(2, 6, "Franklin");
    p().Put(8, "entry");
    p().Put(4, "Typed City");
    p().GetObject(4).OvRide = true;
    Calc15(a, 0);
    EXPECT_EQ(p().Get(1), "Jane Doe");
    EXPECT_EQ(p().Get(2), "Jane Doe");
    EXPECT_EQ(p().Get(36), "JANE DOE");
    EXPECT_EQ(p().Get(3), "Township of Clinton");
    EXPECT_EQ(p().Get(4), "Typed City");
    EXPECT_EQ(p().Get(5), "Franklin");
    EXPECT_EQ(p().Get(61), "Jane Doe Trust");
    EXPECT_EQ(p().Get(69), "Jane Doe Trust");
    EXPECT_EQ(p().Get(9), "entry");
    EXPECT_EQ(p().Get(63), "entry");

    p().Put(61, "The Doe Family Trust");
    p().GetObject(61).OvRide = true;
    a.Put(2, 0, "Jane Q. Doe");
    Calc15(a, 0);
    EXPECT_EQ(p().Get(1), "Jane Q. Doe");
    EXPECT_EQ(p().Get(69), "The Doe Family Trust");
}

// Two husbands with a joint trust: the will pours into the trust as the trust agreement names and dates itself.
TEST(PourOverTrust, NamedAndDatedAsTheTrustNamesItself)
{
    struct Case {
        const char* name;
        const char* trustName; // page 39
        const char* trustDate;
        const char* typedName; // overridden on page 15
        const char* typedDate;
        const char* expectedName;
        const char* expectedDate;
    } cases[] = {
        { "the trust page's name and date", "Reyes-Novak Family Trust", "March 3, 2026", "", "",
            "Reyes-Novak Family Trust", "March 3, 2026" },
        { "a trust of the user's own", "Reyes-Novak Family Trust", "March 3, 2026", "Andr\u00e9s Reyes Trust",
            "May 1, 2019", "Andr\u00e9s Reyes Trust", "May 1, 2019" },
        { "no trust page: the proposed name, no date", "", "", "", "", "Andr\u00e9s Reyes Trust", "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TAnswer t;
        SetClient(t, "Andr\u00e9s Reyes", "M");
        SetSpouse(t, "Tom\u00e1s Novak", "M");
        t.Put(39, 53, QString::fromUtf8(c.trustName));
        t.Put(39, 106, c.trustDate);
        TAnswerList& will = t.AnswerList(15);
        for (const auto& [slot, typed] : { std::pair { 61, c.typedName }, std::pair { 8, c.typedDate } }) {
            if (*typed) {
                will.Put(slot, QString::fromUtf8(typed));
                will.GetObject(slot).OvRide = true;
            }
        }
        Calc15(t, 0);
        EXPECT_EQ(will.Get(61), QString::fromUtf8(c.expectedName));
        EXPECT_EQ(will.Get(69), QString::fromUtf8(c.expectedName));
        EXPECT_EQ(will.Get(9), c.expectedDate);
        EXPECT_EQ(will.Get(63), c.expectedDate);
    }
}

TEST_F(PourOverWill, MaritalAndChildrenSentences)
{
    struct Case {
        QString spouse;
        std::vector<ChildSpec> kids;
        QString marital;
        QString children;
    } cases[] = {
        { "", {}, "I am not married. ", "I have no children\\b0 . " },
        { "John Doe", { { "Ann Doe" } }, "I am married to \\b John Doe\\b0 . ", "I have one child: \\b Ann Doe\\b0 . " },
        { "", { { "Ann" }, { "Bob" }, { "Cy", "", "", true } }, "I am not married. ",
            "I have two living children: \\b Ann\\b0  and \\b Bob\\b0 . The following child is deceased: \\b Cy\\b0 . " },
        { "", { { "Ann", "", "", true }, { "Bob", "", "", true } }, "I am not married. ",
            "I have no living children\\b0 . The following children are deceased: \\b Ann\\b0  and \\b Bob\\b0 . " },
        { "", { { "Ann" }, { "Bob", "", "", true } }, "I am not married. ",
            "I have one living child: \\b Ann\\b0 . The following child is deceased: \\b Bob\\b0 . " },
        { "", { { "Ann" }, { "Bob" }, { "Cy" } }, "I am not married. ",
            "I have three children: \\b Ann, \\b Bob\\b0 \\b0  and \\b Cy\\b0 . " },
    };
    for (const auto& c : cases) {
        TAnswer t;
        SetClient(t, "Jane Doe", "F");
        SetSpouse(t, c.spouse, "M");
        for (size_t i = 0; i < c.kids.size(); ++i)
            SetChild(t, static_cast<int>(i), c.kids[i]);
        Calc15(t, 0);
        EXPECT_EQ(t.Get(15, 6), c.marital);
        EXPECT_EQ(t.Get(15, 7), c.children);
        EXPECT_FALSE(t.Get(15, 64).contains("\\"));
        EXPECT_FALSE(t.Get(15, 65).contains("\\b"));
    }
}

TEST_F(PourOverWill, TypedFamilySentencesGoIntoTheWill)
{
    SetChild(a, 0, { "Ann" });
    Calc15(a, 0);
    p().Put(64, "I am married to Jim, from whom I live apart.");
    p().GetObject(64).OvRide = true;
    p().Put(65, "I have one child, Ann, whom I love.");
    p().GetObject(65).OvRide = true;
    SetChild(a, 1, { "Bob" });
    Calc15(a, 0);
    EXPECT_EQ(p().Get(6), "I am married to Jim, from whom I live apart. ");
    EXPECT_EQ(p().Get(7), "I have one child, Ann, whom I love. ");
    EXPECT_EQ(p().Get(65), "I have one child, Ann, whom I love.");
    // Released, the sentences follow the worksheets again.
    p().GetObject(65).OvRide = false;
    Calc15(a, 0);
    EXPECT_EQ(p().Get(7), "I have two children: \\b Ann\\b0  and \\b Bob\\b0 . ");
}

TEST(FamilyRecital, MarriageByStatusAndVoice)
{
    PinUsLocale();
    ScopedClock clock { CalcToday() };
    struct Case {
        const char* gender;
        const char* spouse;
        bool widowed;
        wills::TVoice voice;
        const char* sentence;
        const char* formerSpouse = nullptr; // divorced when given
    } cases[] = {
        { "F", "", false, wills::TVoice::Testator, "I am not married. " },
        { "F", "", true, wills::TVoice::Testator, "I am a widow. " },
        { "M", "", true, wills::TVoice::Trustor, "The Trustor is a widower. " },
        { "", "", true, wills::TVoice::Testator, "I am widowed. " },
        { "M", "Mary Roe", false, wills::TVoice::Trustor, "The Trustor is married to \\b Mary Roe\\b0 . " },
        { "M", "Mary Roe", false, wills::TVoice::Trustors,
            "The Trustors are married to each other; they were married on June 14, 1986. " },
        { "M", "", false, wills::TVoice::Testator, "I am divorced from \\b Grace Okafor\\b0  and not remarried. ",
            "Grace Okafor" },
        { "M", "", false, wills::TVoice::Trustor, "The Trustor is divorced and not remarried. ", "" },
    };
    for (const auto& c : cases) {
        TAnswer t;
        SetClient(t, "Jo Roe", c.gender);
        SetSpouse(t, c.spouse, "F");
        t.Put(2, 17, "6/14/1986");
        if (c.widowed)
            t.Put(2, 22, "X");
        if (c.formerSpouse) {
            t.Put(2, 23, "X");
            t.Put(2, 18, c.formerSpouse);
        }
        EXPECT_EQ(wills::MaritalSentence(t, c.voice), c.sentence) << c.sentence;
    }
}

TEST_F(PourOverWill, NoSpouseNoAdultChildrenLeavesExecutorsEmpty)
{
    SetChild(a, 0, { "Baby", BirthText(2) });
    Calc15(a, 0);
    EXPECT_TRUE(p().Get(260).isEmpty());
    EXPECT_TRUE(p().Get(11).isEmpty());
    EXPECT_TRUE(p().Get(70).isEmpty());
    EXPECT_EQ(p().Get(12), "Executors");
    EXPECT_EQ(p().Get(13), "them");
    EXPECT_EQ(p().Get(16), "they");
    EXPECT_EQ(p().Get(21), "their");
    EXPECT_TRUE(p().Get(29).isEmpty());
    EXPECT_TRUE(p().Get(71).isEmpty());
    EXPECT_TRUE(p().Get(31).isEmpty());
}

TEST_F(PourOverWill, MarriedClientNamesTheSpouseThenTheAdultChildren)
{
    SetSpouse(a, "John Doe", "M");
    SetChild(a, 0, { "Ann", BirthText(30), "F" });
    SetChild(a, 1, { "Bob", BirthText(10), "M" });
    Calc15(a, 0);
    EXPECT_EQ(p().Get(260), "John Doe");
    EXPECT_EQ(p().Get(261), "M");
    EXPECT_EQ(p().Get(11), "\\b John Doe\\b0 ");
    EXPECT_EQ(p().Get(70), "John Doe");
    EXPECT_EQ(p().Get(72), "John Doe");
    EXPECT_EQ(p().Get(27), "\\b John Doe\\b0 ");
    // The appointment speaks of the husband; the articles that bind whoever serves, of his successor daughter too.
    for (int s : { 12, 15, 18 })
        EXPECT_EQ(p().Get(s), "Executor") << s;
    for (int s : { 19, 22, 25, 26 })
        EXPECT_EQ(p().Get(s), "Executor or successor Executrix") << s;
    for (int s : { 13, 14, 23 })
        EXPECT_EQ(p().Get(s), "him") << s;
    EXPECT_EQ(p().Get(17), "him or her");
    EXPECT_EQ(p().Get(16), "he");
    for (int s : { 20, 24 })
        EXPECT_EQ(p().Get(s), "he or she") << s;
    for (int s : { 21, 30 })
        EXPECT_EQ(p().Get(s), "his or her") << s;
    EXPECT_EQ(p().Get(275), "Ann");
    EXPECT_EQ(p().Get(276), "F");
    EXPECT_TRUE(p().Get(278).isEmpty());
    EXPECT_EQ(p().Get(29), "\\b Ann\\b0 ");
    EXPECT_EQ(p().Get(71), "Ann");
    EXPECT_EQ(p().Get(31), "her");
}

TEST_F(PourOverWill, UnmarriedClientsFirstChildOfAgeServesAndTheOthersSucceedWithinTheTable)
{
    for (int r = 0; r < 7; ++r)
        SetChild(a, r, { QStringLiteral("C%1").arg(r), BirthText(30 - r), r == 0 ? "F" : "M" });
    p().Put(275 + 3 * 5, "after the table"); // whatever follows the successor table
    Calc15(a, 0);
    EXPECT_EQ(p().Get(260), "C0");
    EXPECT_TRUE(p().Get(263).isEmpty());
    EXPECT_EQ(p().Get(11), "\\b C0\\b0 ");
    EXPECT_EQ(p().Get(12), "Executrix");
    EXPECT_EQ(p().Get(13), "her");
    EXPECT_EQ(p().Get(275), "C1");
    EXPECT_EQ(p().Get(287), "C5");
    EXPECT_EQ(p().Get(290), "after the table");
    EXPECT_EQ(p().Get(29), "\\b C1\\b0 , \\b C2\\b0 , \\b C3\\b0 , \\b C4\\b0  and \\b C5\\b0 ");
    EXPECT_EQ(p().Get(31), "them");
}

// A widower whose son died before him, leaving two grandchildren: his will recites no spouse, his daughter serves
// and his surviving son succeeds her.
TEST(PourOverWidower, NamesASuccessorAndNoSpouse)
{
    PinUsLocale();
    ScopedClock clock { CalcToday() };
    TAnswer t;
    SetClient(t, "Walter Brandt", "M");
    t.Put(2, 22, "X");
    SetChild(t, 0, { "Karl Brandt", BirthText(45), "M", true });
    SetChild(t, 1, { "Anna Brandt Keller", BirthText(42), "F" });
    SetChild(t, 2, { "Peter Brandt", BirthText(38), "M" });
    Calc15(t, 0);
    const TAnswerList& will = t.AnswerList(15);
    EXPECT_EQ(will.Get(6), "I am a widower. ");
    EXPECT_EQ(will.Get(11), "\\b Anna Brandt Keller\\b0 ");
    EXPECT_EQ(will.Get(12), "Executrix");
    EXPECT_EQ(will.Get(29), "\\b Peter Brandt\\b0 ");
    EXPECT_EQ(will.Get(28),
        "If she should fail to qualify, or having qualified should die, resign or become unable to serve, I nominate "
        "and appoint \\b Peter Brandt\\b0  as successor Executor, and every right, power, discretion and immunity "
        "given by this Will to my Executrix shall then belong to him. ");
    EXPECT_EQ(will.Get(953), ""); // one executor acts alone anyway
    EXPECT_FALSE(StripRtf(will.Get(954)).contains("spouse")) << will.Get(954).toStdString();
    EXPECT_TRUE(will.Get(954).endsWith("shall pass as part of the residue of my estate under ITEM IV."));
}

TEST_F(PourOverWill, EnteredExecutorsAreKeptAndWorded)
{
    SetSpouse(a, "John Doe", "M");
    SetParty(p(), 260, 0, "Sue", "F");
    SetParty(p(), 260, 1, "Tom", "M");
    p().Put(11, "\\b Sue\\b0  and \\b Tom\\b0 ");
    SetParty(p(), 275, 0, "First National Bank");
    p().Put(29, "\\b First National Bank\\b0 ");
    Calc15(a, 0);
    EXPECT_EQ(p().Get(260), "Sue");
    EXPECT_EQ(p().Get(70), "Sue and Tom");
    EXPECT_EQ(p().Get(12), "Executrix and Executor");
    EXPECT_EQ(p().Get(71), "First National Bank");
    EXPECT_EQ(p().Get(31), "it");
}

TEST_F(PourOverWill, SuccessorSentenceOnlyWhenASuccessorIsNamed)
{
    const QString tail = " should fail to qualify, or having qualified should die, resign or become unable to serve, I "
                         "nominate and appoint ";
    struct Case {
        const char* name;
        bool married;
        std::vector<ChildSpec> kids;
        std::vector<std::pair<QString, QString>> successors; // entered through the dialog
        QString sentence;
    } cases[] = {
        { "unmarried: the children are the executors", false, { { "Ann", BirthText(30), "F" } }, {}, {} },
        { "married, no child of age", true, { { "Baby", BirthText(2), "F" } }, {}, {} },
        // The successor's own title, not the first executor's.
        { "married, one child of age", true, { { "Ann", BirthText(30), "F" } }, {},
            "If he" + tail
                + "\\b Ann\\b0  as successor Executrix, and every right, power, discretion and immunity given by this "
                  "Will to my Executor shall then belong to her. " },
        { "two entered successors", false, {}, { { "Sue", "F" }, { "Tom", "M" } },
            "If they" + tail
                + "\\b Sue\\b0  and \\b Tom\\b0  as successor Executrix and Executor, and every right, power, discretion and "
                  "immunity given by this Will to my Executors shall then belong equally to them. " },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TAnswer t;
        SetClient(t, "Jane Doe", "F");
        if (c.married)
            SetSpouse(t, "John Doe", "M");
        for (size_t i = 0; i < c.kids.size(); ++i)
            SetChild(t, static_cast<int>(i), c.kids[i]);
        TAnswerList& l = t.AnswerList(15);
        l.Put(28, "stale");
        QStringList names;
        for (size_t i = 0; i < c.successors.size(); ++i) {
            SetParty(l, 275, static_cast<int>(i), c.successors[i].first, c.successors[i].second);
            names << "\\b " + c.successors[i].first + "\\b0 ";
        }
        if (!names.isEmpty())
            l.Put(29, names.join(" and "));
        Calc15(t, 0);
        EXPECT_EQ(l.Get(28), c.sentence);
    }
    // Overridden, the sentence is kept as typed.
    SetSpouse(a, "John Doe", "M");
    p().Put(28, "My brother shall succeed.");
    p().GetObject(28).OvRide = true;
    Calc15(a, 0);
    EXPECT_EQ(p().Get(28), "My brother shall succeed.");
}

TEST_F(PourOverWill, GuardianArticle)
{
    // One heading paragraph and one justified article: no empty paragraphs, no left-aligned clause.
    const QString lead = "ITEM IX\\b0\\par\\pard\\qj\\sa240\\sl276\\slmult1\\f0 \\b Appointment of Guardian.\\b0  "
                         "I request the appointment of ";
    const QString minors = " of any child of mine who is a minor at my death, if the child's other parent is not then "
                           "living or is unable or unwilling to act as guardian. ";
    // Not asked for: the article is empty and the guardian slots keep what they held.
    p().Put(74, "kept");
    Calc15(a, 0);
    EXPECT_TRUE(p().Get(83).isEmpty());
    EXPECT_EQ(p().Get(74), "kept");
    EXPECT_EQ(p().Get(76), "ITEM IX") << "the closing article takes the guardian article's number";

    p().Put(82, "X");
    SetParty(p(), 200, 0, "Gail");
    p().Put(73, "\\b Gail\\b0 ");
    p().Put(75, "person and estate");
    Calc15(a, 0);
    EXPECT_EQ(p().Get(80), "Gail");
    EXPECT_EQ(p().Get(74), "Guardian");
    EXPECT_EQ(p().Get(83), lead + "\\b Gail\\b0  as Guardian of the person and estate" + minors + "\\par ");
    EXPECT_EQ(p().Get(76), "ITEM X");

    for (int box : { 85, 86, 87 })
        p().Put(box, "X");
    SetParty(p(), 215, 0, "Hal");
    SetParty(p(), 215, 1, "Ida");
    p().Put(89, "\\b Hal\\b0  and \\b Ida\\b0 ");
    p().Put(91, "estate");
    SetParty(p(), 230, 0, "Jo");
    p().Put(95, "\\b Jo\\b0 ");
    SetParty(p(), 245, 0, "Kim");
    p().Put(100, "\\b Kim\\b0 ");
    Calc15(a, 0);
    EXPECT_EQ(p().Get(90), "Guardians");
    EXPECT_EQ(p().Get(96), "Guardian");
    EXPECT_EQ(p().Get(101), "Guardian");
    EXPECT_EQ(p().Get(88), "Hal and Ida");
    EXPECT_EQ(p().Get(92), "Gail");
    EXPECT_EQ(p().Get(97), "Hal and Ida");
    EXPECT_EQ(p().Get(94), "Jo");
    EXPECT_EQ(p().Get(99), "Kim");
    const QString fail = " shall for any reason fail to qualify, or having qualified, shall fail to fulfill the "
                         "duties of a guardian, I nominate and appoint ";
    const QString serve = " to serve in that guardianship as alternate or successor, with the same rights, powers and "
                          "immunities. ";
    EXPECT_EQ(p().Get(83),
        lead + "\\b Gail\\b0  as Guardian of the person and estate" + minors
            + "I request the appointment of \\b Hal\\b0  and \\b Ida\\b0  as Guardians of the estate" + minors
            + "In the event \\b Gail\\b0 " + fail + "\\b Jo\\b0 " + serve
            + "In the event \\b Hal\\b0  and \\b Ida\\b0 " + fail + "\\b Kim\\b0 " + serve + "\\par ");

    // The alternates are typed: the wording reads the same for one name or several.
    p().Put(95, "Robert Smith and Alice Smith");
    Calc15(a, 0);
    EXPECT_TRUE(p().Get(83).contains("appoint Robert Smith and Alice Smith" + serve)) << p().Get(83).toStdString();
    EXPECT_FALSE(p().Get(83).contains("Guardian with")) << p().Get(83).toStdString();
}

TEST_F(PourOverWill, TestatorWordsAndCapitals)
{
    struct Case {
        const char* code;
        const char* title;
        const char* his;
    } cases[] = { { "m", "Testator", "his" }, { "F", "Testatrix", "her" }, { "x", "before", "before" } };
    for (const auto& c : cases) {
        TAnswer t;
        TAnswerList& l = t.AnswerList(15);
        for (int s : { 38, 39, 40 })
            l.Put(s, "before");
        l.Put(150, "Jane Doe");
        l.Put(151, c.code);
        l.Put(49, "franklin");
        Calc15(t, 0);
        EXPECT_EQ(l.Get(37), "Jane Doe");
        for (int s : { 38, 41, 42 })
            EXPECT_EQ(l.Get(s), c.title) << c.code;
        for (int s : { 39, 40 })
            EXPECT_EQ(l.Get(s), c.his) << c.code;
        EXPECT_EQ(l.Get(49), "FRANKLIN");
    }
}

TEST_F(PourOverWill, GlobalsPaste)
{
    TGlobalDefaults g;
    g.AttorneyName = "Pat Lawyer";
    g.Month = "January";
    g.Year = "2027";
    g.County = "Franklin";
    p().Put(45, "Delaware");
    PasteGlobals15(a, g, 0);
    EXPECT_EQ(p().Get(33), "________________");
    EXPECT_EQ(p().Get(46), "________________");
    EXPECT_EQ(p().Get(34), "January");
    EXPECT_EQ(p().Get(47), "January");
    EXPECT_EQ(p().Get(48), "2027");
    EXPECT_EQ(p().Get(45), "Delaware");
    EXPECT_EQ(p().Get(55), "Pat Lawyer");
    EXPECT_TRUE(p().Get(56).isEmpty());
}

} // namespace
