#pragma once
// Fields and objects of an RTF document that fetch from outside it when a word processor opens
// the document (INCLUDEPICTURE, INCLUDETEXT, LINK, DDE, IMPORT, linked objects). A template may
// carry one by mistake or by design of whoever edited it; a client's document never lets one run.
#include <QString>
#include <QStringView>

#include <vector>

namespace arbor7 {

struct ExternalReference {
    qsizetype start = 0; // the group's "{"
    qsizetype end = 0; // one past its "}"
    QString what; // "INCLUDEPICTURE \"http://...\"", or "a linked object"
};

std::vector<ExternalReference> FindExternalReferences(QStringView rtf);
// The document with each such field's instruction emptied (its last shown result stays) and each
// linked object replaced by its shown result.
QString DisarmExternalReferences(const QString& rtf);

} // namespace arbor7
