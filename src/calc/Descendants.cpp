#include "calc/Descendants.h"

#include "text/Conversions.h"

#include <iterator>

namespace arbor7 {

namespace {
QString Bold(const QString& s)
{
    return QStringLiteral("\\b ") + s + QStringLiteral("\\b0 ");
}

// "A", "A and B", "A, B and C" of RTF parts that close their own bold runs.
QString JoinAnd(const QStringList& parts)
{
    if (parts.size() < 2)
        return parts.isEmpty() ? QString() : parts.front();
    return parts.mid(0, parts.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") + parts.back();
}
} // namespace

std::vector<TDescendant> RecordedDescendants(const TAnswer& answers, int row)
{
    const TAnswerList& kids = answers.AnswerList(children::kPage);
    std::vector<TDescendant> out;
    if (!IsChecked(kids.Get(children::Slot(row, children::kDeceased))))
        return out;
    // A memo keeps its line breaks as " | ".
    for (const QString& line : kids.Get(children::Slot(row, children::kDescendants)).split(QLatin1Char('|'))) {
        TDescendant d { line.trimmed(), {} };
        const qsizetype comma = d.Name.lastIndexOf(QLatin1Char(','));
        if (comma > 0 && Str2Date(d.Name.mid(comma + 1).trimmed()).isValid()) {
            d.BirthDate = d.Name.mid(comma + 1).trimmed();
            d.Name = d.Name.left(comma).trimmed();
        }
        if (!d.Name.isEmpty())
            out.push_back(std::move(d));
    }
    return out;
}

std::vector<TChild> RepresentedChildren(const TAnswer& answers)
{
    std::vector<TChild> out;
    for (const TChild& c : NamedChildren(answers))
        if (c.Deceased && !RecordedDescendants(answers, c.Row).empty())
            out.push_back(c);
    return out;
}

QString ChildrenShares(const TAnswer& answers, int* shares)
{
    QStringList parts;
    for (const TChild& c : NamedChildren(answers))
        if (!c.Deceased)
            parts << Bold(c.Name);
    for (const TChild& c : RepresentedChildren(answers))
        parts << QStringLiteral("the descendants of ") + Bold(c.Name) + QStringLiteral(", deceased, per stirpes");
    if (shares)
        *shares = static_cast<int>(parts.size());
    return JoinAnd(parts);
}

QString ChildrenSharesCounted(const TAnswer& answers, const QString& preposition)
{
    const std::vector<TChild> represented = RepresentedChildren(answers);
    if (represented.empty())
        return {};
    const QString one = QStringLiteral("one ") + preposition + QLatin1Char(' ');
    QStringList parts;
    for (const TChild& c : NamedChildren(answers))
        if (!c.Deceased)
            parts << one + Bold(c.Name);
    for (const TChild& c : represented)
        parts << one + QStringLiteral("the descendants of ") + Bold(c.Name) + QStringLiteral(", deceased, per stirpes");
    if (parts.size() < 2)
        return {};
    static const char* const kCounts[] = { "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten",
        "eleven", "twelve", "thirteen", "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen",
        "twenty" };
    const qsizetype n = parts.size();
    const QString count
        = n - 2 < qsizetype(std::size(kCounts)) ? QString::fromLatin1(kCounts[n - 2]) : QString::number(n);
    // Two shares read "one to A and one to B"; more take the serial comma, "one to A, one to B, and one to C".
    const QString list = n == 2 ? parts.join(QStringLiteral(" and "))
                                : parts.mid(0, n - 1).join(QStringLiteral(", ")) + QStringLiteral(", and ")
            + parts.back();
    return QStringLiteral("in ") + count + QStringLiteral(" equal shares: ") + list;
}

QString RepresentedLinesTakeOneShare(const TAnswer& answers)
{
    QString text;
    for (const TChild& c : RepresentedChildren(answers))
        text += QStringLiteral(" The descendants of ") + Bold(c.Name)
            + QStringLiteral(", deceased, take together one share in the place of ") + Bold(c.Name)
            + QStringLiteral(", divided among them per stirpes, and count as one beneficiary in that division.");
    return text;
}

QString RecordedDescendantsSentences(const TAnswer& answers)
{
    QString text;
    for (const TChild& c : RepresentedChildren(answers)) {
        QStringList named;
        const auto descendants = RecordedDescendants(answers, c.Row);
        for (const TDescendant& d : descendants)
            named << Bold(d.Name)
                    + (d.BirthDate.isEmpty() ? QString()
                                             : QStringLiteral(" (born ") + ConvertDate(d.BirthDate) + QLatin1Char(')'));
        text += (descendants.size() == 1 ? QStringLiteral(" The only descendant of ")
                                         : QStringLiteral(" The descendants of "))
            + Bold(c.Name) + (descendants.size() == 1 ? QStringLiteral(" is ") : QStringLiteral(" are "))
            + JoinAnd(named) + QLatin1Char('.');
    }
    return text;
}

} // namespace arbor7
