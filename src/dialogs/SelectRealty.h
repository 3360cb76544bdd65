#pragma once
// The parcels a deed can be printed for.
#include "answers/Answers.h"

#include <QString>

#include <vector>

namespace arbor7 {

struct TParcelChoice {
    QString Text; // the parcel's address as entered on the Real Property worksheet
    int Parcel; // its row there: the deed's continuation
};

// The parcels with an address, in worksheet order; a row left blank is not offered.
std::vector<TParcelChoice> ParcelChoices(const TAnswer& answers);

// Shown when a deed is printed with no parcel listed; the print is abandoned.
inline const QString kNoParcelMessage = QStringLiteral(
    "No property is listed on the Real Property worksheet. Enter the property there before printing a deed.");

} // namespace arbor7
