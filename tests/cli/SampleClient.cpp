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
            { 49, "X" },
            // Each parcel's deed into the owners, and the county whose recorder holds it.
            { 60, "Instrument No. 199807210184553" }, { 61, "Franklin" },
            { 62, "Official Records Volume 1187, Page 402" }, { 63, "Ottawa" } });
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
        { { 0, "Northwestern Mutual" }, { 1, "Whole life, policy number ending in 5810" },
            { 2, "Robert (insured and owner)" }, { 3, "Margaret Ann Whitfield" }, { 4, "250,000.00" } });
    fill(a.AnswerList(10),
        { { 0, "Fidelity 401(k) Plan" }, { 1, "Defined contribution" }, { 2, "Margaret Ann Whitfield" },
            { 3, "612,000.00" }, { 4, "Ohio Public Employees Retirement System" }, { 5, "Pension" },
            { 6, "Robert James Whitfield" }, { 7, "98,500.00" }, { 150, "client" }, { 151, "spouse" } });
    fill(a.AnswerList(11),
        { { 0, "2022 Toyota Highlander" }, { 1, "Robert and Margaret" }, { 2, "Titled jointly with survivorship" },
            { 3, "28,500.00" } });
}

} // namespace

void BuildSampleClient(TAnswer& answers)
{
    personal(answers);
    children(answers);
    assets(answers);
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
    // Robert alone grants the home to both spouses with survivorship; Margaret, no grantor, releases dower.
    fill(answers.AnswerList(22, 0),
        { { 70, kClient }, { 71, "M" }, { 1, "\\b Robert James Whitfield\\b0 " }, { 10, "a married man" },
            { 69, "X" }, { 130, kClient }, { 131, "M" }, { 133, kSpouse }, { 134, "F" }, { 9, kCouple },
            { 25, "husband and wife" }, { 3, "1428 Maple Ridge Drive, Worthington, Ohio 43085" },
            { 4, "Instrument No. 199807210184553, Franklin County Recorder's Office" }, { 7, "10" },
            { 5, "Franklin" }, { 34, kBlankDay }, { 35, "December" }, { 36, "2026" }, { 45, "Franklin" },
            { 50, kBlankDay }, { 51, "December" }, { 52, "2026" }, { 53, "Linda K. Morrow" }, { 54, kAttorney },
            { 55, kFirm }, { 56, kStreet }, { 57, kCityZip }, { 68, kPhone }, { 191, kEMail }, { 192, kRegNo } });
}

QString SampleClientPath()
{
    return QStringLiteral(ARBOR7_SOURCE_DATA_DIR "/samples/") + QString::fromUtf8(kSampleClientFile);
}

} // namespace arbor7::test
