#include "calc/Calcs.h"

#include "answers/Answers.h"
#include "answers/GlobalDefaults.h"

namespace arbor7 {

void Calc33(TAnswer& /*answers*/, int /*cont*/) {}

void PasteGlobals33(TAnswer& /*answers*/, const TGlobalDefaults& /*globals*/, int /*cont*/) {}

} // namespace arbor7
