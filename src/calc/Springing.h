#pragma once
// When the financial power of attorney takes effect: when signed, or on the principal's incapacity
// (a springing power), and who then determines the incapacity (section 1337.29).
#include "answers/Answers.h"

#include <QString>

namespace arbor7 {

namespace springing {
constexpr int kNowBox = 250;
constexpr int kOnIncapacityBox = 251;
constexpr int kPhysicianBox = 252; // a physician's or licensed psychologist's written determination
constexpr int kNamedPersonBox = 253; // a person the principal names
constexpr int kNamedPerson = 254;
constexpr int kNoticeSentence = 256;
constexpr int kEffectiveSentence = 257;
constexpr int kDetermination = 258; // the article's paragraph on incapacity; empty for a power effective now
constexpr int kDeterminer = 259; // who determines, as chosen; empty when no choice is complete
} // namespace springing

struct TEffectiveDate {
    bool onIncapacity = false;
    QString determiner; // the named person, or empty for a physician or licensed psychologist
    bool chosen = false; // who determines was chosen on the page (and the named person has a name)
};

// The choice on page 29.
TEffectiveDate EffectiveDateOf(const TAnswerList& poa);

// The notice's sentence on when the power takes effect.
QString EffectiveNotice(const TEffectiveDate& when);
// The durability article's first sentence, without its end.
QString EffectiveSentence(const TEffectiveDate& when);
// What incapacity means and who determines it, as a paragraph; empty for a power effective when signed.
QString IncapacityParagraph(const TEffectiveDate& when);
// What the attorneys in fact accept besides; empty for a power effective when signed.
QString SpringingAcceptance(const TEffectiveDate& when, int agents);
// For the signing packet's cover sheet: when the power takes effect; empty when signed.
QString SpringingCoverNote(const TAnswer& answers);

} // namespace arbor7
