#pragma once
// The one style sheet of the pages, keyed on the controls' StyleLookup names.
#include <QString>

namespace arbor7 {

// Font sizes follow the window scale; Shrink Fonts draws labels half a point smaller.
QString PageStyleSheet(double scale = 1.0, bool shrinkFonts = false);
QString WindowStyleSheet();

} // namespace arbor7
