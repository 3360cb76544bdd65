#pragma once
// Where the program finds its shipped data (page definitions, templates, manual).
#include <QString>

namespace arbor7 {

// Next to the executable ("data"), else "../share/arbor7" from it, else the source tree's data folder.
QString FindDataDir(const QString& executableDir);

// Copies the shipped templates into the user's template folder when it holds none of
// them; a template of the user's is never overwritten. Returns the number copied.
int InstallShippedTemplates(const QString& shippedDir, const QString& templateDir);

} // namespace arbor7
