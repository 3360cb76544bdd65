#pragma once
// From a page's answers to an RTF file the word processor can open.
#include "assembly/Merge.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace arbor7 {

// Lines ended by CR LF, 7-bit ASCII: every other character as a scoped Unicode escape
// "{\uc1\uN?}" (N negative above 32767, a surrogate pair as two escapes in one group).
QByteArray ToRtfAscii(const QString& text);

struct AssembleRequest {
    int page = 0;
    int cont = 0;
    QString templateDir;
    // Deeds: ask for the parcel here unless quickPrint; without a chooser cont is the parcel.
    IParcelChooser* parcelChooser = nullptr;
    bool quickPrint = false;
    const SlotFormatTable* slotFormats = nullptr;
};

struct AssembleResult {
    MergeStatus status = MergeStatus::NotPrintable;
    QByteArray rtf;
    // For the user: the template's file error, or message 2103 (already reported).
    QString message;
    bool ok() const { return status == MergeStatus::Merged; }
};

// Merges the page's template with the answers as they stand (the caller has run the page's
// calculation) and returns the document's bytes. Nothing is written anywhere.
AssembleResult AssembleDocument(TAnswer& answers, const AssembleRequest& request);
// The document as a client gets it: made from a copy of the answers in which what the user typed
// is marked as text and the page is calculated again (silently: the caller's own calculation has
// shown its messages), so that only the formatting the calculation writes is RTF.
AssembleResult AssembleClientDocument(const TAnswer& answers, const AssembleRequest& request);

struct TempDocumentResult {
    bool ok = false;
    QString path;
    QString message;
    // A document of the same name that was changed since it was written here (or is open in the
    // word processor): kept as it is, and the new one written beside it.
    QString kept;
};

constexpr const char* kTempDocumentName = "send_temp.RTF";

// True while a word processor has the file open (on Windows the deletion fails instead).
bool IsHeldOpen(const QString& path);

// Writes the document as "send_temp.RTF" in the folder after removing the previous one, or as
// "send_temp<n>.rtf" (n from random, 0..998) while the previous one is still held open.
TempDocumentResult WriteTempDocument(
    const QString& sendToWordDir, const QByteArray& rtf, const std::function<int()>& random = {});

// Where a client's document goes for the word processor: a folder of the client's documents and a
// name after the client and the document ("Whitfield, Robert" and "Whitfield, Robert - Will, Pour Over").
struct TClientDocumentName {
    QString folder;
    QString base;
};
// The client's name from the answers ("Last, First"), else the answer file's name; the document's
// name from the print selection's caption, with the parcel on the deed pages.
TClientDocumentName ClientDocumentName(const TAnswer& answers, const QString& answerFile, int page, int parcel);

// Writes the document in the client's folder under its name. A document of that name that this program
// wrote and nobody changed since is replaced; one the attorney changed (or has open) is never written
// over: the new one goes beside it as "<name> (2).rtf" and the result names both.
TempDocumentResult WriteClientDocument(const QString& sendToWordDir, const TClientDocumentName& name, const QByteArray& rtf);

} // namespace arbor7
