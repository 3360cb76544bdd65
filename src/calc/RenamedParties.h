#pragma once
// A party table the user has made his own (a gender entered, a row added) still names the client and the spouse by
// the worksheet: when the Personal Information worksheet renames one of them, every name slot of the table that
// holds the old name, and the table's name list, take the new one. A slot the user has overridden keeps its text.
#include "answers/Answers.h"

#include <initializer_list>

namespace arbor7 {

struct TPartyTable {
    int Base; // first name slot; groups of three
    int Groups;
    int List; // the RTF name list the party dialog writes; -1: none
    int Span = 0; // the slots a default fill at Base covers; 0: the whole table
};

// Run before the page's default fills: a table that still follows its default is the fill's to rewrite.
void FollowRenamedParties(TAnswerList& page, const TAnswer& answers, std::initializer_list<TPartyTable> tables);

} // namespace arbor7
