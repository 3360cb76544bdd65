#include "calc/Calcs.h"

#include "answers/Answers.h"
#include "answers/GlobalDefaults.h"

namespace arbor7 {

void Calc11(TAnswer& /*answers*/, int /*cont*/) {}

} // namespace arbor7
