#pragma once
// The descendants the Children worksheet records for a child who has died, and the words that give them that
// child's share by representation wherever the children take.
#include "answers/Answers.h"
#include "calc/CalcHelpers.h"

#include <QString>
#include <vector>

namespace arbor7 {

struct TDescendant {
    QString Name;
    QString BirthDate; // as typed; empty when none was given
};

// The row's descendants memo, one a line ("name, date of birth" or the name alone); none for a living child.
std::vector<TDescendant> RecordedDescendants(const TAnswer& answers, int row);
// The deceased children whose descendants are recorded, in row order: their descendants take their share.
std::vector<TChild> RepresentedChildren(const TAnswer& answers);
// The shares the children take: each living child in bold, then "the descendants of \b Cy\b0 , deceased, per
// stirpes" for each represented child, joined "A, B and C"; the number of shares goes to *shares.
QString ChildrenShares(const TAnswer& answers, int* shares = nullptr);
// The same shares counted one by one where a deceased child's descendants take, so that no grandchild reads as a
// share of his or her own: "in three equal shares: one to \b Ann\b0 , one to \b Bea\b0 , and one to the
// descendants of \b Cy\b0 , deceased, per stirpes" (with "for" or "to"); empty when no child's descendants take
// or there is only the one share.
QString ChildrenSharesCounted(const TAnswer& answers, const QString& preposition);
// " The descendants of \b Cy\b0 , deceased, take together one share, ..." for a division among beneficiaries that
// names them; empty when no child's descendants take.
QString RepresentedLinesTakeOneShare(const TAnswer& answers);
// For the family recital: " The descendants of \b Cy\b0  are \b Dana\b0  (born May 4, 2010) and \b Eli\b0 ." for
// each represented child; empty when none is recorded.
QString RecordedDescendantsSentences(const TAnswer& answers);

} // namespace arbor7
