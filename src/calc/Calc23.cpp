#include "calc/Calcs.h"

#include "answers/Answers.h"
#include "answers/GlobalDefaults.h"

namespace arbor7 {

void Calc23(TAnswer& /*answers*/, int /*cont*/) {}

void PasteGlobals23(TAnswer& /*answers*/, const TGlobalDefaults& /*globals*/, int /*cont*/) {}

} // namespace arbor7
