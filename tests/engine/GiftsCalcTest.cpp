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
// A deed's signers may fall on two pages, a signer's own lines never.
const QString kDeedLine = QStringLiteral("\\par\\pard\\plain\\ql\\sl360\\slmult0\\f0\\fs24\\tx4680\\par\\pard\\plain\\ql\\sl360\\slmult0\\f0\\fs24\\tx4680\\keepn\\tab _________________________________\\par\\pard\\plain\\ql\\sl360\\slmult0\\f0\\fs24\\tx4680\\keepn\\tab ");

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

// The spouse is proposed with the client only while no donor is named: a donor who gives alone, or who
// took the spouse off the list, is not joined again at the next calculation.
TEST_F(Gifts, GiftsProposeTheSpouseOnlyOnAnEmptyTable)
{
    for (auto [page, calc] : { std::pair { 24, &Calc24 }, std::pair { 25, &Calc25 } }) {
        SCOPED_TRACE(page);
        TAnswer t;
        SetClient(t, "John Major", "M");
        SetSpouse(t, "Mary Major", "F");
        calc(t, 0);
        EXPECT_EQ(t.Get(page, 200), "John Major");
        EXPECT_EQ(t.Get(page, 203), "Mary Major");
        EXPECT_EQ(t.Get(page, 204), "F");

        t.Put(page, 203, "");
        t.Put(page, 204, "");
        calc(t, 0);
        EXPECT_EQ(t.Get(page, 203), "") << "the spouse came back";
        EXPECT_EQ(t.Get(page, page == 24 ? 40 : 302), "Donor");
        EXPECT_EQ(t.Get(page, page == 24 ? 43 : 305), "his");
    }
}

// The deed of gift words its parties by their number and gender, takes the parcel from Real Property
// and lets a spouse who is no donor release dower.
TEST_F(Gifts, DeedOfGiftPartiesParcelAndDower)
{
    TAnswer t;
    SetClient(t, "John Major", "M");
    SetSpouse(t, "Mary Major", "F");
    TAnswerList& p = t.AnswerList(25);
    SetParty(p, 200, 0, "John Major", "M");
    p.Put(2, "\\b John Major\\b0 ");
    SetParty(p, 215, 0, "Sue Major", "F");
    SetParty(p, 215, 1, "Sam Major", "M");
    p.Put(7, "\\b Sue Major\\b0  and \\b Sam Major\\b0 ");
    t.Put(5, 9, "222");
    t.Put(5, 11, "Township of Elm");
    t.Put(5, 13, "Clark");
    t.Put(5, 17, "Lot 2 of Elm Acres");
    p.Put(320, "2");
    p.Put(330, "X");
    Calc25(t, 0);
    EXPECT_EQ(p.Get(300), "\\b John Major\\b0 ") << "no marital status given, no comma";
    EXPECT_EQ(p.Get(306), "Donees");
    EXPECT_EQ(p.Get(307), "their");
    EXPECT_EQ(p.Get(321), "222");
    EXPECT_EQ(p.Get(338), "Situated in the Township of Elm, County of Clark and State of Ohio, and described as follows: "
                          "Lot 2 of Elm Acres.");
    EXPECT_TRUE(p.Get(332).contains("\\b Mary Major\\b0 , spouse of the /*302/, releases to the /*306/ all rights"));
    EXPECT_EQ(p.Get(334), " and by \\b Mary Major\\b0 , who releases all rights of dower therein");
    EXPECT_EQ(p.Get(337), "John Major");
    EXPECT_EQ(p.Get(336), "");

    p.Put(310, "a married man");
    p.Put(335, "X");
    SetParty(p, 200, 1, "Mary Major", "F"); // the spouse gives too: no release of her own
    Calc25(t, 0);
    EXPECT_EQ(p.Get(300), "\\b John Major\\b0 , a married man");
    EXPECT_EQ(p.Get(334), "");
    EXPECT_EQ(p.Get(332), "");
    EXPECT_EQ(p.Get(337), "John Major and Mary Major");
    EXPECT_EQ(p.Get(302), "Donors");
    EXPECT_TRUE(p.Get(336).contains("319.54(G)(3)(d)"));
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
    EXPECT_EQ(t.Get(25, 20), "\\b JANE ROE\\b0 " + kDeedLine + "\\b  \\b0 ");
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

// A bequest is given by a testator under a will, an inheritance by intestacy, a gift by a donor; the date of
// signing is left for the signing.
TEST_F(Gifts, DisclaimerWordsTheInterestAsWhatItIs)
{
    const struct {
        const char* source;
        const char* words;
    } cases[] = {
        { "the Last Will and Testament of Rosa Ortiz, deceased",
            "which was bequeathed to the /*40/ by /*11/, as testator, under " },
        { "the laws of intestate succession of Ohio, Estate of Rosa Ortiz, Case No. 2026 EST 1",
            "which passed to the /*40/ by inheritance from /*11/, under " },
        { "a deed of gift dated May 1, 2026", "which was given to the /*40/ by /*11/, as /*20/ of the gift, under " },
        { "the Willow Creek Trust", "which was given to the /*40/ by /*11/, as /*20/ of the gift, under " },
    };
    for (const auto& c : cases) {
        TAnswer t;
        SetParty(t.AnswerList(27), 100, 0, "Lena Ortiz", "F");
        SetParty(t.AnswerList(27), 130, 0, "Rosa Ortiz", "F");
        t.Put(27, 320, c.source);
        Calc27(t, 0);
        EXPECT_EQ(t.Get(27, 340), c.words) << c.source;
    }
    TAnswer t;
    t.Put(27, 70, "LENA ORTIZ");
    PasteGlobals27(t, TGlobalDefaults(), 0);
    EXPECT_EQ(t.Get(27, 60), "");
}

// A partial disclaimer says what is disclaimed and what is kept; land disclaimed carries its legal description
// and parcel number from Real Property.
TEST_F(Gifts, DisclaimerOfPartAndOfLand)
{
    TAnswer t;
    TAnswerList& p = t.AnswerList(27);
    SetParty(p, 100, 0, "Lena Ortiz", "F");
    Calc27(t, 0);
    EXPECT_EQ(
        p.Get(349), "The /*40/ /*42/ the whole of that interest, with all income from it and every power over it.");
    EXPECT_EQ(p.Get(348), "");
    p.Put(342, "an undivided one-half");
    t.Put(5, 9, "27-00410-0002");
    t.Put(5, 13, "Ashtabula");
    t.Put(5, 17, "Being Lot 4 of Harbor View Allotment");
    p.Put(343, "2");
    Calc27(t, 0);
    EXPECT_EQ(p.Get(349),
        "The /*40/ /*42/ an undivided one-half of that interest, with the income from that part and "
        "every power over it. The /*40/ keeps the rest of the interest, which this disclaimer does "
        "not reach.");
    EXPECT_EQ(p.Get(348),
        "Situated in the County of Ashtabula and State of Ohio, and described as follows: Being Lot 4 "
        "of Harbor View Allotment.\\par Permanent Parcel Number: 27-00410-0002\\par ");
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

namespace {

// The disclaimer's words follow the number of those who disclaim; the deadline is nine months after a transfer
// date that can be read, and the optional pieces leave nothing behind when empty.
TEST_F(Gifts, DisclaimerWordsDeadlineAndOptionalPieces)
{
    struct Case {
        std::vector<const char*> disclaimants;
        const char* date;
        const char* deliverTo;
        const char* passes;
        const char* word;
        const char* deadline;
        const char* delivery;
        const char* sentence;
    } cases[] = {
        { { "Ann Roe" }, "7/18/2026", "Olof Holm, Executor", "her daughter", "Disclaimant",
            " (that is, on or before April 18, 2027)", "Olof Holm, Executor,",
            " The /*40/ understands that the interest will then pass to her daughter." },
        { { "Ann Roe", "Bo Roe" }, "upon her death", "", "", "Disclaimants", "",
            "the person who holds the interest or is to distribute it", "" },
        { { "Ann Roe" }, "5/31/2026", "", "", "Disclaimant", " (that is, on or before February 28, 2027)",
            "the person who holds the interest or is to distribute it", "" },
    };
    for (const auto& c : cases) {
        TAnswer t;
        TAnswerList& p = t.AnswerList(27);
        int g = 0;
        for (const char* name : c.disclaimants)
            SetParty(p, 100, g++, name, "F");
        p.Put(9, c.date);
        p.Put(321, c.deliverTo);
        p.Put(322, c.passes);
        p.Put(8, "the bequest of $20,000 | with its income");
        Calc27(t, 0);
        EXPECT_EQ(p.Get(40), c.word);
        EXPECT_EQ(p.Get(49), c.deadline);
        EXPECT_EQ(p.Get(52), c.delivery);
        EXPECT_EQ(p.Get(47), c.sentence);
        EXPECT_EQ(p.Get(45), "the bequest of $20,000; with its income.");
        EXPECT_EQ(p.Get(48), g == 1 ? "Ann Roe" : "Ann Roe and Bo Roe");
    }
}

// The bill of transfer names the listed items after the general words and the items kept back in a sentence
// of their own; with neither, nothing of either is left in the text.
TEST_F(Gifts, BillOfTransferItemsAndExclusions)
{
    TAnswerList& p = a.AnswerList(20);
    Calc20(a, 0);
    EXPECT_EQ(p.Get(40), "Transferor");
    EXPECT_EQ(p.Get(42), "John Major");
    EXPECT_EQ(p.Get(43), "");
    EXPECT_EQ(p.Get(50), "");
    SetParty(p, 100, 1, "Mary Major", "F");
    p.Put(12, "the piano | the silver");
    p.Put(49, "the desk");
    Calc20(a, 0);
    EXPECT_EQ(p.Get(40), "Transferors");
    EXPECT_EQ(p.Get(41), "TRANSFERORS");
    EXPECT_EQ(p.Get(42), "John Major and Mary Major");
    EXPECT_EQ(p.Get(43), ", and in particular the following: the piano; the silver");
    EXPECT_EQ(p.Get(50), " This Bill of Transfer does not transfer the following: the desk.");
}

TEST_F(Gifts, AnatomicalGiftPartsRecipientAndWitnessCaptions)
{
    TAnswerList& p = a.AnswerList(12);
    Calc12(a, 0);
    EXPECT_EQ(p.Get(22), "JOHN MAJOR");
    EXPECT_TRUE(p.Get(20).startsWith("____")) << "a line to complete by hand";
    EXPECT_EQ(p.Get(21), "");
    EXPECT_EQ(p.Get(23), "Witness");
    p.Put(4, "kidneys and corneas");
    p.Put(10, "Lifeline of Ohio");
    p.Put(15, "Ann Roe");
    Calc12(a, 0);
    EXPECT_EQ(p.Get(20), "kidneys and corneas");
    EXPECT_TRUE(p.Get(21).startsWith("I make this gift to \\b Lifeline of Ohio\\b0 , or to whoever"));
    EXPECT_EQ(p.Get(23), "ANN ROE");
    EXPECT_EQ(p.Get(24), "Witness");
}

} // namespace
