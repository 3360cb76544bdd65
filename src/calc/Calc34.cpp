#include "calc/Calcs.h"

#include "answers/Answers.h"
#include "answers/GlobalDefaults.h"

namespace arbor7 {

void Calc34(TAnswer& /*answers*/, int /*cont*/) {}

void PasteGlobals34(TAnswer& /*answers*/, const TGlobalDefaults& /*globals*/, int /*cont*/) {}

} // namespace arbor7
