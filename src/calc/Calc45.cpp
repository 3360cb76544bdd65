// Certification of trust.
#include "calc/Calcs.h"
#include "calc/TrustPapers.h"

namespace arbor7 {

void Calc45(TAnswer& answers, int /*cont*/)
{
    trustPapers::CalculateTrustPaper(answers, trustPapers::kCertificationPage);
}

void PasteGlobals45(TAnswer& answers, const TGlobalDefaults& globals, int /*cont*/)
{
    trustPapers::PasteTrustPaperGlobals(answers, globals, trustPapers::kCertificationPage);
}

} // namespace arbor7
