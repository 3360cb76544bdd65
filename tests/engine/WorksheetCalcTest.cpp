#include "calc/CalcHelpers.h"
#include "calc/Calcs.h"
#include "support/CalcFixtures.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace arbor7;
using namespace arbor7::test;

namespace {

class Worksheets : public ::testing::Test {
protected:
    void SetUp() override { PinUsLocale(); }
    ScopedClock clock { CalcToday() };
    TAnswer a;
};

TEST_F(Worksheets, TotalsOfEveryAssetPage)
{
    struct Case {
        int page;
        CalcRoutine calc;
        int firstAmount;
        int step;
        int lastAmount;
        int total;
    } cases[] = {
        { 6, Calc6, 1, 2, 81, 82 },
        { 7, Calc7, 3, 4, 147, 148 },
        { 8, Calc8, 3, 4, 159, 160 },
        { 9, Calc9, 4, 5, 184, 185 },
        { 10, Calc10, 3, 4, 147, 148 },
        { 11, Calc11, 3, 4, 151, 154 },
    };
    for (const auto& c : cases) {
        TAnswer t;
        c.calc(t, 0);
        EXPECT_EQ(t.Get(c.page, c.total), "0.00") << c.page;
        t.Put(c.page, c.firstAmount, "$1,000.50");
        t.Put(c.page, c.firstAmount + c.step, " 250 ");
        t.Put(c.page, c.lastAmount, "(0.25)");
        t.Put(c.page, c.lastAmount + c.step, "999"); // past the last row: not an amount of the table
        if (c.page != 11)
            t.Put(c.page, c.firstAmount + 1, "77"); // a description column is not added
        c.calc(t, 0);
        EXPECT_EQ(t.Get(c.page, c.total), "1,250.25") << c.page;
    }
}

TEST_F(Worksheets, MiscellaneousTotalGoesToSlot154)
{
    a.Put(11, 151, "5");
    Calc11(a, 0);
    EXPECT_EQ(a.Get(11, 154), "5.00");
    EXPECT_TRUE(a.Get(11, 152).isEmpty());
}

TEST_F(Worksheets, WordInAnAmountIsReportedOnceAndAddsNothing)
{
    CapturingReporter reporter;
    a.Put(7, 3, "twelve");
    a.Put(7, 7, "-12");
    Calc7(a, 0);
    EXPECT_EQ(a.Get(7, 148), "-12.00");
    EXPECT_EQ(reporter.Codes(), std::vector<int> { 21202 });
}

TEST_F(Worksheets, RealPropertyHasThreeColumnTotals)
{
    for (int row = 0; row < 5; ++row) {
        a.Put(5, 9 * row + 5, QString::number(100 * (row + 1)));
        a.Put(5, 9 * row + 6, "1.10");
    }
    a.Put(5, 9 * 4 + 7, "3");
    Calc5(a, 0);
    EXPECT_EQ(a.Get(5, 45), "1,500.00");
    EXPECT_EQ(a.Get(5, 46), "5.50");
    EXPECT_EQ(a.Get(5, 47), "3.00");
}

TEST_F(Worksheets, ChildrenGlobalsFillOnlyNamedRowsAndEmptySlots)
{
    TGlobalDefaults g;
    g.County = "Franklin";
    g.City = "Columbus";
    g.State = "Ohio";
    a.Put(3, 0, "Ann");
    a.Put(3, 15, "Bob");
    a.Put(3, 15 + 3, "Delaware");
    PasteGlobals3(a, g, 0);
    EXPECT_EQ(a.Get(3, 3), "Franklin");
    EXPECT_EQ(a.Get(3, 4), "Columbus");
    EXPECT_EQ(a.Get(3, 5), "Ohio");
    EXPECT_EQ(a.Get(3, 18), "Delaware");
    EXPECT_EQ(a.Get(3, 19), "Columbus");
    EXPECT_TRUE(a.Get(3, 33).isEmpty()); // row 2 has no name
}

} // namespace
