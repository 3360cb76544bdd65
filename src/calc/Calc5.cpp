#include "calc/Calcs.h"
#include "calc/WorksheetTotals.h"

namespace arbor7 {

// Real property: five rows of nine slots, three amount columns at +5, +6 and +7.
void Calc5(TAnswer& answers, int /*cont*/)
{
    TAnswerList& list = answers.AnswerList(5);
    WriteColumnTotal(list, 5, 9, 5, 45);
    WriteColumnTotal(list, 6, 9, 5, 46);
    WriteColumnTotal(list, 7, 9, 5, 47);
}

} // namespace arbor7
