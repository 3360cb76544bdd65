#include "calc/WorksheetTotals.h"

#include "text/Amounts.h"
#include "text/Conversions.h"

namespace arbor7 {

void WriteColumnTotal(TAnswerList& list, int first, int step, int rows, int totalSlot)
{
    double sum = 0;
    for (int i = 0; i < rows; ++i) {
        const QString& entry = list.Get(first + step * i);
        if (!entry.isEmpty())
            sum += Str2Float_2(entry);
    }
    list.Put(totalSlot, FormatAmount(sum));
}

} // namespace arbor7
