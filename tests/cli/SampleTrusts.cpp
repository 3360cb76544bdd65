#include "SampleClient.h"
#include "SampleCommon.h"

namespace arbor7::test {

namespace {

// Robert's trusts. The credit shelter and marital trusts take his estate at his death for Margaret's benefit
// and then the children; the insurance trust holds his Northwestern Mutual policy for the children.
void whitfieldTrusts(TAnswer& a)
{
    fill(a.AnswerList(30),
        { { 1, "Whitfield Credit Shelter Trust" }, { 2, "December 13, 2026" }, { 150, kSpouse }, { 151, "F" },
            { 153, "Emily Whitfield Carter" }, { 154, "F" },
            { 9, "\\b Margaret Ann Whitfield\\b0  and \\b Emily Whitfield Carter\\b0 " }, { 71, "Ohio" },
            { 26, kBlankDay }, { 27, "December" }, { 28, "2026" }, { 39, "Franklin" }, { 43, "Worthington" },
            { 44, kBlankDay }, { 45, "December" }, { 46, "2026" }, { 47, "Linda K. Morrow" }, { 31, kAttorney },
            { 72, kAttorney }, { 32, kRegNo }, { 33, kFirm }, { 34, kStreet }, { 35, kCityZip }, { 36, kPhone },
            { 37, kEMail } });
    fill(a.AnswerList(31),
        { { 56, "Whitfield Marital Trust" }, { 58, "December 13, 2026" }, { 100, "Emily Whitfield Carter" },
            { 101, "F" }, { 9, "\\b Emily Whitfield Carter\\b0 " }, { 71, "Ohio" }, { 33, kBlankDay },
            { 34, "December" }, { 35, "2026" }, { 45, "Franklin" }, { 46, "Worthington" }, { 47, kBlankDay },
            { 48, "December" }, { 49, "2026" }, { 75, "Linda K. Morrow" }, { 38, kAttorney }, { 39, kRegNo },
            { 40, kFirm }, { 41, kStreet }, { 42, kCityZip }, { 43, kPhone }, { 44, kEMail } });
    fill(a.AnswerList(32),
        { { 24, "Whitfield Irrevocable Insurance Trust" }, { 100, "Thomas Edward Whitfield" }, { 101, "M" },
            { 9, "\\b Thomas Edward Whitfield\\b0 " },
            { 51, "Northwestern Mutual whole life policy number ending in 5810, face amount $250,000.00" },
            { 29, kBlankDay }, { 30, "December" }, { 31, "2026" }, { 34, "Franklin" }, { 35, "Worthington" },
            { 38, kBlankDay }, { 39, "December" }, { 40, "2026" }, { 41, "Linda K. Morrow" }, { 42, kAttorney },
            { 53, kAttorney }, { 43, kRegNo }, { 44, kFirm }, { 45, kStreet }, { 46, kCityZip }, { 47, kPhone },
            { 48, kEMail } });
    // The memorandum of trust is recorded with the deed of the home into the trust.
    fill(a.AnswerList(46), { { 50, "1" } });
}

// Marta's trusts, signed in Lakewood: Tomás's supplemental needs trust with Annika as trustee, which also takes
// half of her estate, and her income-only trust of the Schwab account, whose remainder keeps Tomás's half in his
// trust.
void lindqvistTrusts(TAnswer& a)
{
    fill(a.AnswerList(34),
        { { 100, kWidow }, { 101, "F" },
            { 4,
                "\\b Marta Nu\xC3\xB1"
                "ez Lindqvist\\b0 " },
            { 115, kDaughter }, { 116, "F" }, { 9, "\\b Annika Lindqvist Moreau\\b0 " }, { 130, kSon }, { 131, "M" },
            { 14, "\\b Tom\xC3\xA1s Erik Lindqvist\\b0 " }, { 21, "Tom\xC3\xA1s Lindqvist Supplemental Needs Trust" },
            { 65, "Paul R. Moreau" }, { 30, kBlankDay }, { 31, "December" }, { 32, "2026" }, { 11, "City of Lakewood" },
            { 12, "Lakewood" }, { 13, "Cuyahoga" }, { 35, "Cuyahoga" }, { 36, "Lakewood" }, { 37, kBlankDay },
            { 38, "December" }, { 39, "2026" }, { 40, "Gregory P. Sands" }, { 41, kAttorney }, { 42, kRegNo },
            { 43, kFirm }, { 44, kStreet }, { 45, kCityZip }, { 46, kPhone }, { 47, kEMail } });
    TAnswerList& p = a.AnswerList(40);
    fill(p,
        { { 100, kWidow }, { 101, "F" },
            { 4,
                "\\b Marta Nu\xC3\xB1"
                "ez Lindqvist\\b0 " },
            { 115, kDaughter }, { 116, "F" }, { 9, "\\b Annika Lindqvist Moreau\\b0 " },
            { 24,
                "the brokerage account held in the Grantor's name with Charles Schwab & Co., Inc., with all cash "
                "and securities in it" },
            { 16,
                "one-half to Annika Lindqvist Moreau, or, if she is not then living, to her descendants then "
                "living, per stirpes; and one-half to the trustee then serving of the Tom\xC3\xA1s Lindqvist "
                "Supplemental Needs Trust, to be added to and administered as part of that trust, or, if that "
                "trust has ended, to the Grantor's descendants then living, per stirpes" },
            { 17, "X" }, { 65, "Paul R. Moreau" }, { 12, "Lakewood" }, { 13, "Cuyahoga" }, { 30, kBlankDay },
            { 31, "December" }, { 32, "2026" }, { 35, "Cuyahoga" }, { 37, kBlankDay }, { 38, "December" },
            { 39, "2026" }, { 40, "Gregory P. Sands" }, { 41, kAttorney }, { 42, kRegNo }, { 43, kFirm },
            { 44, kStreet }, { 45, kCityZip }, { 46, kPhone }, { 47, kEMail } });
    p.GetObject(16).OvRide = true;
}

} // namespace

void AddTrustDocuments(TAnswer& answers, Sample sample)
{
    if (sample == Sample::Whitfield)
        whitfieldTrusts(answers);
    else
        lindqvistTrusts(answers);
}

} // namespace arbor7::test
