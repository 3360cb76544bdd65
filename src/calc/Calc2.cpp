#include "calc/Calcs.h"
#include "calc/WorksheetPrintout.h"

#include "text/Conversions.h"

namespace arbor7 {

namespace {
// Slots of the personal information worksheet: the client's and, beside them, the spouse's.
struct PersonSlots {
    int name, aka, male, female, street, city, county, state, zip, phone, email, born, occupation;
};
constexpr PersonSlots kClient = { 0, 1, 3, 4, 2, 5, 6, 7, 8, 9, 10, 15, 11 };
constexpr PersonSlots kSpouse = { 25, 26, 28, 29, 27, 30, 31, 32, 33, 34, 35, 40, 36 };
constexpr int kSubdivision = 50;
constexpr int kMarriageDate = 17;
struct Status {
    int slot;
    const char* text;
};
constexpr Status kStatuses[] = { { 20, "Married" }, { 21, "Single" }, { 22, "Widowed" }, { 23, "Divorced" } };

QString joined(const QStringList& parts, const QString& separator)
{
    QStringList kept;
    for (const QString& p : parts)
        if (!p.trimmed().isEmpty())
            kept << p.trimmed();
    return kept.join(separator);
}

QString gender(const TAnswerList& list, const PersonSlots& s)
{
    const bool male = list.Get(s.male) == "X";
    const bool female = list.Get(s.female) == "X";
    return male == female ? QString() : male ? QStringLiteral("Male") : QStringLiteral("Female");
}

QString address(const TAnswerList& list, const PersonSlots& s)
{
    const QString stateZip = joined({ list.Get(s.state), list.Get(s.zip) }, " ");
    return joined({ list.Get(s.street), list.Get(s.city), stateZip }, ", ");
}

QString date(const QString& typed)
{
    return typed.trimmed().isEmpty() ? QString() : ConvertDate(typed.trimmed());
}
} // namespace

// Personal information: nothing to compute but the printout, a table of the client beside the spouse.
void Calc2(TAnswer& answers, int /*cont*/)
{
    TAnswerList& list = answers.AnswerList(2);
    WritePrintoutHeading(answers, list);

    // A line the documents need is printed even when empty, for the client to fill in on review.
    struct Line {
        const char* label;
        QString client, spouse;
        bool needed = false;
    };
    auto both = [&](const char* label, auto&& value, bool needed = false) {
        return Line { label, value(kClient), value(kSpouse), needed };
    };
    auto slot
        = [&](int PersonSlots::*field) { return [&list, field](const PersonSlots& s) { return list.Get(s.*field); }; };
    QString status;
    for (const Status& s : kStatuses)
        if (list.Get(s.slot) == "X")
            status = QString::fromLatin1(s.text);
    const QString married = date(list.Get(kMarriageDate));
    // "Married on June 14, 1986", not "Married, married on ...".
    if (!married.isEmpty())
        status = status == QStringLiteral("Married") ? status + QStringLiteral(" on ") + married
                                                     : joined({ status, QStringLiteral("married on ") + married }, ", ");

    const auto genderOf = [&](const PersonSlots& s) { return gender(list, s); };
    const auto addressOf = [&](const PersonSlots& s) { return address(list, s); };
    const auto bornOn = [&](const PersonSlots& s) { return date(list.Get(s.born)); };
    const std::vector<Line> lines = {
        both("Full legal name", slot(&PersonSlots::name), true),
        both("Also known as", slot(&PersonSlots::aka)),
        both("Gender", genderOf, true),
        both("Address", addressOf, true),
        both("County", slot(&PersonSlots::county), true),
        { "Political subdivision", list.Get(kSubdivision), {} },
        both("Telephone", slot(&PersonSlots::phone)),
        both("E-mail", slot(&PersonSlots::email)),
        both("Date of birth", bornOn, true),
        both("Occupation", slot(&PersonSlots::occupation)),
        { "Marital status", status, {}, true },
    };

    bool spouse = false;
    for (const Line& l : lines)
        spouse = spouse || (!l.spouse.trimmed().isEmpty());
    std::vector<PrintColumn> columns
        = { { QStringLiteral(" "), 2400, false, {} }, { QStringLiteral("Client"), spouse ? 3480 : 6960, false, {} } };
    if (spouse)
        columns.push_back({ QStringLiteral("Spouse"), 3480, false, {} });
    bool anything = false;
    for (const Line& l : lines)
        anything = anything || !l.client.trimmed().isEmpty() || !l.spouse.trimmed().isEmpty();
    std::vector<std::vector<QString>> rows;
    for (const Line& l : lines) {
        if (!anything)
            break;
        if (!l.needed && l.client.trimmed().isEmpty() && l.spouse.trimmed().isEmpty())
            continue;
        std::vector<QString> row = { QStringLiteral("\\b ") + QString::fromLatin1(l.label) + QStringLiteral("\\b0 "),
            CellText(l.client.trimmed()) };
        if (spouse)
            row.push_back(CellText(l.spouse.trimmed()));
        rows.push_back(std::move(row));
    }
    list.Put(printout::kTable,
        rows.empty() ? PrintSentence(QStringLiteral("Nothing is entered on this worksheet."))
                     : BuildGrid(columns, rows));
}

} // namespace arbor7
