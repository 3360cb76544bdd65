#pragma once
// Holes in a document: what the page cannot do without, and what an empty answer leaves in the
// merged text (a drafting note, a name missing between words, a dangling comma, empty
// parentheses, a placeholder or RTF code showing). The text is read as the reader sees it, so a
// hole in a template the user edited is found as well.
#include "answers/Answers.h"
#include "calc/PageRequirements.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <functional>
#include <vector>

namespace arbor7 {

// The text of an RTF document as a reader sees it: no font table, style sheet or other
// destinations; "\par" and "\line" end lines, "\tab" is a tab, escapes are decoded.
QString RtfPlainText(QByteArrayView rtf);
QString RtfPlainText(QStringView rtf);

enum class THoleKind {
    DraftingNote,
    MissingWords,
    DanglingComma,
    EmptyParentheses,
    PlaceholderShowing,
    RtfCodeShowing,
    // A character no reader sees that can change what is read (a right-to-left override in a name).
    InvisibleCharacter,
};

struct TTextHole {
    THoleKind Kind;
    qsizetype Position; // in the plain text, where the missing words belong
    QString Excerpt; // the words around it, on one line
};
// The patterns an empty answer leaves behind, in text order.
std::vector<TTextHole> FindTextHoles(QStringView plainText);
// "a name or date is missing", "a drafting note is left in the text"...
QString HoleKindLabel(THoleKind kind);

// One hole of a document as the user is told of it.
struct THole {
    QString Label; // what is missing, or what the text shows
    int Page = 0; // the page that holds the field (a worksheet for some)
    int Cont = 0;
    int Slot = -1; // -1: the field is not known (the hole is in the template's own text)
    QString Control; // object name on that page, or empty
    QString Field; // the field's caption as the page shows it
    QString Excerpt; // for holes found in the text
    bool Wrong = false; // an entry that contradicts another page, not a missing one
    // A blank the document leaves to be written in by hand at the signing (SigningBlanks.h): listed
    // apart, not a fault. SigningBlank names it: "day of signing".
    bool AtSigning = false;
    QString SigningBlank;
    QString Where() const; // "page 15, Executors..." or "the template's text"
};

// The holes that are faults, and the blanks left for the signing, each in the order found.
std::vector<THole> Faults(const std::vector<THole>& holes);
std::vector<THole> LeftForSigning(const std::vector<THole>& holes);

// The holes of a merged document: first the missing requirements (the page's calculation has
// run), then what the text shows. A text hole is traced to the empty answer whose placeholder
// stands at that place in the template when the template's text allows it, and named by the
// caption of its field in the page definitions (SetPageDefinitionFolder); holes of the same field are
// named once. A hole whose field is a blank left for the signing is marked AtSigning.
// templateText is asked for only when the text shows a hole; it may give the empty text.
std::vector<THole> DocumentHoles(const TAnswer& answers, int page, int cont, QByteArrayView mergedRtf,
    const std::function<QString()>& templateText = {});

// True when the page (a deed: the parcel's list) holds an entry the user made: a value its
// calculation and the globals paste would not have put there from the worksheets alone, or an
// override. A page the user never filled is not a document the client's answers call for.
bool HoldsTypedEntries(TAnswer& answers, int page, int cont);

// True when the client's answers call for the page's document: it holds typed entries, or it is one of the
// trustee's papers (certification, memorandum) of a living trust that does.
bool CalledFor(TAnswer& answers, int page, int cont);

// The entries the page cannot do without that are missing once its calculation has run, leaving the
// answers as they were (no message is shown). A blank left for the signing is not among them.
std::vector<TMissingEntry> MissingAfterCalculation(TAnswer& answers, int page, int cont);

} // namespace arbor7
