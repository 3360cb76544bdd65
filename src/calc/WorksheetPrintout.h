#pragma once
// The printout of a worksheet: its filled rows as an RTF table, for the client to check.
#include "answers/Answers.h"

#include <QString>

#include <functional>
#include <vector>

namespace arbor7 {

// Slots of each worksheet (pages 2 to 11) that only its calculation writes; no control shows them.
namespace printout {
constexpr int kClientName = 900;
constexpr int kDate = 901;
constexpr int kTable = 902;
constexpr int kInitials = 903; // the clients' confirmation, with a line for each spouse's initials

} // namespace printout

// Typed text for a printout slot: the memo line mark " | " as a line break. Braces and
// backslashes stay as typed; the merge prints them as text (AnswerToRtf).
QString CellText(const QString& typed);
// Typed text in an RTF document built here, which no merge escapes: braces and backslashes escaped.
QString RtfText(const QString& typed);
// An amount as typed, in the worksheet's layout; a text that is no number stays as typed (CellText).
QString PrintAmount(const QString& typed);

struct PrintColumn {
    QString heading;
    int width; // twips
    bool amount = false;
    // The cell's RTF for the row starting at slot base.
    std::function<QString(const TAnswerList&, int base)> cell;
};
// A column showing one typed slot at base + offset.
PrintColumn TextColumn(const QString& heading, int width, int offset);
PrintColumn AmountColumn(const QString& heading, int width, int offset);

// Rows with at least one entry, in order, then a bold last row (label, and the totals under the
// amount columns) when totalLabel is given. A table without a filled row is one sentence.
struct PrintTable {
    std::vector<PrintColumn> columns;
    int first = 0;
    int step = 1;
    int rows = 0;
    std::vector<int> rowSlots; // the slots that make a row filled, as offsets from its start
    QString totalLabel;
    std::vector<QString> totals; // one per amount column, as written on the page
    QString emptyText = QStringLiteral("Nothing is entered on this worksheet.");
};
QString BuildPrintTable(const TAnswerList& list, const PrintTable& table);
// A table of cells already in RTF under the columns' headings; lastRow (bold, ruled) when not empty.
QString BuildGrid(const std::vector<PrintColumn>& columns, const std::vector<std::vector<QString>>& rows,
    const std::vector<QString>& lastRow = {});
// One paragraph of plain text.
QString PrintSentence(const QString& text);

// The heading slots: the client's name from the personal information and today's date; the lines for the
// initials of the client and of the spouse, if any.
void WritePrintoutHeading(TAnswer& answers, TAnswerList& list);

} // namespace arbor7
