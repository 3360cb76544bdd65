#pragma once
// A document page merged with the shipped template, as the user prints it: calculated, the attorney's
// defaults pasted.
#include "answers/Answers.h"
#include "assembly/Holes.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace arbor7::test {

struct MergedDocument {
    bool ok = false;
    QByteArray rtf;
    QString text; // as its reader sees it, blanks simplified
    std::vector<THole> holes; // as the check names them
    bool Names(const char* label) const; // a hole whose label holds these words
};

// Every default is "Franklin" but the month ("December") and the year ("2026").
// cont: the parcel of a deed page.
MergedDocument MergeShipped(TAnswer& answers, int page, int cont = 0);

} // namespace arbor7::test
