// HIPAA authorization.
#include "answers/Answers.h"
#include "answers/GlobalDefaults.h"
#include "calc/CalcHelpers.h"
#include "calc/Calcs.h"

namespace arbor7 {

void Calc72(TAnswer& answers, int /*cont*/)
{
    TAnswerList& p = answers.AnswerList(72);
    const TAnswerList& me = answers.AnswerList(personal::kPage);
    CopyUnlessOverridden(p, 1, me.Get(personal::kClientName));
    CopyUnlessOverridden(p, 2, me.Get(1));
    // The date of birth as typed.
    CopyUnlessOverridden(p, 3, me.Get(personal::kClientBirthDate));
}

void PasteGlobals72(TAnswer& answers, const TGlobalDefaults& globals, int /*cont*/)
{
    static constexpr TGlobalsPasteEntry kTable[] = {
        { 22, TGlobalSource::AttorneyName },
        { 25, TGlobalSource::Today },
    };
    TAnswerList& p = answers.AnswerList(72);
    PasteGlobalsTable(p, globals, kTable);
    if (p.Get(23).isEmpty())
        p.Put(23,
            globals.BuildingDesignation + QStringLiteral(", ") + globals.StreetAddress + QStringLiteral(", ")
                + globals.CityStateZip);
}

} // namespace arbor7
