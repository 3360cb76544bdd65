#pragma once
// What the warranty deed and the quit-claim deed compute alike.
#include "calc/CalcHelpers.h"

namespace arbor7::deed {

constexpr int kGrantors = 70;
constexpr int kGrantees = 130;
constexpr int kGroups = 10;
constexpr int kGrantorList = 1;

enum class TGender { Male, Female, Entity };

struct TParties {
    int Count = 0; // named groups
    bool Plural = false;
    TGender Gender = TGender::Entity;
};

// The client becomes the grantor while the table's first name is empty.
void DefaultGrantor(TAnswerList& list, const TAnswer& answers);
// Number and gender of a table of ten groups; the code is read upper-cased.
TParties ReadParties(const TAnswerList& list, int base);
// Picks the word for the party's number and gender.
QString Pick(const TParties& p, const char* plural, const char* male, const char* female, const char* entity);
// Consideration: slot amountSlot in figures, wordsSlot in words.
void Consideration(TAnswerList& list, int amountSlot, int wordsSlot);
// Copies parcel `parcel` of the real property worksheet: (slot, offset) pairs, each guarded.
void CopyParcel(
    TAnswerList& list, const TAnswer& answers, int parcel, std::initializer_list<std::pair<int, int>> pairs);
// Ends a legal description with a period.
void EndWithPeriod(TAnswerList& list, int slot);
// Slots 101..110: the ten grantor names upper-cased, by position.
void UpperGrantorNames(TAnswerList& list);
// The grantors' signatures, unbolded.
QString GrantorSignatures(const TAnswerList& list);
// A spouse who releases dower signs and acknowledges the deed too; a spouse who is a grantor already does.
// Writes the signature line and the acknowledgment words into their slots unless overridden; both are
// empty when box 69 is clear, the name in nameSlot is empty or the spouse is one of the grantors.
void DowerSpouseSigns(TAnswerList& list, int nameSlot, int signatureSlot, int acknowledgmentSlot);

} // namespace arbor7::deed
