#include "SampleVariants.h"

#include "SampleClient.h"
#include "calc/CalcHelpers.h"

namespace arbor7::test {

namespace {
void clear(TAnswerList& list, std::initializer_list<int> numbers)
{
    for (int slot : numbers)
        list.Put(slot, {});
}

// Empties the page's entries, typed or computed, and its override flags.
void clearPage(TAnswer& answers, int page)
{
    answers.AnswerList(page) = TAnswerList();
}

void removeSpouse(TAnswer& answers)
{
    TAnswerList& me = answers.AnswerList(personal::kPage);
    for (int slot = 25; slot <= 40; ++slot)
        me.Put(slot, {});
    clear(me, { personal::kMarriageDate, 20, 21, 22, 23 });
}
} // namespace

void BuildNothingOptionalVariant(TAnswer& answers)
{
    BuildSampleClient(answers);
    TAnswerList& me = answers.AnswerList(personal::kPage);
    clear(me, { personal::kClientStreet, personal::kPoliticalSubdivision, personal::kClientBirthDate,
                  personal::kMarriageDate, 9, personal::kSpouseStreet, personal::kSpousePhone, 40 });
    TAnswerList& kids = answers.AnswerList(children::kPage);
    for (int row = 0; row < children::kRows; ++row)
        for (int offset : { children::kStreet, children::kPhone, children::kBirthDate, children::kZip })
            kids.Put(children::Slot(row, offset), {});
}

void BuildSingleWithoutChildrenVariant(TAnswer& answers)
{
    BuildSampleClient(answers);
    removeSpouse(answers);
    clearPage(answers, children::kPage);
}

void BuildAgentNotTypedVariant(TAnswer& answers)
{
    BuildSampleClient(answers);
    removeSpouse(answers);
    TAnswerList& kids = answers.AnswerList(children::kPage);
    for (int row = 0; row < children::kRows; ++row)
        kids.Put(children::Slot(row, children::kBirthDate), {});
    // The agent fields hold the spouse from the last calculation; they are computed, not typed.
    for (int page : { 23, 29 })
        for (int slot = 0; slot < TAnswerList::Count(); ++slot)
            answers.AnswerList(page).GetObject(slot).OvRide = false;
}

} // namespace arbor7::test
