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

class Gifts : public ::testing::Test {
protected:
    void SetUp() override
    {
        PinUsLocale();
        SetClient(a, "John Major", "M");
    }
    ScopedClock clock { CalcToday() };
    TAnswer a;
};

TEST_F(Gifts, BillOfTransferWordsByNumberAndGender)
{
    struct Case {
        std::vector<std::pair<const char*, const char*>> parties; // empty: the client by default
        const char* s7;
        const char* s9;
        const char* s13;
    } cases[] = {
        { {}, "undersigned, does", "his", "sets his hand" },
        { { { "Jane Roe", "f" } }, "undersigned, does", "her", "sets her hand" },
        { { { "Roe Trust", "" } }, "undersigned, does", "its", "sets its hand" },
        { { { "Jane Roe", "F" }, { "Jim Roe", "M" } }, "undersigned, do", "their", "set their hands" },
    };
    for (const auto& c : cases) {
        TAnswer t;
        SetClient(t, "John Major", "M");
        int g = 0;
        for (const auto& [name, gender] : c.parties)
            SetParty(t.AnswerList(20), 100, g++, name, gender);
        Calc20(t, 0);
        EXPECT_EQ(t.Get(20, 7), c.s7);
        EXPECT_EQ(t.Get(20, 9), c.s9);
        EXPECT_EQ(t.Get(20, 13), c.s13);
    }
}

TEST_F(Gifts, BillOfTransferDefaultsToTheClient)
{
    Calc20(a, 0);
    const TAnswerList& p = a.AnswerList(20);
    EXPECT_EQ(p.Get(100), "John Major");
    EXPECT_EQ(p.Get(101), "M");
    EXPECT_EQ(p.Get(1), "\\b John Major\\b0 ");
    EXPECT_EQ(p.Get(30), "John Major");
    EXPECT_EQ(p.Get(19), "\\b JOHN MAJOR\\b0 ");
}

TEST_F(Gifts, SignatureBlockSkipsEmptyGroups)
{
    TAnswerList& p = a.AnswerList(20);
    SetParty(p, 100, 0, "Ann", "F");
    SetParty(p, 100, 2, "Cy", "M");
    Calc20(a, 0);
    EXPECT_EQ(p.Get(19), "\\b ANN\\b0 " + kLine + "\\b CY\\b0 ");
    EXPECT_EQ(p.Get(32), "");
    EXPECT_EQ(p.Get(33), "CY");
}

TEST_F(Gifts, InterVivosGiftDefaultsToClientAndSpouse)
{
    struct Case {
        const char* spouse;
        const char* own;
        const char* block;
    } cases[] = {
        { "", "owns", "\\b JOHN MAJOR\\b0 " },
        { "Mary Major", "own",
            "\\b JOHN MAJOR\\b0 \\par\\par\\tab \\b0 _________________________________\\par\\tab \\b "
            "MARY MAJOR\\b0 " },
    };
    for (const auto& c : cases) {
        TAnswer t;
        SetClient(t, "John Major", "M");
        SetSpouse(t, c.spouse, "F");
        t.Put(24, 10, "\\b Sue\\b0 ");
        Calc24(t, 0);
        EXPECT_EQ(t.Get(24, 33), c.own);
        EXPECT_EQ(t.Get(24, 19), c.block);
        EXPECT_EQ(t.Get(24, 16), "\\b Sue\\b0 ");
        EXPECT_EQ(t.Get(24, 31), "Sue");
        EXPECT_EQ(t.Get(24, 32), "Sue");
    }
}

TEST_F(Gifts, DeedOfGiftWordsByTheDonorsItNames)
{
    struct Case {
        const char* spouse;
        std::vector<std::pair<const char*, const char*>> donors;
        const char* s13;
        const char* s14;
        const char* s19;
        const char* s37;
    } cases[] = {
        // The defaults are counted in the same run that writes them.
        { "", {}, "I", "my hand", "DONOR", "his" },
        { "Mary Major", {}, "we", "our hands", "DONORS", "their" },
        { "", { { "Jane Roe", "F" } }, "I", "my hand", "DONOR", "her" },
        // A single blank holds a signature line but is no donor.
        { "", { { "Jane Roe", "F" }, { " ", "" } }, "I", "my hand", "DONOR", "her" },
    };
    for (const auto& c : cases) {
        TAnswer t;
        SetClient(t, "John Major", "M");
        SetSpouse(t, c.spouse, "F");
        int g = 0;
        for (const auto& [name, gender] : c.donors)
            SetParty(t.AnswerList(25), 200, g++, name, gender);
        Calc25(t, 0);
        EXPECT_EQ(t.Get(25, 13), c.s13);
        EXPECT_EQ(t.Get(25, 14), c.s14);
        EXPECT_EQ(t.Get(25, 19), c.s19);
        EXPECT_EQ(t.Get(25, 37), c.s37);
    }
    TAnswer t;
    SetParty(t.AnswerList(25), 200, 0, "Jane Roe", "F");
    SetParty(t.AnswerList(25), 200, 1, " ", "");
    Calc25(t, 0);
    EXPECT_EQ(t.Get(25, 20), "\\b JANE ROE\\b0 " + kLine + "\\b  \\b0 ");
}

TEST_F(Gifts, AcceptanceAndRenunciationWordsAndDatedLines)
{
    struct Case {
        int donees;
        int donors;
        const char* accept;
        const char* renounce;
        const char* convey;
        const char* maker;
    } cases[] = {
        { 1, 1, "accepts", "renounces", "conveys and transfers", "donor and maker" },
        { 3, 2, "accept", "renounce", "convey and transfer", "donors and makers" },
        { 0, 0, "accept", "renounce", "convey and transfer", "donors and makers" },
    };
    for (const auto& c : cases) {
        TAnswer t;
        for (int page : { 26, 27 }) {
            for (int i = 0; i < c.donees; ++i) {
                SetParty(t.AnswerList(page), 100, i, QString("Donee %1").arg(i));
                t.Put(page, 61 + i, QString("May %1, 2026").arg(i + 1));
            }
            for (int i = 0; i < c.donors; ++i)
                SetParty(t.AnswerList(page), 130, i, QString("Donor %1").arg(i));
        }
        Calc26(t, 0);
        Calc27(t, 0);
        EXPECT_EQ(t.Get(26, 50), c.accept);
        EXPECT_EQ(t.Get(27, 50), c.renounce);
        EXPECT_EQ(t.Get(27, 51), c.convey);
        EXPECT_EQ(t.Get(27, 20), c.maker);
    }
    TAnswer t;
    for (int i = 0; i < 3; ++i) {
        SetParty(t.AnswerList(26), 100, i, QString("Donee %1").arg(i));
        t.Put(26, 60 + i, QString("May %1, 2026").arg(i + 1));
    }
    Calc26(t, 0);
    EXPECT_EQ(t.Get(26, 21),
        "\\b DONEE 0\\b0 \\par\\par Date: \\ul May 2, 2026\\tab\\ul0\\tab\\ul\\tab\\ul0\\par\\tab\\tab "
        "\\b DONEE 1\\b0 \\par\\par Date: \\ul May 3, 2026\\tab\\ul0\\tab\\ul\\tab\\ul0\\par\\tab\\tab "
        "\\b DONEE 2\\b0 ");
}

TEST_F(Gifts, SigningDatesArePastedOnlyWhileTheFirstIsEmpty)
{
    TGlobalDefaults g;
    for (int i = 0; i < 2; ++i)
        a.Put(26, 70 + i, "NAME");
    PasteGlobals26(a, g, 0);
    EXPECT_EQ(a.Get(26, 60), "December 12, 2026");
    EXPECT_EQ(a.Get(26, 61), "December 12, 2026");
    EXPECT_EQ(a.Get(26, 62), "");
    a.Put(27, 60, "June 1, 2026");
    a.Put(27, 71, "NAME");
    PasteGlobals27(a, g, 0);
    EXPECT_EQ(a.Get(27, 61), "");
}

TEST_F(Gifts, AnatomicalGiftNamesTheDonorUnlessOverridden)
{
    a.Put(2, 15, "7/4/1960");
    Calc12(a, 0);
    EXPECT_EQ(a.Get(12, 1), "John Major");
    EXPECT_EQ(a.Get(12, 11), "July 4, 1960");
    a.AnswerList(12).GetObject(11).OvRide = true;
    a.Put(12, 11, "typed");
    Calc12(a, 0);
    EXPECT_EQ(a.Get(12, 11), "typed");
    TGlobalDefaults g;
    PasteGlobals12(a, g, 0);
    EXPECT_EQ(a.Get(12, 12), "December 12, 2026");
    a.Put(12, 12, "kept");
    PasteGlobals12(a, g, 0);
    EXPECT_EQ(a.Get(12, 12), "kept");
}

} // namespace
