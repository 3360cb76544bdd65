#pragma once
// The sample clients changed so that documents would have holes: what the hole check must name.
#include "answers/Answers.h"

namespace arbor7::test {

// The first sample with every optional worksheet entry left empty: no street, political subdivision,
// telephone, birth date or marriage date of the client, the spouse or the children.
void BuildNothingOptionalVariant(TAnswer& answers);
// The first sample's client single, without a spouse or children: nobody is proposed as executor,
// agent or trustee.
void BuildSingleWithoutChildrenVariant(TAnswer& answers);
// The first sample's client a widower whose children's birth dates are not entered: none of them is
// of age as far as the program knows, so no agent is proposed.
void BuildAgentNotTypedVariant(TAnswer& answers);

} // namespace arbor7::test
