#include "SampleClient.h"
#include "SampleCommon.h"

#include "dialogs/SpecificBequest.h"

namespace arbor7::test {

namespace {

// The preparer's block, as Paste Globals would fill it from the attorney's defaults.
void attorneyBlock(TAnswerList& p, int name, int building, int street, int cityZip, int phone, int email, int regNo)
{
    p.Put(name, QString::fromUtf8(kAttorney));
    p.Put(building, QString::fromUtf8(kFirm));
    p.Put(street, QString::fromUtf8(kStreet));
    p.Put(cityZip, QString::fromUtf8(kCityZip));
    p.Put(phone, QString::fromUtf8(kPhone));
    p.Put(email, QString::fromUtf8(kEMail));
    p.Put(regNo, QString::fromUtf8(kRegNo));
}

// --- The Whitfields ---

// Robert's pour-over will into the joint trust; Emily is guardian of Sophie, Robert's brother the alternate.
void pourOverWill(TAnswer& a)
{
    TAnswerList& p = a.AnswerList(15);
    fill(p,
        { { 8, "December 13, 2026" },
            // The joint trust has a name of its own, not the client's.
            { 61, "Whitfield Family Trust" }, { 150, kClient }, { 151, "M" }, { 82, "X" },
            { 200, "Emily Whitfield Carter" }, { 201, "F" }, { 73, "\\b Emily Whitfield Carter\\b0 " },
            { 75, "person and estate" }, { 86, "X" }, { 95, "Thomas Edward Whitfield" }, { 49, "Susan L. Park" },
            { 50, "212 Oak Street, Worthington, Ohio 43085" }, { 52, "Michael T. Brennan" },
            { 53, "88 North High Street, Columbus, Ohio 43215" }, { 33, kBlankDay }, { 34, "December" }, { 35, "2026" },
            { 43, "City of Worthington" }, { 44, "Worthington" }, { 45, "Franklin" }, { 46, kBlankDay },
            { 47, "December" }, { 48, "2026" } });
    attorneyBlock(p, 55, 56, 57, 58, 59, 67, 68);
    p.GetObject(61).OvRide = true;
}

// The joint revocable trust. The survivor of the couple is the successor beneficiary; the calculation sends the
// property on to the living children under the agreement's distribution terms.
void livingTrust(TAnswer& a)
{
    TAnswerList& p = a.AnswerList(39);
    fill(p,
        { { 200, kClient }, { 201, "M" }, { 202, "married" }, { 203, kSpouse }, { 204, "F" }, { 205, "married" },
            { 4, kCouple }, { 215, kClient }, { 216, "M" }, { 218, kSpouse }, { 219, "F" }, { 11, kCouple },
            { 230, "the surviving Trustor" }, { 31, "\\b the surviving Trustor\\b0 " },
            { 53, "Whitfield Family Trust" }, { 106, "December 13, 2026" }, { 22, "Ohio" }, { 108, "twenty-five (25)" },
            { 110, "X" }, { 111, "X" }, { 112, "X" }, { 113, "X" }, { 114, "X" }, { 23, "Ohio" }, { 47, "Ohio" },
            { 93, "Ohio" }, { 127, "Ohio" }, { 140, "Catherine M. Delgado, Attorney" }, { 178, kBlankDay },
            { 179, "December" }, { 180, "2026" }, { 149, "Ohio" }, { 150, "Franklin" }, { 151, kBlankDay },
            { 152, "December" }, { 153, "2026" }, { 181, "LINDA K. MORROW" }, { 160, "OHIO" }, { 161, "FRANKLIN" },
            { 162, kBlankDay }, { 163, "December" }, { 164, "2026" }, { 182, "LINDA K. MORROW" } });
    attorneyBlock(p, 173, 174, 175, 176, 177, 51, 52);
}

// Robert's lake cottage, parcel 2 of Real Property, for ten years; the quit-claim deed of parcel 2 conveys it to
// Emily as trustee.
void residenceTrust(TAnswer& a)
{
    TAnswerList& p = a.AnswerList(35);
    fill(p,
        { { 200, kClient }, { 201, "M" }, { 4, "\\b Robert James Whitfield\\b0 " }, { 215, "Emily Whitfield Carter" },
            { 216, "F" }, { 9, "\\b Emily Whitfield Carter\\b0 " }, { 10, "ten (10)" },
            { 11, "Whitfield Lakeside Residence Trust" },
            { 87, "5120 Lakeshore Drive, Township of Danbury, Ottawa County, Ohio 43440" },
            { 12, "the Grantor's children, Emily Whitfield Carter and Sophie Grace Whitfield, in equal shares" },
            { 67, kBlankDay }, { 68, "December" }, { 69, "2026" }, { 72, "FRANKLIN" }, { 73, "Worthington" },
            { 74, kBlankDay }, { 75, "December" }, { 76, "2026" }, { 77, "LINDA K. MORROW" } });
    attorneyBlock(p, 78, 80, 81, 82, 83, 84, 79);
    p.GetObject(87).OvRide = true; // the cottage, not the first parcel
}

// --- Marta Lindqvist ---

// Her will: the piano to her granddaughter through a custodian; the residue in a testamentary trust in equal
// shares for her two children, Tomás's share going to the supplemental needs trust made for him.
void testamentaryTrustWill(TAnswer& a)
{
    TAnswerList& p = a.AnswerList(33);
    TSpecificBequest piano;
    piano.Description = QStringLiteral("Steinway upright piano");
    piano.Name = QString::fromUtf8(kGranddaughter);
    piano.Relationship = QStringLiteral("granddaughter");
    piano.Ownership = kDefaultOwnership;
    piano.Terms = QStringLiteral("to be delivered, if she has not then reached twenty-one (21) years of age, to her "
                                 "mother, Annika Lindqvist Moreau, as custodian for her under the Ohio Transfers to "
                                 "Minors Act");
    ChoosePerCapita(piano);
    SaveBequest(p, 75, piano);
    fill(p,
        { { 59, "Marta Lindqvist Family Trust" },
            { 372, "until the beneficiary for whom it is held reaches twenty-five (25) years of age" },
            { 273, kDaughter }, { 274, "daughter" }, { 276, kSon }, { 277, "son" },
            { 271, "\\b Annika Lindqvist Moreau\\b0  and \\b Tom\xC3\xA1s Erik Lindqvist\\b0 " },
            { 450, kDaughter }, { 451, "F" }, { 375, "\\b Annika Lindqvist Moreau\\b0 " },
            { 403, "Tom\xC3\xA1s Lindqvist Supplemental Needs Trust" },
            { 351, kDaughter }, { 352, "F" }, { 353, "daughter" }, { 70, "\\b Annika Lindqvist Moreau\\b0 " },
            { 360, "Paul R. Moreau" }, { 361, "M" }, { 362, "son-in-law" }, { 71, "\\b Paul R. Moreau\\b0 " },
            { 29, kBlankDay }, { 30, "December" }, { 31, "2026" }, { 39, "City of Lakewood" }, { 40, "Lakewood" },
            { 41, "Cuyahoga" }, { 42, kBlankDay }, { 43, "December" }, { 44, "2026" }, { 45, "Janet R. Kowalski" },
            { 46, "1120 Detroit Avenue, Lakewood, Ohio 44107" }, { 48, "David M. Osei" },
            { 49, "55 Public Square, Cleveland, Ohio 44113" } });
    attorneyBlock(p, 51, 53, 54, 55, 56, 57, 52);
}

// The trust she and Erik made in 2004: she revokes it as surviving trustor, and as its trustee receives the
// revocation.
void revocation(TAnswer& a)
{
    TAnswerList& p = a.AnswerList(43);
    fill(p,
        { { 70, kWidow }, { 71, "F" }, { 1, "\\b Marta Nu\xC3\xB1" "ez Lindqvist\\b0 " }, { 130, kWidow },
            { 131, "F" }, { 9, "\\b Marta Nu\xC3\xB1" "ez Lindqvist\\b0 " }, { 6, "Erik and Marta Lindqvist Trust" },
            { 7, "June 1, 2004" },
            { 8, "My husband, Erik Lindqvist, who joined with me in creating the Trust as a trustor, died on March 4, "
                 "2022, and I am the surviving trustor." },
            { 3, "City of Lakewood" }, { 4, "Lakewood" }, { 5, "Cuyahoga" }, { 13, kBlankDay }, { 14, "December" },
            { 15, "2026" }, { 10, "City of Lakewood" }, { 11, "Lakewood" }, { 12, "Cuyahoga" }, { 20, kBlankDay },
            { 21, "December" }, { 22, "2026" }, { 23, "GREGORY P. SANDS" } });
    attorneyBlock(p, 24, 25, 26, 27, 28, 191, 192);
}

} // namespace

void AddWillDocuments(TAnswer& answers, Sample sample)
{
    if (sample == Sample::Whitfield) {
        pourOverWill(answers);
        livingTrust(answers);
        residenceTrust(answers);
    } else {
        testamentaryTrustWill(answers);
        revocation(answers);
    }
}

void BuildSimpleWillVariant(TAnswer& answers)
{
    // Single, no children, in Columbus; her niece is eleven.
    fill(answers.AnswerList(2),
        { { 0, "Helen Louise Adair" }, { 2, "61 Jefferson Avenue" }, { 4, "X" }, { 5, "Columbus" }, { 6, "Franklin" },
            { 7, "Ohio" }, { 8, "43215" }, { 15, "3/8/1967" }, { 21, "X" }, { 50, "City of Columbus" } });
    TAnswerList& p = answers.AnswerList(36);
    TSpecificBequest necklace;
    necklace.Description = QStringLiteral("diamond pendant necklace");
    necklace.Name = QStringLiteral("Olivia Grace Adair");
    necklace.Relationship = QStringLiteral("niece");
    necklace.Ownership = kDefaultOwnership;
    necklace.Terms = QStringLiteral("to be delivered, if she has not then reached twenty-one (21) years of age, to "
                                    "her father, Thomas R. Adair, as custodian for her under the Ohio Transfers to "
                                    "Minors Act");
    ChoosePerCapita(necklace);
    TypeContingent(necklace, QStringLiteral("Catherine A. Novak"));
    SaveBequest(p, 75, necklace);
    fill(p,
        { { 273, "Thomas R. Adair" }, { 274, "brother" }, { 276, "Catherine A. Novak" }, { 277, "sister" },
            { 376, "\\b Thomas R. Adair\\b0  and \\b Catherine A. Novak\\b0 " }, { 63, "X" },
            { 351, "Thomas R. Adair" }, { 352, "M" }, { 353, "brother" }, { 70, "\\b Thomas R. Adair\\b0 " },
            { 360, "Catherine A. Novak" }, { 361, "F" }, { 362, "sister" }, { 71, "\\b Catherine A. Novak\\b0 " },
            { 29, kBlankDay }, { 30, "December" }, { 31, "2026" }, { 39, "City of Columbus" }, { 40, "Columbus" },
            { 41, "Franklin" }, { 42, kBlankDay }, { 43, "December" }, { 44, "2026" }, { 45, "Susan L. Park" },
            { 46, "212 Oak Street, Worthington, Ohio 43085" }, { 48, "Michael T. Brennan" },
            { 49, "88 North High Street, Columbus, Ohio 43215" } });
    attorneyBlock(p, 51, 53, 54, 55, 56, 57, 52);
}

} // namespace arbor7::test
