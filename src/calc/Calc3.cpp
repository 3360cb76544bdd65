#include "calc/CalcHelpers.h"
#include "calc/Calcs.h"
#include "calc/WorksheetPrintout.h"

#include "text/Conversions.h"

namespace arbor7 {

namespace {
QString joined(const QStringList& parts, const QString& separator)
{
    QStringList kept;
    for (const QString& p : parts)
        if (!p.trimmed().isEmpty())
            kept << p.trimmed();
    return kept.join(separator);
}

QString childAddress(const TAnswerList& list, int row)
{
    using namespace children;
    const QString stateZip = joined({ list.Get(Slot(row, kState)), list.Get(Slot(row, kZip)) }, " ");
    const QString county = list.Get(Slot(row, kCounty)).trimmed();
    QString address = joined({ list.Get(Slot(row, kStreet)), list.Get(Slot(row, kCity)), stateZip }, ", ");
    if (!county.isEmpty())
        address = joined({ address, county + QStringLiteral(" County") }, ", ");
    return joined({ address, list.Get(Slot(row, kPhone)) }, "; ");
}
} // namespace

// The counters are recomputed by each routine that needs them; the printout lists the named rows.
void Calc3(TAnswer& answers, int /*cont*/)
{
    const TChildCounts counts = CountChildren(answers);
    TAnswerList& list = answers.AnswerList(children::kPage);
    WritePrintoutHeading(answers, list);
    using namespace children;
    const std::vector<PrintColumn> columns = {
        { QStringLiteral("Name"), 2700, false, {} },
        { QStringLiteral("Relationship"), 1460, false, {} },
        { QStringLiteral("Date of birth"), 1700, false, {} },
        { QStringLiteral("Address and telephone"), 3500, false, {} },
    };
    std::vector<std::vector<QString>> rows;
    for (int row = 0; row < kRows; ++row) {
        const QString name = list.Get(Slot(row, kName)).trimmed();
        if (name.isEmpty())
            continue;
        QString relation = list.Get(Slot(row, 1)).trimmed();
        if (list.Get(Slot(row, kDeceased)) == "X")
            relation = joined({ relation, QStringLiteral("deceased") }, ", ");
        const QString born = list.Get(Slot(row, kBirthDate)).trimmed();
        rows.push_back({ CellText(name), CellText(relation),
            born.isEmpty() ? QStringLiteral("not entered") : CellText(ConvertDate(born)),
            CellText(childAddress(list, row)) });
    }
    if (rows.empty()) {
        list.Put(printout::kTable, PrintSentence(QStringLiteral("No child is entered.")));
        return;
    }
    const QString count = counts.ChildCount == counts.LivingChildCount
        ? QStringLiteral("%1 named").arg(counts.ChildCount)
        : QStringLiteral("%1 named, %2 living").arg(counts.ChildCount).arg(counts.LivingChildCount);
    list.Put(printout::kTable, BuildGrid(columns, rows, { CellText(count) }));
}

void PasteGlobals3(TAnswer& answers, const TGlobalDefaults& globals, int /*cont*/)
{
    TAnswerList& list = answers.AnswerList(children::kPage);
    for (int row = 0; row < children::kRows; ++row) {
        if (list.Get(children::Slot(row, children::kName)).isEmpty())
            continue;
        const TGlobalsPasteEntry table[] = {
            { children::Slot(row, children::kCounty), TGlobalSource::County },
            { children::Slot(row, children::kCity), TGlobalSource::City },
            { children::Slot(row, children::kState), TGlobalSource::State },
        };
        PasteGlobalsTable(list, globals, table);
    }
}

} // namespace arbor7
