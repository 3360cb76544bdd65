#pragma once
// Preview and Print, Quick Print, and the choice of page the selection dialog offers.
#include "answers/AppState.h"
#include "assembly/Document.h"
#include "assembly/Holes.h"
#include "assembly/WordProcessor.h"

#include <QString>

#include <optional>
#include <vector>

namespace arbor7 {

// What the selection dialog is opened for.
enum class SelectionMode { Print = 0, ModifyTemplate = 1, CheckTemplate = 2 };

struct SelectablePage {
    int tab; // 0 "Worksheets", 1 "Estate Planning", 2 "Transfer"
    const char* name;
    const char* caption;
    int page;
};
// The dialog's check boxes in the order it holds them (the order decides ties).
const std::vector<SelectablePage>& SelectablePages();
// The page of the last checked box in that order; previous when none is checked.
int SelectedPageFromChecks(const std::vector<int>& checkedPages, int previous);
// The dialog's caption and OK text by mode.
QString SelectionCaption(SelectionMode mode);
QString SelectionOkText(SelectionMode mode);
// On opening: 1150 when Word is forced but was not found.
void WarnIfWordForcedButMissing(const TAppState& state);

// Asks which page to print; the desktop shows the selection dialog.
class IPageSelection {
public:
    virtual ~IPageSelection() = default;
    virtual std::optional<int> SelectPage(SelectionMode mode) = 0;
};

// Shown the holes of a merged document before anything is written; false stops the print
// (the user went to a field or cancelled), true prints anyway. It is asked only when a hole is a
// fault; the blanks left for the signing come along to be listed apart.
class IHoleReview {
public:
    virtual ~IHoleReview() = default;
    virtual bool ReviewHoles(int page, int cont, const std::vector<THole>& holes) = 0;
    // Every print is checked; a document without holes is reported too, to clear its mark.
    virtual void DocumentChecked(int page, int cont, const std::vector<THole>& holes) { (void)page, (void)cont, (void)holes; }
};

struct PrintOutcome {
    MergeStatus status = MergeStatus::NotPrintable;
    bool written = false;
    bool launched = false;
    QString path;
    // For the user when nothing was written: the file error (2103 has been reported already).
    QString message;
    // The document of that name the attorney changed since (or has open), kept; path is the new one beside it.
    QString kept;
};

// Preview and Print: the selection (unless quick print), the page's calculation, the merge,
// the document in the client's folder and the word processor. Nothing is written or opened when a step fails.
// With a review, the document's holes are listed to the user before anything is written.
PrintOutcome PreviewPrint(TAppState& state, IPageSelection* selection, IParcelChooser* parcels, IPageView* view,
    HostOs os = CurrentHostOs(), IHoleReview* review = nullptr);
// The page shown, without the selection dialogs (the list of holes is still shown).
PrintOutcome QuickPrint(
    TAppState& state, IPageView* view, HostOs os = CurrentHostOs(), IHoleReview* review = nullptr);

} // namespace arbor7
