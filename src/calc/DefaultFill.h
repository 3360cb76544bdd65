#pragma once
// Party tables and names that a calculation fills by default follow the worksheets until the
// user changes them; once changed they are the user's and no calculation touches them again.
#include "answers/Answers.h"

#include <vector>

namespace arbor7 {

// Each list remembers, in its last slot, a fingerprint of what every default fill last wrote.
constexpr int kDefaultsRecordSlot = TAnswerList::Count() - 1;

// Guards one default fill:
//   if (TDefaultFill fill { list, base, groups * kPartyStride }) { ... write the defaults ... }
// True when the range is empty or still holds what the default last wrote; the range is then
// cleared, so the fill runs as on a fresh page. A range filled before fingerprints were kept is
// taken as a default when the fill gives it back unchanged, and left exactly as it was otherwise.
// A table whose first entry is empty while others are filled gets the default around them.
// Overridden slots keep their text whatever the fill writes.
class TDefaultFill {
public:
    TDefaultFill(TAnswerList& list, int first, int count);
    ~TDefaultFill();
    TDefaultFill(const TDefaultFill&) = delete;
    TDefaultFill& operator=(const TDefaultFill&) = delete;
    explicit operator bool() const { return state_ != State::UserOwned; }

private:
    // Completes: the first entry is empty but others are the user's; the default fills around
    // them as it always did, and the table is the user's from then on.
    enum class State { Follows, Completes, Probing, UserOwned };
    TAnswerList& list_;
    int first_;
    int count_;
    State state_;
    QString before_;
    std::vector<QString> snapshot_;
};

// Runs every document page's calculation on the answers as they are, so that tables filled
// before fingerprints were kept are recognised as defaults while the worksheets still match them.
// Run before a worksheet entry changes.
void SettleDefaults(TAnswer& answers);

// The fingerprint of a run of slots, and the one recorded for the run starting at first.
QString RangeFingerprint(const TAnswerList& list, int first, int count);
QString RecordedFingerprint(const TAnswerList& list, int first);

} // namespace arbor7
