#pragma once
// What every page calculation shares: override guards, display copies, the
// children of the worksheet, wording by gender and number, name lists,
// signature blocks and the globals paste.
#include "answers/Answers.h"
#include "answers/GlobalDefaults.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <span>
#include <vector>

namespace arbor7 {

// ---- Worksheet addresses --------------------------------------------------

namespace personal {
constexpr int kPage = 2;
constexpr int kClientName = 0;
constexpr int kClientStreet = 2;
constexpr int kClientMale = 3;
constexpr int kClientFemale = 4;
constexpr int kClientCity = 5;
constexpr int kClientCounty = 6;
constexpr int kClientState = 7;
constexpr int kClientZip = 8;
constexpr int kClientBirthDate = 15;
constexpr int kMarriageDate = 17;
constexpr int kFormerSpouseName = 18;
constexpr int kWidowed = 22;
constexpr int kDivorced = 23;
constexpr int kSpouseName = 25;
constexpr int kSpouseStreet = 27;
constexpr int kSpouseMale = 28;
constexpr int kSpouseFemale = 29;
constexpr int kSpouseCity = 30;
constexpr int kSpouseState = 32;
constexpr int kSpouseZip = 33;
constexpr int kSpousePhone = 34;
constexpr int kPoliticalSubdivision = 50;
} // namespace personal

namespace children {
constexpr int kPage = 3;
constexpr int kRows = 7;
constexpr int kRowSize = 15;
constexpr int kName = 0;
constexpr int kStreet = 2;
constexpr int kCounty = 3;
constexpr int kCity = 4;
constexpr int kState = 5;
constexpr int kZip = 6;
constexpr int kPhone = 7;
constexpr int kDeceased = 9;
constexpr int kBirthDate = 11;
// A deceased child's descendants, one a line: a slot each row left free, so older files keep their answers.
constexpr int kDescendants = 12;
constexpr int Slot(int row, int offset)
{
    return kRowSize * row + offset;
}
constexpr int MaleBox(int row)
{
    return 105 + 2 * row;
}
constexpr int FemaleBox(int row)
{
    return 106 + 2 * row;
}
} // namespace children

// The living trust page: the trust as it names itself.
namespace livingTrust {
constexpr int kPage = 39;
constexpr int kName = 53;
constexpr int kDate = 106;
} // namespace livingTrust

// The discretionary (supplemental-needs) trust page.
namespace needsTrust {
constexpr int kPage = 34;
constexpr int kName = 21;
constexpr int kBeneficiary = 130;
// The beneficiary's name while it is no grantor's; empty when a grantor would be the beneficiary.
constexpr int kBeneficiaryNotGrantor = 968;
} // namespace needsTrust

// Party tables on document pages: groups of name, gender code, third slot.
constexpr int kPartyStride = 3;
constexpr int kPartyGroups = 5;

// 33 underscores: the signature rule.
inline const QString kSignatureRule = QStringLiteral("_________________________________");
// 16 underscores: a blank for the day of the month.
inline const QString kBlankDay = QStringLiteral("________________");

// ---- Slots, overrides, boxes ----------------------------------------------

bool IsOverridden(const TAnswerList& list, int slot);
// Writes value unless the user has overridden the slot; true when written.
bool CopyUnlessOverridden(TAnswerList& list, int slot, const QString& value);
// display := StripRtf(rtf).
void SetDisplayCopy(TAnswerList& list, int rtfSlot, int displaySlot);
// Rebuilds the RTF slot and its display copy while the display copy is not overridden; an overridden
// display copy is what the user typed, so the RTF slot carries that text (shaped by fromTyped) into the document.
template <typename Build, typename FromTyped>
void UpdateDisplayCopy(TAnswerList& list, int rtfSlot, int displaySlot, Build&& build, FromTyped&& fromTyped)
{
    if (IsOverridden(list, displaySlot)) {
        list.Put(rtfSlot, fromTyped(list.Get(displaySlot)));
        return;
    }
    list.Put(rtfSlot, build());
    SetDisplayCopy(list, rtfSlot, displaySlot);
}
// Upper case for plain text and RTF fragments alike: control words keep their case.
QString UpperCaseText(const QString& text);
void UpperCaseInPlace(TAnswerList& list, int slot);

// A box counts as checked only when it holds exactly "X".
inline bool IsChecked(const QString& value)
{
    return value == QLatin1String("X");
}
inline QString CheckValue(bool checked)
{
    return checked ? QStringLiteral("X") : QString();
}

// "M", "F" or empty from a male and a female box ("M" wins when both are checked).
QString GenderFromBoxes(const QString& maleBox, const QString& femaleBox);
// Party default on a document page: "M" when the male box is checked, then "F" when the
// female box is (so "F" wins); neither leaves the slot as it was.
void PutPartyGender(TAnswerList& list, int slot, const QString& maleBox, const QString& femaleBox);
QString ClientGender(const TAnswer& answers);
QString SpouseGender(const TAnswer& answers);
QString ClientName(const TAnswer& answers);
QString SpouseName(const TAnswer& answers);

// ---- Party tables ---------------------------------------------------------

// Group index of every group whose name is not empty, in table order; gaps are skipped.
std::vector<int> NamedGroups(const TAnswerList& list, int base, int groups, int stride = kPartyStride);
QStringList GroupNames(const TAnswerList& list, int base, int groups, int stride = kPartyStride);
// Gender code of the first named group (empty when none is named).
QString FirstNamedGender(const TAnswerList& list, int base, int groups, int stride = kPartyStride);

// ---- Children -------------------------------------------------------------

struct TChildCounts {
    int ChildCount = 0; // rows with a name
    int LivingChildCount = 0; // of those, rows not marked deceased
};

struct TChild {
    int Row = 0;
    QString Name;
    bool Deceased = false;
    QDate Birth; // the zero date (December 30, 1899) when empty or unreadable
    QString Gender;
};

// The page-3 calculation.
TChildCounts CountChildren(const TAnswer& answers);
// The rows with a name, in row order: a gap in the table is skipped.
std::vector<TChild> NamedChildren(const TAnswer& answers);
// The day 18 years (216 calendar months) before today.
QDate AgeLimit();
// The birth date as the helpers read it: the zero date for an empty or unreadable entry.
QDate ReadBirthDate(const QString& text);
// Born on or after the age limit.
bool IsMinor(const QString& birthDate);
// Born before the age limit; a missing birth date is neither of age nor a minor.
bool IsOfAge(const QString& birthDate);

QString AllChildrenList(const TAnswer& answers);
// Living children of age after the first `skip` of them, at most maxNames of them when maxNames >= 0 (the size
// of the party table they fill); the number listed goes to *adultLivingChildCount.
QString AdultLivingChildrenList(
    const TAnswer& answers, int* adultLivingChildCount = nullptr, int maxNames = -1, int skip = 0);
int AdultLivingChildCount(const TAnswer& answers);
// Living children; the last bold run is left open, the caller appends "\b0 ".
QString LivingChildrenList(const TAnswer& answers, int* livingChildCount = nullptr);
// Deceased children: "\b A" ", B" "\b0  and \b C\b0 "; one name "\b A\b0 ".
QString DeceasedChildrenList(const TAnswer& answers, int* deceasedCount = nullptr);
// Puts the living children of age, after the first `skip` of them, into the empty slots of a party table, one
// group each; children beyond the table's groups are left out.
void FillFromAdultChildren(
    TAnswerList& list, const TAnswer& answers, int base, int groups = kPartyGroups, int skip = 0);
// Row of the earliest-born living child when of age (limit day included), else -1.
int OldestAdultChild(const TAnswer& answers);
// Row of the next earliest-born living child of age, else -1.
int NextOldestAdultChild(const TAnswer& answers);

// ---- Name lists -----------------------------------------------------------

enum class TListStyle {
    Bold, // "\b A\b0 " ", \b B\b0 " " and \b C\b0 "
    LivingOpen, // "\b A" ", \b B\b0 " "\b0  and \b C" (caller closes the bold run)
    Deceased, // "\b A" ", B" "\b0  and \b C\b0 "; one name "\b A\b0 "
};
QString NameList(const QStringList& names, TListStyle style);
// A list the party dialog wrote with relationships ("my son, \b A\b0 , and my daughter, \b B\b0 ") sets its last
// name off with a closing comma where words follow it ("... \b B\b0 , who survives me"); other lists are kept.
QString CloseAppositive(const QString& list);

// ---- Wording by gender and number -----------------------------------------

struct TPronouns {
    QString Object;
    QString Subject;
    QString Possessive;
    bool operator==(const TPronouns&) const = default;
};
// One party by its code ("M", "F", empty), any other number the plural;
// nothing for one party with another code.
std::optional<TPronouns> PronounSet(const QString& genderCode, int number);

enum class TWord {
    Executor, // "Executor"/"Executrix"; "Executors"/"Executrices" (code "F": all female)
    Testator, // "Testator"/"Testatrix"; no plural
    Guardian,
    Affiant,
    AFFIANT,
    Grantor,
    GRANTOR,
    Grantee,
    Trustee,
    TRUSTEE,
    Trustor,
    TRUSTOR,
    Beneficiary,
    BENEFICIARY,
    beneficiary,
    owner,
    person,
    designation,
    is,
    does,
    has,
    I,
};
// Singular for number 1, plural otherwise.
QString WordFor(TWord word, int number, const QString& genderCode = {});

struct TExecutorWords {
    std::optional<QString> Title; // nothing: leave the title slot as it was
    std::optional<TPronouns> Pronouns; // nothing: leave the pronoun slots as they were
};
// Title and pronouns for an executor table (codes compared as stored).
TExecutorWords ExecutorTitle(const TAnswerList& list, int base, int groups = kPartyGroups);

// ---- Signature blocks ------------------------------------------------------

// The first name alone, then for each further name a blank line, the rule and the
// name; names upper-cased, wrapped in "\b " .. "\b0 " when boldNames.
QString SignatureBlock(const QStringList& names, bool boldNames);

// ---- Globals paste --------------------------------------------------------

enum class TGlobalSource {
    AttorneyName,
    BuildingDesignation,
    CityStateZip,
    StreetAddress,
    TelephoneFax,
    EMail,
    SupremeCtRegNo,
    PoliticalSubdivision,
    City,
    State,
    County,
    Month,
    Year,
    Notary,
    BlankDay, // "________________"
    Today, // today's date in words
};

struct TGlobalsPasteEntry {
    int Slot;
    TGlobalSource Source;
    bool Upper = false;
    const char* Suffix = nullptr; // appended to a non-empty default
};

QString GlobalSourceText(TGlobalSource source, const TGlobalDefaults& globals);
// Fills every empty slot of the table from its source; filled slots are kept.
void PasteGlobalsTable(TAnswerList& list, const TGlobalDefaults& globals, std::span<const TGlobalsPasteEntry> table);

} // namespace arbor7
