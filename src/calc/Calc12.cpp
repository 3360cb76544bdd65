// Anatomical gift.
#include "answers/Answers.h"
#include "answers/GlobalDefaults.h"
#include "calc/CalcHelpers.h"
#include "calc/Calcs.h"
#include "text/Conversions.h"

namespace arbor7 {

void Calc12(TAnswer& answers, int /*cont*/)
{
    TAnswerList& p = answers.AnswerList(12);
    CopyUnlessOverridden(p, 1, ClientName(answers));
    CopyUnlessOverridden(p, 11, ConvertDate(answers.Get(personal::kPage, personal::kClientBirthDate)));
}

void PasteGlobals12(TAnswer& answers, const TGlobalDefaults& globals, int /*cont*/)
{
    static constexpr TGlobalsPasteEntry kTable[] = {
        { 12, TGlobalSource::Today },
        { 13, TGlobalSource::City },
        { 14, TGlobalSource::State },
    };
    PasteGlobalsTable(answers.AnswerList(12), globals, kTable);
}

} // namespace arbor7
