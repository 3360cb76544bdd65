#pragma once
// Reads a page definition file (Qt Designer form) into the page panel.
#include <QString>

class QWidget;

namespace arbor7 {

// The page definition file of a page in a folder: "page" + N + ".psf".
QString PageDefinitionPath(const QString& pageDefDir, int page);

// Reads the file's form as the one child of the panel and returns it; on failure
// nullptr and a message naming the file.
QWidget* LoadPageDefinition(const QString& path, QWidget* panel, QString* error);

} // namespace arbor7
