#include "support/CalcFixtures.h"

namespace arbor7::test {

QString BirthText(int years, int days)
{
    const QDate d = CalcToday().addYears(-years).addDays(days);
    return QStringLiteral("%1/%2/%3").arg(d.month()).arg(d.day()).arg(d.year());
}

void SetClient(TAnswer& a, const QString& name, const QString& gender)
{
    a.Put(2, 0, name);
    a.Put(2, 3, gender == "M" ? "X" : "");
    a.Put(2, 4, gender == "F" ? "X" : "");
}

void SetSpouse(TAnswer& a, const QString& name, const QString& gender)
{
    a.Put(2, 25, name);
    a.Put(2, 28, gender == "M" ? "X" : "");
    a.Put(2, 29, gender == "F" ? "X" : "");
}

void SetChild(TAnswer& a, int row, const ChildSpec& child)
{
    a.Put(3, 15 * row, child.name);
    a.Put(3, 15 * row + 11, child.birth);
    a.Put(3, 15 * row + 9, child.deceased ? "X" : "");
    a.Put(3, 105 + 2 * row, child.gender == "M" ? "X" : "");
    a.Put(3, 106 + 2 * row, child.gender == "F" ? "X" : "");
}

void SetParty(TAnswerList& list, int base, int group, const QString& name, const QString& gender)
{
    list.Put(base + 3 * group, name);
    list.Put(base + 3 * group + 1, gender);
}

} // namespace arbor7::test
