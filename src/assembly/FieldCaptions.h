#pragma once
// What the user sees a field called: the caption above the control bound to a slot in the page definition
// file, so that a hole is named as on the screen rather than by its slot.
#include "assembly/Holes.h"

#include <QString>

#include <vector>

namespace arbor7 {

// The caption of the control of slot on page (a box or button: the group's caption and its own text); empty
// when the page definition is missing or binds no control to the slot.
QString FieldCaption(const QString& pageDefDir, int page, int slot);
// Holes traced from the text to a slot ("slot N") renamed by their caption where the page definition has one.
void NameHolesByCaption(std::vector<THole>& holes, const QString& pageDefDir);

} // namespace arbor7
