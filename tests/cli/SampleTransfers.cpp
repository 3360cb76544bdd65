// Transfers, gifts and deeds of the sample clients: pages 12, 20, 21, 22, 24 to 27, 41 and 42.
#include "SampleClient.h"
#include "SampleCommon.h"

namespace arbor7::test {

namespace {

// ---- The Whitfields: the home and the tangibles go to the joint trust, the cottage to the residence trust ----

constexpr const char* kHomePrior = "Instrument No. 199807210184553, Franklin County Recorder's Office";
constexpr const char* kCottagePrior = "Official Records Volume 1187, Page 402, Ottawa County Recorder's Office";

// Both deeds are signed at the one meeting in Franklin County; the cottage is Robert's alone, so Margaret
// releases dower.
void whitfieldQuitClaimDeeds(TAnswer& a)
{
    for (int cont : { 0, 1 }) {
        fill(a.AnswerList(42, cont),
            { { 70, kClient }, { 71, "M" }, { 7, "10" }, { 5, "Franklin" }, { 33, kBlankDay }, { 34, "December" },
                { 35, "2026" }, { 44, "FRANKLIN" }, { 49, kBlankDay }, { 50, "December" }, { 51, "2026" },
                { 52, "LINDA K. MORROW" }, { 53, kAttorney }, { 54, kRegNo }, { 55, kFirm }, { 56, kStreet },
                { 57, kCityZip }, { 58, kPhone }, { 59, kEMail } });
    }
    fill(a.AnswerList(42, 0),
        { { 73, kSpouse }, { 74, "F" }, { 1, kCouple }, { 11, "husband and wife" }, { 130, kClient }, { 131, "M" },
            { 133, kSpouse }, { 134, "F" }, { 9, kCouple },
            { 25, "Trustees of the Whitfield Family Trust dated December 13, 2026, and their successors in trust" },
            { 3, "1428 Maple Ridge Drive, Worthington, Ohio 43085" }, { 4, kHomePrior } });
    // The residence trust's grantor keeps paying the taxes during the term.
    fill(a.AnswerList(42, 1),
        { { 1, "\\b Robert James Whitfield\\b0 " }, { 11, "a married man" }, { 69, "X" },
            { 130, "Emily Whitfield Carter" }, { 131, "F" }, { 9, "\\b Emily Whitfield Carter\\b0 " },
            { 25,
                "Trustee of the Whitfield Lakeside Residence Trust dated December 13, 2026, and her successors in "
                "trust" },
            { 3, "1428 Maple Ridge Drive, Worthington, Ohio 43085" }, { 4, kCottagePrior } });
}

void whitfieldBillOfTransfer(TAnswer& a)
{
    fill(a.AnswerList(20),
        { { 100, kClient }, { 101, "M" }, { 103, kSpouse }, { 104, "F" }, { 1, kCouple },
            { 8, "Whitfield Family Trust" }, { 10, "December 13, 2026" },
            { 11, "Robert James Whitfield and Margaret Ann Whitfield, Trustees" },
            { 12,
                "the household furniture and furnishings at 1428 Maple Ridge Drive, Worthington, Ohio | the "
                "engagement ring of Margaret Ann Whitfield, kept in the safe deposit box" },
            { 49, "the walnut roll-top desk made by Robert James Whitfield, given to Emily Whitfield Carter" },
            { 14, "Worthington" }, { 15, "Ohio" }, { 16, kBlankDay }, { 17, "December" }, { 18, "2026" },
            { 44, "FRANKLIN" }, { 45, kBlankDay }, { 46, "December" }, { 47, "2026" }, { 48, "LINDA K. MORROW" },
            { 21, kAttorney }, { 22, kRegNo }, { 23, kFirm }, { 24, kStreet }, { 25, kCityZip }, { 26, kPhone },
            { 27, kEMail } });
}

// Robert gives the desk he made to Emily, who accepts it on the same day.
constexpr const char* kDesk = "the walnut roll-top desk made by the Donor, now in the study at 1428 Maple Ridge "
                              "Drive, Worthington, Ohio";

void whitfieldGiftOfTheDesk(TAnswer& a)
{
    fill(a.AnswerList(24),
        { { 200, kClient }, { 201, "M" }, { 2, "\\b Robert James Whitfield\\b0 " }, { 215, "Emily Whitfield Carter" },
            { 216, "F" }, { 10, "\\b Emily Whitfield Carter\\b0 " }, { 8, kDesk }, { 12, "City of Worthington" },
            { 13, "Worthington" }, { 14, "Franklin" }, { 15, "Ohio" }, { 18, "December 13, 2026" }, { 21, kAttorney },
            { 22, kFirm }, { 23, kStreet }, { 24, kCityZip }, { 25, kPhone }, { 28, kEMail }, { 29, kRegNo } });
    fill(a.AnswerList(26),
        { { 100, "Emily Whitfield Carter" }, { 101, "F" }, { 2, "\\b Emily Whitfield Carter\\b0 " },
            { 130, kClient }, { 131, "M" }, { 14, "\\b Robert James Whitfield\\b0 " }, { 8, kDesk },
            { 9, "December 13, 2026" }, { 4, "City of Worthington" }, { 5, "Worthington" }, { 6, "Franklin" },
            { 7, "Ohio" }, { 16, "City of Worthington" }, { 17, "Worthington" }, { 18, "Franklin" }, { 19, "Ohio" },
            { 60, "December 13, 2026" }, { 22, kAttorney }, { 23, kRegNo }, { 24, kFirm }, { 25, kStreet },
            { 26, kCityZip }, { 27, kPhone }, { 28, kEMail } });
}

void whitfieldAnatomicalGift(TAnswer& a)
{
    fill(a.AnswerList(12),
        { { 2, "X" }, { 6, "X" }, { 7, "X" }, { 10, "Lifeline of Ohio" }, { 12, "December 13, 2026" },
            { 13, "Worthington" }, { 14, "Ohio" }, { 15, "Susan L. Park" }, { 16, "Michael T. Brennan" } });
}

// ---- Marta Lindqvist: the home by transfer on death, the cabin with survivorship, the lot as a gift ----

constexpr const char* kLindqvistHomePrior = "Instrument No. 202208150061234, Cuyahoga County Recorder's Office";
constexpr const char* kSupplementalTrustee
    = "Annika Lindqvist Moreau, Trustee of the Tom\xC3\xA1s Lindqvist Supplemental Needs Trust dated December 13, "
      "2026";
constexpr const char* kNotary = "GREGORY P. SANDS";

void lindqvistTodDesignation(TAnswer& a)
{
    // The owners' list carries the marital status, as the party dialog writes it.
    fill(a.AnswerList(21),
        { { 1, "CUYAHOGA" }, { 200, kWidow }, { 201, "F" }, { 202, "widowed and not remarried" },
            { 2, "\\b Marta Nu\xC3\xB1" "ez Lindqvist\\b0 , widowed and not remarried" }, { 301, "1" },
            { 9, "2217 Edgewater Drive, Lakewood, Ohio 44107" }, { 10, kLindqvistHomePrior }, { 230, kDaughter },
            { 231, "an undivided one-half interest" }, { 232, "fee simple" }, { 233, kSupplementalTrustee },
            { 234, "an undivided one-half interest" }, { 235, "fee simple" },
            { 5,
                "\\b Annika Lindqvist Moreau\\b0  and \\b Annika Lindqvist Moreau, Trustee of the Tom\xC3\xA1s "
                "Lindqvist Supplemental Needs Trust dated December 13, 2026\\b0 " },
            { 45, kBlankDay }, { 46, "December" }, { 47, "2026" }, { 48, kNotary }, { 49, kAttorney },
            { 50, kRegNo }, { 51, kFirm }, { 52, kStreet }, { 53, kCityZip }, { 54, kPhone }, { 55, kEMail } });
}

// What Annika would swear after her mother's death; the dates are made up for the demonstration.
void lindqvistTodConfirmation(TAnswer& a)
{
    const char* affiant
        = "Annika Lindqvist Moreau, individually and as Trustee of the Tom\xC3\xA1s Lindqvist Supplemental Needs "
          "Trust dated December 13, 2026";
    TAnswerList& p = a.AnswerList(41);
    fill(p,
        { { 1, "CUYAHOGA" }, { 70, affiant }, { 71, "14 Birchwood Lane, Rocky River, Ohio 44116" }, { 240, kWidow },
            { 241, "2217 Edgewater Drive, Lakewood, Ohio 44107" }, { 5, "3/9/2041" }, { 301, "1" },
            { 11, kLindqvistHomePrior }, { 4, "Instrument No. 202612150004417, Cuyahoga County Recorder's Office" },
            { 12, "14 Birchwood Lane, Rocky River, Ohio 44116" }, { 47, kBlankDay }, { 48, "April" },
            { 49, "2041" }, { 50, kNotary }, { 52, kAttorney }, { 192, kRegNo }, { 53, kFirm }, { 54, kStreet },
            { 55, kCityZip }, { 56, kPhone }, { 191, kEMail } });
    p.Put(61, QStringLiteral("\\b ") + QString::fromUtf8(affiant) + QStringLiteral("\\b0 "));
    p.Put(63, QStringLiteral("\\b ") + QString::fromUtf8(kWidow) + QStringLiteral("\\b0 "));
}

void lindqvistCabinDeed(TAnswer& a)
{
    fill(a.AnswerList(22, 1),
        { { 70, kWidow }, { 71, "F" }, { 1, "\\b Marta Nu\xC3\xB1" "ez Lindqvist\\b0 " },
            { 10, "widowed and not remarried" }, { 130, kWidow }, { 131, "F" }, { 133, kDaughter }, { 134, "F" },
            { 9, "\\b Marta Nu\xC3\xB1" "ez Lindqvist\\b0  and \\b Annika Lindqvist Moreau\\b0 " },
            { 25, "the first widowed and not remarried and the second married" },
            { 3, "2217 Edgewater Drive, Lakewood, Ohio 44107" },
            { 4, "Instrument No. 201109230019876, Mahoning County Recorder's Office" }, { 7, "10" },
            { 5, "Cuyahoga" }, { 34, kBlankDay }, { 35, "December" }, { 36, "2026" }, { 45, "Cuyahoga" },
            { 50, kBlankDay }, { 51, "December" }, { 52, "2026" }, { 53, "Gregory P. Sands" }, { 54, kAttorney },
            { 55, kFirm }, { 56, kStreet }, { 57, kCityZip }, { 68, kPhone }, { 191, kEMail }, { 192, kRegNo } });
}

void lindqvistDeedOfGift(TAnswer& a)
{
    fill(a.AnswerList(25),
        { { 200, kWidow }, { 201, "F" }, { 2, "\\b Marta Nu\xC3\xB1" "ez Lindqvist\\b0 " },
            { 310, "widowed and not remarried" }, { 215, kDaughter }, { 216, "F" },
            { 7, "\\b Annika Lindqvist Moreau\\b0 " }, { 311, "married" },
            { 15, "14 Birchwood Lane, Rocky River, Ohio 44116" }, { 320, "3" },
            { 12, "Instrument No. 201109230019877, Mahoning County Recorder's Office" }, { 335, "X" },
            { 8, "City of Lakewood" }, { 9, "Lakewood" }, { 10, "Ohio" }, { 16, kBlankDay }, { 17, "December" },
            { 18, "2026" }, { 24, "CUYAHOGA" }, { 25, kBlankDay }, { 26, "December" }, { 27, "2026" },
            { 30, kNotary }, { 31, kAttorney }, { 32, kFirm }, { 33, kStreet }, { 34, kCityZip }, { 35, kPhone },
            { 38, kEMail }, { 39, kRegNo } });
}

// Marta disclaims her sister's bequest; under the will it then goes to Annika.
void lindqvistDisclaimer(TAnswer& a)
{
    fill(a.AnswerList(27),
        { { 100, kWidow }, { 101, "F" }, { 2, "\\b Marta Nu\xC3\xB1" "ez Lindqvist\\b0 " },
            { 130, "Ingrid Nu\xC3\xB1" "ez Holm" }, { 131, "F" }, { 11, "\\b Ingrid Nu\xC3\xB1" "ez Holm\\b0 " },
            { 8, "the bequest of Twenty Thousand Dollars ($20,000.00) made to the Disclaimant in Item II of that will" },
            { 9, "7/18/2026" },
            { 320,
                "the Last Will and Testament of Ingrid Nu\xC3\xB1" "ez Holm, deceased, admitted to probate by the "
                "Probate Court of Cuyahoga County, Ohio, Case No. 2026 EST 004512" },
            { 321, "Olof Holm, Executor of the Estate of Ingrid Nu\xC3\xB1" "ez Holm" },
            { 322, "her daughter, Annika Lindqvist Moreau, as Item II of that will provides" },
            { 4, "City of Cleveland" }, { 5, "Cleveland" }, { 6, "Cuyahoga" }, { 7, "Ohio" },
            { 13, "City of Lakewood" }, { 14, "Lakewood" }, { 15, "Cuyahoga" }, { 16, "Ohio" },
            { 60, "December 13, 2026" }, { 324, "CUYAHOGA" }, { 325, kBlankDay }, { 326, "December" },
            { 327, "2026" }, { 328, kNotary }, { 22, kAttorney }, { 23, kRegNo }, { 24, kFirm }, { 25, kStreet },
            { 26, kCityZip }, { 27, kPhone }, { 28, kEMail } });
}

} // namespace

void AddTransferDocuments(TAnswer& answers, Sample sample)
{
    switch (sample) {
    case Sample::Whitfield:
        whitfieldQuitClaimDeeds(answers);
        whitfieldBillOfTransfer(answers);
        whitfieldGiftOfTheDesk(answers);
        whitfieldAnatomicalGift(answers);
        break;
    case Sample::Lindqvist:
        lindqvistTodDesignation(answers);
        lindqvistTodConfirmation(answers);
        lindqvistCabinDeed(answers);
        lindqvistDeedOfGift(answers);
        lindqvistDisclaimer(answers);
        break;
    }
}

} // namespace arbor7::test
