#pragma once
// The global defaults dialog's fields, and Paste Globals on the page shown.
#include "answers/Answers.h"
#include "answers/GlobalDefaults.h"

#include <array>

namespace arbor7 {

struct TGlobalsField {
    const char* Label; // the toolkit's "&&" stands for one "&"
    const char* EditName; // the edit box
    QString TGlobalDefaults::*Field;
};

// The edit boxes from top to bottom.
const std::array<TGlobalsField, 14>& GlobalsDialogFields();

// Paste Globals: message 1130 when the attorney's name is empty, then the page's fill
// (the deeds on the continuation shown), then the page is refreshed and marked changed.
// A page without a fill is only refreshed.
void PasteGlobals(IPageView* view);

} // namespace arbor7
