#pragma once
// The authority that section 1337.42 allows an attorney in fact only by an express grant: each chosen on
// the page by its own box and initialled by the principal in an article of its own, never carried by a
// subject article.
#include "answers/Answers.h"

#include <QString>

#include <vector>

namespace arbor7 {

namespace express {
constexpr int kTrustBox = 260;
constexpr int kGiftBox = 261;
constexpr int kSurvivorshipBox = 262;
constexpr int kBeneficiaryBox = 263;
constexpr int kDelegateBox = 120; // once the delegation article's box
constexpr int kWaiverBox = 264;
constexpr int kFiduciaryBox = 112; // once the fiduciary transactions article's box
constexpr int kGiftLimit = 267; // typed; empty: the annual exclusion of section 1337.58
constexpr int kGiftsToAgentBox = 268;
constexpr int kNoGiftsToAgentBox = 269;
constexpr int kArticle = 270;
constexpr int kGeneralSentence = 271;
} // namespace express

struct ExpressGrant {
    int box;
    const char* wording; // the gift's limits are added to its wording
};
// In the statute's order.
const std::vector<ExpressGrant>& ExpressGrants();

// The article of the grants chosen, each on a line for the principal's initials, numbered with the Roman
// numeral of number; empty when none is chosen.
QString ExpressGrantsArticle(const TAnswerList& poa, int number, bool married);
// A typed limitation or instruction (slots 14, 15) read against the express grants: one that withholds
// a power the grants give, or relies on one they do not. A clause (up to ".", ";", a line break or "but")
// withholds a subject when a negation (not, no, never, cannot, nor) stands before the subject's words and no
// word after them narrows it (to, for, of, from, except, other, unless, over, more, exceeding, above,
// beyond); without a negation it relies on the subject.
struct TGrantConflict {
    int Slot; // the typed field
    QString Clause; // as typed
    QString Power; // "make gifts"
    bool Withholds; // else the clause relies on a power not granted
};
std::vector<TGrantConflict> TypedInstructionConflicts(const TAnswerList& poa);

// The general authority article's sentence: what the express grants article grants (its number), or that
// none is granted (number 0).
QString ExpressGrantsSentence(int number);

} // namespace arbor7
