#include "calc/CalcHelpers.h"
#include "calc/Calcs.h"
#include "support/CalcFixtures.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace arbor7;
using namespace arbor7::test;

namespace {

class HealthCare : public ::testing::Test {
protected:
    void SetUp() override
    {
        PinUsLocale();
        SetClient(a, "John Major", "M");
        a.Put(2, 15, "3/4/1950");
    }
    void spouse() { spouseOn(a); }
    static void spouseOn(TAnswer& t)
    {
        SetSpouse(t, "Mary Major", "F");
        t.Put(2, 27, "1 Elm St");
        t.Put(2, 30, "Dayton");
        t.Put(2, 32, "OH");
        t.Put(2, 33, "45402");
        t.Put(2, 34, "555-0100");
    }
    void child(int row, const QString& name, const QString& birth, const QString& gender)
    {
        childOn(a, row, name, birth, gender);
    }
    static void childOn(TAnswer& t, int row, const QString& name, const QString& birth, const QString& gender)
    {
        SetChild(t, row, { name, birth, gender });
        t.Put(3, 15 * row + 2, name + " Street");
        t.Put(3, 15 * row + 4, "Kent");
        t.Put(3, 15 * row + 5, "OH");
        t.Put(3, 15 * row + 6, "44240");
        t.Put(3, 15 * row + 7, "555-010" + QString::number(row));
    }
    TAnswerList& p23() { return a.AnswerList(23); }
    ScopedClock clock { CalcToday() };
    TAnswer a;
};

TEST_F(HealthCare, AgentAndAlternatesFromTheFamily)
{
    struct Case {
        bool married;
        std::vector<std::tuple<const char*, int, const char*>> kids; // name, age, gender
        const char* agent;
        const char* relationship;
        const char* first;
        const char* second;
    } cases[] = {
        { true, { { "Al", 30, "M" }, { "Bea", 25, "F" } }, "Mary Major", "spouse", "Al", "Bea" },
        { false, { { "Bea", 30, "F" }, { "Al", 25, "M" } }, "Bea", "daughter", "Not designated at this time",
            "Not designated at this time" },
        { false, { { "Al", 30, "M" } }, "Al", "son", "Not designated at this time", "Not designated at this time" },
        { false, {}, "", "", "Not designated at this time", "Not designated at this time" },
        // Only minor children: none is proposed as an alternate.
        { true, { { "Kid", 12, "M" }, { "Tot", 3, "F" } }, "Mary Major", "spouse", "Not designated at this time",
            "Not designated at this time" },
    };
    for (const auto& c : cases) {
        TAnswer t;
        SetClient(t, "John Major", "M");
        if (c.married)
            spouseOn(t);
        int row = 0;
        for (const auto& [name, age, gender] : c.kids)
            childOn(t, row++, name, BirthText(age), gender);
        t.Put(23, 5, "stale");
        Calc23(t, 0);
        EXPECT_EQ(t.Get(23, 5), c.agent);
        EXPECT_EQ(t.Get(23, 6), c.relationship);
        EXPECT_EQ(t.Get(23, 11), c.first);
        EXPECT_EQ(t.Get(23, 15), c.second);
        if (QString(c.first).startsWith("Not")) {
            EXPECT_EQ(t.Get(23, 12), "");
        }
    }
}

TEST_F(HealthCare, AddressLinesKeepTheirOwnSpacing)
{
    spouse();
    child(0, "Al", BirthText(30), "M");
    child(1, "Bea", BirthText(25), "F");
    Calc23(a, 0);
    EXPECT_EQ(p23().Get(7), "1 Elm St, Dayton, OH  45402");
    EXPECT_EQ(p23().Get(41), "555-0100");
    EXPECT_EQ(p23().Get(13), "Kent, OH 44240");
    EXPECT_EQ(p23().Get(17), "Kent, OH  44240");
    EXPECT_EQ(p23().Get(40), "March 4, 1950");
    EXPECT_EQ(p23().Get(21), "JOHN MAJOR");
    EXPECT_EQ(p23().Get(0), "John Major");
}

TEST_F(HealthCare, OverriddenAlternateSurvivesAFamilyChange)
{
    spouse();
    child(0, "Al", BirthText(30), "M");
    p23().Put(11, "Cousin Carl");
    p23().GetObject(11).OvRide = true;
    Calc23(a, 0);
    EXPECT_EQ(p23().Get(11), "Cousin Carl");
    EXPECT_EQ(p23().Get(12), "Al Street");
}

TEST_F(HealthCare, GuardianParagraph)
{
    spouse();
    child(0, "Al", BirthText(30), "M");
    p23().Put(43, "X");
    p23().Put(48, "X");
    p23().Put(56, "X");
    p23().Put(55, "X");
    Calc23(a, 0);
    EXPECT_EQ(p23().Get(37),
        "If a guardian is ever needed for my estate, I nominate as guardian of my person Mary Major of 1 Elm St, "
        "Dayton, OH  45402 (Phone - 555-0100). This nomination revokes any other nomination I may have made in "
        "any other document dated prior to the date of this Power of Attorney, including any nomination set "
        "forth in a Health Care Power of Attorney.\\par\\par\\tab Should however my guardian nominated above fail "
        "to qualify or having qualified fail or be unable to perform the duties of guardian, I nominate as "
        "alternate guardian of my estate Al of Al Street, Kent, OH  44240 (Phone - 555-0100).");

    // Refusal wins over the nominations, whose slots still follow their boxes.
    p23().Put(42, "X");
    p23().Put(43, "");
    Calc23(a, 0);
    EXPECT_EQ(p23().Get(37),
        "I choose not to nominate any person as the guardian or conservator of my estate under "
        "this \\b Power of Attorney\\b0 . ");
    EXPECT_EQ(p23().Get(44), "");
    EXPECT_EQ(p23().Get(50), "Al");
}

TEST_F(HealthCare, LivingWillNamesSpouseAndOldestChild)
{
    spouse();
    child(0, "Al", BirthText(30), "M");
    a.Put(28, 17, "greene");
    Calc28(a, 0);
    const TAnswerList& p = a.AnswerList(28);
    EXPECT_EQ(p.Get(0), "John Major");
    EXPECT_EQ(p.Get(1), "John Major");
    EXPECT_EQ(p.Get(2), "March 4, 1950");
    EXPECT_EQ(p.Get(3), "Mary Major");
    EXPECT_EQ(p.Get(5), "Dayton, OH  45402");
    EXPECT_EQ(p.Get(7), "Al");
    EXPECT_EQ(p.Get(9), "Kent, OH  44240");
    EXPECT_EQ(p.Get(15), "JOHN MAJOR");
    EXPECT_EQ(p.Get(17), "GREENE");

    // No spouse address and no adult child: the lines are empty, not a lone comma.
    TAnswer b;
    SetSpouse(b, "Mary Major", "F");
    SetChild(b, 0, { "Kid", BirthText(10), "M" });
    Calc28(b, 0);
    EXPECT_EQ(b.Get(28, 5), "");
    EXPECT_EQ(b.Get(28, 7), "");
    EXPECT_EQ(b.Get(28, 9), "");
}

TEST_F(HealthCare, DnrAndHipaaCopyTheWorksheetUnlessOverridden)
{
    a.Put(2, 2, "7 Main St");
    a.Put(2, 1, "Jack");
    a.Put(37, 4, "typed");
    a.AnswerList(37).GetObject(4).OvRide = true;
    Calc37(a, 0);
    Calc72(a, 0);
    EXPECT_EQ(a.Get(37, 3), "John Major");
    EXPECT_EQ(a.Get(37, 4), "typed");
    EXPECT_EQ(a.Get(37, 8), "March 4, 1950");
    EXPECT_EQ(a.Get(37, 9), "X");
    EXPECT_EQ(a.Get(37, 10), "");
    EXPECT_EQ(a.Get(72, 1), "John Major");
    EXPECT_EQ(a.Get(72, 2), "Jack");
    EXPECT_EQ(a.Get(72, 3), "3/4/1950");

    a.Put(2, 15, "sometime in spring");
    Calc37(a, 0);
    EXPECT_EQ(a.Get(37, 8), "sometime in spring");
}

} // namespace
