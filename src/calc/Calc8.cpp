#include "calc/Calcs.h"
#include "calc/WorksheetPrintout.h"
#include "calc/WorksheetTotals.h"

namespace arbor7 {

// Stocks and bonds.
void Calc8(TAnswer& answers, int /*cont*/)
{
    TAnswerList& list = answers.AnswerList(8);
    WriteColumnTotal(list, 3, 4, 40, 160);
    WritePrintoutHeading(answers, list);
    PrintTable table;
    table.columns = {
        TextColumn(QStringLiteral("Security or account"), 3120, 0),
        TextColumn(QStringLiteral("Broker or custodian"), 1560, 1),
        TextColumn(QStringLiteral("Owner / TOD beneficiary"), 3120, 2),
        AmountColumn(QStringLiteral("Value"), 1560, 3),
    };
    table.first = 0;
    table.step = 4;
    table.rows = 40;
    table.rowSlots = { 0, 1, 2, 3 };
    table.totalLabel = QStringLiteral("Total");
    table.totals = { list.Get(160) };
    table.emptyText = QStringLiteral("No stock, bond or brokerage account is entered.");
    list.Put(printout::kTable, BuildPrintTable(list, table));
}

} // namespace arbor7
