#include "SampleClient.h"
#include "SampleCommon.h"
#include "BuildPaths.h"

#include "calc/Calcs.h"


namespace arbor7::test {

namespace {

void personal(TAnswer& a)
{
    fill(a.AnswerList(2),
        { { 0, kClient }, { 1, "Bob Whitfield" }, { 2, "1428 Maple Ridge Drive" }, { 3, "X" }, { 5, "Worthington" },
            { 6, "Franklin" }, { 7, "Ohio" }, { 8, "43085" }, { 9, "(614) 555-0141" }, { 10, "rwhitfield@example.com" },
            { 11, "Cabinetmaker" }, { 15, "4/22/1958" }, { 17, "6/14/1986" }, { 20, "X" }, { 25, kSpouse },
            { 26, "Peggy Whitfield" }, { 27, "1428 Maple Ridge Drive" }, { 29, "X" }, { 30, "Worthington" },
            { 31, "Franklin" }, { 32, "Ohio" }, { 33, "43085" }, { 34, "(614) 555-0142" },
            { 35, "mwhitfield@example.com" }, { 36, "Retired teacher" }, { 40, "9/30/1960" },
            { 50, "City of Worthington" },
            { 60, "Both wills and the joint trust to be signed at one meeting. | Deeds to be recorded afterwards." } });
}

void children(TAnswer& a)
{
    // Row i at 15i: +0 name, +1 relationship, +2 street, +3 county, +4 city, +5 state, +6 ZIP,
    // +7 telephone, +9 deceased, +11 born; gender boxes at 105 + 2i (male) and 106 + 2i (female).
    fill(a.AnswerList(3),
        { { 0, "Emily Whitfield Carter" }, { 1, "daughter" }, { 2, "77 Linden Court" }, { 3, "Delaware" },
            { 4, "Powell" }, { 5, "Ohio" }, { 6, "43065" }, { 7, "(614) 555-0178" }, { 11, "3/2/1989" }, { 106, "X" },
            { 15, "Daniel Robert Whitfield" }, { 16, "son" }, { 24, "X" }, { 26, "8/19/1991" }, { 107, "X" },
            { 30, "Sophie Grace Whitfield" }, { 31, "daughter" }, { 32, "1428 Maple Ridge Drive" }, { 33, "Franklin" },
            { 34, "Worthington" }, { 35, "Ohio" }, { 36, "43085" }, { 41, "11/5/2010" }, { 110, "X" } });
}

void assets(TAnswer& a)
{
    // Tangible property, row i at 5i: item, location, owner, to be given to, value.
    fill(a.AnswerList(4),
        { { 0, "Household furniture and furnishings" }, { 1, "Residence" }, { 2, "Robert and Margaret" },
            { 3, "Surviving spouse" }, { 4, "25,000.00" }, { 5, "Walnut roll-top desk made by Robert" }, { 6, "Study" },
            { 7, "Robert" }, { 8, "Emily Whitfield Carter" }, { 9, "3,500.00" }, { 10, "Engagement ring" },
            { 11, "Safe deposit box" }, { 12, "Margaret" }, { 13, "Sophie Grace Whitfield" }, { 14, "6,000.00" } });
    // Real property, parcel k at 9k: +0 permanent parcel number, +1 street address, +2 city,
    // township or village, +3 state and ZIP, +4 county, +5 purchase price, +6 market value,
    // +7 mortgage balance, +8 legal description; 48 + k: the market value is an estimate.
    fill(a.AnswerList(5),
        { { 0, "100-004512-00" }, { 1, "1428 Maple Ridge Drive" }, { 2, "City of Worthington" }, { 3, "Ohio 43085" },
            { 4, "Franklin" }, { 5, "212,000.00" }, { 6, "385,000.00" }, { 7, "142,000.00" },
            { 8,
                "Being Lot Number Forty-Two (42) of Maple Ridge Estates, Section 3, as the same is numbered and "
                "delineated upon the recorded plat thereof, of record in Plat Book 71, Page 18, Recorder's Office, "
                "Franklin County, Ohio" },
            { 9, "0141-22-007-000" }, { 10, "5120 Lakeshore Drive" }, { 11, "Township of Danbury" },
            { 12, "Ohio 43440" }, { 13, "Ottawa" }, { 14, "96,500.00" }, { 15, "210,000.00" }, { 16, "0.00" },
            { 17,
                "Being Lot Seven (7) of Lakeside Shores Subdivision, as the same is recorded in Plat Volume 12, "
                "Page 44, Ottawa County Records." },
            { 49, "X" } });
    // Pages 6 to 11: the text columns of a row, then its amount.
    fill(a.AnswerList(6),
        { { 0, "Whitfield Cabinetry, LLC; limited liability company; one-half interest" }, { 1, "120,000.00" } });
    fill(a.AnswerList(7),
        { { 0, "Huntington National Bank" }, { 1, "Checking, no. ending 4471" },
            { 2, "Robert and Margaret, joint with survivorship" }, { 3, "18,450.22" },
            { 4, "Kemba Financial Credit Union" }, { 5, "Savings, no. ending 0932" },
            { 6, "Robert, payable on death to Margaret" }, { 7, "42,000.00" } });
    fill(a.AnswerList(8),
        { { 0, "Vanguard Total Stock Market Index Fund" }, { 1, "Vanguard Brokerage Services" },
            { 2, "Robert and Margaret, joint with survivorship" }, { 3, "156,300.00" }, { 4, "Series I Savings Bonds" },
            { 5, "TreasuryDirect" }, { 6, "Margaret" }, { 7, "10,000.00" } });
    fill(a.AnswerList(9),
        { { 0, "Northwestern Mutual" }, { 1, "Whole life, policy no. ending 5810" },
            { 2, "Robert (insured and owner)" }, { 3, "Margaret Ann Whitfield" }, { 4, "250,000.00" } });
    fill(a.AnswerList(10),
        { { 0, "Fidelity 401(k) Plan" }, { 1, "Defined contribution" }, { 2, "Margaret Ann Whitfield" },
            { 3, "612,000.00" }, { 4, "Ohio Public Employees Retirement System" }, { 5, "Pension" },
            { 6, "Robert James Whitfield" }, { 7, "98,500.00" } });
    fill(a.AnswerList(11),
        { { 0, "2022 Toyota Highlander" }, { 1, "Robert and Margaret" }, { 2, "Titled jointly with survivorship" },
            { 3, "28,500.00" } });
}

void deed(TAnswer& a, int cont, const char* priorInstrument)
{
    fill(a.AnswerList(22, cont),
        { { 70, kClient }, { 71, "M" }, { 73, kSpouse }, { 74, "F" }, { 1, kCouple }, { 130, kClient }, { 131, "M" },
            { 133, kSpouse }, { 134, "F" }, { 9, kCouple }, { 10, "husband and wife" }, { 25, "husband and wife" },
            { 3, "1428 Maple Ridge Drive, Worthington, Ohio 43085" }, { 4, priorInstrument }, { 7, "10" },
            { 5, "Franklin" }, { 34, kBlankDay }, { 35, "December" }, { 36, "2026" }, { 45, "Franklin" },
            { 50, kBlankDay }, { 51, "December" }, { 52, "2026" }, { 53, "Linda K. Morrow" }, { 54, kAttorney },
            { 55, kFirm }, { 56, kStreet }, { 57, kCityZip }, { 68, kPhone }, { 191, kEMail }, { 192, kRegNo } });
}

// Both parcels go to the joint trust; the lake parcel is the client's alone, so the spouse releases dower.
void quitClaimDeed(TAnswer& a, int cont, const char* priorInstrument)
{
    TAnswerList& p = a.AnswerList(42, cont);
    fill(p,
        { { 70, kClient }, { 71, "M" }, { 130, kClient }, { 131, "M" }, { 133, kSpouse }, { 134, "F" }, { 9, kCouple },
            { 25, "Trustees of the Whitfield Family Trust dated December 13, 2026, and their successors in trust" },
            { 3, "1428 Maple Ridge Drive, Worthington, Ohio 43085" }, { 4, priorInstrument }, { 7, "10" },
            { 5, "Franklin" }, { 33, kBlankDay }, { 34, "December" }, { 35, "2026" }, { 44, "FRANKLIN" },
            { 49, kBlankDay }, { 50, "December" }, { 51, "2026" }, { 52, "LINDA K. MORROW" }, { 53, kAttorney },
            { 54, kRegNo }, { 55, kFirm }, { 56, kStreet }, { 57, kCityZip }, { 58, kPhone }, { 59, kEMail } });
    if (cont == 0)
        fill(p, { { 73, kSpouse }, { 74, "F" }, { 1, kCouple }, { 11, "husband and wife" } });
    else
        fill(p, { { 1, "\\b Robert James Whitfield\\b0 " }, { 11, "a married man" }, { 69, "X" } });
}

// --- Health care power of attorney (23) and living will declaration (28) ---
// Margaret is the agent, Emily the one alternate of age; the guardian choices name both of them.
void healthCarePowerOfAttorney(TAnswer& a)
{
    fill(a.AnswerList(23),
        { { 43, "X" }, { 48, "X" }, { 49, "X" }, { 56, "X" }, { 54, "X" }, { 55, "X" },
            { 35, "I wish to be cared for at home for as long as that is reasonably possible" }, { 19, "Worthington" },
            { 20, "December 13, 2026" }, { 22, "December 13, 2026" }, { 23, "SUSAN L. PARK" },
            { 24, "MICHAEL T. BRENNAN" }, { 25, "FRANKLIN" }, { 26, kBlankDay }, { 27, "December" }, { 28, "2026" },
            { 30, "LINDA K. MORROW" }, { 31, kAttorney }, { 32, kFirm }, { 33, kStreet }, { 34, kCityZip },
            { 36, kPhone }, { 191, kEMail }, { 192, kRegNo } });
}

void livingWill(TAnswer& a)
{
    fill(a.AnswerList(28),
        { { 13, "December 13, 2026" }, { 14, "Worthington" }, { 16, "December 13, 2026" }, { 17, "SUSAN L. PARK" },
            { 18, "212 Oak Street, Worthington, Ohio 43085" }, { 20, "MICHAEL T. BRENNAN" },
            { 21, "88 North High Street, Columbus, Ohio 43215" }, { 23, "FRANKLIN" }, { 24, "December 13, 2026" },
            { 26, "LINDA K. MORROW" }, { 31, kAttorney }, { 32, kRegNo }, { 33, kPhone }, { 34, kFirm },
            { 35, kStreet }, { 36, kCityZip }, { 37, kEMail } });
}
// --- end of pages 23 and 28 ---
// ---- Financial power of attorney (page 29) ----
// Robert names Margaret; the calculation proposes her and writes the articles, as the page would on display.
void powerOfAttorney(TAnswer& a)
{
    TAnswerList& p = a.AnswerList(29);
    // Real property, banks, retirement plans with the plan-of-payment item, estates and gifts, tax matters,
    // digital assets; health information yes, no compensation, no self-dealing, all property, durable; Margaret as
    // guardian of person and estate, Emily as the alternate.
    for (int box : { 100, 104, 108, 122, 110, 116, 129, 125, 128, 201, 202, 220, 206, 211, 212, 213 })
        p.Put(box, QStringLiteral("X"));
    fill(p,
        { { 15, "My Attorney in Fact shall keep our Lakeside cottage in the family if it can reasonably be done" },
            { 32, "Columbus" }, { 33, kBlankDay }, { 34, "December" }, { 35, "2026" }, { 39, "Franklin" },
            { 43, "Columbus" }, { 44, kBlankDay }, { 45, "December" }, { 46, "2026" }, { 47, "Linda K. Morrow" },
            { 48, kAttorney }, { 49, kFirm }, { 50, kStreet }, { 51, kCityZip }, { 52, kPhone }, { 191, kEMail },
            { 192, kRegNo } });
    Calc29(a, 0);
}
// ---- end of page 29 ----
// ---- Page 21: transfer-on-death designation ----
// The lake parcel, the client's alone, to his daughter and his brother; the spouse subordinates her dower.
void todDesignation(TAnswer& a)
{
    fill(a.AnswerList(21),
        { { 1, "OTTAWA" }, { 11, "Ottawa" }, { 200, kClient }, { 201, "M" }, { 202, "married" },
            { 2, "\\b Robert James Whitfield\\b0 " }, { 8, "0141-22-007-000" },
            { 9, "5120 Lakeshore Drive, Marblehead, Ohio 43440" },
            { 12,
                "Being Lot Number Twelve (12) of Lakeshore Cottages Subdivision, as recorded in Plat Book 9, Page 31, "
                "Ottawa County Recorder's Office" },
            { 10, "Official Records Volume 1187, Page 402, Ottawa County Recorder's Office" },
            { 230, "Emily Whitfield Carter" }, { 231, "one-half" }, { 232, "fee simple" },
            { 233, "Thomas Edward Whitfield" }, { 234, "one-half" }, { 235, "fee simple" },
            { 5, "\\b Emily Whitfield Carter\\b0  and \\b Thomas Edward Whitfield\\b0 " }, { 69, "X" },
            { 45, kBlankDay }, { 46, "December" }, { 47, "2026" }, { 48, "LINDA K. MORROW" }, { 49, kAttorney },
            { 50, kRegNo }, { 51, kFirm }, { 52, kStreet }, { 53, kCityZip }, { 54, kPhone }, { 55, kEMail } });
}
// ---- end page 21 ----

// ---- Page 41: transfer-on-death confirmation ----
// The form the daughter would file after the client's death under the designation of page 21; the dates are
// made up for the demonstration.
void todConfirmation(TAnswer& a)
{
    fill(a.AnswerList(41),
        { { 1, "OTTAWA" }, { 6, "Ottawa" }, { 70, "Emily Whitfield Carter" },
            { 71, "77 Linden Court, Powell, Ohio 43065" }, { 61, "\\b Emily Whitfield Carter\\b0 " }, { 240, kClient },
            { 241, "1428 Maple Ridge Drive, Worthington, Ohio 43085" }, { 63, "\\b Robert James Whitfield\\b0 " },
            { 130, "Thomas Edward Whitfield" }, { 131, "19 Harbor View Road, Sandusky, Ohio 44870" },
            { 62, "\\b Thomas Edward Whitfield\\b0 " }, { 5, "3/9/2041" }, { 3, "0141-22-007-000" },
            { 2,
                "Being Lot Number Twelve (12) of Lakeshore Cottages Subdivision, as recorded in Plat Book 9, Page 31, "
                "Ottawa County Recorder's Office." },
            { 11, "Official Records Volume 1187, Page 402, Ottawa County Recorder's Office" },
            { 4, "Instrument No. 202612150004417, Ottawa County Recorder's Office" },
            { 12, "77 Linden Court, Powell, Ohio 43065" }, { 47, kBlankDay }, { 48, "April" }, { 49, "2041" },
            { 50, "LINDA K. MORROW" }, { 52, kAttorney }, { 192, kRegNo }, { 53, kFirm }, { 54, kStreet },
            { 55, kCityZip }, { 56, kPhone }, { 191, kEMail } });
}
// ---- end page 41 ----
} // namespace

void BuildSampleClient(TAnswer& answers)
{
    personal(answers);
    children(answers);
    assets(answers);
    deed(answers, 0, "Instrument No. 199807210184553, Franklin County Recorder's Office");
    deed(answers, 1, "Official Records Volume 1187, Page 402, Ottawa County Recorder's Office");
    quitClaimDeed(answers, 0, "Instrument No. 199807210184553, Franklin County Recorder's Office");
    quitClaimDeed(answers, 1, "Official Records Volume 1187, Page 402, Ottawa County Recorder's Office");
    // Pages 23 and 28.
    healthCarePowerOfAttorney(answers);
    livingWill(answers);
    powerOfAttorney(answers);
    todDesignation(answers);
    todConfirmation(answers);
    AddTrustDocuments(answers, Sample::Whitfield);
    AddWillDocuments(answers, Sample::Whitfield);
    AddTransferDocuments(answers, Sample::Whitfield);
    AddHealthDocuments(answers, Sample::Whitfield);
}

void BuildDowerVariantClient(TAnswer& answers)
{
    BuildSampleClient(answers);
    // Emily, the one child of age, is marked deceased; Sophie is a minor.
    answers.Put(3, 9, QStringLiteral("X"));
    // The guardian is the client's brother; the alternates are typed, two names.
    fill(answers.AnswerList(15),
        { { 200, "Thomas Edward Whitfield" }, { 201, "M" }, { 73, "\\b Thomas Edward Whitfield\\b0 " },
            { 95, "Paul Whitfield and Anne Whitfield" } });
    TAnswerList& parcel1 = answers.AnswerList(22, 0);
    for (int slot : { 73, 74 })
        parcel1.Put(slot, {});
    fill(parcel1, { { 1, "\\b Robert James Whitfield\\b0 " }, { 10, "a married man" }, { 69, "X" } });
}

QString SampleClientPath()
{
    return QStringLiteral(ARBOR7_SOURCE_DATA_DIR "/samples/") + QString::fromUtf8(kSampleClientFile);
}

} // namespace arbor7::test
