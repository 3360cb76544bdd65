#include "calc/Calcs.h"

#include "answers/Answers.h"
#include "answers/GlobalDefaults.h"

namespace arbor7 {

void Calc10(TAnswer& /*answers*/, int /*cont*/) {}

} // namespace arbor7
