#include "calc/CalcHelpers.h"
#include "calc/Calcs.h"
#include "calc/WorksheetPrintout.h"
#include "answers/AnswerFile.h"
#include "assembly/Merge.h"

#include <QTemporaryDir>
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

// ---- Printouts ---------------------------------------------------------------

namespace printouts {

int rows(const QString& rtf)
{
    return static_cast<int>(rtf.count(QStringLiteral("\\row")));
}

TEST_F(Worksheets, PrintoutsListFilledRowsWithTotalsAndLeaveBlankRowsOut)
{
    // Rows 0 and 2 filled, row 1 left blank; the table has a heading row, two rows and the total.
    struct Case {
        int page;
        CalcRoutine calc;
        int step;
        int amount; // offset of the amount in a row
    } cases[] = {
        { 4, Calc4, 5, 4 },
        { 6, Calc6, 2, 1 },
        { 7, Calc7, 4, 3 },
        { 8, Calc8, 4, 3 },
        { 9, Calc9, 5, 4 },
        { 10, Calc10, 4, 3 },
        { 11, Calc11, 4, 3 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        TAnswer t;
        t.Put(c.page, 0, "Alpha holding");
        t.Put(c.page, c.amount, "1,000");
        t.Put(c.page, 2 * c.step, "Gamma holding");
        t.Put(c.page, 2 * c.step + c.amount, "$2000");
        c.calc(t, 0);
        const QString table = t.Get(c.page, printout::kTable);
        EXPECT_TRUE(table.contains("Alpha holding"));
        EXPECT_TRUE(table.contains("Gamma holding"));
        EXPECT_TRUE(table.contains("2,000.00"));
        EXPECT_TRUE(table.contains("\\b 3,000.00\\b0 ")) << table.toStdString();
        EXPECT_EQ(rows(table), 4) << table.toStdString();
    }
}

TEST_F(Worksheets, EmptyWorksheetPrintsOneSentence)
{
    Calc9(a, 0);
    EXPECT_EQ(rows(a.Get(9, printout::kTable)), 0);
    EXPECT_TRUE(a.Get(9, printout::kTable).contains("No insurance policy or annuity is entered."));
    Calc3(a, 0);
    EXPECT_TRUE(a.Get(3, printout::kTable).contains("No child is entered."));
}

TEST_F(Worksheets, PrintoutHeadingAndTypedTextStayText)
{
    a.Put(2, 0, "Ann Lee}");
    a.Put(7, 0, "Smith {Jr. C:\\dir");
    a.Put(7, 3, "12 dollars");
    Calc7(a, 0);
    EXPECT_EQ(a.Get(7, printout::kDate), "December 12, 2026");
    // Merged, what was typed prints as typed inside the table, and the table itself is RTF.
    MergeState().DocumentText = QStringLiteral("{\\rtf1 /*900/\\par /*902/}");
    ASSERT_TRUE(TransferAnswers(a, 7, 0));
    const QString merged = MergeState().DocumentText;
    EXPECT_TRUE(merged.startsWith("{\\rtf1 Ann Lee\\}\\par \\trowd")) << merged.toStdString();
    EXPECT_TRUE(merged.contains("Smith \\{Jr. C:\\\\dir\\cell ")) << merged.toStdString();
    EXPECT_TRUE(merged.contains("12 dollars"));
    EXPECT_EQ(merged.count("\\row"), 3);

    TAnswer none;
    Calc5(none, 0);
    EXPECT_TRUE(none.Get(5, printout::kClientName).contains("not entered"));
}

TEST_F(Worksheets, PersonalPrintoutShowsTheSpouseOnlyWhenThereIsOne)
{
    a.Put(2, 0, "Marta Lindqvist");
    a.Put(2, 4, "X");
    a.Put(2, 22, "X");
    Calc2(a, 0);
    QString table = a.Get(2, printout::kTable);
    EXPECT_FALSE(table.contains("Spouse"));
    EXPECT_TRUE(table.contains("Female"));
    EXPECT_TRUE(table.contains("Widowed"));
    EXPECT_FALSE(table.contains("Telephone")) << "an empty line is left out";

    a.Put(2, 25, "Erik Lindqvist");
    a.Put(2, 17, "6/1/1975");
    Calc2(a, 0);
    table = a.Get(2, printout::kTable);
    EXPECT_TRUE(table.contains("Spouse"));
    EXPECT_TRUE(table.contains("Erik Lindqvist"));
    EXPECT_TRUE(table.contains("Widowed, married on June 1, 1975"));

    a.Put(2, 22, "");
    a.Put(2, 20, "X");
    Calc2(a, 0);
    table = a.Get(2, printout::kTable);
    EXPECT_TRUE(table.contains("Married on June 1, 1975")) << "the status is not said twice";
    EXPECT_FALSE(table.contains("Married, married"));
}

// A couple's worksheets: each spouse initials them, the retirement printout says whose each plan is, and an entry
// the documents need that is missing prints as a row to fill in, not left out.
TEST_F(Worksheets, CouplesPrintoutsNameEachSpouseAndShowWhatIsMissing)
{
    struct Case {
        const char* spouse; // "" unmarried
        const char* owner; // typed in "Whose plan"
        const char* beneficiary;
        const char* whose; // printed
        int initialsLines;
    } cases[] = {
        { "Dana Soto", "client", "Dana Soto", "Maria Soto", 2 },
        { "Dana Soto", "Spouse", "Maria Soto", "Dana Soto", 2 },
        { "Dana Soto", "", "", "not entered", 2 },
        { "", "", "my children", "Maria Soto", 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.spouse) + "/" + c.owner);
        TAnswer t;
        SetClient(t, "Maria Soto", "F");
        if (*c.spouse)
            SetSpouse(t, c.spouse, "F");
        t.Put(10, 0, "Vanguard IRA");
        t.Put(10, 2, c.beneficiary);
        t.Put(10, 3, "10,000");
        t.Put(10, 150, c.owner);
        Calc10(t, 0);
        const QString table = t.Get(10, printout::kTable);
        EXPECT_TRUE(table.contains("Whose plan"));
        EXPECT_TRUE(table.contains(QStringLiteral("\\cell \\pard\\intbl\\ql\\f0\\fs20 %1\\cell ").arg(c.whose)))
            << table.toStdString();
        EXPECT_EQ(table.contains("not entered"), QString(c.beneficiary).isEmpty() || QString(c.whose) == "not entered");
        const QString initials = t.Get(10, printout::kInitials);
        EXPECT_EQ(initials.count("initials: ______________"), c.initialsLines);
        EXPECT_TRUE(initials.contains("Maria Soto's initials"));
        EXPECT_EQ(initials.contains("Dana Soto's initials"), *c.spouse != 0);
        EXPECT_TRUE(initials.contains(*c.spouse ? "We have read this worksheet" : "I have read this worksheet"));
    }

    // The personal information printout keeps the lines the documents need, empty, for the couple to fill in.
    TAnswer t;
    SetClient(t, "Maria Soto", "F");
    SetSpouse(t, "Dana Soto", "F");
    Calc2(t, 0);
    const QString personal = t.Get(2, printout::kTable);
    for (const char* needed : { "Address", "County", "Date of birth", "Marital status" })
        EXPECT_TRUE(personal.contains(needed)) << needed;
    EXPECT_FALSE(personal.contains("Occupation")) << "an optional line left empty is still left out";
}

TEST_F(Worksheets, ChildrenPrintoutMarksDeathsAndMissingBirthDates)
{
    a.Put(3, children::Slot(0, children::kName), "Ann");
    a.Put(3, children::Slot(0, 1), "daughter");
    a.Put(3, children::Slot(0, children::kBirthDate), "2/14/2016");
    a.Put(3, children::Slot(1, children::kName), "Ben");
    a.Put(3, children::Slot(1, 1), "son");
    a.Put(3, children::Slot(1, children::kDeceased), "X");
    Calc3(a, 0);
    const QString table = a.Get(3, printout::kTable);
    EXPECT_TRUE(table.contains("February 14, 2016"));
    EXPECT_TRUE(table.contains("son, deceased"));
    EXPECT_TRUE(table.contains("not entered"));
    EXPECT_TRUE(table.contains("2 named, 1 living"));
}

TEST_F(Worksheets, PrintoutsSurviveTheAnswerFile)
{
    // The answer file keeps one answer a line: a printout holding a line break would cut the file.
    a.Put(2, 0, "Ann Lee");
    a.Put(3, 0, "Ben Lee");
    a.Put(7, 0, "First Bank");
    a.Put(7, 2, "Ann | payable on death to Ben");
    const CalcRoutine calcs[] = { Calc2, Calc3, Calc4, Calc5, Calc6, Calc7, Calc8, Calc9, Calc10, Calc11 };
    for (CalcRoutine calc : calcs)
        calc(a, 0);
    QTemporaryDir dir;
    const QString file = dir.filePath("client.qv7");
    ASSERT_TRUE(SaveAnswerFile(a, file, 2).ok());
    TAnswer back;
    ASSERT_TRUE(LoadAnswerFile(back, file).ok());
    for (int page = 2; page <= 11; ++page) {
        SCOPED_TRACE(page);
        EXPECT_FALSE(a.Get(page, printout::kTable).contains(u'\n'));
        EXPECT_EQ(back.Get(page, printout::kTable), a.Get(page, printout::kTable));
    }
    EXPECT_EQ(back.Get(2, 60), a.Get(2, 60));
}

} // namespace printouts
