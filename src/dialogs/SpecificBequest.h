#pragma once
// The nine slots of one specific bequest, and how its choices exclude each other.
#include "answers/Answers.h"

#include <QString>

namespace arbor7 {

struct TSpecificBequest {
    QString Description; // memo
    QString Name;
    QString Relationship;
    QString Interest;
    QString Ownership;
    QString Terms; // memo
    bool PerStirpes = false;
    bool PerCapita = false;
    QString ContingentBene;
    bool operator==(const TSpecificBequest&) const = default;
};

inline const QString kDefaultOwnership = QStringLiteral("absolutely and in fee simple");

// Opening: the slots as stored; an empty Ownership shows the default; a flag is set by "X" only.
TSpecificBequest LoadBequest(const TAnswerList& list, int base);
// Ok: memo line breaks become " | ", flags "X" or empty.
void SaveBequest(TAnswerList& list, int base, const TSpecificBequest& bequest);

// A bequest passes per stirpes, per capita or to a named contingent beneficiary, never two of them.
void ChoosePerStirpes(TSpecificBequest& bequest);
void ChoosePerCapita(TSpecificBequest& bequest);
// A key typed into the contingent beneficiary: both radio buttons are cleared.
void TypeContingent(TSpecificBequest& bequest, const QString& text);

} // namespace arbor7
