#pragma once
// The one check every output of every command passes: a document, a PDF or a packet never
// takes the place of the client's answer file or of a template the command reads.
#include <QString>

namespace arbor7 {

// Why nothing may be written at path: it is the answer file, or a page template of templateDir
// (either may be empty: not checked). Symbolic links are followed to the file they name, and
// another name of the same file counts as that file. Empty when path may be written.
QString ForbiddenOutput(const QString& path, const QString& answerFile, const QString& templateDir);

} // namespace arbor7
