#pragma once
#include <QString>

namespace arbor7 {

class TfrmMain;

// Shows the pages and dialogs one after another and saves a picture of each into the
// folder, then closes the window without asking. Used by scripts/screenshots.
void RunScreenshotTour(TfrmMain& window, const QString& folder);

} // namespace arbor7
