#pragma once
// What the party identification dialog decides: its grid layouts, loading and saving the
// party block, the RTF name list, Reset, Delete Row and the gender check.
#include "answers/Answers.h"
#include "dialogs/DialogDispatch.h"

#include <QString>

#include <array>
#include <vector>

namespace arbor7 {

constexpr int kPartyGridRows = 20;
constexpr int kPartyColumns = 3;

using TPartyRow = std::array<QString, kPartyColumns>;
using TPartyRows = std::vector<TPartyRow>;

struct TGridColumn {
    QString Title;
    double Width = 0; // in units of (client width - 16) div 10
    bool Visible = true;
};

struct TGridLayout {
    std::array<TGridColumn, kPartyColumns> Columns;
    QString HelpText;
};

// The columns and help text of a GridMode (0, 1, 2, 5, 7, 9, 10, 11 or 12; others show one Name column).
TGridLayout PartyGridLayout(int gridMode);

// The grid as it opens: kPartyGridRows rows, rows 0..MaxParties-1 from the party block.
TPartyRows LoadParties(const TAnswerList& list, const TPartyDialogParams& params);

// The RTF name list of rows 0..MaxParties-1, in the plain or the relationship style.
QString PartyNameList(const TPartyRows& rows, const TPartyDialogParams& params);

// Ok: the name list into TheEditTag and rows 0..MaxParties-1 into the party block
// (rows the grid no longer has are stored empty).
void SaveParties(TAnswerList& list, const TPartyRows& rows, const TPartyDialogParams& params);
// The same on the page shown, marking the answers as changed; the window then refreshes the page.
void CommitParties(const TPartyRows& rows, const TPartyDialogParams& params);

// Reset after "Do you want to reset the table?" was answered Yes: rows 0..MaxParties-1 emptied;
// the caller then saves as for Ok.
void ClearParties(TPartyRows& rows, const TPartyDialogParams& params);

// Delete Row after "Do you want to delete/clear the selected row?" was answered Yes.
// Only while the grid has more than one row; returns the row to select (same position).
int DeletePartyRow(TPartyRows& rows, int selected);

// The column that holds a gender code in a GridMode, or -1.
int GenderColumn(int gridMode);

// Check of a gender cell as the user leaves it: "F..."/"f..." becomes "F", "M..."/"m..." "M";
// any other non-empty text is reported (message 1601) and kept. Returns the cell's new text.
QString CheckGenderCell(const QString& cell);

constexpr const char* kResetQuestion = "Do you want to reset the table?";
constexpr const char* kDeleteRowQuestion = "Do you want to delete/clear the selected row?";

} // namespace arbor7
