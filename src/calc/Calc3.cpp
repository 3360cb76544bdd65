#include "calc/CalcHelpers.h"
#include "calc/Calcs.h"

namespace arbor7 {

// The counters are recomputed by each routine that needs them.
void Calc3(TAnswer& answers, int /*cont*/)
{
    CountChildren(answers);
}

void PasteGlobals3(TAnswer& answers, const TGlobalDefaults& globals, int /*cont*/)
{
    TAnswerList& list = answers.AnswerList(children::kPage);
    for (int row = 0; row < children::kRows; ++row) {
        if (list.Get(children::Slot(row, children::kName)).isEmpty())
            continue;
        const TGlobalsPasteEntry table[] = {
            { children::Slot(row, children::kCounty), TGlobalSource::County },
            { children::Slot(row, children::kCity), TGlobalSource::City },
            { children::Slot(row, children::kState), TGlobalSource::State },
        };
        PasteGlobalsTable(list, globals, table);
    }
}

} // namespace arbor7
