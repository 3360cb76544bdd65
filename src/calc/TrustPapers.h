#pragma once
// The papers a trustee shows for the living trust: the certification of trust given to a bank or a title
// company, and the memorandum of trust recorded with a deed into the trust. Both take the trust as the
// living trust page names it, and its trustors and trustees from that page's tables.
#include "calc/CalcHelpers.h"

namespace arbor7::trustPapers {

constexpr int kCertificationPage = 45;
constexpr int kMemorandumPage = 46;

// Slots the two pages share.
constexpr int kName = 1;
constexpr int kDate = 2;
constexpr int kTrustorsShown = 3;
constexpr int kTrusteesShown = 4;
constexpr int kAddresses = 10; // 10..14, one per trustee of the living trust's table
constexpr int kTrusteeNames = 40; // 40..44
constexpr int kCounty = 20; // of the acknowledgment
constexpr int kNotary = 21;
constexpr int kPreparer = 30; // 30 name, 31 reg. no., 32 building, 33 street, 34 city/ZIP, 35 phone, 36 e-mail
constexpr int kPreparerSlots = 7;
// The "This instrument prepared by" lines as printed: the page's preparer, else the trust agreement's.
constexpr int kPreparerBlock = 114;

// Pages the plan calls for whenever it calls for the living trust.
bool FollowsTheLivingTrust(int page);

// The client, the spouse or a child of the worksheets.
bool IsWorksheetPerson(const TAnswer& answers, const QString& person);
// A trustee's address from the worksheets: the client's, the spouse's (the client's when the spouse has
// none of his or her own) or a child's; empty for anyone else.
QString WorksheetAddress(const TAnswer& answers, const QString& person);

// The calculation both pages share; the memorandum adds its parcel.
void CalculateTrustPaper(TAnswer& answers, int page);
void PasteTrustPaperGlobals(TAnswer& answers, const TGlobalDefaults& globals, int page);

} // namespace arbor7::trustPapers
