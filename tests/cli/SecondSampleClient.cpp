#include "BuildPaths.h"
#include "SampleClient.h"
#include "SampleCommon.h"

namespace arbor7::test {

namespace {

// A widow in Lakewood. Her son Tomás lives with her and receives public benefits; her daughter Annika is
// married with a daughter of her own, Léa, who is a minor.
void personal(TAnswer& a)
{
    fill(a.AnswerList(2),
        { { 0, kWidow }, { 1, "Marta Lindqvist" }, { 2, "2217 Edgewater Drive" }, { 4, "X" }, { 5, "Lakewood" },
            { 6, "Cuyahoga" }, { 7, "Ohio" }, { 8, "44107" }, { 9, "(216) 555-0193" },
            { 10, "marta.lindqvist@example.com" }, { 11, "Retired librarian" }, { 15, "7/19/1951" }, { 22, "X" },
            { 50, "City of Lakewood" },
            { 60, "Widowed 3/4/2022 (Erik Lindqvist). Tom\xC3\xA1s receives SSI and Medicaid: nothing may go to him "
                  "outright. | Revoke the trust she and Erik made in 2004; the house passes by transfer on death." } });
}

void children(TAnswer& a)
{
    // Row i at 15i (see the first sample's builder for the columns).
    fill(a.AnswerList(3),
        { { 0, kDaughter }, { 1, "daughter" }, { 2, "14 Birchwood Lane" }, { 3, "Cuyahoga" }, { 4, "Rocky River" },
            { 5, "Ohio" }, { 6, "44116" }, { 7, "(440) 555-0127" }, { 11, "5/2/1978" }, { 106, "X" },
            { 15, kSon }, { 16, "son" }, { 17, "2217 Edgewater Drive" }, { 18, "Cuyahoga" }, { 19, "Lakewood" },
            { 20, "Ohio" }, { 21, "44107" }, { 22, "(216) 555-0193" }, { 26, "10/30/1983" }, { 107, "X" } });
}

void assets(TAnswer& a)
{
    fill(a.AnswerList(4),
        { { 0, "Household furniture and furnishings" }, { 1, "Residence" }, { 2, "Marta" }, { 3, "Annika and Tom\xC3\xA1s" },
            { 4, "12,000.00" }, { 5, "Steinway upright piano" }, { 6, "Living room" }, { 7, "Marta" },
            { 8, kGranddaughter }, { 9, "9,500.00" } });
    // Parcel 1 the home (transfer on death to the children), parcel 2 the cabin (survivorship deed with Annika),
    // parcel 3 a vacant lot (deed of gift to Annika).
    fill(a.AnswerList(5),
        { { 0, "312-05-044" }, { 1, "2217 Edgewater Drive" }, { 2, "City of Lakewood" }, { 3, "Ohio 44107" },
            { 4, "Cuyahoga" }, { 5, "98,000.00" }, { 6, "310,000.00" }, { 7, "0.00" },
            { 8,
                "Situated in the City of Lakewood, County of Cuyahoga and State of Ohio, and known as being Sublot "
                "No. 44 in the Edgewater Park Allotment of part of Original Rockport Township Lot No. 11, as shown by "
                "the recorded plat in Volume 61 of Maps, Page 17 of Cuyahoga County Records" },
            { 9, "12-00301-0007" }, { 10, "3380 Lakeview Road" }, { 11, "Township of Ellsworth" },
            { 12, "Ohio 44416" }, { 13, "Mahoning" }, { 14, "64,000.00" }, { 15, "148,000.00" }, { 16, "0.00" },
            { 17,
                "Situated in the Township of Ellsworth, County of Mahoning and State of Ohio, and known as being Lot "
                "No. 9 in the Meander Shores Subdivision, as recorded in Volume 88 of Plats, Page 12 of Mahoning "
                "County Records" },
            { 18, "12-00301-0008" }, { 19, "3386 Lakeview Road" }, { 20, "Township of Ellsworth" },
            { 21, "Ohio 44416" }, { 22, "Mahoning" }, { 23, "9,000.00" }, { 24, "22,000.00" }, { 25, "0.00" },
            { 26,
                "Situated in the Township of Ellsworth, County of Mahoning and State of Ohio, and known as being Lot "
                "No. 10 in the Meander Shores Subdivision, as recorded in Volume 88 of Plats, Page 12 of Mahoning "
                "County Records" },
            { 50, "X" } });
    fill(a.AnswerList(7),
        { { 0, "KeyBank" }, { 1, "Checking, no. ending 2290" }, { 2, "Marta" }, { 3, "14,800.00" },
            { 4, "Lakewood Savings Bank" }, { 5, "Certificate of deposit, no. ending 7715" },
            { 6, "Marta, payable on death to Annika" }, { 7, "60,000.00" } });
    fill(a.AnswerList(8),
        { { 0, "Schwab brokerage account" }, { 1, "Charles Schwab & Co." }, { 2, "Marta" }, { 3, "240,000.00" } });
    fill(a.AnswerList(9),
        { { 0, "Ohio National" }, { 1, "Single premium annuity, contract no. ending 3318" }, { 2, "Marta" },
            { 3, kDaughter }, { 4, "75,000.00" } });
    fill(a.AnswerList(10),
        { { 0, "State Teachers Retirement System of Ohio" }, { 1, "Pension, survivor benefit" },
            { 2, "none (single life)" }, { 3, "0.00" } });
    fill(a.AnswerList(11), { { 0, "2019 Subaru Forester" }, { 1, "Marta" }, { 2, "Titled in her name" }, { 3, "14,000.00" } });
}

} // namespace

void BuildSecondSampleClient(TAnswer& answers)
{
    personal(answers);
    children(answers);
    assets(answers);
    AddTrustDocuments(answers, Sample::Lindqvist);
    AddWillDocuments(answers, Sample::Lindqvist);
    AddTransferDocuments(answers, Sample::Lindqvist);
    AddHealthDocuments(answers, Sample::Lindqvist);
}

QString SecondSampleClientPath()
{
    return QStringLiteral(ARBOR7_SOURCE_DATA_DIR "/samples/") + QString::fromUtf8(kSecondSampleClientFile);
}

} // namespace arbor7::test
