#pragma once
// Where the program finds its shipped data (page definitions, templates, manual).
#include <QString>

namespace arbor7 {

// Next to the executable ("data"), else "../share/arbor7" from it, else the source tree's data folder.
QString FindDataDir(const QString& executableDir);

} // namespace arbor7
