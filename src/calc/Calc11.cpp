#include "calc/Calcs.h"
#include "calc/WorksheetPrintout.h"
#include "calc/WorksheetTotals.h"

namespace arbor7 {

// Miscellaneous: the total sits apart from the table, at 154.
void Calc11(TAnswer& answers, int /*cont*/)
{
    TAnswerList& list = answers.AnswerList(11);
    WriteColumnTotal(list, 3, 4, 38, 154);
    WritePrintoutHeading(answers, list);
    PrintTable table;
    table.columns = {
        TextColumn(QStringLiteral("Description"), 3120, 0),
        TextColumn(QStringLiteral("Owner"), 1560, 1),
        TextColumn(QStringLiteral("Remarks"), 3120, 2),
        AmountColumn(QStringLiteral("Value"), 1560, 3),
    };
    table.first = 0;
    table.step = 4;
    table.rows = 38;
    table.rowSlots = { 0, 1, 2, 3 };
    table.totalLabel = QStringLiteral("Total");
    table.totals = { list.Get(154) };
    table.emptyText = QStringLiteral("Nothing is entered on this worksheet.");
    list.Put(printout::kTable, BuildPrintTable(list, table));
}

} // namespace arbor7
