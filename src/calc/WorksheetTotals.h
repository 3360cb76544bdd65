#pragma once
// Column totals of the asset worksheets.
#include "answers/Answers.h"

namespace arbor7 {

// Adds rows amount slots first, first + step, ... and writes the amount to totalSlot.
void WriteColumnTotal(TAnswerList& list, int first, int step, int rows, int totalSlot);

} // namespace arbor7
