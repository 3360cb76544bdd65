#pragma once
// Small answer stores for the page calculations, built in code.
#include "answers/Answers.h"

#include <QDate>
#include <QString>

namespace arbor7::test {

// The fixed "today" of the calculation tests.
inline QDate CalcToday()
{
    return QDate(2026, 12, 12);
}

// A birth date that makes a child exactly `years` old today, shifted by `days`
// (negative: born earlier), as the user types it: M/D/YYYY.
QString BirthText(int years, int days = 0);

struct ChildSpec {
    ChildSpec(const char* n, QString b = {}, QString g = {}, bool d = false)
        : name(QString::fromUtf8(n)), birth(std::move(b)), gender(std::move(g)), deceased(d)
    {
    }
    ChildSpec(QString n, QString b = {}, QString g = {}, bool d = false)
        : name(std::move(n)), birth(std::move(b)), gender(std::move(g)), deceased(d)
    {
    }
    QString name;
    QString birth; // M/D/YYYY or empty
    QString gender; // "M", "F" or empty: which box is checked
    bool deceased = false;
};

void SetClient(TAnswer& a, const QString& name, const QString& gender);
void SetSpouse(TAnswer& a, const QString& name, const QString& gender);
void SetChild(TAnswer& a, int row, const ChildSpec& child);

// Name and gender code of party group g of a table at base.
void SetParty(TAnswerList& list, int base, int group, const QString& name, const QString& gender = {});

} // namespace arbor7::test
