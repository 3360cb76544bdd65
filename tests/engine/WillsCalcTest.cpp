#include "calc/CalcHelpers.h"
#include "calc/Calcs.h"
#include "calc/Wills.h"
#include "support/CalcFixtures.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace arbor7;
using namespace arbor7::test;

namespace {

constexpr int kSimple = 36;
constexpr int kTestamentary = 33;

const QString kDescendantsThenOthers
    = "\\tab Should however any of the beneficiaries named in this ITEM predecease me or fail to survive me by thirty "
      "(30) days, that beneficiary's share shall pass to those descendants of that beneficiary who survive me, per "
      "stirpes, or, if none of them survives me, shall be divided equally among the other beneficiaries named in "
      "this ITEM who survive me.\\par\\par ";

struct Bequest {
    const char* description;
    const char* name;
    const char* relationship;
    const char* interest = "";
    const char* ownership = "absolutely and in fee simple";
    const char* terms = "";
    const char* perStirpes = "";
    const char* perCapita = "";
    const char* contingent = "";
};

void putBequest(TAnswerList& p, int k, const Bequest& b)
{
    const int a = 75 + 9 * k;
    const char* fields[] = { b.description, b.name, b.relationship, b.interest, b.ownership, b.terms, b.perStirpes,
        b.perCapita, b.contingent };
    for (int i = 0; i < 9; ++i)
        p.Put(a + i, fields[i]);
}

class Wills : public ::testing::Test {
protected:
    void SetUp() override
    {
        PinUsLocale();
        SetClient(a, "John Major", "M");
        SetSpouse(a, "Mary Major", "F");
    }
    TAnswerList& p() { return a.AnswerList(kSimple); }
    ScopedClock clock { CalcToday() };
    TAnswer a;
};

TEST_F(Wills, ItemNumbering)
{
    struct Case {
        int bequests;
        bool guardians;
        bool alternate;
        const char* residuary;
        const char* guardian; // empty: no article
        const char* executor;
    } cases[] = {
        { 0, false, false, "ITEM III", "", "ITEM IV\\par\\par\\ql " },
        { 1, false, false, "ITEM IV", "", "ITEM V\\par\\par\\ql " },
        { 0, true, false, "ITEM III", "ITEM IV", "ITEM V\\par\\par\\ql " },
        { 2, true, true, "ITEM V", "ITEM VI", "ITEM VII\\par\\par\\ql " },
    };
    for (const auto& c : cases) {
        TAnswer t;
        SetSpouse(t, "Mary Major", "F");
        TAnswerList& list = t.AnswerList(kSimple);
        // A record without description is skipped without using a number.
        putBequest(list, 0, { "", "Nobody", "friend" });
        for (int k = 0; k < c.bequests; ++k)
            putBequest(list, 3 + k, { "car", "Al", "son" });
        if (c.guardians) {
            list.Put(383, "X");
            list.Put(68, "\\b Ann\\b0 ");
            list.Put(333, "Ann");
        }
        if (c.alternate)
            list.Put(392, "X");
        list.Put(8, "stale guardian article");
        list.Put(7, "stale alternate");
        Calc36(t, 0);
        EXPECT_TRUE(list.Get(6).startsWith(QString("\\b\\qc\\keepn ") + c.residuary + "\\b0\\par\\par "))
            << c.residuary;
        if (QString(c.guardian).isEmpty())
            EXPECT_EQ(list.Get(8), "");
        else
            EXPECT_TRUE(list.Get(8).startsWith(QString("\\b\\qc\\keepn ") + c.guardian + "\\b0\\par\\par\\pard\\ql "));
        EXPECT_EQ(list.Get(10), c.executor);
        EXPECT_EQ(list.Get(7).isEmpty(), !c.alternate);
        EXPECT_EQ(list.Get(5).isEmpty(), c.bequests == 0);
    }
}

TEST_F(Wills, ResiduaryArticleWording)
{
    Calc36(a, 0);
    EXPECT_EQ(p().Get(6),
        "\\b\\qc\\keepn ITEM III\\b0\\par\\par \\pard\\ql\\tab I give, devise and bequeath my entire estate, whether "
        "real, personal or mixed, of every kind, nature and description whatsoever, and wheresoever "
        "situated, which I may now own or hereafter acquire, or have the right to dispose of at the "
        "time of my decease, by power of appointment or otherwise, to \\b Mary Major\\b0 , absolutely "
        "and in fee simple.\\par\\par ");
    EXPECT_EQ(p().Get(273), "Mary Major");
    EXPECT_EQ(p().Get(375), "spouse");

    putBequest(p(), 0, { "car", "Al", "son" });
    SetParty(p(), 273, 1, "Al");
    p().Put(376, "\\b Mary Major\\b0  and \\b Al\\b0 ");
    p().Put(63, "X");
    p().Put(64, "X");
    Calc36(a, 0);
    EXPECT_TRUE(p().Get(6).startsWith(
        "\\b\\qc\\keepn ITEM IV\\b0\\par\\par \\pard\\ql\\tab I give, devise and bequeath the residue "
        "and remainder of my estate, including any void, lapsed or otherwise ineffective "
        "bequests, whether"));
    EXPECT_TRUE(p().Get(6).endsWith("to \\b Mary Major\\b0  and \\b Al\\b0 , equally, share and share alike, "
                                    "absolutely and in fee simple.\\par\\par "
        + kDescendantsThenOthers));
}

// A divorced father leaves the residue to his two sons, or to one of them; whatever boxes an older file holds,
// the article states one rule for a share whose beneficiary dies first.
TEST(SimpleWillLapse, OneRuleForAShareWhoseBeneficiaryDiesFirst)
{
    const QString others = "\\tab Should however any of the beneficiaries named in this ITEM predecease me or fail "
                           "to survive me by thirty (30) days, that beneficiary's share shall be divided equally "
                           "among the other beneficiaries named in this ITEM who survive me, and not among the "
                           "descendants of the beneficiary who died.\\par\\par ";
    const QString single = "\\tab Should however Liam Okafor predecease me or fail to survive me by thirty (30) "
                           "days, the property given by this ITEM shall pass to those descendants of Liam Okafor "
                           "who survive me, per stirpes.\\par\\par ";
    struct Case {
        const char* name;
        bool twoSons;
        const char* descendants;
        const char* others;
        QString lapse; // what follows the gift
    } cases[] = {
        { "both boxes: descendants first, then the others", true, "X", "X", kDescendantsThenOthers },
        { "descendants alone: failing them, the others", true, "X", "", kDescendantsThenOthers },
        { "the others alone", true, "", "X", others },
        { "neither: the law decides", true, "", "", "" },
        { "one son, both boxes", false, "X", "X", single },
        { "one son has no others: no empty paragraph", false, "", "X", "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TAnswer t;
        SetClient(t, "David Okafor", "M");
        t.Put(2, 23, "X");
        TAnswerList& list = t.AnswerList(kSimple);
        SetParty(list, 273, 0, "Liam Okafor");
        list.Put(376, "\\b Liam Okafor\\b0 ");
        if (c.twoSons) {
            SetParty(list, 273, 1, "Noah Okafor");
            list.Put(376, "\\b Liam Okafor\\b0  and \\b Noah Okafor\\b0 ");
        }
        list.Put(63, c.descendants);
        list.Put(64, c.others);
        Calc36(t, 0);
        EXPECT_TRUE(list.Get(6).endsWith("absolutely and in fee simple.\\par\\par " + c.lapse))
            << list.Get(6).toStdString();
        // The page's exclusive buttons then show the rule the will states.
        EXPECT_EQ(list.Get(64), *c.descendants ? "" : c.others);
    }
}

TEST_F(Wills, AlternateDispositionClearsTheFirstOptionsAndStatesItsOwn)
{
    p().Put(63, "X");
    p().Put(64, "X");
    p().Put(392, "X");
    p().Put(67, "\\b Al\\b0 ");
    p().Put(265, "X");
    Calc36(a, 0);
    EXPECT_EQ(p().Get(63), "");
    EXPECT_EQ(p().Get(64), "");
    EXPECT_FALSE(p().Get(6).contains("Should however"));
    EXPECT_EQ(p().Get(7),
        "\\tab Should however \\b Mary Major\\b0  predecease me or fail to survive me by thirty (30) "
        "days, then I give, devise and bequeath the property described in this ITEM to \\b Al\\b0 ."
        "\\par\\par \\tab Should however Al predecease me or fail to survive me by thirty (30) days, the "
        "property given by this ITEM shall pass to those descendants of Al who survive me, per stirpes.\\par\\par ");
    EXPECT_EQ(p().Get(381), "Al");
    EXPECT_EQ(p().Get(58), "\\b Mary Major\\b0 ");

    // The alternates' options follow the alternates' number, not the residuary beneficiary's.
    p().Put(306, "Bo");
    p().Put(67, "\\b Al\\b0  and \\b Bo\\b0 ");
    p().Put(266, "X");
    Calc36(a, 0);
    // The rule speaks of the alternates, not of every beneficiary named in the ITEM.
    EXPECT_TRUE(p().Get(7).endsWith("\\tab Should however any of the alternate beneficiaries predecease me or fail "
                                    "to survive me by thirty (30) days, that beneficiary's share shall pass to those "
                                    "descendants of that beneficiary who survive me, per stirpes, or, if none of them "
                                    "survives me, shall be divided equally among the other alternate beneficiaries "
                                    "who survive me.\\par\\par "));
    p().Put(306, "");

    p().Put(392, "");
    Calc36(a, 0);
    EXPECT_EQ(p().Get(67), "");
    EXPECT_EQ(p().Get(265), "");
    EXPECT_EQ(p().Get(7), "");
}

TEST_F(Wills, BequestClauseAndLapseSentences)
{
    const QString head = "\\b\\qc\\keepn ITEM III\\b0\\par\\par \\pard\\ql\\tab I give, devise and bequeath";
    const QString lapse = "\\tab Should however my said son, \\b Al\\b0 , predecease me or fail to survive me by "
                          "thirty (30) ";
    struct Case {
        Bequest bequest;
        QString expected;
    } cases[] = {
        // The proposed "absolutely and in fee simple" reads "absolutely": fee simple is no word for a car.
        { { "car", "Al", "son" }, head + " my car to my son, \\b Al\\b0 , absolutely.\\par\\par " },
        { { "car", "Al", "son", "", "in fee simple, subject to the mortgage" },
            head + " my car to my son, \\b Al\\b0 , in fee simple, subject to the mortgage.\\par\\par " },
        { { "farm", "Al", "son", "one-half interest", "absolutely", "subject to the lease", "X" },
            head + " one-half interest in my farm to my son, \\b Al\\b0 , absolutely, subject to the lease.\\par\\par "
                + lapse
                + "days leaving child or children surviving, then I give, devise and bequeath the property described "
                  "in "
                  "this ITEM to said child or children as if my son had survived me.\\par\\par " },
        { { "car", "Al", "son", "", "absolutely", "", "", "X" },
            head + " my car to my son, \\b Al\\b0 , absolutely.\\par\\par " + lapse
                + "days, then in that event this bequest shall be void and the property described in this ITEM shall "
                  "pass as part of the residue of my estate.\\par\\par " },
        { { "car", "Al", "son", "", "absolutely", "", "", "X", "Bo" },
            head + " my car to my son, \\b Al\\b0 , absolutely.\\par\\par " + lapse
                + "days, then in that event I give, devise and bequeath the property described in this ITEM to \\b "
                  "Bo\\b0 .\\par\\par " },
        { { "car", "Al", "son", "", "absolutely", "", "", "", "Bo" },
            head + " my car to my son, \\b Al\\b0 , absolutely.\\par\\par " + lapse
                + "days, then in that event I give, devise and bequeath the property described in this ITEM to \\b "
                  "Bo\\b0 .\\par\\par " },
        // No relationship entered: the beneficiary is named alone.
        { { "car", "Al", "", "", "absolutely", "", "X" },
            head
                + " my car to \\b Al\\b0 , absolutely.\\par\\par \\tab Should however \\b Al\\b0  predecease me or "
                  "fail to survive me by thirty (30) days leaving child or children surviving, then I give, devise and "
                  "bequeath the property described in this ITEM to said child or children as if the beneficiary had "
                  "survived me.\\par\\par " },
    };
    for (const auto& c : cases) {
        TAnswer t;
        putBequest(t.AnswerList(kSimple), 0, c.bequest);
        Calc36(t, 0);
        EXPECT_EQ(t.Get(kSimple, 5), c.expected);
    }
    TAnswer t;
    putBequest(t.AnswerList(kTestamentary), 0, { "car", "Al", "son", "", "absolutely", "", "", "", "Bo" });
    Calc33(t, 0);
    // The testamentary will's articles are justified body paragraphs with space after, never left-aligned clauses
    // parted by empty paragraphs, and "give" serves a gift of goods as well as of land.
    const QString body = "\\pard\\qj\\sa240\\sl276\\slmult1 ";
    EXPECT_EQ(t.Get(kTestamentary, 5),
        "\\pard\\qc\\keepn\\sb120\\sa120\\b Item III - Specific Bequest\\b0\\par " + body
            + "I give my car to my son, \\b Al\\b0 , absolutely.\\par Should however my said son, \\b Al\\b0 , "
              "predecease me or fail to survive me by thirty (30) days, then in that event I give the property "
              "described in this Item to \\b Bo\\b0 .\\par ");
}

TEST_F(Wills, GuardianArticle)
{
    p().Put(383, "X");
    p().Put(68, "\\b Ann\\b0 ");
    p().Put(61, "X");
    p().Put(69, "\\b Bo\\b0 ");
    Calc36(a, 0);
    EXPECT_EQ(p().Get(8),
        "\\b\\qc\\keepn ITEM IV\\b0\\par\\par\\pard\\ql \\tab I request the appointment of \\b Ann\\b0  as "
        "Guardian of the person and estate of any child of mine who is a minor at my death, if the child's other "
        "parent is not then living or is unable or unwilling to act as guardian. Should however \\b Ann\\b0  fail "
        "to qualify, or having "
        "qualified, fail to fulfill the duties of Guardian, then I nominate and appoint \\b Bo\\b0  as "
        "successor Guardian.\\par\\par ");
    EXPECT_EQ(p().Get(385), "Ann");
    EXPECT_EQ(p().Get(390), "Bo");

    p().Put(336, "Cy");
    p().Put(345, "Di");
    Calc36(a, 0);
    EXPECT_TRUE(p().Get(8).contains("as Guardians of the person"));
    EXPECT_TRUE(
        p().Get(8).endsWith("Should however all of the appointees named in this ITEM fail to qualify, or having "
                            "qualified, fail to fulfill their duties of Guardian, then I nominate and appoint "
                            "\\b Bo\\b0  as successor Guardians.\\par\\par "));

    TAnswer t;
    TAnswerList& q = t.AnswerList(kTestamentary);
    q.Put(383, "X");
    q.Put(68, "\\b Ann\\b0 ");
    q.Put(61, "X");
    q.Put(69, "\\b Bo\\b0 ");
    Calc33(t, 0);
    EXPECT_EQ(q.Get(8),
        "\\pard\\qc\\keepn\\sb120\\sa120\\b Item III - Appointment of Guardian\\b0\\par "
        "\\pard\\qj\\sa240\\sl276\\slmult1 I request the appointment of \\b "
        "Ann\\b0  as Guardian of the person and estate of any child of mine who is a minor at my death, if the "
        "child's other parent is not then living or is unable or unwilling to act as guardian. Should however \\b "
        "Ann\\b0  fail to qualify, or "
        "having qualified, fail to fulfill the duties of Guardian, then I nominate and appoint \\b "
        "Bo\\b0  as alternate Guardian.\\par ");
}

TEST_F(Wills, ExecutorWords)
{
    struct Case {
        std::vector<std::pair<const char*, const char*>> executors;
        const char* title;
        const char* object;
        const char* subject;
        const char* possessive;
        const char* fail;
    } cases[] = {
        { { { "Ann", "F" } }, "Executrix", "her", "she", "her", "fails" },
        { { { "Al", "m" } }, "Executor", "him", "he", "his", "fails" },
        { { { "First Bank", "" } }, "Executor", "it", "it", "its", "fails" },
        { { { "Ann", "F" }, { "Al", "M" } }, "Executors", "them", "they", "their", "fail" },
        { { { "Ann", "F" }, { "Bea", "f" } }, "Executrices", "them", "they", "their", "fail" },
        { { { "Al", "M" }, { "Bea", "F" } }, "Executors", "them", "they", "their", "fail" },
    };
    for (const auto& c : cases) {
        TAnswer t;
        TAnswerList& list = t.AnswerList(kSimple);
        int g = 0;
        for (const auto& [name, gender] : c.executors)
            SetParty(list, 351, g++, name, gender);
        Calc36(t, 0);
        for (int s : { 12, 15, 18, 19, 22, 23 })
            EXPECT_EQ(list.Get(s), c.title) << s;
        for (int s : { 13, 14, 17 })
            EXPECT_EQ(list.Get(s), c.object) << s;
        for (int s : { 16, 20 })
            EXPECT_EQ(list.Get(s), c.subject) << s;
        for (int s : { 21, 26 })
            EXPECT_EQ(list.Get(s), c.possessive) << s;
        EXPECT_EQ(list.Get(24), c.fail);
    }
}

// Two husbands name each other's brothers; a divorced mother names her three daughters: whoever serves with
// another may act alone when the other cannot.
TEST(CoExecutors, EachMayActAloneWhenAnotherCannot)
{
    struct Case {
        int page;
        std::vector<std::pair<const char*, const char*>> executors;
        const char* sentence;
    } cases[] = {
        { kSimple, { { "Rafael Ortiz", "M" } }, "" },
        { kSimple, { { "Rafael Ortiz", "M" }, { "Kenji Ito", "M" } },
            "If either of my Executors fails to qualify or ceases to serve, or is for a time unable to act, the other "
            "may act alone with every power given by this Will to my Executors. " },
        { kTestamentary, { { "Ada Roe", "F" }, { "Bea Roe", "F" }, { "Cleo Roe", "F" } },
            "If any of my Executrices fails to qualify or ceases to serve, or is for a time unable to act, the others "
            "may act alone with every power given by this Will to my Executrices. " },
    };
    for (const auto& c : cases) {
        TAnswer t;
        TAnswerList& list = t.AnswerList(c.page);
        int g = 0;
        for (const auto& [name, gender] : c.executors)
            SetParty(list, 351, g++, name, gender);
        c.page == kSimple ? Calc36(t, 0) : Calc33(t, 0);
        EXPECT_EQ(list.Get(wills::kCoExecutorSlot), c.sentence);
    }
    TAnswer t;
    SetClient(t, "Hana Roe", "F");
    for (int r = 0; r < 3; ++r)
        SetChild(t, r, { QStringLiteral("Kid%1").arg(r), BirthText(30 - r), "F" });
    SetParty(t.AnswerList(15), 260, 0, "Kid0", "F");
    SetParty(t.AnswerList(15), 260, 1, "Kid1", "F");
    Calc15(t, 0);
    EXPECT_TRUE(t.Get(15, wills::kCoExecutorSlot).startsWith("If either of my Executrices fails"));
}

// The party dialog lists "my daughter, \b Name\b0 "; wherever words follow, the name is set off on both sides.
TEST(AppositiveNames, SetOffByCommasWhereWordsFollow)
{
    const QString ava = "my daughter, \\b Ava Simone Delacroix\\b0 ";
    const QString both = "my son, \\b Luc Delacroix\\b0 , and " + ava;
    TAnswer t;
    SetClient(t, "Claire Delacroix", "F");
    TAnswerList& simple = t.AnswerList(kSimple);
    SetParty(simple, 273, 0, "Ava Simone Delacroix");
    simple.Put(376, ava);
    simple.Put(63, "X");
    SetParty(simple, 351, 0, "Ava Simone Delacroix", "F");
    simple.Put(70, ava);
    SetParty(simple, 360, 0, "Luc Delacroix", "M");
    SetParty(simple, 360, 1, "Ava Simone Delacroix", "F");
    simple.Put(71, both);
    simple.Put(383, "X");
    simple.Put(68, both);
    simple.Put(336, "Luc Delacroix");
    Calc36(t, 0);
    EXPECT_TRUE(simple.Get(6).contains("Should however my daughter, Ava Simone Delacroix, predecease me"))
        << simple.Get(6).toStdString();
    EXPECT_TRUE(simple.Get(6).contains("descendants of my daughter, Ava Simone Delacroix, who survive me"));
    EXPECT_EQ(simple.Get(wills::kExecutorsInSentence), ava + ",");
    EXPECT_TRUE(simple.Get(28).contains("appoint " + both + ", to serve in her place"));
    EXPECT_TRUE(simple.Get(8).contains("appointment of " + both + ", as Guardians"));

    TAnswerList& testamentary = t.AnswerList(kTestamentary);
    testamentary.Put(271, ava);
    testamentary.Put(375, "\\b First Bank\\b0 ");
    Calc33(t, 0);
    EXPECT_EQ(testamentary.Get(959), ava + ","); // "one for each of my daughter, Ava Simone Delacroix, who survives me"
    EXPECT_EQ(testamentary.Get(960), "\\b First Bank\\b0 ");
}

// A widower whose son died before him: his daughter is the executrix and his living son succeeds her, on both
// will pages; a testator without children of age names nobody rather than an empty name.
TEST(UnmarriedTestatorExecutors, FirstChildOfAgeServesAndTheOthersSucceed)
{
    PinUsLocale();
    ScopedClock clock { CalcToday() };
    for (int page : { kSimple, kTestamentary }) {
        SCOPED_TRACE(page);
        TAnswer t;
        SetClient(t, "Walter Brandt", "M");
        t.Put(2, 22, "X");
        SetChild(t, 0, { "Karl Brandt", BirthText(45), "M", true });
        SetChild(t, 1, { "Anna Brandt Keller", BirthText(42), "F" });
        SetChild(t, 2, { "Peter Brandt", BirthText(38), "M" });
        SetChild(t, 3, { "Lena Brandt", BirthText(15), "F" });
        page == kSimple ? Calc36(t, 0) : Calc33(t, 0);
        const TAnswerList& will = t.AnswerList(page);
        EXPECT_EQ(will.Get(351), "Anna Brandt Keller");
        EXPECT_EQ(will.Get(353), "daughter");
        EXPECT_EQ(will.Get(70), "\\b Anna Brandt Keller\\b0 ");
        EXPECT_EQ(will.Get(12), "Executrix");
        EXPECT_EQ(will.Get(360), "Peter Brandt");
        EXPECT_EQ(will.Get(362), "son");
        EXPECT_EQ(will.Get(363), ""); // the minor does not serve
        EXPECT_EQ(will.Get(71), "\\b Peter Brandt\\b0 ");
        EXPECT_TRUE(
            will.Get(28).startsWith("If my Executrix fails to qualify or to continue to serve for any reason, I "
                                    "nominate and appoint \\b Peter Brandt\\b0  to serve in her place"))
            << will.Get(28).toStdString();
        if (page == kSimple) {
            // The residue goes to the living children, the minor among them, never to a spouse with no name.
            EXPECT_EQ(will.Get(376), "\\b Anna Brandt Keller\\b0 , \\b Peter Brandt\\b0  and \\b Lena Brandt\\b0 ");
            EXPECT_EQ(will.Get(274), "daughter");
            EXPECT_EQ(will.Get(62), ", equally, share and share alike");
        }
    }
    TAnswer t;
    SetClient(t, "Walter Brandt", "M");
    Calc36(t, 0);
    EXPECT_EQ(t.Get(kSimple, 376), "");
    EXPECT_EQ(t.Get(kSimple, 70), "");
    EXPECT_EQ(t.Get(kSimple, 28), "");
}

TEST_F(Wills, DefaultsAndTestatorWords)
{
    Calc36(a, 0);
    EXPECT_EQ(p().Get(369), "John Major");
    EXPECT_EQ(p().Get(1), "John Major");
    EXPECT_EQ(p().Get(370), "M");
    EXPECT_EQ(p().Get(351), "Mary Major");
    EXPECT_EQ(p().Get(352), "F");
    EXPECT_EQ(p().Get(353), "spouse");
    EXPECT_EQ(p().Get(11), "Mary Major");
    EXPECT_EQ(p().Get(12), "Executrix");
    EXPECT_EQ(p().Get(34), "Testator");
    EXPECT_EQ(p().Get(35), "his");
    EXPECT_EQ(p().Get(32), "John Major");

    // A testator without gender leaves the words as they were.
    TAnswer t;
    t.Put(kSimple, 369, "Pat Doe");
    t.Put(kSimple, 34, "earlier");
    Calc36(t, 0);
    EXPECT_EQ(t.Get(kSimple, 34), "earlier");
    EXPECT_EQ(t.Get(kSimple, 27), "it");
    t.Put(kSimple, 360, "Sue");
    t.Put(kSimple, 361, "F");
    Calc36(t, 0);
    EXPECT_EQ(t.Get(kSimple, 27), "her");
}

TEST_F(Wills, SuccessorExecutorSentenceOnlyWhenOneIsNamed)
{
    struct Case {
        const char* name;
        const char* successors; // the successor executors' name list as the party dialog writes it
        bool twoExecutors;
        const char* expected;
    } cases[] = {
        { "none named", "", false, "" },
        { "an empty bold list names nobody", "\\b \\b0 ", false, "" },
        { "one executrix", "\\b Emily Carter\\b0 ", false,
            "If my Executrix fails to qualify or to continue to serve for any reason, I nominate and appoint \\b "
            "Emily Carter\\b0  to serve in her place, with every right, power, discretion and immunity given by this "
            "Will to my Executrix. " },
        { "two executors", "\\b Emily Carter\\b0 ", true,
            "If my Executors fail to qualify or to continue to serve for any reason, I nominate and appoint \\b Emily "
            "Carter\\b0  to serve in their place, with every right, power, discretion and immunity given by this Will "
            "to my Executors. " },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TAnswer t;
        SetSpouse(t, "Mary Major", "F");
        TAnswerList& list = t.AnswerList(kSimple);
        if (c.twoExecutors) {
            SetParty(list, 351, 0, "Mary Major", "F");
            SetParty(list, 351, 1, "Al Major", "M");
        }
        list.Put(71, c.successors);
        list.Put(28, "stale");
        Calc36(t, 0);
        EXPECT_EQ(list.Get(28), c.expected);
    }
    // The user's own wording stays.
    TAnswer t;
    TAnswerList& list = t.AnswerList(kSimple);
    list.Put(28, "Mine. ");
    list.GetObject(28).OvRide = true;
    Calc36(t, 0);
    EXPECT_EQ(list.Get(28), "Mine. ");
}

TEST_F(Wills, TestamentaryTrustArticlesFollowTheGuardian)
{
    TAnswerList& q = a.AnswerList(kTestamentary);
    a.Put(2, 28, "X");
    putBequest(q, 0, { "car", "Al", "son" });
    q.Put(372, "the Major Trust.");
    q.Put(59, "Trust Name");
    q.Put(271, "\\b Tess\\b0 ");
    Calc33(a, 0);
    EXPECT_EQ(q.Get(0), "John Major");
    EXPECT_EQ(q.Get(60), "John Major");
    EXPECT_EQ(q.Get(10), "Item IV");
    EXPECT_EQ(q.Get(267), "Item V");
    EXPECT_EQ(q.Get(270), "Item VI");
    EXPECT_EQ(q.Get(268), "Item VII");
    EXPECT_EQ(q.Get(73), "Item X");
    EXPECT_EQ(q.Get(414), "Item XI");
    EXPECT_EQ(q.Get(9), "his");
    EXPECT_EQ(q.Get(372), "the Major Trust");
    EXPECT_EQ(q.Get(264), "Trust Name");
    EXPECT_EQ(q.Get(373), "Tess");
    EXPECT_EQ(q.Get(13), "spouse");
    EXPECT_EQ(q.Get(14), "her");
    EXPECT_EQ(q.Get(7), "\\b Mary Major\\b0 ");
    EXPECT_EQ(q.Get(32), "JOHN MAJOR");
}

TEST_F(Wills, PlaceFollowsTheWorksheetUnlessOverridden)
{
    a.Put(2, 5, "Dayton");
    p().Put(4, "typed county");
    p().GetObject(4).OvRide = true;
    Calc36(a, 0);
    EXPECT_EQ(p().Get(3), "Dayton");
    EXPECT_EQ(p().Get(4), "typed county");
}

TEST_F(Wills, TestamentaryTrustForABeneficiaryOnBenefitsAndWhenNoBeneficiaryRemains)
{
    const char* separate = "the Trustee shall hold that share in a separate trust";
    const char* heirs = "to the persons who would then be entitled to inherit it from me";
    const char* toTomsTrust = "the Trustee shall pay the share of the beneficiary for whom the \\b Tom Roe "
                              "Supplemental Needs Trust\\b0  is held to the trustee of that trust";
    struct Case {
        const char* needsTrust;
        const char* planTrust; // the discretionary trust page's name, for
        const char* planBeneficiary; // its beneficiary
        const char* alternates;
        const char* needs; // start of the sentence for a beneficiary on public benefits
        const char* lastTakers; // start of the disposition when no beneficiary remains
    } cases[] = {
        { "", "", "", "", separate, heirs },
        { "Tom Roe Supplemental Needs Trust", "", "", "\\b Al\\b0  and \\b Bo\\b0 ", toTomsTrust,
            "to \\b Al\\b0  and \\b Bo\\b0  in equal shares, or all of it to the survivor of them, or if none of them "
            "is then living, to the persons who would" },
        // Nothing typed: the plan's trust for the son, as that trust names itself.
        { "", "Tom Roe Supplemental Needs Trust", "Tom Roe", "", toTomsTrust, heirs },
        // A trust for the testator herself cannot receive her estate.
        { "", "Jo Roe Supplemental Needs Trust", "Jo Roe", "", separate, heirs },
    };
    for (const auto& c : cases) {
        TAnswer t;
        SetClient(t, "Jo Roe", "F");
        t.Put(34, 21, c.planTrust);
        t.Put(34, 130, c.planBeneficiary);
        TAnswerList& q = t.AnswerList(kTestamentary);
        q.Put(403, c.needsTrust);
        q.Put(67, c.alternates);
        Calc33(t, 0);
        EXPECT_TRUE(q.Get(402).startsWith(c.needs)) << q.Get(402).toStdString();
        EXPECT_TRUE(q.Get(404).startsWith(c.lastTakers)) << q.Get(404).toStdString();
    }
}

} // namespace
