#pragma once
// Brings the templates of a new release into the user's template folder without ever
// overwriting a template the user has edited.
#include <QString>
#include <QStringList>

namespace arbor7 {

// Where the shipped data (page definitions, templates, samples, help) may be, most likely first, for a
// program in executableDir: "data" beside it, "../share/arbor7" from it, and the source tree only for a
// program that runs from its build tree (an installed program never reads a developer's checkout).
// An empty executableDir (no application object) gives the source tree.
QStringList ShippedDataCandidates(const QString& executableDir);

// What the folder records of the shipped templates it received (one line a template:
// name, digest of the copy installed, digest of the release last reported as newer).
constexpr const char* kShippedRecordName = ".arbor7-shipped";

struct TemplateSync {
    QStringList copied; // the user lacked them
    QStringList replaced; // the user never edited them and the release has a newer one
    QStringList newerThanEdited; // edited by the user, newer in the release; reported once a release
    QStringList failed; // could not be written, with the reason
};

// Copies every shipped template the user lacks; replaces one whose copy is still what we
// installed; keeps one the user edited (or whose origin is unknown) and lists it once
// when the release's version differs.
TemplateSync SyncShippedTemplates(const QString& shippedDir, const QString& templateDir);

} // namespace arbor7
