#include "calc/Calcs.h"
#include "calc/WorksheetTotals.h"

namespace arbor7 {

// Stocks and bonds.
void Calc8(TAnswer& answers, int /*cont*/)
{
    WriteColumnTotal(answers.AnswerList(8), 3, 4, 40, 160);
}

} // namespace arbor7
