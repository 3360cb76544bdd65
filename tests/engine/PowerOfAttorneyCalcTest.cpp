#include "calc/CalcHelpers.h"
#include "calc/Calcs.h"
#include "calc/PowerArticles.h"
#include "support/CalcFixtures.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace arbor7;
using namespace arbor7::test;

namespace {

constexpr int kPage = 29;

class PowerOfAttorney : public ::testing::Test {
protected:
    void SetUp() override { PinUsLocale(); }
    TAnswerList& p() { return a.AnswerList(kPage); }
    void check(int box) { p().Put(box, "X"); }
    void setSpouse()
    {
        SetSpouse(a, "Mary Major", "F");
        a.Put(2, 27, "1 Elm St");
        a.Put(2, 30, "Dayton");
        a.Put(2, 32, "OH");
        a.Put(2, 33, "45402");
        a.Put(2, 34, "555-0100");
    }
    void setChildRow(int row, const QString& name, const QString& birth, const QString& street, const QString& city)
    {
        SetChild(a, row, { name, birth, "M" });
        a.Put(3, 15 * row + 2, street);
        a.Put(3, 15 * row + 4, city);
        a.Put(3, 15 * row + 5, "OH");
        a.Put(3, 15 * row + 6, "4540" + QString::number(row));
        a.Put(3, 15 * row + 7, "555-01" + QString::number(row));
    }
    ScopedClock clock { CalcToday() };
    TAnswer a;
};

TEST_F(PowerOfAttorney, ArticlesAreNumberedInTableOrderAndTheFixedArticlesFollow)
{
    struct Case {
        std::vector<int> boxes;
        std::vector<std::pair<int, const char*>> numbered; // slot, numeral of the article there
        const char* firstFixed;
        const char* slot27;
        const char* express = ""; // numeral of the express grants article after the subject articles
    } cases[] = {
        { {}, {}, "II", "X" },
        { { 116, 100 }, { { 12, "II" }, { 71, "III" } }, "IV", "XII" },
        // Delegation is an express grant: its article follows the subject articles.
        { { 129, 120, 104 }, { { 56, "II" }, { 223, "III" } }, "V", "XIII", "IV" },
    };
    for (const auto& c : cases) {
        TAnswer fresh;
        TAnswerList& list = fresh.AnswerList(kPage);
        for (int box : c.boxes)
            list.Put(box, "X");
        Calc29(fresh, 0);
        for (const PowerArticle& article : PowerArticles()) {
            bool chosen = false;
            for (const auto& [slot, numeral] : c.numbered) {
                if (slot == article.slot) {
                    chosen = true;
                    const QString head = article.plainHeading ? QStringLiteral("\\b ") : QStringLiteral("\\b\\keepn ");
                    EXPECT_TRUE(list.Get(slot).startsWith(head + numeral + ". " + article.heading + " \\b0\\par\\par"))
                        << list.Get(slot).left(60).toStdString();
                }
            }
            if (!chosen) {
                EXPECT_TRUE(list.Get(article.slot).isEmpty()) << article.heading;
            }
        }
        EXPECT_EQ(list.Get(13), c.firstFixed);
        EXPECT_EQ(list.Get(27), c.slot27);
        EXPECT_EQ(
            list.Get(270).startsWith(QString("\\b\\keepn ") + c.express + ". SPECIFIC AUTHORITY"), *c.express != 0);
        EXPECT_EQ(list.Get(270).isEmpty(), *c.express == 0);
    }
}

TEST_F(PowerOfAttorney, AllArticlesChosenRunToXXIIAndTheClosingArticlesAfterThem)
{
    for (const PowerArticle& article : PowerArticles())
        check(article.box);
    Calc29(a, 0);
    // The last article keeps its heading with its text like every other one.
    EXPECT_TRUE(
        p().Get(223).startsWith("\\b\\keepn XXII. DIGITAL ASSETS \\b0\\par\\par\\pard\\keepn With respect to access"));
    EXPECT_TRUE(
        p().Get(76).startsWith("\\b\\keepn XXI. CLAIMS AND LITIGATION \\b0\\par\\par\\pard\\keepn With respect"));
    EXPECT_EQ(p().Get(13), "XXIII");
    // No guardian chosen: the article after the durability article takes its number.
    EXPECT_EQ(p().Get(247), "");
    EXPECT_EQ(p().Get(30), "XXXI");
    // Unmarried: no article on a spouse's authority, so governing law takes its number.
    EXPECT_EQ(p().Get(273), "");
    EXPECT_EQ(p().Get(31), "XXXI");
}

TEST_F(PowerOfAttorney, ArticleTextHasItsOpeningAndLetteredItems)
{
    check(109);
    Calc29(a, 0);
    const QString safe = p().Get(64);
    EXPECT_TRUE(
        safe.startsWith("\\b\\keepn II. SAFE DEPOSIT TRANSACTIONS \\b0\\par\\par\\pard\\keepn My Attorney in Fact "
                        "shall have the following powers with respect to any safe deposit transactions:\\par\\par"
                        "\\pard (A) To open, continue, and have access"));
    EXPECT_TRUE(safe.contains("\\par\\par (B) To sign, renew, release, or terminate"));
    EXPECT_TRUE(safe.contains("\\par\\par (C) To drill or surrender"));
    EXPECT_FALSE(safe.contains("(D)"));
    EXPECT_TRUE(safe.endsWith("\\par\\par "));
}

TEST_F(PowerOfAttorney, ArticleTableHoldsEveryArticleWithItsItemsAndPlainAscii)
{
    const auto& articles = PowerArticles();
    // The fiduciary and delegation articles are express grants, and no article carries one.
    ASSERT_EQ(articles.size(), 21u);
    const size_t itemCounts[] = { 8, 5, 5, 2, 10, 10, 4, 11, 4, 3, 8, 3, 6, 5, 6, 4, 2, 2, 2, 8, 5 };
    int total = 0;
    for (size_t i = 0; i < articles.size(); ++i) {
        EXPECT_EQ(articles[i].items.size(), itemCounts[i]) << articles[i].heading;
        const QString text = PowerArticleText(articles[i], 2);
        total += static_cast<int>(text.size());
        for (QChar ch : text)
            EXPECT_TRUE(ch.unicode() >= 32 && ch.unicode() < 127) << articles[i].heading;
        EXPECT_FALSE(text.contains('{') || text.contains('}')) << articles[i].heading;
    }
    // The grant of powers is a substantial body of wording, not a placeholder.
    EXPECT_GT(total, 25000);
}

TEST_F(PowerOfAttorney, RetirementItemsContinueTheLettering)
{
    struct Case {
        bool article;
        std::vector<int> boxes;
        const char* s61;
        const char* s62;
        const char* s63;
        int last; // the slot whose item ends the article's list, -1 without the article
    } cases[] = {
        { true, { 122, 123, 124 }, "(E) To elect", "(F) If authorized", "(G) To terminate", 63 },
        { true, { 123, 124 }, "", "(E) If authorized", "(F) To terminate", 63 },
        { true, { 124 }, "", "", "(E) To terminate", 63 },
        { true, { 122, 124 }, "(E) To elect", "", "(F) To terminate", 63 },
        // The list ends with a period whichever item comes last, the article's own (D) included.
        { true, {}, "", "", "", 60 },
        { true, { 122 }, "(E) To elect", "", "", 61 },
        { true, { 122, 123 }, "(E) To elect", "(F) If authorized", "", 62 },
        // Without the retirement article the items would stand alone, so none is written.
        { false, { 122, 123, 124 }, "", "", "", -1 },
    };
    for (const auto& c : cases) {
        TAnswer fresh;
        TAnswerList& list = fresh.AnswerList(kPage);
        list.Put(61, "stale");
        if (c.article)
            list.Put(108, "X");
        for (int box : c.boxes)
            list.Put(box, "X");
        Calc29(fresh, 0);
        EXPECT_EQ(list.Get(61).left(QString(c.s61).size()), c.s61);
        EXPECT_EQ(list.Get(62).left(QString(c.s62).size()), c.s62);
        EXPECT_EQ(list.Get(63).left(QString(c.s63).size()), c.s63);
        EXPECT_EQ(list.Get(61).isEmpty(), QString(c.s61).isEmpty());
        EXPECT_EQ(list.Get(62).isEmpty(), QString(c.s62).isEmpty());
        EXPECT_EQ(list.Get(63).isEmpty(), QString(c.s63).isEmpty());
        for (int slot : { 60, 61, 62, 63 }) {
            if (list.Get(slot).isEmpty())
                continue;
            EXPECT_TRUE(list.Get(slot).endsWith(slot == c.last ? ".\\par\\par " : ";\\par\\par "))
                << slot << ": " << list.Get(slot).right(40).toStdString();
        }
    }
    TAnswer one;
    one.Put(kPage, 108, "X");
    one.Put(kPage, 123, "X");
    Calc29(one, 0);
    EXPECT_EQ(one.Get(kPage, 62),
        "(E) If authorized under section 145.814 of the Revised Code, to change an election "
        "made under section 145.19 or 145.191 of the Revised Code.\\par\\par ");
}

TEST_F(PowerOfAttorney, MarriedClientProposesTheSpouse)
{
    SetClient(a, "John Major", "M");
    setSpouse();
    Calc29(a, 0);
    EXPECT_EQ(p().Get(8), "\\b Mary Major\\b0  of 1 Elm St, Dayton, OH 45402");
    EXPECT_EQ(p().Get(7), "Mary Major of 1 Elm St, Dayton, OH 45402");
    EXPECT_EQ(p().Get(242), "\\b Mary Major\\b0  of 1 Elm St, Dayton, OH 45402 as my Attorney in Fact,");
    EXPECT_EQ(p().Get(90), "\\b MARY MAJOR\\b0 ");
    EXPECT_EQ(p().Get(199), "\\b MARY MAJOR\\b0 ");
    EXPECT_EQ(p().Get(131), "M");
    EXPECT_EQ(p().Get(41), "he");
    EXPECT_EQ(p().Get(42), "his");
}

// The spouse who signs the acceptance is appointed even when the worksheet lacks the city.
TEST_F(PowerOfAttorney, SpouseWithoutCityIsStillAppointed)
{
    SetClient(a, "Jane Major", "F");
    setSpouse();
    a.Put(2, 30, "");
    Calc29(a, 0);
    EXPECT_EQ(p().Get(8), "\\b Mary Major\\b0  of 1 Elm St");
    EXPECT_EQ(p().Get(7), "Mary Major of 1 Elm St");
    EXPECT_EQ(p().Get(199), "\\b MARY MAJOR\\b0 ");
    EXPECT_EQ(p().Get(131), "F");
    EXPECT_EQ(p().Get(41), "she");
}

TEST_F(PowerOfAttorney, AgentWithoutAStreetLeavesNoStrayComma)
{
    setSpouse();
    a.Put(2, 27, "");
    Calc29(a, 0);
    EXPECT_TRUE(p().Get(8).startsWith("\\b Mary Major\\b0  of Dayton, OH 45402")) << p().Get(8).toStdString();
    EXPECT_FALSE(p().Get(8).contains(" of ,")) << p().Get(8).toStdString();
}

TEST_F(PowerOfAttorney, UnmarriedClientProposesTheFirstThreeChildrenOfAgeJointly)
{
    setChildRow(0, "Al", BirthText(30), "2 Oak St", "Kent");
    setChildRow(1, "Bo", BirthText(10), "3 Oak St", "Kent"); // a minor may not serve
    setChildRow(2, "Cy", BirthText(25), "4 Oak St", "Kent");
    setChildRow(3, "Di", BirthText(20), "5 Oak St", "Kent");
    Calc29(a, 0);
    EXPECT_EQ(p().Get(8), "\\b Al\\b0  of 2 Oak St, Kent, OH 45400 and \\b Cy\\b0  of 4 Oak St, Kent, OH 45402");
    EXPECT_EQ(p().Get(199), "\\b AL\\b0 \\par\\par\\tab \\b0 _________________________________\\par\\tab \\b CY\\b0 ");
    // Without a birth date a child is not known to be of age either.
    a.Put(3, children::Slot(0, children::kBirthDate), "");
    Calc29(a, 0);
    EXPECT_FALSE(p().Get(8).contains("Al")) << p().Get(8).toStdString();
}

TEST_F(PowerOfAttorney, DeceasedChildIsNeitherProposedNorASigner)
{
    setChildRow(0, "Al", BirthText(30), "2 Oak St", "Kent");
    setChildRow(1, "Bo", BirthText(28), "3 Oak St", "Kent");
    setChildRow(2, "Cy", BirthText(25), "4 Oak St", "Kent");
    a.Put(3, children::Slot(1, children::kDeceased), "X");
    Calc29(a, 0);
    EXPECT_EQ(p().Get(8), "\\b Al\\b0  of 2 Oak St, Kent, OH 45400 and \\b Cy\\b0  of 4 Oak St, Kent, OH 45402");
    EXPECT_EQ(p().Get(136), "");
    EXPECT_EQ(p().Get(199), "\\b AL\\b0 \\par\\par\\tab \\b0 _________________________________\\par\\tab \\b CY\\b0 ");
}

// The number of attorneys decides the wording, never the letters "and" in a name, street or city.
TEST_F(PowerOfAttorney, OneAttorneyIsWordedAsOneWhateverHisNameOrAddressHolds)
{
    const char* const rows[][3] = {
        { "Al", "9 Highland Ave", "Kent" },
        { "Al", "9 Elm St", "Cleveland" },
        { "Al Anderson", "9 Elm St", "Kent" },
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r[1]);
        TAnswer t;
        SetChild(t, 0, { r[0], BirthText(30), "M" });
        t.Put(3, 2, r[1]);
        t.Put(3, 4, r[2]);
        t.Put(3, 5, "OH");
        t.Put(3, 6, "44240");
        Calc29(t, 0);
        EXPECT_EQ(t.Get(kPage, 242),
            QString("\\b ") + r[0] + "\\b0  of " + r[1] + ", " + r[2] + ", OH 44240 as my Attorney in Fact,");
    }
}

// With the box for one attorney only, the first living child acts alone and alone signs the acceptance.
TEST_F(PowerOfAttorney, OneAttorneyOnlyNamesTheFirstLivingChild)
{
    setChildRow(0, "Al", BirthText(30), "2 Oak St", "Kent");
    setChildRow(1, "Bo", BirthText(28), "3 Oak St", "Kent");
    a.Put(3, children::Slot(0, children::kDeceased), "X");
    setChildRow(2, "Cy", BirthText(25), "4 Oak St", "Kent");
    check(236);
    Calc29(a, 0);
    EXPECT_EQ(p().Get(8), "\\b Bo\\b0  of 3 Oak St, Kent, OH 45401");
    EXPECT_EQ(p().Get(199), "\\b BO\\b0 ");
}

TEST_F(PowerOfAttorney, SuccessorAgent)
{
    // With the spouse as agent the oldest child of age is proposed.
    setSpouse();
    setChildRow(0, "Al", BirthText(30), "2 Oak St", "Kent");
    Calc29(a, 0);
    EXPECT_EQ(p().Get(230), "Al");
    EXPECT_EQ(p().Get(231), "2 Oak St, Kent, OH 45400");
    EXPECT_EQ(p().Get(233),
        "If my Attorney in Fact dies, becomes incapacitated, resigns, refuses to act, is removed, or that authority "
        "ends for any other reason, I name \\b Al\\b0  of 2 Oak St, Kent, OH 45400 (telephone\\u160?555-010) as my "
        "successor agent, to serve as my Attorney in Fact with every power and duty that this instrument gives my "
        "Attorney in Fact. A person who deals with my successor agent may rely on the successor agent's written "
        "statement that the Attorney in Fact named before is unable or unwilling to act.\\par\\par ");

    // Several children as agents: no proposal; a typed successor follows all of them.
    TAnswer b;
    TAnswerList& list = b.AnswerList(kPage);
    for (int row : { 0, 1 }) {
        SetChild(b, row, { row == 0 ? "Al" : "Bo", BirthText(30 - row), "M" });
        b.Put(3, 15 * row + 4, "Kent");
    }
    Calc29(b, 0);
    EXPECT_EQ(list.Get(230), "");
    EXPECT_EQ(list.Get(233), "");
    list.Put(230, "Paul Typed");
    list.GetObject(230).OvRide = true;
    Calc29(b, 0);
    EXPECT_TRUE(list.Get(233).startsWith("If none of the Attorneys in Fact named above is able and willing to act"));
    EXPECT_TRUE(list.Get(233).contains("I name \\b Paul Typed\\b0  as my successor agent"));
}

TEST_F(PowerOfAttorney, AgentsCertificationIsAnOptionalPage)
{
    SetClient(a, "John Major", "M");
    Calc29(a, 0);
    EXPECT_EQ(p().Get(235), "");
    check(234);
    Calc29(a, 0);
    const QString page = p().Get(235);
    EXPECT_TRUE(page.startsWith("\\pard\\plain\\qc\\pagebb"));
    for (const char* part : { "1337.61", "certify under penalty of perjury that \\b John Major\\b0",
             "the Principal is alive and has not revoked", "that event or contingency has happened", "successor agent",
             "acknowledged before me", "Notary Public" })
        EXPECT_TRUE(page.contains(part)) << part;
}

TEST_F(PowerOfAttorney, OverriddenAttorneysStandInTheDocumentAndKeepTheirNames)
{
    setSpouse();
    Calc29(a, 0);
    p().Put(7, "Tom Typed of Columbus,");
    p().GetObject(7).OvRide = true;
    SetSpouse(a, "Other Spouse", "F");
    Calc29(a, 0);
    EXPECT_EQ(p().Get(7), "Tom Typed of Columbus,");
    // The appointment supplies its own words after the typed names.
    EXPECT_EQ(p().Get(8), "Tom Typed of Columbus");
    EXPECT_EQ(p().Get(242), "Tom Typed of Columbus as my Attorney in Fact,");
    EXPECT_EQ(p().Get(133), "\\b Mary Major\\b0 ");
    EXPECT_EQ(p().Get(79), "Tom Typed of Columbus,");

    // Names typed with the joint phrase of an earlier version keep their names, not the phrase.
    p().Put(7, "Ann Typed and Bo Typed, both of whom are referred to herein, jointly and severally, as my \"Attorney "
               "in Fact\" or \"agent,\"");
    Calc29(a, 0);
    EXPECT_EQ(p().Get(8), "Ann Typed and Bo Typed");
}

TEST_F(PowerOfAttorney, NewSpouseReplacesEarlierChildrenAsSigners)
{
    setChildRow(0, "Al", BirthText(30), "2 Oak St", "Kent");
    setChildRow(1, "Bo", BirthText(28), "3 Oak St", "Kent");
    Calc29(a, 0);
    setSpouse();
    Calc29(a, 0);
    EXPECT_EQ(p().Get(136), "");
    EXPECT_EQ(p().Get(199), "\\b MARY MAJOR\\b0 ");
}

TEST_F(PowerOfAttorney, OptionSentencesFollowTheLaterBoxOfEachPair)
{
    check(125);
    check(127);
    check(128);
    check(200);
    check(203);
    p().Put(204, "my boat");
    check(220);
    Calc29(a, 0);
    EXPECT_TRUE(p().Get(17).startsWith("I authorize every health care provider"));
    EXPECT_EQ(p().Get(19),
        "My Attorney in Fact shall not receive compensation for services rendered under this \\b "
        "Power of Attorney\\b0 .");
    EXPECT_TRUE(p().Get(23).startsWith("My Attorney in Fact may enter into a transaction"));
    // Barring self-dealing does not bar a spouse from managing what the couple owns together.
    check(201);
    Calc29(a, 0);
    EXPECT_TRUE(p().Get(23).startsWith("My Attorney in Fact shall not buy, lease or borrow my property"));
    EXPECT_TRUE(p().Get(23).contains("from managing property that we own together"));
    EXPECT_FALSE(p().Get(23).contains("personally interested either directly or indirectly"));
    EXPECT_EQ(p().Get(204), "my boat.");
    EXPECT_EQ(p().Get(25),
        "This instrument will apply to all of my property, real or personal, wherever located "
        "except for the following: my boat.");
    EXPECT_TRUE(p().Get(222).contains("durable power of attorney pursuant to Ohio Revised Code Section 1337.24"));

    // Neither box of a pair: the slot keeps what it held.
    TAnswer b;
    b.Put(kPage, 19, "kept");
    Calc29(b, 0);
    EXPECT_EQ(b.Get(kPage, 19), "kept.");
}

TEST_F(PowerOfAttorney, GuardianNominationAndAlternate)
{
    struct Case {
        bool married;
        bool secondAdult;
        const char* nominee;
        const char* alternate; // empty: no alternate article
    } cases[] = {
        { true, false, "Mary Major", "Al" },
        { false, true, "Al", "Cy" },
        { false, false, "Al", "" },
    };
    for (const auto& c : cases) {
        TAnswer fresh;
        TAnswerList& list = fresh.AnswerList(kPage);
        if (c.married) {
            SetSpouse(fresh, "Mary Major", "F");
            fresh.Put(2, 27, "1 Elm St");
            fresh.Put(2, 30, "Dayton");
            fresh.Put(2, 32, "OH");
            fresh.Put(2, 33, "45402");
            fresh.Put(2, 34, "555-0100");
        }
        SetChild(fresh, 0, { "Al", BirthText(30), "M" });
        fresh.Put(3, 2, "2 Oak St");
        fresh.Put(3, 4, "Kent");
        fresh.Put(3, 5, "OH");
        fresh.Put(3, 6, "44240");
        fresh.Put(3, 7, "555-0111");
        SetChild(fresh, 1, { "Cy", c.secondAdult ? BirthText(25) : BirthText(12), "M" });
        list.Put(206, "X");
        list.Put(211, "X");
        list.Put(212, "X");
        list.Put(213, "X");
        list.Put(218, "X");
        Calc29(fresh, 0);
        EXPECT_EQ(list.Get(207), c.nominee);
        EXPECT_TRUE(list.Get(28).startsWith(
            QString("If a guardian of my person and estate is ever needed, I nominate ") + c.nominee + " of "))
            << list.Get(28).toStdString();
        EXPECT_TRUE(list.Get(28).endsWith("in a document signed before this Power of Attorney."));
        EXPECT_EQ(list.Get(214), c.alternate);
        if (QString(c.alternate).isEmpty()) {
            EXPECT_EQ(list.Get(29), "");
            // No empty article leaves a gap in the numbering.
            EXPECT_EQ(list.Get(30), "XI");
        } else {
            EXPECT_TRUE(list.Get(29).startsWith(
                QString("\\b\\keepn XI. SUCCESSOR/ALTERNATE GUARDIAN \\b0\\par\\par\\pard Should the guardian "
                        "nominated above fail to qualify, or having qualified fail or become unable to serve, I "
                        "nominate ")
                + c.alternate + " "))
                << list.Get(29).toStdString();
            EXPECT_TRUE(list.Get(29).endsWith(" to serve in that guardian's place as guardian of my person.\\par\\par "));
            EXPECT_EQ(list.Get(30), "XII");
        }
    }

    // An alternate to a guardian who was never nominated would contradict the article before it.
    TAnswer t;
    SetChild(t, 0, { "Al", BirthText(30), "M" });
    SetChild(t, 1, { "Cy", BirthText(25), "M" });
    TAnswerList& list = t.AnswerList(kPage);
    list.Put(205, "X");
    list.Put(213, "X");
    Calc29(t, 0);
    EXPECT_EQ(list.Get(29), "");
    EXPECT_EQ(list.Get(30), "XI");
}

TEST_F(PowerOfAttorney, MarriedNominationReadsInFull)
{
    setSpouse();
    check(206);
    check(212);
    Calc29(a, 0);
    EXPECT_EQ(p().Get(28),
        "If a guardian of my estate is ever needed, I nominate Mary Major of 1 Elm St, Dayton, OH 45402 "
        "(telephone\\u160?555-0100) to serve as guardian of my estate. This nomination revokes any nomination of a "
        "guardian that I made in a document signed before this Power of Attorney.");
}

TEST_F(PowerOfAttorney, NoNominationBoxClearsTheNominee)
{
    p().Put(207, "old");
    p().Put(211, "X");
    check(205);
    Calc29(a, 0);
    EXPECT_EQ(p().Get(207), "");
    EXPECT_EQ(p().Get(211), "");
    EXPECT_EQ(p().Get(28),
        "I choose not to nominate any person as the guardian or conservator of my person or estate under this "
        "\\b Power of Attorney\\b0 . ");
}

TEST_F(PowerOfAttorney, PrincipalSlotsFollowTheWorksheetUnlessOverridden)
{
    SetClient(a, "John Major", "M");
    a.Put(2, 2, "7 Main St");
    a.Put(2, 6, "Greene");
    p().Put(2, "typed street");
    p().GetObject(2).OvRide = true;
    p().Put(39, "greene");
    Calc29(a, 0);
    EXPECT_EQ(p().Get(1), "John Major");
    EXPECT_EQ(p().Get(2), "typed street");
    EXPECT_EQ(p().Get(5), "Greene");
    EXPECT_EQ(p().Get(36), "JOHN MAJOR");
    EXPECT_EQ(p().Get(39), "GREENE");
    p().GetObject(1).OvRide = true;
    p().Put(1, "J. Major");
    Calc29(a, 0);
    EXPECT_EQ(p().Get(130), "John Major");
    EXPECT_EQ(p().Get(40), "J. Major");
}

} // namespace
