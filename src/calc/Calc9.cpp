#include "calc/Calcs.h"
#include "calc/WorksheetTotals.h"

namespace arbor7 {

// Insurance and annuities.
void Calc9(TAnswer& answers, int /*cont*/)
{
    WriteColumnTotal(answers.AnswerList(9), 4, 5, 37, 185);
}

} // namespace arbor7
