#pragma once
#include <QString>

namespace arbor7 {

class TfrmMain;

// Shows the pages and dialogs one after another and saves a picture of each into the
// folder, then closes the window without asking. Used by scripts/screenshots.
void RunScreenshotTour(TfrmMain& window, const QString& folder);
// Times page display and leaving a field, prints the figures and closes the window.
void RunMeasurements(TfrmMain& window);

} // namespace arbor7
