#pragma once
// The financial power of attorney's wording that follows the number of attorneys in fact and whether
// co-agents act together or each alone: the appointment, the co-agents' sentence and the acceptance.
#include <QString>

namespace arbor7 {

struct TAgentChoice {
    int count = 0; // attorneys in fact named
    bool jointly = false; // co-agents act only together
};

// "<names> as my Attorney in Fact," or, for several, "... as my Attorneys in Fact, both (all) of whom are
// referred to herein as my “Attorney in Fact,”"; without names a line to be filled in.
QString AppointmentPhrase(const QString& names, const TAgentChoice& agents);
// How co-agents act, ending with a blank; empty for one attorney in fact.
QString CoAgentsSentence(const TAgentChoice& agents);
// "ATTORNEY IN FACT" or "ATTORNEYS IN FACT".
QString AttorneysHeading(int count);
// The acceptance the attorneys in fact sign, one line each; the principal's name, subject and possessive
// pronouns as RTF-free text.
QString AcceptanceText(
    const QString& principal, const QString& subject, const QString& possessive, const TAgentChoice& agents);

} // namespace arbor7
