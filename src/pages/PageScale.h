#pragma once
class QWidget;

namespace arbor7 {

// Draws a page at a scale: fonts, and the geometry of controls placed without a layout.
// Always scales from the page definition's own sizes, so repeated calls do not compound.
void ScalePage(QWidget* root, double scale);

} // namespace arbor7
