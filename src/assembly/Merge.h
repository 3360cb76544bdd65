#pragma once
// The template merge: placeholders "/" + sigil + slot + "/" in a page template (and in the
// answers inserted into it) are replaced by the answers of the page, rendered by format code.
#include "answers/Answers.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <optional>

namespace arbor7 {

// Format codes of the "$" sigil, one per slot 0..400; the caller supplies it, nobody fills it.
constexpr int kSlotFormatCount = 401;
using SlotFormatTable = std::array<int, kSlotFormatCount>;

// The merge's working state, shared between merges like the rest of the program's state.
struct TMergeState {
    QString DocumentText;
    // The last merged document; left alone by a merge that did not run or failed.
    QString MergedText;
    // Carried from one merge to the next: a check box before any "\fs" restores this size.
    int CurrentFontSize = 0;
    QString WingdingsFont;
    bool QuickPrintMode = false;
    int SelectedParcel = 0;
    const SlotFormatTable* SlotFormats = nullptr;
};
TMergeState& MergeState();

// Asks which parcel a deed is printed for; the desktop shows the select realty dialog.
class IParcelChooser {
public:
    virtual ~IParcelChooser() = default;
    // The 0-based parcel, or nullopt when the user cancelled.
    virtual std::optional<int> ChooseParcel(const TAnswer& answers, int page) = 0;
};

// The format code of a sigil, or -1 when the character is no sigil.
int FormatCodeForSigil(QChar sigil, int slot, const SlotFormatTable* slotFormats);
bool IsSigil(QChar c);

// "\f3 " for the font table entry that names the font, or empty.
QString FindFontNumber(QStringView document, QStringView fontName);
// The number written at pos (0-based); 2107 and -1 when pos lies in the last three characters.
int GetNumFromText(QStringView document, qsizetype pos);
// The font selected last before pos ("\f" and a number, font table included), or -1.
int CurrentFontNumber(QStringView document, qsizetype pos);

// What InsertString puts in place of a placeholder, given the font state at that place.
struct RenderContext {
    QString wingdingsFont;
    int currentFontSize = 0;
    int currentFontNumber = -1;
};
QString RenderAnswer(const TAnswer& answers, int page, int cont, int slot, int code, const RenderContext& ctx);

// Why a merge did not produce a document.
enum class MergeStatus { Merged, NotPrintable, Cancelled, TemplateUnreadable, MergeFailed };

// Replaces the placeholders of MergeState().DocumentText in one pass, inserted answers included.
// A failure reports 2103 and returns false; the document is then incomplete and must not be used.
bool TransferAnswers(TAnswer& answers, int page, int cont);
// DocumentText := the lines, each followed by CR LF; TransferAnswers; the lines := the result.
bool MergeTemplate(TAnswer& answers, QStringList& templateLines, int page, int cont);

struct LoadTemplateResult {
    MergeStatus status = MergeStatus::NotPrintable;
    // The file error when the template could not be read.
    QString message;
    bool merged() const { return status == MergeStatus::Merged; }
};
// Reads folder/"page<N>.rtf" into templateLines and merges it; MergedText holds the result when merged.
// For the deeds the parcel comes from the chooser, or is cont in quick print or without a chooser.
LoadTemplateResult LoadTemplate(
    TAnswer& answers, QStringList& templateLines, const QString& folder, int page, int cont, IParcelChooser* chooser);

// Template text as it reads from a file: the byte-order mark decides, else Windows-1252.
enum class TextEncoding { Cp1252, Utf8Bom, Utf16LeBom, Utf16BeBom };
QString DecodeTemplateBytes(const QByteArray& bytes, TextEncoding* encoding = nullptr);
QByteArray EncodeTemplateText(const QString& text, TextEncoding encoding);
// Splits at CR LF, CR or LF; a final line end does not start a further line.
QStringList SplitLines(const QString& text);
// Every line followed by CR LF.
QString JoinLinesCrLf(const QStringList& lines);

QString TemplateFileName(int page);

} // namespace arbor7
