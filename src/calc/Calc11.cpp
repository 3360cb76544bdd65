#include "calc/Calcs.h"
#include "calc/WorksheetTotals.h"

namespace arbor7 {

// Miscellaneous: the total sits apart from the table, at 154.
void Calc11(TAnswer& answers, int /*cont*/)
{
    WriteColumnTotal(answers.AnswerList(11), 3, 4, 38, 154);
}

} // namespace arbor7
