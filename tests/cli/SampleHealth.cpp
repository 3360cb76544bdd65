// The health-care documents and the financial power of attorney of both sample clients (pages 23, 28, 29, 37, 72).
#include "SampleClient.h"
#include "SampleCommon.h"

#include "calc/Calcs.h"

namespace arbor7::test {

namespace {

// Robert signs at the Worthington meeting, Franklin County, before Linda K. Morrow and the firm's witnesses; the
// dates of signing are written at the signing.
namespace whitfield {
constexpr const char* kCity = "Worthington";

// Margaret is the agent, Emily the one alternate of age; the guardian choices name both of them.
void healthCarePowerOfAttorney(TAnswer& a)
{
    fill(a.AnswerList(23),
        { { 43, "X" }, { 48, "X" }, { 49, "X" }, { 56, "X" }, { 54, "X" }, { 55, "X" },
            { 35, "I wish to be cared for at home for as long as that is reasonably possible" }, { 19, kCity },
            { 23, "SUSAN L. PARK" }, { 24, "MICHAEL T. BRENNAN" }, { 25, "FRANKLIN" }, { 26, kBlankDay },
            { 27, "December" }, { 28, "2026" }, { 30, "LINDA K. MORROW" }, { 31, kAttorney }, { 32, kFirm },
            { 33, kStreet }, { 34, kCityZip }, { 36, kPhone }, { 191, kEMail }, { 192, kRegNo } });
}

void livingWill(TAnswer& a)
{
    fill(a.AnswerList(28),
        { { 14, kCity }, { 17, "SUSAN L. PARK" }, { 18, "212 Oak Street, Worthington, Ohio 43085" },
            { 20, "MICHAEL T. BRENNAN" }, { 21, "88 North High Street, Columbus, Ohio 43215" }, { 23, "FRANKLIN" },
            { 41, kBlankDay }, { 42, "December" }, { 43, "2026" }, { 26, "LINDA K. MORROW" }, { 31, kAttorney },
            { 32, kRegNo }, { 33, kPhone }, { 34, kFirm }, { 35, kStreet }, { 36, kCityZip }, { 37, kEMail } });
}

// Robert names Margaret, with Emily as successor agent (both proposed); the calculation writes the articles, as
// the page would on display.
void powerOfAttorney(TAnswer& a)
{
    TAnswerList& p = a.AnswerList(29);
    // Real property, tangible property, stocks and bonds, banks, his share of the cabinetry business, insurance,
    // retirement plans with the plan-of-payment item, estates and trusts, support of the family, tax matters,
    // digital assets; health information yes, no compensation, no self-dealing, all property, durable; Margaret as
    // guardian of person and estate, Emily as the alternate.
    for (int box : { 100, 101, 102, 104, 105, 107, 108, 122, 110, 113, 116, 129, 125, 128, 201, 202, 220, 206, 211,
             212, 213 })
        p.Put(box, QStringLiteral("X"));
    fill(p,
        { { 15, "My Attorney in Fact shall keep my children informed of every important decision made for me" },
            { 32, kCity }, { 33, kBlankDay }, { 34, "December" }, { 35, "2026" }, { 39, "Franklin" },
            { 43, kCity }, { 44, kBlankDay }, { 45, "December" }, { 46, "2026" }, { 47, "Linda K. Morrow" },
            { 48, kAttorney }, { 49, kFirm }, { 50, kStreet }, { 51, kCityZip }, { 52, kPhone }, { 191, kEMail },
            { 192, kRegNo } });
    Calc29(a, 0);
}

// The expiration is left empty: the authorization runs until two years after his death.
void hipaa(TAnswer& a)
{
    fill(a.AnswerList(72),
        { { 4, "my wife, Margaret Ann Whitfield | my daughter, Emily Whitfield Carter" }, { 22, kAttorney },
            { 23, "Delgado & Reyes Law Offices, LLC, 250 East Broad Street, Suite 1400, Columbus, Ohio 43215" } });
}
} // namespace whitfield

// Marta signs at home in Lakewood, Cuyahoga County, before Gregory P. Sands and two witnesses who are no family.
namespace lindqvist {
constexpr const char* kCity = "Lakewood";
constexpr const char* kSonInLaw = "Paul R. Moreau";
constexpr const char* kSonInLawAddress = "14 Birchwood Lane, Rocky River, Ohio 44116";
constexpr const char* kSonInLawPhone = "(440) 555-0164";
constexpr const char* kWitness1 = "JANET R. KOWALSKI";
constexpr const char* kWitness1Address = "1120 Detroit Avenue, Lakewood, Ohio 44107";
constexpr const char* kWitness2 = "DAVID M. OSEI";
constexpr const char* kWitness2Address = "55 Public Square, Cleveland, Ohio 44113";

void overrideSlots(TAnswerList& p, Entries entries)
{
    fill(p, entries);
    for (const auto& [slot, text] : entries)
        p.GetObject(slot).OvRide = true;
}

// Annika (proposed as the oldest child of age) is the agent; her husband Paul is the one alternate; Annika is
// nominated guardian, there being no spouse.
void healthCarePowerOfAttorney(TAnswer& a)
{
    TAnswerList& p = a.AnswerList(23);
    fill(p,
        { { 56, "X" }, { 54, "X" }, { 55, "X" },
            { 35,
                "I wish to be cared for at home, where my son lives with me, for as long as that is reasonably "
                "possible, and to be moved to a care facility only when my care can no longer be given safely "
                "at home" },
            { 19, kCity }, { 23, kWitness1 }, { 24, kWitness2 }, { 25, "CUYAHOGA" }, { 26, kBlankDay },
            { 27, "December" }, { 28, "2026" }, { 30, "GREGORY P. SANDS" }, { 31, kAttorney }, { 32, kFirm },
            { 33, kStreet }, { 34, kCityZip }, { 36, kPhone }, { 191, kEMail }, { 192, kRegNo } });
    overrideSlots(p,
        { { 11, kSonInLaw }, { 12, "14 Birchwood Lane" }, { 13, "Rocky River, Ohio 44116" }, { 14, kSonInLawPhone } });
}

// Without a spouse the persons to notify are her two children, Annika first.
void livingWill(TAnswer& a)
{
    fill(a.AnswerList(28),
        { { 14, kCity }, { 17, kWitness1 }, { 18, kWitness1Address }, { 20, kWitness2 }, { 21, kWitness2Address },
            { 23, "CUYAHOGA" }, { 41, kBlankDay }, { 42, "December" }, { 43, "2026" }, { 26, "GREGORY P. SANDS" },
            { 31, kAttorney }, { 32, kRegNo }, { 33, kPhone }, { 34, kFirm }, { 35, kStreet }, { 36, kCityZip },
            { 37, kEMail } });
}

// Annika alone acts (Tomás, who lives with a disability, is not an agent); Paul succeeds her. The powers keep
// Tomás's benefits in view, and the certification page goes with the original.
void powerOfAttorney(TAnswer& a)
{
    TAnswerList& p = a.AnswerList(29);
    // Adding to Tomás's trust is a gift: the power is granted expressly, and not for gifts to the agent herself.
    for (int box : { 236, 100, 101, 102, 104, 107, 108, 110, 113, 114, 116, 129, 125, 128, 201, 202, 220, 206, 211,
             212, 234, 261, 269 })
        p.Put(box, QStringLiteral("X"));
    fill(p,
        { { 15,
              "My Attorney in Fact shall make no gift or payment to or for my son, Tom\xC3\xA1s Erik Lindqvist, that "
              "could reduce his Supplemental Security Income or Medicaid, but may add to the Tom\xC3\xA1s Lindqvist "
              "Supplemental Needs Trust for his benefit" },
            { 32, kCity }, { 33, kBlankDay }, { 34, "December" }, { 35, "2026" }, { 39, "Cuyahoga" }, { 43, kCity },
            { 44, kBlankDay }, { 45, "December" }, { 46, "2026" }, { 47, "Gregory P. Sands" }, { 48, kAttorney },
            { 49, kFirm }, { 50, kStreet }, { 51, kCityZip }, { 52, kPhone }, { 191, kEMail }, { 192, kRegNo } });
    overrideSlots(p, { { 230, kSonInLaw }, { 231, kSonInLawAddress }, { 232, kSonInLawPhone } });
    Calc29(a, 0);
}

void doNotResuscitate(TAnswer& a)
{
    fill(a.AnswerList(37),
        { { 2, "X" }, { 11, "Helen T. Varga, M.D." }, { 12, "(216) 555-0110" }, { 17, kCity }, { 18, "Ohio" } });
}

void hipaa(TAnswer& a)
{
    fill(a.AnswerList(72),
        { { 4, "my daughter, Annika Lindqvist Moreau | my son-in-law, Paul R. Moreau" },
            { 5, "two years after my death" }, { 22, kAttorney },
            { 23, "Delgado & Reyes Law Offices, LLC, 250 East Broad Street, Suite 1400, Columbus, Ohio 43215" } });
}
} // namespace lindqvist

} // namespace

void AddHealthDocuments(TAnswer& answers, Sample sample)
{
    if (sample == Sample::Whitfield) {
        whitfield::healthCarePowerOfAttorney(answers);
        whitfield::livingWill(answers);
        whitfield::powerOfAttorney(answers);
        whitfield::hipaa(answers);
    } else {
        lindqvist::healthCarePowerOfAttorney(answers);
        lindqvist::livingWill(answers);
        lindqvist::powerOfAttorney(answers);
        lindqvist::doNotResuscitate(answers);
        lindqvist::hipaa(answers);
    }
}

} // namespace arbor7::test
