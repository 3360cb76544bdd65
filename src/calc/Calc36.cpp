#include "calc/Calcs.h"

#include "answers/Answers.h"
#include "answers/GlobalDefaults.h"

namespace arbor7 {

void Calc36(TAnswer& /*answers*/, int /*cont*/) {}

void PasteGlobals36(TAnswer& /*answers*/, const TGlobalDefaults& /*globals*/, int /*cont*/) {}

} // namespace arbor7
