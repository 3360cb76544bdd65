#pragma once
// Wording shared by several document pages beyond the common helpers: closing periods,
// tabbed party listings, dated signature lines and guardian nominations.
#include "answers/Answers.h"
#include "answers/GlobalDefaults.h"

#include <QString>
#include <QStringList>

namespace arbor7 {

// A final "." on a non-empty entry that lacks one.
void EnsureFinalPeriod(TAnswerList& list, int slot);

// Groups whose name is neither empty nor a single blank (a blank name only holds a signature line).
int CountedParties(const TAnswerList& list, int base, int groups);

// One row per party: the first "a\tab b", each further "\par \tab a\tab b".
QString TabbedListing(const std::vector<QStringList>& rows);

// Gift acceptance and renunciation: the first signer's name in bold, then for every further
// signer a dated line from its date slot and the bold name (ten signers).
QString DatedSignatureBlock(const TAnswerList& list, int nameBase, int dateBase);
// While the first date is empty, every signer with a name gets today's date.
void PasteSigningDates(TAnswerList& list, int nameBase, int dateBase);

// "person and estate", "person", "estate" or empty, from the two scope boxes.
QString GuardianScope(const QString& personBox, const QString& estateBox);

// "city, state ZIP" with the given gap before the ZIP code; an empty part drops its separator.
QString CityLine(
    const QString& city, const QString& state, const QString& zip, const QString& gap = QStringLiteral(" "));

// Optional parts of a person's description, each with its own words and separators, so that an
// empty entry leaves nothing behind:
// " of street, city line" (either part may be empty; both empty give the empty text)
QString OfAddress(const QString& street, const QString& cityLine);
// " (Phone - number)", or empty
QString PhoneSuffix(const QString& phone);
// "We were married on <date>. " in words, or empty
QString MarriedOnSentence(const QString& marriageDate);
// The non-empty parts joined by the separator.
QString JoinPresent(const QStringList& parts, const QString& separator = QStringLiteral(", "));

// Whole phrases of a client's introduction, written into a slot of their own so that an empty
// entry drops its words and separators instead of leaving "born , a resident of the , ...".
// Slots the document pages keep for them (never typed by the user):
constexpr int kBornPhraseSlot = 950;
constexpr int kResidencePhraseSlot = 951;
constexpr int kAddressPhraseSlot = 952;
// "born <date>, " or empty
QString BornPhrase(const QString& birthDate);
// "a resident of the <subdivision>, <county> County, <state>"; empty parts drop out
// ("a resident of <county> County, <state>"); all empty give the empty text
QString ResidencePhrase(const QString& subdivision, const QString& county, const QString& state);
// "of <street>, <city>, <county> County, <state>" without the empty parts, or empty
QString AddressPhrase(const QString& street, const QString& city, const QString& county, const QString& state);

} // namespace arbor7
