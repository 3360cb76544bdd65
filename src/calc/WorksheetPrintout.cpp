#include "calc/WorksheetPrintout.h"

#include "errors/ErrorMessages.h"
#include "text/Amounts.h"
#include "text/Clock.h"
#include "text/Conversions.h"

#include <QLocale>

namespace arbor7 {

namespace {
constexpr int kPage2 = 2;
constexpr int kClientNameSlot = 0;
constexpr int kSpouseNameSlot = 25;

QString initialsLine(const QString& name, bool last)
{
    return QStringLiteral("\\pard\\plain\\ql\\tx4680\\sb360%1\\f0\\fs22 %2's initials: ______________\\tab Date: "
                          "______________________\\par ")
        .arg(last ? QString() : QStringLiteral("\\keepn"), CellText(name));
}

// Counts the messages instead of showing them: the totals have reported a bad amount already.
class QuietReporter : public IErrorReporter {
public:
    void Show(int, const QString&) override { ++count; }
    int count = 0;
};

QString rowStart(const std::vector<PrintColumn>& columns, const QString& borders)
{
    QString rtf = QStringLiteral("\\trowd\\trgaph72\\trleft0\\trkeep ");
    int right = 0;
    for (const PrintColumn& c : columns) {
        right += c.width;
        rtf += borders + QStringLiteral("\\cellx%1 ").arg(right);
    }
    return rtf;
}

QString cell(const QString& text, bool right, bool bold)
{
    return QStringLiteral("\\pard\\intbl%1\\f0\\fs20 %2%3%4\\cell ")
        .arg(right ? QStringLiteral("\\qr") : QStringLiteral("\\ql"), bold ? QStringLiteral("\\b ") : QString(), text,
            bold ? QStringLiteral("\\b0 ") : QString());
}
} // namespace

QString CellText(const QString& typed)
{
    QString out = typed;
    out.replace(QStringLiteral(" | "), QStringLiteral("\\line "));
    out.replace(u'\r', u' ');
    out.replace(u'\n', u' ');
    return out;
}

QString RtfText(const QString& typed)
{
    QString out;
    out.reserve(typed.size() + 8);
    for (const QChar c : typed) {
        if (c == u'\\' || c == u'{' || c == u'}')
            out += u'\\';
        out += (c == u'\r' || c == u'\n') ? QChar(u' ') : c;
    }
    return out;
}

QString PrintAmount(const QString& typed)
{
    if (typed.trimmed().isEmpty())
        return {};
    QuietReporter quiet;
    double value = 0;
    {
        ScopedErrorReporter scope(&quiet);
        value = Str2Float_2(typed);
    }
    return quiet.count == 0 ? FormatAmount(value) : CellText(typed);
}

PrintColumn TextColumn(const QString& heading, int width, int offset)
{
    return { heading, width, false,
        [offset](const TAnswerList& list, int base) { return CellText(list.Get(base + offset).trimmed()); } };
}

PrintColumn AmountColumn(const QString& heading, int width, int offset)
{
    return { heading, width, true,
        [offset](const TAnswerList& list, int base) { return PrintAmount(list.Get(base + offset)); } };
}

QString BuildGrid(const std::vector<PrintColumn>& columns, const std::vector<std::vector<QString>>& rows,
    const std::vector<QString>& lastRow)
{
    QString rtf = rowStart(columns, QStringLiteral("\\clbrdrb\\brdrs\\brdrw15 ")) + QStringLiteral("\\trhdr ");
    for (const PrintColumn& c : columns)
        rtf += cell(c.heading, c.amount, true);
    rtf += QStringLiteral("\\row ");
    for (const auto& row : rows) {
        rtf += rowStart(columns, QStringLiteral("\\clbrdrb\\brdrs\\brdrw5 "));
        for (size_t i = 0; i < columns.size(); ++i)
            rtf += cell(i < row.size() ? row[i] : QString(), columns[i].amount, false);
        rtf += QStringLiteral("\\row ");
    }
    if (!lastRow.empty()) {
        rtf += rowStart(columns, QStringLiteral("\\clbrdrt\\brdrs\\brdrw15 "));
        for (size_t i = 0; i < columns.size(); ++i)
            rtf += cell(i < lastRow.size() ? lastRow[i] : QString(), columns[i].amount, true);
        rtf += QStringLiteral("\\row ");
    }
    return rtf + QStringLiteral("\\pard\\plain ");
}

QString PrintSentence(const QString& text)
{
    return QStringLiteral("\\pard\\plain\\ql\\sa240\\f0\\fs22 ") + CellText(text) + QStringLiteral("\\par ");
}

QString BuildPrintTable(const TAnswerList& list, const PrintTable& table)
{
    std::vector<std::vector<QString>> rows;
    for (int row = 0; row < table.rows; ++row) {
        const int base = table.first + table.step * row;
        bool filled = false;
        for (int offset : table.rowSlots)
            filled = filled || !list.Get(base + offset).trimmed().isEmpty();
        if (!filled)
            continue;
        std::vector<QString> cells;
        for (const PrintColumn& c : table.columns)
            cells.push_back(c.cell(list, base));
        rows.push_back(std::move(cells));
    }
    if (rows.empty())
        return PrintSentence(table.emptyText);
    std::vector<QString> last;
    if (!table.totalLabel.isEmpty()) {
        size_t amountIndex = 0;
        for (size_t i = 0; i < table.columns.size(); ++i) {
            QString text;
            if (i == 0)
                text = CellText(table.totalLabel);
            else if (table.columns[i].amount && amountIndex < table.totals.size())
                text = CellText(table.totals[amountIndex]);
            if (table.columns[i].amount)
                ++amountIndex;
            last.push_back(text);
        }
    }
    return BuildGrid(table.columns, rows, last);
}

void WritePrintoutHeading(TAnswer& answers, TAnswerList& list)
{
    const QString name = answers.AnswerList(kPage2).Get(kClientNameSlot).trimmed();
    list.Put(printout::kClientName,
        name.isEmpty() ? QStringLiteral("(the client's name is not entered on the Personal Information worksheet)")
                       : name);
    list.Put(printout::kDate, QLocale(QLocale::English, QLocale::UnitedStates).toString(Today(), "MMMM d, yyyy"));
    // A couple's worksheets describe what both own: each spouse reads and initials them.
    const QString spouse = answers.AnswerList(kPage2).Get(kSpouseNameSlot).trimmed();
    const QString client = name.isEmpty() ? QStringLiteral("Client") : name;
    const QString confirm = QStringLiteral("\\pard\\plain\\ql\\sb480\\sa120\\keepn\\f0\\fs22 %1\\par ");
    list.Put(printout::kInitials,
        spouse.isEmpty()
            ? confirm.arg(QStringLiteral("I have read this worksheet, and it is correct except as I have marked."))
                + initialsLine(client, true)
            : confirm.arg(QStringLiteral("We have read this worksheet, and it is correct except as we have marked."))
                + initialsLine(client, false) + initialsLine(spouse, true));
}

} // namespace arbor7
