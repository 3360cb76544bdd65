#include "answers/GlobalDefaults.h"
#include "calc/CalcHelpers.h"
#include "calc/Calcs.h"
#include "support/CalcFixtures.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace arbor7;
using namespace arbor7::test;

namespace {

const QString kLine = QStringLiteral("\\par\\par\\tab \\b0 _________________________________\\par\\tab ");

class Affidavits : public ::testing::Test {
protected:
    void SetUp() override
    {
        PinUsLocale();
        SetClient(a, "John Major", "M");
    }
    TAnswerList& p21() { return a.AnswerList(21); }
    TAnswerList& p41() { return a.AnswerList(41); }
    ScopedClock clock { CalcToday() };
    TAnswer a;
};

TEST_F(Affidavits, DesignationAffiantWords)
{
    struct Case {
        std::vector<std::pair<const char*, const char*>> affiants; // empty: the client
        const char* depose;
        const char* is;
        const char* him;
        const char* his;
        const char* block;
    } cases[] = {
        { {}, "deposes and says", "Affiant is", "him", "his", "JOHN MAJOR" },
        { { { "Jane Roe", "F" } }, "deposes and says", "Affiant is", "her", "her", "JANE ROE" },
        { { { "Roe LLC", "" } }, "deposes and says", "Affiant is", "them", "its", "ROE LLC" },
        { { { "Jane Roe", "F" }, { "Jim Roe", "M" } }, "depose and say", "Affiants are", "them", "their",
            "JANE ROE\\par\\par\\tab \\b0 _________________________________\\par\\tab JIM ROE" },
    };
    for (const auto& c : cases) {
        TAnswer t;
        SetClient(t, "John Major", "M");
        int g = 0;
        for (const auto& [name, gender] : c.affiants)
            SetParty(t.AnswerList(21), 200, g++, name, gender);
        Calc21(t, 0);
        const TAnswerList& p = t.AnswerList(21);
        const bool plural = c.affiants.size() > 1;
        EXPECT_EQ(p.Get(3), c.depose);
        EXPECT_EQ(p.Get(4), c.is);
        EXPECT_EQ(p.Get(19), c.him);
        EXPECT_EQ(p.Get(23), c.his);
        EXPECT_EQ(p.Get(199), c.block);
        EXPECT_EQ(p.Get(7), plural ? "owners" : "owner");
        EXPECT_EQ(p.Get(17), plural ? "designate" : "designates");
        EXPECT_EQ(p.Get(42), plural ? "AFFIANTS" : "AFFIANT");
        for (int s : { 14, 16, 22, 40 })
            EXPECT_EQ(p.Get(s), plural ? "Affiants" : "Affiant");
    }
}

TEST_F(Affidavits, DesignationDefaultsToTheClient)
{
    Calc21(a, 0);
    EXPECT_EQ(p21().Get(200), "John Major");
    EXPECT_EQ(p21().Get(100), "John Major");
    EXPECT_EQ(p21().Get(2), "\\b John Major\\b0 ");
    EXPECT_EQ(p21().Get(201), "M");
    EXPECT_EQ(p21().Get(59), "4.");
    EXPECT_EQ(p21().Get(39), "");
}

TEST_F(Affidavits, DowerParagraphAndSpouseSigner)
{
    SetSpouse(a, "Mary Major", "F");
    p21().Put(69, "X");
    Calc21(a, 0);
    EXPECT_EQ(p21().Get(39),
        "4.\\tab \\b Mary Major\\b0 , the spouse of John Major, states that her dower rights are "
        "subordinate to the vesting of title to the real property in the transfer on death /*20/ "
        "named herein.\\par\\par ");
    EXPECT_EQ(p21().Get(59), "5.");
    EXPECT_EQ(p21().Get(41), "\\b Mary Major\\b0 ");
    EXPECT_EQ(p21().Get(58), "Mary Major");
    EXPECT_EQ(p21().Get(131), "JOHN MAJOR");
    EXPECT_EQ(p21().Get(132), "MARY MAJOR");
    EXPECT_EQ(p21().Get(199),
        "JOHN MAJOR\\par\\par\\tab \\b SPOUSE SUBORDINATING DOWER:\\b0 " + kLine
            + "MARY MAJOR\\par\\tab subordinating dower rights");

    // The dower box without a spouse: no statement names nobody, no one more signs.
    TAnswer t;
    t.Put(21, 69, "X");
    t.Put(21, 200, "Ann Roe");
    Calc21(t, 0);
    EXPECT_TRUE(t.Get(21, 39).isEmpty());
    EXPECT_EQ(t.Get(21, 132), "");
    EXPECT_EQ(t.Get(21, 199), "ANN ROE");
}

TEST_F(Affidavits, DowerParagraphTakesTheSpousesOwnPronoun)
{
    const struct {
        const char* gender;
        const char* words;
    } cases[] = { { "M", "states that his dower rights" }, { "F", "states that her dower rights" },
        { "", "states that the spouse's dower rights" } };
    for (const auto& c : cases) {
        TAnswer t;
        SetClient(t, "Pat Major", "F");
        SetSpouse(t, "Lee Major", c.gender);
        t.Put(21, 69, "X");
        Calc21(t, 0);
        EXPECT_TRUE(t.Get(21, 39).contains(c.words)) << t.Get(21, 39).toStdString();
    }
}

TEST_F(Affidavits, DowerSpouseSwearsOnlyWhenNotAnAffiant)
{
    struct Case {
        bool spouseIsAffiant;
        const char* jurat;
    } cases[] = {
        { false, " and by \\b Mary Major\\b0 " },
        { true, "" },
    };
    for (const auto& c : cases) {
        TAnswer t;
        SetClient(t, "John Major", "M");
        SetSpouse(t, "Mary Major", "F");
        TAnswerList& p = t.AnswerList(21);
        p.Put(69, "X");
        SetParty(p, 200, 0, "John Major", "M");
        if (c.spouseIsAffiant)
            SetParty(p, 200, 1, "mary major", "F");
        Calc21(t, 0);
        EXPECT_EQ(p.Get(44), c.jurat) << c.spouseIsAffiant;
        // The spouse signs once, as affiant or below the affiant.
        EXPECT_EQ(p.Get(199),
            c.spouseIsAffiant ? "JOHN MAJOR" + kLine + "MARY MAJOR"
                              : "JOHN MAJOR\\par\\par\\tab \\b SPOUSE SUBORDINATING DOWER:\\b0 " + kLine
                    + "MARY MAJOR\\par\\tab subordinating dower rights")
            << c.spouseIsAffiant;
        EXPECT_EQ(p.Get(133), "") << c.spouseIsAffiant;
    }
    // The jurat words keep what the user typed.
    p21().Put(69, "X");
    SetSpouse(a, "Mary Major", "F");
    p21().Put(44, ", and by Mary Q. Major");
    p21().GetObject(44).OvRide = true;
    Calc21(a, 0);
    EXPECT_EQ(p21().Get(44), ", and by Mary Q. Major");
}

TEST_F(Affidavits, DesignationMaritalStatusSentence)
{
    struct Case {
        std::vector<std::pair<const char*, const char*>> affiants; // name, marital status
        const char* sentence;
        const char* jurat; // the names the notary's jurat gives, without the status
    } cases[] = {
        { { { "John Major", "married" } }, " The marital status of the Affiant is as follows: John Major, married.",
            "John Major" },
        { { { "Jane Roe", "unmarried" }, { "Jim Roe", "" }, { "Ann Roe", "widowed" } },
            " The marital status of each Affiant is as follows: Jane Roe, unmarried; Ann Roe, widowed.",
            "Jane Roe, Jim Roe and Ann Roe" },
        { { { "Roe LLC", "" } }, "", "Roe LLC" },
    };
    for (const auto& c : cases) {
        TAnswer t;
        SetClient(t, "John Major", "M");
        TAnswerList& p = t.AnswerList(21);
        int g = 0;
        for (const auto& [name, status] : c.affiants) {
            SetParty(p, 200, g, name, "");
            p.Put(200 + 3 * g++ + 2, status);
        }
        Calc21(t, 0);
        EXPECT_EQ(p.Get(43), c.sentence);
        EXPECT_EQ(p.Get(300), c.jurat);
    }
    // A person whose status nobody gives leaves a blank, and the hole check names the person.
    TAnswer t;
    SetClient(t, "John Major", "M");
    TAnswerList& p = t.AnswerList(21);
    SetParty(p, 200, 0, "Jim Roe", "M");
    Calc21(t, 0);
    EXPECT_EQ(p.Get(43), " The marital status of the Affiant is as follows: Jim Roe, ______________________.");
    EXPECT_EQ(p.Get(313), "Jim Roe");
    // The client's own comes from Personal Information.
    SetParty(p, 200, 0, "John Major", "M");
    Calc21(t, 0);
    EXPECT_EQ(p.Get(43), " The marital status of the Affiant is as follows: John Major, unmarried.");
    EXPECT_EQ(p.Get(313), "");
}

TEST_F(Affidavits, OverriddenSpouseNameStandsInParagraphAndSignature)
{
    SetSpouse(a, "Mary Major", "F");
    p21().Put(69, "X");
    p21().Put(58, "Mary Q. Major");
    p21().GetObject(58).OvRide = true;
    Calc21(a, 0);
    EXPECT_EQ(p21().Get(58), "Mary Q. Major");
    EXPECT_EQ(p21().Get(41), "\\b Mary Q. Major\\b0 ");
    EXPECT_EQ(p21().Get(132), "MARY Q. MAJOR");
    EXPECT_TRUE(p21().Get(199).endsWith("MARY Q. MAJOR\\par\\tab subordinating dower rights"));
}

TEST_F(Affidavits, DesignationBeneficiaryTableAndEntries)
{
    const char* rows[][3]
        = { { "Al", "1/2", "tenant in common" }, { "Bo", "1/4", "tenant in common" }, { "Cy", "1/4", "" } };
    for (int g = 0; g < 3; ++g)
        for (int i = 0; i < 3; ++i)
            p21().Put(230 + 3 * g + i, rows[g][i]);
    p21().Put(12, "Lot 5");
    p21().Put(1, "greene");
    p21().Put(48, "nora notary");
    p21().Put(5, "\\b Al\\b0 , \\b Bo\\b0  and \\b Cy\\b0 ");
    Calc21(a, 0);
    EXPECT_EQ(p21().Get(198),
        "Al\\tab 1/2\\tab tenant in common\\par \\tab Bo\\tab 1/4\\tab tenant in common\\par "
        "\\tab Cy\\tab 1/4\\tab ");
    EXPECT_EQ(p21().Get(101), "Al");
    EXPECT_EQ(p21().Get(107), "Cy");
    EXPECT_EQ(p21().Get(20), "beneficiaries");
    EXPECT_EQ(p21().Get(56), "designations");
    EXPECT_EQ(p21().Get(197), "Al, Bo and Cy");
    EXPECT_EQ(p21().Get(12), "Lot 5.");
    EXPECT_EQ(p21().Get(1), "GREENE");
    EXPECT_EQ(p21().Get(48), "NORA NOTARY");
    Calc21(a, 0);
    EXPECT_EQ(p21().Get(12), "Lot 5.");
}

TEST_F(Affidavits, ConfirmationWordSetsFollowTheirLists)
{
    struct Case {
        int a, b, c;
        const char* s7; // list A
        const char* s26; // list C
        const char* s31; // list B
    } cases[] = {
        { 1, 1, 1, "person", "a certified copy", "person" },
        { 1, 2, 1, "person", "a certified copy", "persons" },
        { 2, 1, 2, "persons", "certified copies", "person" },
    };
    for (const auto& c : cases) {
        TAnswer t;
        TAnswerList& p = t.AnswerList(41);
        for (int i = 0; i < c.a; ++i)
            SetParty(p, 70, i, "A" + QString::number(i));
        for (int i = 0; i < c.b; ++i)
            SetParty(p, 130, i, "B" + QString::number(i));
        for (int i = 0; i < c.c; ++i)
            SetParty(p, 240, i, "C" + QString::number(i));
        Calc41(t, 0);
        EXPECT_EQ(p.Get(7), c.s7);
        EXPECT_EQ(p.Get(26), c.s26);
        EXPECT_EQ(p.Get(31), c.s31);
        EXPECT_EQ(p.Get(28), c.c > 1 ? "certificates" : "certificate");
        EXPECT_EQ(p.Get(30), c.c > 1 ? "parties" : "party");
        EXPECT_EQ(p.Get(60), c.a > 1 ? "BENEFICIARIES" : "BENEFICIARY");
        EXPECT_EQ(p.Get(58), c.b > 1 ? "BENEFICIARIES" : "BENEFICIARY");
    }
}

TEST_F(Affidavits, ConfirmationListingsAndCopies)
{
    SetParty(p41(), 70, 0, "Al", "1 Elm St");
    SetParty(p41(), 70, 1, "Bo", "2 Elm St");
    SetParty(p41(), 240, 0, "Cy", "3 Elm St");
    SetParty(p41(), 240, 6, "Di", "4 Elm St");
    p41().Put(61, "\\b Al\\b0  and \\b Bo\\b0 ");
    // Each deceased owner's own date of death: the first at slot 5, the seventh at slot 308.
    p41().Put(5, "3/9/2041");
    p41().Put(308, "5/1/2043");
    Calc41(a, 0);
    EXPECT_EQ(p41().Get(197), "Al\\tab 1 Elm St\\par \\tab Bo\\tab 2 Elm St");
    EXPECT_EQ(p41().Get(198), "");
    EXPECT_EQ(p41().Get(199),
        "Cy\\tab 3 Elm St\\par \\tab Date of death: March 9, 2041\\par \\tab Di\\tab 4 Elm St\\par \\tab Date of "
        "death: May 1, 2043");
    EXPECT_EQ(p41().Get(200), "Al");
    EXPECT_EQ(p41().Get(203), "2 Elm St");
    EXPECT_EQ(p41().Get(13), "Cy");
    EXPECT_EQ(p41().Get(14), "3 Elm St");
    EXPECT_EQ(p41().Get(80), "Di");
    EXPECT_EQ(p41().Get(61), "Al and Bo");
    EXPECT_EQ(p41().Get(41), "AL");
    EXPECT_EQ(p41().Get(43), "Al");

    p41().Put(41, "mary roe");
    p41().GetObject(41).OvRide = true;
    p41().Put(1, "greene");
    Calc41(a, 0);
    EXPECT_EQ(p41().Get(43), "mary roe");
    EXPECT_EQ(p41().Get(41), "MARY ROE");
    EXPECT_EQ(p41().Get(42), "GREENE");
}

// Both affidavits describe the parcel as the deeds do, from the real property worksheet.
TEST_F(Affidavits, TheParcelComesFromTheRealPropertyWorksheet)
{
    const QString lot1 = "Lot 1 of Elm Acres";
    const QString lot2 = "Lot 2 of Elm Acres";
    struct Case {
        const char* name;
        const char* selector;
        const char* number; // typed parcel number
        const char* typed; // typed description
        bool overridden;
        QString description; // afterwards
        const char* parcelNumber;
        const char* warning; // part of the warning; empty: none
    } cases[] = {
        { "row chosen", "2", "", "", false, lot2 + ".", "222", "" },
        { "row chosen replaces a typed text", "2", "", "Lot 9", false, lot2 + ".", "222", "" },
        { "found by its number", "", "111", "", false, lot1 + ".", "111", "" },
        { "found, typed text kept and compared", "", "111", "Lot 1 of Elm Acre", false, "Lot 1 of Elm Acre.", "111",
            "differs from the one of parcel 1" },
        { "found, same text but spacing and period", "", "111", "lot 1 of  Elm Acres.", false, "lot 1 of  Elm Acres.",
            "111", "" },
        { "chosen, overridden text kept and compared", "2", "", "Lot 7", true, "Lot 7.", "222",
            "differs from the one of parcel 2" },
        { "not on the worksheet", "", "999", "Lot 9", false, "Lot 9.", "999", "" },
        { "row out of range", "7", "", "Lot 9", false, "Lot 9.", "", "" },
    };
    const struct {
        int page;
        void (*calc)(TAnswer&, int);
        int number, county, description;
    } pages[] = { { 21, Calc21, 8, 11, 12 }, { 41, Calc41, 3, 6, 2 } };
    for (const auto& pg : pages)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " on page " + std::to_string(pg.page));
            TAnswer t;
            for (const auto& [slot, text] : std::vector<std::pair<int, QString>> {
                     { 0, "111" }, { 4, "Greene" }, { 8, lot1 }, { 9, "222" }, { 13, "Clark" }, { 17, lot2 } })
                t.Put(5, slot, text);
            TAnswerList& p = t.AnswerList(pg.page);
            p.Put(301, c.selector);
            p.Put(pg.number, c.number);
            p.Put(pg.description, c.typed);
            p.GetObject(pg.description).OvRide = c.overridden;
            pg.calc(t, 0);
            EXPECT_EQ(p.Get(pg.description), c.description);
            EXPECT_EQ(p.Get(pg.number), c.parcelNumber);
            if (*c.warning)
                EXPECT_TRUE(p.Get(302).contains(c.warning)) << p.Get(302).toStdString();
            else
                EXPECT_EQ(p.Get(302), "");
            if (QString(c.parcelNumber) == "222")
                EXPECT_EQ(p.Get(pg.county), "Clark");
        }
}

TEST_F(Affidavits, ConfirmationOtherBeneficiariesAndSignatures)
{
    struct Case {
        std::vector<const char*> affiants;
        std::vector<const char*> others; // list B
        const char* othersList;
        const char* sentence;
        const char* block;
    } cases[] = {
        { { "Al" }, {}, "", "", "AL" },
        { { "Al", "Bo" }, { "Cy" }, "\\b Cy\\b0 ",
            " The following other /*31/ /*32/ also named in the Designation Affidavit as transfer on death /*59/: Cy.",
            "AL\\par\\par\\tab \\b0 _________________________________\\par\\tab BO" },
    };
    for (const auto& c : cases) {
        TAnswer t;
        TAnswerList& p = t.AnswerList(41);
        int g = 0;
        for (const char* name : c.affiants)
            SetParty(p, 70, g++, name);
        g = 0;
        for (const char* name : c.others)
            SetParty(p, 130, g++, name);
        p.Put(62, c.othersList);
        Calc41(t, 0);
        EXPECT_EQ(p.Get(44), c.sentence);
        EXPECT_EQ(p.Get(45), c.block);
    }
    // Both keep what the user typed.
    for (int slot : { 44, 45 }) {
        p41().Put(slot, "typed");
        p41().GetObject(slot).OvRide = true;
    }
    SetParty(p41(), 130, 0, "Cy");
    Calc41(a, 0);
    EXPECT_EQ(p41().Get(44), "typed");
    EXPECT_EQ(p41().Get(45), "typed");
}

TEST_F(Affidavits, RevocationFirstPersonWords)
{
    struct Case {
        std::vector<std::pair<const char*, const char*>> trustors;
        std::vector<const char*> words; // slots 2, 39, 16, 18, 19, 32, 33, 35, 36, 37, 38
        const char* block;
    } cases[] = {
        { {}, { "Trustor", "does", "TRUSTOR", "he is", "his", "my", "I", "me", "Trustor", "identity is", "I" },
            "\\pard\\ql\\keepn\\tx4680\\tab JOHN MAJOR" },
        { { { "Jane Roe", "F" } },
            { "Trustor", "does", "TRUSTOR", "she is", "her", "my", "I", "me", "Trustor", "identity is", "I" },
            "\\pard\\ql\\keepn\\tx4680\\tab JANE ROE" },
        { { { "Jane Roe", "F" }, { "Jim Roe", "M" } },
            { "Trustors", "do", "TRUSTORS", "they are", "their", "our", "We", "us", "Trustors", "identities are",
                "we" },
            "\\pard\\ql\\keepn\\tx4680\\tab JANE ROE\\par\\par\\tab \\b0 _________________________________\\par\\tab "
            "JIM ROE" },
    };
    const int wordSlots[] = { 2, 39, 16, 18, 19, 32, 33, 35, 36, 37, 38 };
    for (const auto& c : cases) {
        TAnswer t;
        SetClient(t, "John Major", "M");
        int g = 0;
        for (const auto& [name, gender] : c.trustors)
            SetParty(t.AnswerList(43), 70, g++, name, gender);
        Calc43(t, 0);
        for (int i = 0; i < 11; ++i)
            EXPECT_EQ(t.Get(43, wordSlots[i]), c.words[i]) << wordSlots[i];
        EXPECT_EQ(t.Get(43, 199), c.block);
        EXPECT_EQ(t.Get(43, 50), "John Major");
    }

    // One trustor without a gender: slots 18 and 19 keep their content.
    TAnswer t;
    SetParty(t.AnswerList(43), 70, 0, "Roe Family Trust");
    t.Put(43, 18, "kept");
    t.Put(43, 25, "Suite 4");
    t.Put(43, 133, "Second Trustee");
    Calc43(t, 0);
    EXPECT_EQ(t.Get(43, 18), "kept");
    EXPECT_EQ(t.Get(43, 25), "Suite 4") << "the firm line stands on its own, without a sentence period";
    EXPECT_EQ(t.Get(43, 30), "are");
    EXPECT_EQ(t.Get(43, 31), "Trustees");
}

TEST_F(Affidavits, RevocationDefaultFollowsTheWorksheetName)
{
    SetClient(a, "Jane Major", "F");
    Calc43(a, 0);
    EXPECT_EQ(a.Get(43, 70), "Jane Major");
    EXPECT_EQ(a.Get(43, 1), "\\b Jane Major\\b0 ");
    EXPECT_EQ(a.Get(43, 71), "F");
    EXPECT_EQ(a.Get(43, 17), "\\b Jane Major\\b0 ");
    EXPECT_EQ(a.Get(43, 52), "Jane Major");
    SetClient(a, "Jane Q. Major", "F");
    Calc43(a, 0);
    EXPECT_EQ(a.Get(43, 50), "Jane Q. Major");
    EXPECT_EQ(a.Get(43, 70), "Jane Q. Major");
    EXPECT_EQ(a.Get(43, 1), "\\b Jane Q. Major\\b0 ");
}

} // namespace
