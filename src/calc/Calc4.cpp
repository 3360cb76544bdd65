#include "calc/Calcs.h"
#include "calc/WorksheetPrintout.h"

#include "errors/ErrorMessages.h"
#include "text/Amounts.h"
#include "text/Conversions.h"

namespace arbor7 {

namespace {
constexpr int kRows = 30;
constexpr int kRowSize = 5;
constexpr int kValue = 4;

// The page keeps no total; the printout adds the values it can read, silently, since the page
// reports nothing either.
class Quiet : public IErrorReporter {
public:
    void Show(int, const QString&) override { }
};
} // namespace

// Tangible personal property: a record for the interview, printed for the client to check.
void Calc4(TAnswer& answers, int /*cont*/)
{
    TAnswerList& list = answers.AnswerList(4);
    WritePrintoutHeading(answers, list);
    double sum = 0;
    {
        Quiet quiet;
        ScopedErrorReporter scope(&quiet);
        for (int row = 0; row < kRows; ++row)
            if (const QString value = list.Get(kRowSize * row + kValue); !value.trimmed().isEmpty())
                sum += Str2Float_2(value);
    }
    PrintTable table;
    table.columns = {
        TextColumn(QStringLiteral("Item"), 3120, 0),
        TextColumn(QStringLiteral("Location"), 1560, 1),
        TextColumn(QStringLiteral("Owner"), 1560, 2),
        TextColumn(QStringLiteral("To be given to"), 1560, 3),
        AmountColumn(QStringLiteral("Value"), 1560, kValue),
    };
    table.step = kRowSize;
    table.rows = kRows;
    table.rowSlots = { 0, 1, 2, 3, 4 };
    table.totalLabel = QStringLiteral("Total");
    table.totals = { FormatAmount(sum) };
    table.emptyText = QStringLiteral("No tangible personal property is entered.");
    list.Put(printout::kTable, BuildPrintTable(list, table));
}

} // namespace arbor7
