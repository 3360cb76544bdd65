#include "calc/Calcs.h"
#include "calc/WorksheetPrintout.h"
#include "calc/WorksheetTotals.h"

namespace arbor7 {

// Business interests: one amount per row.
void Calc6(TAnswer& answers, int /*cont*/)
{
    TAnswerList& list = answers.AnswerList(6);
    WriteColumnTotal(list, 1, 2, 41, 82);
    WritePrintoutHeading(answers, list);
    PrintTable table;
    table.columns = {
        TextColumn(QStringLiteral("Business, form and share"), 7020, 0),
        AmountColumn(QStringLiteral("Value of the interest"), 2340, 1),
    };
    table.first = 0;
    table.step = 2;
    table.rows = 41;
    table.rowSlots = { 0, 1 };
    table.totalLabel = QStringLiteral("Total");
    table.totals = { list.Get(82) };
    table.emptyText = QStringLiteral("No business interest is entered.");
    list.Put(printout::kTable, BuildPrintTable(list, table));
}

} // namespace arbor7
