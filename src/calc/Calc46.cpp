// Memorandum of trust, recorded with a deed into the trust.
#include "calc/Calcs.h"
#include "calc/TrustPapers.h"

namespace arbor7 {

void Calc46(TAnswer& answers, int /*cont*/)
{
    trustPapers::CalculateTrustPaper(answers, trustPapers::kMemorandumPage);
}

void PasteGlobals46(TAnswer& answers, const TGlobalDefaults& globals, int /*cont*/)
{
    trustPapers::PasteTrustPaperGlobals(answers, globals, trustPapers::kMemorandumPage);
}

} // namespace arbor7
