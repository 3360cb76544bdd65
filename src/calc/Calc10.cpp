#include "calc/CalcHelpers.h"
#include "calc/Calcs.h"
#include "calc/WorksheetPrintout.h"
#include "calc/WorksheetTotals.h"

namespace arbor7 {

namespace {
constexpr int kRows = 37;
constexpr int kStep = 4;
constexpr int kOwner = 150; // of row i at 150 + i
constexpr int kTotal = 148;
constexpr const char* kNotEntered = "not entered";

// Whose plan, by name: "client" and "spouse" as typed stand for the names on the Personal Information worksheet.
QString owner(const TAnswer& answers, const QString& typed)
{
    const QString client = answers.Get(personal::kPage, personal::kClientName).trimmed();
    const QString spouse = answers.Get(personal::kPage, personal::kSpouseName).trimmed();
    const QString key = typed.trimmed().toLower();
    if (key.isEmpty())
        // Without a spouse every plan is the client's; a couple's plan whose owner is not entered is to be reviewed.
        return spouse.isEmpty() ? client : QString::fromLatin1(kNotEntered);
    if ((key == QLatin1String("client") || key == QLatin1String("me")) && !client.isEmpty())
        return client;
    if (key == QLatin1String("spouse") && !spouse.isEmpty())
        return spouse;
    return typed.trimmed();
}
} // namespace

// Retirement and profit-sharing plans.
void Calc10(TAnswer& answers, int /*cont*/)
{
    TAnswerList& list = answers.AnswerList(10);
    WriteColumnTotal(list, 3, kStep, kRows, kTotal);
    WritePrintoutHeading(answers, list);
    const std::vector<PrintColumn> columns = {
        { QStringLiteral("Plan or custodian"), 2400, false, {} },
        { QStringLiteral("Whose plan"), 1800, false, {} },
        { QStringLiteral("Type"), 1400, false, {} },
        { QStringLiteral("Beneficiary"), 2400, false, {} },
        { QStringLiteral("Value"), 1360, true, {} },
    };
    std::vector<std::vector<QString>> rows;
    for (int row = 0; row < kRows; ++row) {
        const int base = kStep * row;
        bool filled = !list.Get(kOwner + row).trimmed().isEmpty();
        for (int offset = 0; offset < kStep; ++offset)
            filled = filled || !list.Get(base + offset).trimmed().isEmpty();
        if (!filled)
            continue;
        // A plan passes by its designation: an empty one is shown to be filled in, not left out.
        const auto orNotEntered = [](const QString& text) {
            return text.trimmed().isEmpty() ? QString::fromLatin1(kNotEntered) : CellText(text.trimmed());
        };
        rows.push_back({ orNotEntered(list.Get(base)), CellText(owner(answers, list.Get(kOwner + row))),
            CellText(list.Get(base + 1).trimmed()), orNotEntered(list.Get(base + 2)),
            PrintAmount(list.Get(base + 3)) });
    }
    list.Put(printout::kTable,
        rows.empty() ? PrintSentence(QStringLiteral("No retirement or profit-sharing plan is entered."))
                     : BuildGrid(columns, rows, { QStringLiteral("Total"), {}, {}, {}, CellText(list.Get(kTotal)) }));
}

} // namespace arbor7
