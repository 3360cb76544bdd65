#include "calc/Calcs.h"
#include "calc/WorksheetPrintout.h"
#include "calc/WorksheetTotals.h"

namespace arbor7 {

// Insurance and annuities.
void Calc9(TAnswer& answers, int /*cont*/)
{
    TAnswerList& list = answers.AnswerList(9);
    WriteColumnTotal(list, 4, 5, 37, 185);
    WritePrintoutHeading(answers, list);
    PrintTable table;
    table.columns = {
        TextColumn(QStringLiteral("Company"), 2340, 0),
        TextColumn(QStringLiteral("Type and policy number"), 1560, 1),
        TextColumn(QStringLiteral("Insured / owner"), 1560, 2),
        TextColumn(QStringLiteral("Beneficiary"), 2340, 3),
        AmountColumn(QStringLiteral("Death benefit"), 1560, 4),
    };
    table.first = 0;
    table.step = 5;
    table.rows = 37;
    table.rowSlots = { 0, 1, 2, 3, 4 };
    table.totalLabel = QStringLiteral("Total");
    table.totals = { list.Get(185) };
    table.emptyText = QStringLiteral("No insurance policy or annuity is entered.");
    list.Put(printout::kTable, BuildPrintTable(list, table));
}

} // namespace arbor7
