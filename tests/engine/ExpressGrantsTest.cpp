// The authority that section 1337.42 allows only by an express grant: each chosen on its own and initialled by
// the principal in an article of its own; the subject articles never grant it.
#include "calc/Calcs.h"
#include "support/CalcFixtures.h"
#include "support/MergedDocument.h"
#include "support/TestSupport.h"
#include "text/Clock.h"

#include <gtest/gtest.h>

using namespace arbor7;
using namespace arbor7::test;

namespace {

constexpr int kFinancial = 29;
const int kSubjects[] = { 100, 101, 102, 103, 104, 105, 106, 107, 108, 110, 113, 116 }; // real property ... taxes

// An unmarried woman whose daughter is her attorney in fact, with the subject articles a client usually chooses.
void womanWithDaughter(TAnswer& a)
{
    SetClient(a, "Helen Vargas", "F");
    SetChild(a, 0, { "Ruth Bell", BirthText(50), "F" });
    a.AnswerList(kFinancial).Put(236, "X");
    for (int box : kSubjects)
        a.AnswerList(kFinancial).Put(box, "X");
    a.AnswerList(kFinancial).Put(122, "X");
}

// What only an express grant gives, as the subject articles once worded it.
const char* const kHotWords[] = { "survivorship", "beneficiary designation", "change the beneficiary",
    "designate or change the designation of a beneficiary", "make a gift", "To waive my right", "as an express grant",
    "delegate any or all", "exercise any and all fiduciary powers", "to name or change any beneficiary" };

TEST(ExpressGrants, EachIsGrantedOnlyByItsOwnBoxAndInitials)
{
    PinUsLocale();
    ScopedClock clock(CalcToday());
    struct Case {
        int box; // -1: none
        const char* item;
    } cases[] = {
        { -1, "" },
        { 260,
            "(A) To create, amend, revoke, or terminate an inter vivos trust of mine, so far as the terms of the "
            "trust allow." },
        { 261,
            "(A) To make gifts of my property, outright or in trust, but to any one donee in any calendar year of "
            "not more than the annual exclusion amount under the federal gift tax as section 1337.58" },
        { 262,
            "(A) To create or change rights of survivorship in any of my property, real or personal, including "
            "accounts, securities, vehicles and real property." },
        { 263,
            "(A) To create or change a beneficiary designation, including a payable on death or transfer on "
            "death designation" },
        { 120,
            "(A) To delegate any or all of the authority granted by this instrument to any person or persons "
            "whom my Attorney in Fact selects." },
        { 264,
            "(A) To waive my right to be a beneficiary of a joint and survivor annuity, including a survivor "
            "benefit under a retirement plan." },
        { 112, "(A) To exercise fiduciary powers that I hold and have authority to delegate" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        TAnswer a;
        womanWithDaughter(a);
        if (c.box >= 0)
            a.AnswerList(kFinancial).Put(c.box, "X");
        const MergedDocument doc = MergeShipped(a, kFinancial);
        ASSERT_TRUE(doc.ok);
        EXPECT_TRUE(doc.holes.empty()) << doc.holes.front().Label.toStdString()
                                       << doc.holes.front().Excerpt.toStdString();
        // Twelve subject articles, II to XIII; the express grants come next.
        const qsizetype article = doc.text.indexOf("XIV. SPECIFIC AUTHORITY REQUIRING AN EXPRESS GRANT");
        const qsizetype first = doc.text.indexOf("II. REAL PROPERTY");
        ASSERT_NE(first, -1);
        const QString subjects
            = doc.text.mid(first, (article < 0 ? doc.text.indexOf("GENERAL AUTHORITY") : article) - first);
        for (const char* hot : kHotWords)
            EXPECT_FALSE(subjects.contains(hot)) << hot;
        if (c.box < 0) {
            EXPECT_EQ(article, -1);
            EXPECT_TRUE(doc.text.contains("XIV. GENERAL AUTHORITY AND EXPRESS GRANTS"));
            EXPECT_TRUE(doc.text.contains("I grant my Attorney in Fact none of the authority that section 1337.42 of "
                                          "the Ohio Revised Code allows only by an express grant"));
            continue;
        }
        ASSERT_NE(article, -1);
        EXPECT_TRUE(doc.text.contains("I grant each authority below expressly, but only if I have placed my "
                                      "initials on the line before it; an authority whose line bears no initials "
                                      "is not granted. __________ "
            + QString(c.item)))
            << doc.text.mid(article, 900).toStdString();
        const QString grants = doc.text.mid(article, doc.text.indexOf("XV. GENERAL AUTHORITY") - article);
        EXPECT_FALSE(grants.contains("(B) ")) << "one grant, one line";
        EXPECT_TRUE(doc.text.contains("XV. GENERAL AUTHORITY AND EXPRESS GRANTS"));
        EXPECT_TRUE(doc.text.contains("is granted to my Attorney in Fact solely by Article XIV, with my initials"));
    }
}

TEST(ExpressGrants, GiftsFollowTheLimitAndWhetherTheAgentMayTake)
{
    PinUsLocale();
    ScopedClock clock(CalcToday());
    struct Case {
        bool married;
        const char* limit;
        const char* toAgent; // "268" allowed, "269" not, "" no choice
        const char* expected;
    } cases[] = {
        { true, "", "",
            "not more than the annual exclusion amount under the federal gift tax, or twice that amount if my spouse "
            "agrees to split the gift, as section 1337.58 of the Ohio Revised Code provides; my Attorney in Fact "
            "shall not make a gift to the Attorney in Fact personally" },
        { false, "$5,000", "268",
            "but to any one donee in any calendar year of not more than $5,000; my Attorney in Fact may make such "
            "gifts to the Attorney in Fact personally and to persons whom the Attorney in Fact is legally obligated "
            "to support." },
        { false, "", "269",
            "federal gift tax as section 1337.58 of the Ohio Revised Code provides; my Attorney in "
            "Fact shall not make a gift to the Attorney in Fact personally, to the Attorney in Fact's "
            "creditors or estate, or to a person whom the Attorney in Fact is legally obligated to "
            "support; __________ (B) To create or change rights of survivorship" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        TAnswer a;
        SetClient(a, "David Okafor", "M");
        if (c.married)
            SetSpouse(a, "Samuel Okafor", "M");
        else
            SetChild(a, 0, { "Ruth Bell", BirthText(50), "F" });
        TAnswerList& poa = a.AnswerList(kFinancial);
        poa.Put(261, "X");
        poa.Put(262, QString(c.toAgent) == "269" ? "X" : "");
        poa.Put(267, c.limit);
        poa.Put(268, QString(c.toAgent) == "268" ? "X" : "");
        poa.Put(269, QString(c.toAgent) == "269" ? "X" : "");
        const MergedDocument doc = MergeShipped(a, kFinancial);
        EXPECT_TRUE(doc.text.contains(c.expected))
            << doc.text.mid(doc.text.indexOf("SPECIFIC AUTHORITY"), 900).toStdString();
        EXPECT_EQ(doc.text.contains("twice that amount"), c.married);
    }
}

// A typed limitation never contradicts a printed grant, nor relies on one not given: the check names the
// field, and a limit that only narrows a grant (to whom, how much) is no conflict.
TEST(ExpressGrants, TypedInstructionsAgreeWithTheGrants)
{
    PinUsLocale();
    ScopedClock clock(CalcToday());
    struct Case {
        const char* typed;
        int slot;
        std::vector<int> granted;
        const char* conflict; // the words of the hole; "" none
    } cases[] = {
        { "My agent may not make gifts.", 14, { 261 }, "withholds the power to make gifts" },
        { "No power to change beneficiary designations", 15, { 263 },
            "withholds the power to create or change a beneficiary designation" },
        { "My agent shall not amend or revoke my living trust", 14, { 260 },
            "withholds the power to create, amend, revoke or terminate a trust" },
        { "My agent may not delegate", 15, { 120 }, "withholds the power to delegate authority" },
        // The reverse: an instruction that counts on a power the grants do not give.
        { "My agent may add my savings to the Quinn Family Trust", 15, {},
            "relies on: the power to add property to a trust is not checked" },
        { "My agent may make gifts to my grandchildren for their education", 14, { 260 },
            "relies on: the power to make gifts is not checked" },
        { "My agent may change rights of survivorship on my accounts", 15, {},
            "relies on: the power to create or change rights of survivorship" },
        // No conflict: the grant is there, or the limit only narrows it, or the subject is not spoken of.
        { "My agent may add my savings to the Quinn Family Trust", 15, { 260 }, "" },
        { "My agent may add to my son's supplemental needs trust", 15, { 261 }, "" },
        { "My agent may make no gift to himself; gifts may not exceed $5,000 a year", 14, { 261 }, "" },
        { "My agent shall make no gift or payment to or for my son, but may add to his trust", 15, { 261 }, "" },
        { "My agent may not make gifts", 14, {}, "" },
        { "My agent shall keep my children informed", 15, {}, "" },
        { "My agent may not: make gifts, or change my beneficiary designations", 14, { 261 },
            "withholds the power to make gifts" },
        { "My agent shall consult the trustee of my trust before selling the farm", 15, {}, "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        TAnswer a;
        womanWithDaughter(a);
        for (int box : c.granted)
            a.Put(kFinancial, box, "X");
        a.Put(kFinancial, c.slot, c.typed);
        const MergedDocument doc = MergeShipped(a, kFinancial);
        ASSERT_TRUE(doc.ok);
        if (!*c.conflict) {
            EXPECT_TRUE(doc.holes.empty()) << doc.holes.front().Label.toStdString();
            continue;
        }
        ASSERT_EQ(doc.holes.size(), 1u);
        EXPECT_TRUE(doc.holes.front().Label.contains(c.conflict)) << doc.holes.front().Label.toStdString();
        EXPECT_TRUE(doc.holes.front().Label.endsWith("(conflict)"));
        EXPECT_EQ(doc.holes.front().Slot, c.slot);
        EXPECT_EQ(doc.holes.front().Field,
            c.slot == 14 ? "Additional powers or limitations (optional)" : "Special instructions (optional)");
    }
}

} // namespace
