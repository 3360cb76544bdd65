#pragma once

namespace arbor7 {

// Starts the desktop program and runs it until the main window closes.
int RunDesktop(int argc, char** argv);

} // namespace arbor7
