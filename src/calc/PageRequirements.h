#pragma once
// What each document cannot do without, checked on the answers after the page's calculation.
#include "answers/Answers.h"

#include <QString>

#include <span>
#include <vector>

namespace arbor7 {

struct TPageRequirement {
    int Page; // the document page
    const char* Label; // as a lawyer says it: "the executor"
    int Slot; // the slot that holds it once the page is calculated
    const char* Control; // the control that holds or opens it on the page ("btnExecutors", "edt61")
    const char* Field; // that control's caption on the page
    int SourcePage = 0; // 0: the document page itself (the parcel's list on a deed); else a worksheet page
    int OnlyWith = -1; // a slot of the document page (a box, a name) whose entry calls for this one; -1: always
};

// The requirements of one page, in the order they are listed to the user.
std::vector<TPageRequirement> PageRequirements(int page);

// Pages whose wording tells children of age from minors (executors, agents, trustees, guardians).
bool PageWeighsChildrensAges(int page);

// A requirement or a fact that is missing: where it is entered and what it is called.
struct TMissingEntry {
    QString Label;
    int Page = 0; // the page that holds the field (a worksheet for the children's birth dates)
    int Cont = 0;
    int Slot = -1;
    QString Control; // object name on that page; empty when not known
    QString Field; // caption of the field
    bool Wrong = false; // not missing: the page holds something that contradicts another page
};

// The requirements that are empty after the calculation, and, on the pages that weigh ages, every
// living child whose birth date is missing or unreadable.
std::vector<TMissingEntry> MissingRequirements(const TAnswer& answers, int page, int cont);

} // namespace arbor7
