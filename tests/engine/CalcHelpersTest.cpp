#include "calc/CalcHelpers.h"
#include "support/CalcFixtures.h"
#include "support/TestSupport.h"
#include "text/Conversions.h"

#include <gtest/gtest.h>

using namespace arbor7;
using namespace arbor7::test;

namespace {

class CalcHelpers : public ::testing::Test {
protected:
    void SetUp() override { PinUsLocale(); }
    ScopedClock clock { CalcToday() };
    TAnswer a;
};

TEST_F(CalcHelpers, OverriddenSlotIsNeverRewritten)
{
    TAnswerList& list = a.AnswerList(15);
    list.Put(1, "typed by the user");
    list.GetObject(1).OvRide = true;
    EXPECT_FALSE(CopyUnlessOverridden(list, 1, "computed"));
    EXPECT_EQ(list.Get(1), "typed by the user");
    EXPECT_TRUE(list.GetObject(1).OvRide);
    EXPECT_TRUE(CopyUnlessOverridden(list, 2, "computed"));
    EXPECT_EQ(list.Get(2), "computed");
}

TEST_F(CalcHelpers, OverriddenDisplayCopyCarriesTheTypedTextIntoTheRtfSlot)
{
    TAnswerList& list = a.AnswerList(15);
    int builds = 0;
    const auto build = [&] {
        ++builds;
        return QStringLiteral("\\b computed\\b0 ");
    };
    const auto fromTyped = [](const QString& typed) { return QStringLiteral("\\par ") + typed; };
    UpdateDisplayCopy(list, 7, 65, build, fromTyped);
    EXPECT_EQ(list.Get(7), "\\b computed\\b0 ");
    EXPECT_EQ(list.Get(65), "computed");
    list.Put(65, "typed by the user");
    list.GetObject(65).OvRide = true;
    UpdateDisplayCopy(list, 7, 65, build, fromTyped);
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(list.Get(7), "\\par typed by the user");
    EXPECT_EQ(list.Get(65), "typed by the user") << "an overridden slot is never rewritten";
}

TEST_F(CalcHelpers, GenderCodesFromBoxes)
{
    struct Case {
        const char* male;
        const char* female;
        const char* form2;
        const char* form1; // slot starting as "old"
    } cases[] = {
        { "X", "", "M", "M" }, { "", "X", "F", "F" },
        { "X", "X", "M", "F" }, // both checked: the fill takes "M", the party default ends on "F"
        { "", "", "", "old" }, { "x", "", "", "old" }, // only an exact "X" counts
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GenderFromBoxes(c.male, c.female), c.form2) << c.male << "/" << c.female;
        TAnswerList list;
        list.Put(1, "old");
        PutPartyGender(list, 1, c.male, c.female);
        EXPECT_EQ(list.Get(1), c.form1) << c.male << "/" << c.female;
    }
}

TEST_F(CalcHelpers, CountChildrenSkipsEmptyRowsAndCountsTheLiving)
{
    EXPECT_EQ(CountChildren(a).ChildCount, 0);
    SetChild(a, 0, { "Ann", "", "F" });
    SetChild(a, 2, { "Bob", "", "M", true });
    SetChild(a, 6, { "Cy", "", "M" });
    const auto counts = CountChildren(a);
    EXPECT_EQ(counts.ChildCount, 3);
    EXPECT_EQ(counts.LivingChildCount, 2);
}

TEST_F(CalcHelpers, ChildrenListsByNumberOfNames)
{
    const QString kAdult = BirthText(30);
    struct Case {
        std::vector<ChildSpec> kids;
        const char* all;
        const char* adultLiving;
        int adultCount;
        const char* living;
        const char* deceased;
    } cases[] = {
        { {}, "", "", 0, "", "" },
        { { { "Ann", kAdult } }, "\\b Ann\\b0 ", "\\b Ann\\b0 ", 1, "\\b Ann", "" },
        { { { "Ann", kAdult }, { "Bob", kAdult } }, "\\b Ann\\b0  and \\b Bob\\b0 ", "\\b Ann\\b0  and \\b Bob\\b0 ", 2,
            "\\b Ann\\b0  and \\b Bob", "" },
        { { { "Ann", kAdult }, { "Bob", kAdult }, { "Cy", kAdult } }, "\\b Ann\\b0 , \\b Bob\\b0  and \\b Cy\\b0 ",
            "\\b Ann\\b0 , \\b Bob\\b0  and \\b Cy\\b0 ", 3, "\\b Ann, \\b Bob\\b0 \\b0  and \\b Cy", "" },
        { { { "Ann", kAdult, "", true } }, "\\b Ann\\b0 ", "", 0, "", "\\b Ann\\b0 " },
        { { { "Ann", kAdult, "", true }, { "Bob", kAdult }, { "Cy", kAdult, "", true }, { "Di", kAdult, "", true } },
            "\\b Ann\\b0 , \\b Bob\\b0 , \\b Cy\\b0  and \\b Di\\b0 ", "\\b Bob\\b0 ", 1, "\\b Bob",
            "\\b Ann, Cy\\b0  and \\b Di\\b0 " },
    };
    for (const auto& c : cases) {
        TAnswer t;
        for (size_t i = 0; i < c.kids.size(); ++i)
            SetChild(t, static_cast<int>(i), c.kids[i]);
        EXPECT_EQ(AllChildrenList(t), c.all);
        int adults = -1;
        EXPECT_EQ(AdultLivingChildrenList(t, &adults), c.adultLiving);
        EXPECT_EQ(adults, c.adultCount);
        EXPECT_EQ(LivingChildrenList(t), c.living);
        EXPECT_EQ(DeceasedChildrenList(t), c.deceased);
    }
}

TEST_F(CalcHelpers, GapInTheChildrenTableIsSkippedNotListedAsAnEmptyName)
{
    const QString kAdult = BirthText(30);
    SetChild(a, 0, { "Ann", kAdult });
    SetChild(a, 2, { "Cy", kAdult });
    EXPECT_EQ(CountChildren(a).ChildCount, 2);
    EXPECT_EQ(AllChildrenList(a), "\\b Ann\\b0  and \\b Cy\\b0 ");
    EXPECT_EQ(LivingChildrenList(a), "\\b Ann\\b0  and \\b Cy");
    EXPECT_EQ(AdultLivingChildrenList(a), "\\b Ann\\b0  and \\b Cy\\b0 ");
    TAnswerList list;
    FillFromAdultChildren(list, a, 260);
    EXPECT_EQ(list.Get(260), "Ann");
    EXPECT_EQ(list.Get(263), "Cy");
}

TEST_F(CalcHelpers, FillFromAdultChildrenKeepsFilledSlotsAndStopsAtTheTableEnd)
{
    for (int r = 0; r < 7; ++r)
        SetChild(a, r, { QStringLiteral("Child %1").arg(r), BirthText(30 + r), r % 2 ? "F" : "M" });
    TAnswerList list;
    SetParty(list, 260, 1, "Chosen", "F");
    list.Put(262, "third slot");
    list.Put(275, "next table");
    FillFromAdultChildren(list, a, 260);
    EXPECT_EQ(list.Get(260), "Child 0");
    EXPECT_EQ(list.Get(261), "M");
    EXPECT_EQ(list.Get(262), "third slot");
    EXPECT_EQ(list.Get(263), "Chosen"); // a filled group still uses up its place
    EXPECT_EQ(list.Get(264), "F");
    EXPECT_EQ(list.Get(266), "Child 2");
    EXPECT_EQ(list.Get(272), "Child 4");
    EXPECT_EQ(list.Get(275), "next table");
    EXPECT_TRUE(list.Get(276).isEmpty());
    EXPECT_TRUE(list.Get(278).isEmpty());
}

TEST_F(CalcHelpers, AgeAroundTheEighteenthBirthday)
{
    // Today is 12/12/2026; the age limit is 12/12/2008.
    EXPECT_EQ(AgeLimit(), QDate(2008, 12, 12));
    struct Case {
        QString birth;
        bool minor;
        bool listedAsAdult;
        bool oldestOfAge;
    } cases[] = {
        { BirthText(18, -1), false, true, true }, // turned 18 yesterday
        { BirthText(18), true, false, true }, // turns 18 today: a minor for the lists, of age as the oldest
        { BirthText(18, 1), true, false, false }, // turns 18 tomorrow
        { "", false, false, false }, // no birth date: neither a minor nor of age, never proposed
    };
    for (const auto& c : cases) {
        TAnswer t;
        SetChild(t, 0, { "Kid", c.birth });
        EXPECT_EQ(IsMinor(c.birth), c.minor) << c.birth.toStdString();
        EXPECT_EQ(AdultLivingChildrenList(t).isEmpty(), !c.listedAsAdult) << c.birth.toStdString();
        EXPECT_EQ(OldestAdultChild(t), c.oldestOfAge ? 0 : -1) << c.birth.toStdString();
        EXPECT_EQ(NextOldestAdultChild(t), -1);
        TAnswerList list;
        FillFromAdultChildren(list, t, 260);
        EXPECT_EQ(list.Get(260).isEmpty(), !c.listedAsAdult);
    }
}

TEST_F(CalcHelpers, OldestAndNextOldestChild)
{
    struct Case {
        std::vector<ChildSpec> kids;
        int oldest;
        int next;
    } cases[] = {
        { { { "A", BirthText(30) }, { "B", BirthText(25) }, { "C", BirthText(20) } }, 0, 1 },
        { { { "A", BirthText(20) }, { "B", BirthText(30) }, { "C", BirthText(25) } }, 1, 2 },
        { { { "A", BirthText(30), "", true }, { "B", BirthText(25) } }, 1, -1 }, // the deceased are passed over
        { { { "A", BirthText(10) }, { "B", BirthText(5) } }, -1, -1 },
        { { { "A", BirthText(25) }, { "B", BirthText(25) } }, 0, 1 }, // equal dates: lower row first
        { { { "A", BirthText(25) }, { "B", BirthText(18) } }, 0, -1 }, // 18 today is not the next oldest
        { { { "A", BirthText(20) }, { "B", "" } }, 0, -1 }, // no birth date is never taken as the oldest
        { { { "A", BirthText(0, 5) } }, -1, -1 }, // born after today
    };
    for (const auto& c : cases) {
        TAnswer t;
        for (size_t i = 0; i < c.kids.size(); ++i)
            SetChild(t, static_cast<int>(i), c.kids[i]);
        EXPECT_EQ(OldestAdultChild(t), c.oldest);
        EXPECT_EQ(NextOldestAdultChild(t), c.next);
    }
}

TEST_F(CalcHelpers, OldestChildSeesRowsAfterAGap)
{
    SetChild(a, 0, { "Young", BirthText(19) });
    SetChild(a, 3, { "Old", BirthText(40) });
    EXPECT_EQ(OldestAdultChild(a), 3);
    EXPECT_EQ(NextOldestAdultChild(a), 0);
}

TEST_F(CalcHelpers, UnreadableBirthDateIsReportedAndIsNoAge)
{
    CapturingReporter reporter;
    SetChild(a, 0, { "Kid", "sometime" });
    EXPECT_EQ(AdultLivingChildrenList(a), "");
    EXPECT_EQ(reporter.Codes(), std::vector<int> { 21180 });
}

TEST_F(CalcHelpers, AdultChildrenListCanBeBoundToTheTableSize)
{
    for (int r = 0; r < 7; ++r)
        SetChild(a, r, { QStringLiteral("C%1").arg(r), BirthText(30 + r) });
    int n = 0;
    EXPECT_EQ(AdultLivingChildrenList(a, &n, 5), "\\b C0\\b0 , \\b C1\\b0 , \\b C2\\b0 , \\b C3\\b0  and \\b C4\\b0 ");
    EXPECT_EQ(n, 5);
    EXPECT_EQ(AdultLivingChildCount(a), 7);
}

TEST_F(CalcHelpers, TodaySourceIsTheDateInWords)
{
    EXPECT_EQ(GlobalSourceText(TGlobalSource::Today, {}), "December 12, 2026");
}

TEST_F(CalcHelpers, NoChildrenGivesNoOldest)
{
    EXPECT_EQ(OldestAdultChild(a), -1);
    EXPECT_EQ(NextOldestAdultChild(a), -1);
}

TEST_F(CalcHelpers, PronounsByCodeAndNumber)
{
    struct Case {
        const char* code;
        int number;
        std::optional<TPronouns> want;
    } cases[] = {
        { "M", 1, TPronouns { "him", "he", "his" } },
        { "F", 1, TPronouns { "her", "she", "her" } },
        { "", 1, TPronouns { "it", "it", "its" } },
        { "m", 1, std::nullopt },
        { "M", 2, TPronouns { "them", "they", "their" } },
        { "", 0, TPronouns { "them", "they", "their" } },
    };
    for (const auto& c : cases)
        EXPECT_EQ(PronounSet(c.code, c.number), c.want) << c.code << c.number;
}

TEST_F(CalcHelpers, WordFamilies)
{
    struct Case {
        TWord word;
        int number;
        const char* code;
        const char* want;
    } cases[] = {
        { TWord::Executor, 1, "M", "Executor" },
        { TWord::Executor, 1, "", "Executor" },
        { TWord::Executor, 1, "F", "Executrix" },
        { TWord::Executor, 2, "F", "Executrices" },
        { TWord::Executor, 2, "M", "Executors" },
        { TWord::Testator, 1, "M", "Testator" },
        { TWord::Testator, 1, "F", "Testatrix" },
        { TWord::Guardian, 2, "", "Guardians" },
        { TWord::AFFIANT, 2, "", "AFFIANTS" },
        { TWord::Grantor, 1, "", "Grantor" },
        { TWord::GRANTOR, 3, "", "GRANTORS" },
        { TWord::Beneficiary, 2, "", "Beneficiaries" },
        { TWord::beneficiary, 1, "", "beneficiary" },
        { TWord::person, 2, "", "persons" },
        { TWord::is, 2, "", "are" },
        { TWord::does, 1, "", "does" },
        { TWord::has, 2, "", "have" },
        { TWord::I, 2, "", "we" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(WordFor(c.word, c.number, c.code), c.want) << c.want;
}

TEST_F(CalcHelpers, ExecutorTitleForEveryMix)
{
    const TPronouns plural { "them", "they", "their" };
    struct Case {
        std::vector<const char*> codes; // one named executor per code
        std::optional<QString> title;
        std::optional<TPronouns> pronouns;
    } cases[] = {
        { { "M" }, "Executor", TPronouns { "him", "he", "his" } },
        { { "F" }, "Executrix", TPronouns { "her", "she", "her" } },
        { { "" }, "Executor", TPronouns { "it", "it", "its" } },
        { { "x" }, std::nullopt, std::nullopt },
        { {}, "Executors", plural },
        { { "M", "" }, "Executors", plural },
        { { "F", "F" }, "Executrices", plural },
        { { "M", "F" }, "Executor and Executrix", plural },
        { { "", "F" }, "Executor and Executrix", plural },
        { { "F", "M" }, "Executrix and Executor", plural },
        { { "M", "F", "F" }, "Executor and Executrices", plural },
        { { "F", "M", "F" }, "Executrices and Executor", plural },
        { { "M", "M", "F" }, "Executors and Executrix", plural },
        { { "F", "", "M" }, "Executrix and Executors", plural },
        { { "M", "F", "M", "F" }, "Executors and Executrices", plural },
        { { "F", "M", "M", "F" }, "Executrices and Executors", plural },
    };
    for (const auto& c : cases) {
        TAnswerList list;
        for (size_t g = 0; g < c.codes.size(); ++g)
            SetParty(list, 260, static_cast<int>(g), QStringLiteral("E%1").arg(g), c.codes[g]);
        const auto words = ExecutorTitle(list, 260);
        EXPECT_EQ(words.Title, c.title) << c.codes.size();
        EXPECT_EQ(words.Pronouns, c.pronouns) << c.codes.size();
    }
}

TEST_F(CalcHelpers, ExecutorTitleIgnoresCodesLeftInEmptyGroups)
{
    TAnswerList list;
    SetParty(list, 260, 0, "Only", "M");
    list.Put(264, "F"); // a code without a name
    const auto words = ExecutorTitle(list, 260);
    EXPECT_EQ(words.Title, "Executor");
}

TEST_F(CalcHelpers, SignatureBlockOneAndSeveralSigners)
{
    const QString rule = QStringLiteral("\\par\\par\\tab \\b0 _________________________________\\par\\tab ");
    EXPECT_EQ(SignatureBlock({}, false), "");
    EXPECT_EQ(SignatureBlock({ "ann" }, false), "ANN");
    EXPECT_EQ(SignatureBlock({ "ann", "Bob Roe" }, false), "ANN" + rule + "BOB ROE");
    EXPECT_EQ(SignatureBlock({ "ann", "bob" }, true), "\\b ANN\\b0 " + rule + "\\b BOB\\b0 ");
}

TEST_F(CalcHelpers, GlobalsPasteFillsOnlyEmptySlots)
{
    TGlobalDefaults g;
    g.AttorneyName = "Pat Lawyer";
    g.County = "  Franklin";
    g.Notary = "Nora Notary";
    const TGlobalsPasteEntry table[] = {
        { 1, TGlobalSource::AttorneyName },
        { 2, TGlobalSource::County },
        { 3, TGlobalSource::BlankDay },
        { 4, TGlobalSource::Notary, true },
        { 5, TGlobalSource::AttorneyName, false, ", Attorney" },
        { 6, TGlobalSource::Month },
        { 7, TGlobalSource::AttorneyName },
    };
    TAnswerList list;
    list.Put(7, "Kept Name");
    PasteGlobalsTable(list, g, table);
    EXPECT_EQ(list.Get(1), "Pat Lawyer");
    EXPECT_EQ(list.Get(2), "  Franklin");
    EXPECT_EQ(list.Get(3), "________________");
    EXPECT_EQ(list.Get(4), "NORA NOTARY");
    EXPECT_EQ(list.Get(5), "Pat Lawyer, Attorney");
    EXPECT_TRUE(list.Get(6).isEmpty());
    EXPECT_EQ(list.Get(7), "Kept Name");

    g.AttorneyName.clear();
    TAnswerList empty;
    PasteGlobalsTable(empty, g, table);
    EXPECT_TRUE(empty.Get(5).isEmpty()); // no ", Attorney" without a name
}

} // namespace

TEST_F(CalcHelpers, UpperCaseKeepsRtfControlWords)
{
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        { "Mary Major", "MARY MAJOR" },
        { "\\b Mary Major\\b0 ", "\\b MARY MAJOR\\b0 " },
        { "\\par\\tab o'Neil\\par ", "\\par\\tab O'NEIL\\par " },
        { "a\\\\b", "A\\\\B" },
        { "trailing\\", "TRAILING\\" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(arbor7::UpperCaseText(QString::fromLatin1(c.in)), QString::fromLatin1(c.out)) << c.in;
}
