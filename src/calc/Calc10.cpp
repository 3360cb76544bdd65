#include "calc/Calcs.h"
#include "calc/WorksheetTotals.h"

namespace arbor7 {

// Retirement and profit sharing.
void Calc10(TAnswer& answers, int /*cont*/)
{
    WriteColumnTotal(answers.AnswerList(10), 3, 4, 37, 148);
}

} // namespace arbor7
