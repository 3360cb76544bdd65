#include "calc/Calcs.h"
#include "calc/WorksheetPrintout.h"
#include "calc/WorksheetTotals.h"

#include <QStringList>

namespace arbor7 {

namespace {
constexpr int kRows = 5;
constexpr int kRowSize = 9;
constexpr int kEstimateBox = 48; // one per parcel
} // namespace

// Real property: five rows of nine slots, three amount columns at +5, +6 and +7.
void Calc5(TAnswer& answers, int /*cont*/)
{
    TAnswerList& list = answers.AnswerList(5);
    WriteColumnTotal(list, 5, 9, 5, 45);
    WriteColumnTotal(list, 6, 9, 5, 46);
    WriteColumnTotal(list, 7, 9, 5, 47);

    WritePrintoutHeading(answers, list);
    PrintTable table;
    table.columns = {
        TextColumn(QStringLiteral("Parcel number"), 1500, 0),
        { QStringLiteral("Address"), 2700, false,
            [](const TAnswerList& l, int base) {
                QStringList parts;
                for (int offset : { 1, 2, 3 })
                    if (const QString p = l.Get(base + offset).trimmed(); !p.isEmpty())
                        parts << p;
                return CellText(parts.join(", "));
            } },
        TextColumn(QStringLiteral("County"), 1200, 4),
        AmountColumn(QStringLiteral("Purchase price"), 1320, 5),
        { QStringLiteral("Market value"), 1320, true,
            [](const TAnswerList& l, int base) {
                const QString value = PrintAmount(l.Get(base + 6));
                const bool estimate = l.Get(kEstimateBox + base / kRowSize) == "X";
                return estimate && !value.isEmpty() ? value + QStringLiteral("\\line (estimate)") : value;
            } },
        AmountColumn(QStringLiteral("Mortgage balance"), 1320, 7),
    };
    table.step = kRowSize;
    table.rows = kRows;
    table.rowSlots = { 0, 1, 2, 4, 5, 6, 7, 8 };
    table.totalLabel = QStringLiteral("Totals");
    table.totals = { list.Get(45), list.Get(46), list.Get(47) };
    table.emptyText = QStringLiteral("No real property is entered.");
    list.Put(printout::kTable, BuildPrintTable(list, table));
}

} // namespace arbor7
