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

// One blank before the ZIP code everywhere, and blanks typed in runs on the worksheets are closed up.
TEST_F(HealthCare, AddressLinesHaveNoRunsOfBlanks)
{
    spouse();
    a.Put(2, 30, "Worthington ");
    a.Put(2, 33, "  43085");
    child(0, "Al", BirthText(30), "M");
    child(1, "Bea", BirthText(25), "F");
    Calc23(a, 0);
    EXPECT_EQ(p23().Get(7), "1 Elm St, Worthington, OH 43085");
    EXPECT_EQ(p23().Get(41), "555-0100");
    EXPECT_EQ(p23().Get(13), "Kent, OH 44240");
    EXPECT_EQ(p23().Get(17), "Kent, OH 44240");
    EXPECT_EQ(p23().Get(40), "March 4, 1950");
    EXPECT_EQ(p23().Get(21), "JOHN MAJOR");
    EXPECT_EQ(p23().Get(0), "John Major");
    Calc28(a, 0);
    EXPECT_EQ(a.Get(28, 5), "Worthington, OH 43085");
    EXPECT_EQ(a.Get(28, 9), "Kent, OH 44240");
}

// Address parts left empty on the worksheets leave no stray commas in the agent's or an alternate's address.
TEST_F(HealthCare, EmptyAddressPartsLeaveNoStrayCommas)
{
    struct Case {
        const char* street;
        const char* city;
        const char* state;
        const char* zip;
        const char* agent;
        const char* alternate;
    } cases[] = {
        { "", "", "", "", "", "" },
        { "1 Elm St", "", "", "", "1 Elm St", "" },
        { "", "Dayton", "OH", "45402", "Dayton, OH 45402", "Dayton, OH 45402" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.street) + "|" + c.city);
        TAnswer t;
        SetClient(t, "John Major", "M");
        spouseOn(t);
        childOn(t, 0, "Al", BirthText(30), "M");
        t.Put(2, 27, c.street);
        t.Put(2, 30, c.city);
        t.Put(2, 32, c.state);
        t.Put(2, 33, c.zip);
        t.Put(3, 2, c.street);
        t.Put(3, 4, c.city);
        t.Put(3, 5, c.state);
        t.Put(3, 6, c.zip);
        Calc23(t, 0);
        EXPECT_EQ(t.Get(23, 7), c.agent);
        EXPECT_EQ(t.Get(23, 13), c.alternate);
    }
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
    // The scope named is the scope nominated; the revocation names this document, not the financial power; the
    // telephone number is held on one line.
    EXPECT_EQ(p23().Get(37),
        "If a guardian of my person is ever needed, I nominate Mary Major of 1 Elm St, Dayton, OH 45402 "
        "(telephone\\u160?555-0100) to serve as guardian of my person. This nomination revokes any nomination of a "
        "guardian that I made in a document signed before this Health Care Power of Attorney. Should "
        "the guardian nominated above fail to qualify, or having qualified fail or become unable to serve, I "
        "nominate Al of Al Street, Kent, OH 44240 (telephone\\u160?555-0100) to serve in that guardian's place as "
        "guardian of my estate.");

    // Without a spouse to nominate, the alternate is nominated, not named successor to nobody.
    p23().Put(43, "");
    Calc23(a, 0);
    EXPECT_TRUE(p23().Get(37).startsWith("If a guardian of my estate is ever needed, I nominate Al of Al Street"))
        << p23().Get(37).toStdString();
    EXPECT_FALSE(p23().Get(37).contains("Should the guardian"));

    // Refusal wins over the nominations, whose slots still follow their boxes.
    p23().Put(42, "X");
    Calc23(a, 0);
    EXPECT_EQ(p23().Get(37),
        "I choose not to nominate any person as the guardian or conservator of my person or estate under this "
        "\\b Health Care Power of Attorney\\b0 . ");
    EXPECT_EQ(p23().Get(44), "");
    EXPECT_EQ(p23().Get(50), "Al");

    EXPECT_TRUE(p23().Get(58).contains("\\b 10. Nomination of Guardian.\\b0  I choose not to nominate"));
    EXPECT_EQ(p23().Get(59), "11");

    // No box at all: the article is left out and the general provisions take its number.
    for (int box : { 42, 43, 48, 56, 55 })
        p23().Put(box, "");
    Calc23(a, 0);
    EXPECT_EQ(p23().Get(37), "");
    EXPECT_EQ(p23().Get(58), "");
    EXPECT_EQ(p23().Get(59), "10");
}

// The statutory limits for a pregnant principal or declarant appear only in a woman's documents.
TEST_F(HealthCare, PregnancyClausesOnlyInAWomansDocuments)
{
    struct Case {
        const char* gender;
        bool clause;
    } cases[] = { { "M", false }, { "F", true }, { "", true } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gender);
        TAnswer t;
        SetClient(t, "Pat Major", c.gender);
        Calc23(t, 0);
        Calc28(t, 0);
        EXPECT_EQ(t.Get(23, 57).contains("While I am pregnant"), c.clause);
        EXPECT_EQ(t.Get(28, 40).contains("If I am pregnant"), c.clause);
    }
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
    EXPECT_EQ(p.Get(5), "Dayton, OH 45402");
    EXPECT_EQ(p.Get(7), "Al");
    EXPECT_EQ(p.Get(9), "Kent, OH 44240");
    EXPECT_EQ(p.Get(15), "JOHN MAJOR");
    EXPECT_EQ(p.Get(17), "GREENE");

    // Without a spouse the two oldest children of age fill the two columns, the first never left empty.
    TAnswer widow;
    childOn(widow, 0, "Al", BirthText(30), "M");
    childOn(widow, 1, "Bea", BirthText(40), "F");
    childOn(widow, 2, "Cy", BirthText(10), "M");
    Calc28(widow, 0);
    EXPECT_EQ(widow.Get(28, 3), "Bea");
    EXPECT_EQ(widow.Get(28, 5), "Kent, OH 44240");
    EXPECT_EQ(widow.Get(28, 7), "Al");
    EXPECT_EQ(widow.Get(28, 10), "555-0100");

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
    EXPECT_EQ(a.Get(72, 950), "born March 4, 1950, ");

    a.Put(2, 15, "sometime in spring");
    Calc37(a, 0);
    EXPECT_EQ(a.Get(37, 8), "sometime in spring");

    // Place, date and physician not given yet print as lines to complete, not as bare commas.
    EXPECT_EQ(a.Get(37, 19), "Signed at ____________________, ____________________, on ____________________.");
    EXPECT_EQ(a.Get(37, 20), "____________________");
    a.Put(37, 17, "Lakewood");
    a.Put(37, 18, "Ohio");
    a.Put(37, 14, "December 13, 2026");
    a.Put(37, 11, "Helen T. Varga, M.D.");
    Calc37(a, 0);
    EXPECT_EQ(a.Get(37, 19), "Signed at Lakewood, Ohio, on December 13, 2026.");
    EXPECT_EQ(a.Get(37, 20), "Helen T. Varga, M.D.");
}

// The authorization names every recipient on a line of its own and never lacks an expiration.
TEST_F(HealthCare, HipaaRecipientsOtherNameAndExpiration)
{
    struct Case {
        const char* otherName;
        const char* recipients;
        const char* ends;
        const char* aka;
        const char* lines;
        const char* expires;
    } cases[] = {
        { "Jack", "my wife, Mary Major | my son, Al Major | ", "on December 31, 2030", ", also known as Jack",
            "my wife, Mary Major\\line my son, Al Major", "on December 31, 2030" },
        { "John Major", "", "", "", "_________________________________", "two years after my death" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.recipients);
        TAnswer t;
        SetClient(t, "John Major", "M");
        t.Put(2, 1, c.otherName);
        t.Put(72, 4, c.recipients);
        t.Put(72, 5, c.ends);
        Calc72(t, 0);
        EXPECT_EQ(t.Get(72, 28), c.aka);
        EXPECT_EQ(t.Get(72, 27), c.lines);
        EXPECT_EQ(t.Get(72, 26), c.expires);
        EXPECT_EQ(t.Get(72, 29), "JOHN MAJOR");
    }
}

} // namespace
