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
TParties ReadParties(const TAnswerList& list, int base, int groups = kGroups);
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
// A party with no gender code whom the worksheets do not know is a company, not a person.
bool IsCompany(const TAnswer& answers, const TAnswerList& list, int base, int group);
// How the grantors sign and are acknowledged: a person by name beneath a line; a company by the person
// who signs for it ("By / Name / Its"), whom the notary names as its officer.
struct TSigning {
    QString FirstLine; // the template's first line: the rule for a person, the company's name for a company
    QString Block; // what follows it
    QString Acknowledged; // "Ann Lee and ______________, the ______________ of X LLC, on behalf of the company"
    bool AnyCompany = false;
};
TSigning PartiesSigning(const TAnswer& answers, const TAnswerList& list, int base, int groups, bool boldNames);
// A spouse who releases dower signs and acknowledges the deed too; a spouse who is a grantor already does.
// Writes the signature line and the acknowledgment words into their slots unless overridden; both are
// empty when box 69 is clear, the name in nameSlot is empty or the spouse is one of the grantors.
// The deed of gift keeps its box and its donors elsewhere: boxSlot and partyBase (groups of three).
// Returns the spouse who releases (empty: none), whom the release paragraph names too.
QString DowerSpouseSigns(TAnswerList& list, int nameSlot, int signatureSlot, int acknowledgmentSlot, int boxSlot = 69,
    int partyBase = kGrantors, int groups = kGroups);

// Names compared as a reader would: case and surrounding blanks do not count.
bool SameName(const QString& a, const QString& b);
bool NamedAmong(const QString& name, const QStringList& names);

// A person's spouse by the worksheet's marriage: the client and the spouse named on Personal Information are
// married to each other. Empty for anyone else, and for the client without a spouse.
struct TSpouse {
    QString Name;
    QString Gender; // "M", "F" or empty
};
TSpouse WorksheetSpouseOf(const TAnswer& answers, const QString& person);
// The gender code the worksheet gives a person named on a page: the client's or the spouse's; else empty.
QString PersonGender(const TAnswer& answers, const QString& person);
// A marital status that says married: "a married man", "married"; not "unmarried", "not married" or
// "widowed and not remarried".
bool SaysMarried(const QString& status);
// "his", "her", or "his or her" when the gender is not known.
QString PossessiveOf(const QString& genderCode);

// Who must release dower on a deed: each married grantor whose spouse is not a grantor too. A grantor is
// married by the worksheet's marriage, or, alone on the deed, by a marital status that says so ("a married man").
struct TDowerNeed {
    QStringList Grantors; // the married grantors whose spouses do not sign as grantors
    TSpouse Spouse; // the spouse of the first of them, when the worksheet knows it
};
TDowerNeed DowerNeeded(const TAnswer& answers, const QStringList& grantors, const QString& grantorsStatus);

// Every married grantor's spouse who is no grantor releases dower. A grantor's spouse is the one typed
// beside the grantor in the party table (spouseColumn of the group), else the worksheet's marriage.
struct TDowerRelease {
    QString Spouse;
    QString Grantor;
    QString Gender; // the spouse's own, when the worksheet knows the spouse
};
struct TDowerSlots {
    int Box; // checked: the spouses release
    int NameSlot; // the releasing spouses' names, overridable (an overridden name is the one spouse who releases)
    int SignatureSlot;
    int AcknowledgmentSlot;
    int HoleSlot; // the married grantors whose spouses release nothing (box clear)
    int StatusSlot; // the grantors' marital status
    int PartyBase = kGrantors;
    int Groups = kGroups;
    int SpouseColumn = 2;
};
// Writes the name, signature, acknowledgment and hole slots; returns the releases the paragraph names
// (empty when the box is clear).
std::vector<TDowerRelease> ReleaseDower(TAnswerList& list, const TAnswer& answers, const TDowerSlots& slots);
// "Tomas Reyes, spouse of Priya Shah Reyes, and Mila Petrova, spouse of Ivan Petrov,": each spouse is named
// with the grantor when there are several grantors; with one grantor the names alone ("Tomas Reyes").
QString ReleasingSpouses(const std::vector<TDowerRelease>& releases, int grantorCount);

// Grantees who take as trustees: the capacity typed after their names says so.
bool TakeAsTrustees(const QString& capacity);
// How the grantees hold: "Grantees, their heirs and assigns"; trustees hold "as Trustee, and her successors
// in trust", never to heirs. heirs is the deed's own words after the possessive.
QString GranteesHolding(const TParties& grantees, bool trustees, const QString& heirs);

// The auditor's conveyance-fee exemption a deed states: into the grantor's own revocable trust, or a gift
// between the spouses (survivorship between them included); empty when neither fits.
QString ConveyanceFeeExemption(
    const TAnswer& answers, const QStringList& grantors, const QStringList& grantees, const QString& granteesCapacity);

// "A", "A and B", "A, B and C".
QString JoinNames(const QStringList& names);
// A party's names followed by ", " and the marital status or capacity, or alone when that is empty.
QString WithStatus(const QString& names, const QString& status);

// The legal description with its place in front ("Situated in the City of X, County of Y and State of Ohio,
// and described as follows: ..."), unless the description already begins by saying where it is situated.
QString SituatedDescription(const QString& place, const QString& county, const QString& description);

// A date the signers or the notary write in when they sign: "the <day> day of <month>, <year>" with what is
// typed, and a blank to fill in for each part left empty, so no document reads "day of , ,".
void DateToWriteIn(TAnswerList& list, int daySlot, int monthSlot, int yearSlot, int targetSlot);

// A memo's lines (stored with " | " between them) as one run of text, joined by the separator.
QString MemoLines(const QString& memo, const QString& separator);

// The real property worksheet: parcel k (0 to 4) at 9k, its recording at 60 + 2k and 61 + 2k.
namespace realProperty {
constexpr int kPage = 5;
constexpr int kRows = 5;
constexpr int kStride = 9;
constexpr int kNumber = 0;
constexpr int kStreet = 1;
constexpr int kPlace = 2;
constexpr int kStateZip = 3;
constexpr int kCounty = 4;
constexpr int kDescription = 8;
constexpr int kPriorReference = 60; // + 2k: volume and page, or instrument number, of the owners' deed
constexpr int kRecordedIn = 61; // + 2k: the county whose recorder holds it; empty: the parcel's county
inline int Slot(int row, int offset) { return kStride * row + offset; }
inline int PriorReferenceSlot(int row) { return kPriorReference + 2 * row; }
inline int RecordedInSlot(int row) { return kRecordedIn + 2 * row; }
} // namespace realProperty

// One parcel of the worksheet as the documents print it.
struct TParcelFacts {
    QString Number;
    QString County;
    QString Place;
    QString Description;
    QString Address; // street, place, state and ZIP, joined by commas
    QString PriorReference; // with the recorder's county: "Instrument No. 2015..., Franklin County Recorder's Office"
};
// Empty facts for a row outside 0 to 4.
TParcelFacts WorksheetParcel(const TAnswer& answers, int row);
// "Instrument No. 2015..." + ", Franklin County Recorder's Office" unless the reference names its county.
QString WithRecorder(const QString& reference, const QString& county);

// A fact of the parcel that a document page may also hold as typed. The typed value wins when present,
// unless it is the same fact of another parcel of the worksheet (left from an earlier choice of parcel).
struct TParcelFact {
    QString Printed;
    bool Differs = false; // typed and worksheet both present and not the same
};
TParcelFact ChooseParcelFact(const QString& typed, const QString& worksheet, const QStringList& otherParcels);
// The same fact of every parcel but `row`, for ChooseParcelFact.
QStringList OtherParcelsFacts(const TAnswer& answers, int row, QString (*fact)(const TParcelFacts&));
// Texts compared as a reader would: case, spacing and a final period do not count.
bool SameText(const QString& a, const QString& b);

// Where a document names a parcel of the real property worksheet without being one of its deeds.
struct TParcelSource {
    int SelectorSlot; // the row number typed by the user, 1 to 5; empty: found by parcel number
    int ParcelNumberSlot;
    int CountySlot;
    int DescriptionSlot;
    int WarningSlot; // what typed on the page differs from the worksheet; the hole check names it
    int AddressSlot = -1; // the property address as typed on the page (older files), or -1
    int PriorSlot = -1; // the prior instrument reference as typed on the page, or -1
    int PrintedAddressSlot = -1; // what the document prints
    int PrintedPriorSlot = -1;
};
// Copies the parcel's number, county and legal description, each unless overridden. A description
// typed before the row was found is kept; the address and prior instrument reference are chosen by
// ChooseParcelFact. What differs from the worksheet is named in the warning slot.
// Returns the row used (0-based), or -1.
int TakeParcel(TAnswerList& list, const TAnswer& answers, const TParcelSource& source);

// A beneficiary's share as the affidavit states it: "1/2" gives "an undivided one-half (1/2) interest",
// "50%" "an undivided fifty percent (50%) interest"; words are kept as typed. Value is the part of the
// whole, or -1 when the share is words or empty.
struct TShare {
    QString Words;
    double Value = -1;
};
TShare ReadShare(const QString& typed);

// The property address on a line of its own beneath the parcel number; empty without an address.
QString AddressLine(const QString& address);

// The deeds: the printed prior instrument reference and address of the deed's own parcel, and the
// warning of what the page holds that differs from the worksheet (number and description overridden,
// reference typed). typedPriorSlot is the deed's own entry.
struct TDeedParcelSlots {
    int NumberSlot;
    int DescriptionSlot;
    int TypedPriorSlot;
    int PrintedPriorSlot;
    int PrintedAddressSlot;
    int WarningSlot;
};
void DeedParcelFacts(TAnswerList& list, const TAnswer& answers, int row, const TDeedParcelSlots& where);

} // namespace arbor7::deed
