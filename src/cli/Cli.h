#pragma once

namespace arbor7 {

// True when the arguments name a command-line command rather than the desktop.
bool IsCommandLine(int argc, char** argv);
// Runs a command; 0 done, 1 failed, 2 wrong usage. Never throws.
int RunCommandLine(int argc, char** argv);

} // namespace arbor7
