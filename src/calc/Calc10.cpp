#include "calc/Calcs.h"
#include "calc/WorksheetPrintout.h"
#include "calc/WorksheetTotals.h"

namespace arbor7 {

// Retirement and profit-sharing plans.
void Calc10(TAnswer& answers, int /*cont*/)
{
    TAnswerList& list = answers.AnswerList(10);
    WriteColumnTotal(list, 3, 4, 37, 148);
    WritePrintoutHeading(answers, list);
    PrintTable table;
    table.columns = {
        TextColumn(QStringLiteral("Plan or custodian"), 3120, 0),
        TextColumn(QStringLiteral("Type"), 1560, 1),
        TextColumn(QStringLiteral("Beneficiary"), 3120, 2),
        AmountColumn(QStringLiteral("Value"), 1560, 3),
    };
    table.first = 0;
    table.step = 4;
    table.rows = 37;
    table.rowSlots = { 0, 1, 2, 3 };
    table.totalLabel = QStringLiteral("Total");
    table.totals = { list.Get(148) };
    table.emptyText = QStringLiteral("No retirement or profit-sharing plan is entered.");
    list.Put(printout::kTable, BuildPrintTable(list, table));
}

} // namespace arbor7
