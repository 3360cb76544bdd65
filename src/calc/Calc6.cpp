#include "calc/Calcs.h"
#include "calc/WorksheetTotals.h"

namespace arbor7 {

// Business interests: one amount per row.
void Calc6(TAnswer& answers, int /*cont*/)
{
    WriteColumnTotal(answers.AnswerList(6), 1, 2, 41, 82);
}

} // namespace arbor7
