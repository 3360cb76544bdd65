#include "calc/Calcs.h"
#include "calc/WorksheetPrintout.h"
#include "calc/WorksheetTotals.h"

namespace arbor7 {

// Bank accounts.
void Calc7(TAnswer& answers, int /*cont*/)
{
    TAnswerList& list = answers.AnswerList(7);
    WriteColumnTotal(list, 3, 4, 37, 148);
    WritePrintoutHeading(answers, list);
    PrintTable table;
    table.columns = {
        TextColumn(QStringLiteral("Bank"), 2340, 0),
        TextColumn(QStringLiteral("Account type and number"), 2340, 1),
        TextColumn(QStringLiteral("Owner / POD beneficiary"), 3120, 2),
        AmountColumn(QStringLiteral("Balance"), 1560, 3),
    };
    table.first = 0;
    table.step = 4;
    table.rows = 37;
    table.rowSlots = { 0, 1, 2, 3 };
    table.totalLabel = QStringLiteral("Total");
    table.totals = { list.Get(148) };
    table.emptyText = QStringLiteral("No bank account is entered.");
    list.Put(printout::kTable, BuildPrintTable(list, table));
}

} // namespace arbor7
