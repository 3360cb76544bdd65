#include "calc/Calcs.h"
#include "calc/WorksheetTotals.h"

namespace arbor7 {

// Bank accounts.
void Calc7(TAnswer& answers, int /*cont*/)
{
    WriteColumnTotal(answers.AnswerList(7), 3, 4, 37, 148);
}

} // namespace arbor7
