#pragma once
// What the print and template commands need of the document assembly: the merge, the
// temporary document, the word processor, the Word search and the template repair.
#include <QByteArray>
#include <QString>

#include <memory>

namespace arbor7 {

class IDocumentService {
public:
    virtual ~IDocumentService() = default;
    virtual bool DetectWord() = 0;
    // Merges the page's template with the answers as they stand. Deeds ask for the parcel
    // unless quickPrint. False (with a message for the user, empty when cancelled) stops the print.
    virtual bool Assemble(int page, int cont, bool quickPrint, QByteArray& rtf, QString& message) = 0;
    // Writes the temporary document; its path, or empty with a message.
    virtual QString WriteTemporaryDocument(const QByteArray& rtf, QString& message) = 0;
    // Starts the word processor on the file; false when it could not be started (already reported).
    virtual bool Launch(const QString& folder, const QString& file) = 0;
    // The Find Word toggle; returns the message to show, empty when nothing is to be said.
    virtual QString FindWord() = 0;
    // Repairs the placeholders of a template in place.
    virtual bool FixTemplate(const QString& path, QString& message) = 0;
};

// The program's own assembly.
std::unique_ptr<IDocumentService> CreateDocumentService();

} // namespace arbor7
