#include "support/MatrixOwners.h"

#include "answers/AnswerFile.h"
#include "answers/GlobalDefaults.h"
#include "calc/CalcTable.h"
#include "calc/DeedCommon.h"
#include "dialogs/DialogDispatch.h"
#include "dialogs/PartyDialog.h"
#include "support/CalcFixtures.h"

#include <gtest/gtest.h>

namespace arbor7::test {

namespace {

// The party dialog's save: name, second and third column of each row.
void Parties(TAnswer& t, int page, int cont, int tag, const std::vector<TPartyRow>& rows)
{
    const auto params = FindPartyDialog(tag);
    ASSERT_TRUE(params) << tag;
    TPartyRows grid(kPartyGridRows);
    std::copy(rows.begin(), rows.end(), grid.begin());
    SaveParties(t.AnswerList(page, cont), grid, *params);
}

void Parcel(TAnswer& t, int row, const char* number, const char* street, const char* place, const char* zip,
    const char* county, const char* description, const char* prior)
{
    using namespace deed::realProperty;
    t.Put(kPage, Slot(row, kNumber), number);
    t.Put(kPage, Slot(row, kStreet), street);
    t.Put(kPage, Slot(row, kPlace), place);
    t.Put(kPage, Slot(row, kStateZip), zip);
    t.Put(kPage, Slot(row, kCounty), county);
    t.Put(kPage, Slot(row, kDescription), description);
    t.Put(kPage, PriorReferenceSlot(row), prior);
}

// A deed of the parcel: grantees, their tax-mailing address and the consideration.
void Deed(TAnswer& t, int page, int cont, const std::vector<TPartyRow>& grantors, const char* grantorsStatus,
    const std::vector<TPartyRow>& grantees, const char* granteesStatus)
{
    if (!grantors.empty())
        Parties(t, page, cont, page == 22 ? 200 : 212, grantors);
    Parties(t, page, cont, page == 22 ? 201 : 213, grantees);
    TAnswerList& l = t.AnswerList(page, cont);
    l.Put(page == 22 ? 10 : 11, grantorsStatus);
    l.Put(25, granteesStatus);
    l.Put(3, "88 Birch Court, Dayton, Ohio 45402");
    l.Put(7, "10");
}

} // namespace

std::vector<MatrixOwner> MatrixOwners()
{
    std::vector<MatrixOwner> owners;
    owners.push_back({ "single man, two children take with survivorship",
        [](TAnswer& t) {
            SetClient(t, "Walter Okafor", "M");
            Parcel(t, 0, "010-111111-00", "12 Elm Street", "Columbus", "Ohio 43215", "Franklin",
                "Lot 12 of Elm Acres", "Instrument No. 201501010001234");
            Deed(t, 22, 0, {}, "unmarried", { { "Ada Okafor", "F", "" }, { "Ben Okafor", "M", "" } }, "each unmarried");
        },
        { { 22, 0,
            { "Walter Okafor, unmarried (the \"Grantor\")", "GENERAL WARRANTY DEED WITH SURVIVORSHIP",
                "for their joint lives, remainder to the survivor of them", "with all of his right",
                "that he is the lawful owner", "Permanent Parcel Number: 010-111111-00",
                "Property Address: 12 Elm Street, Columbus, Ohio 43215",
                "Prior Instrument Reference: Instrument No. 201501010001234, Franklin County Recorder's Office" },
            { "Dower", "releases all rights of dower" } } } });

    owners.push_back({ "wife owns alone, her husband releases dower, to their trust",
        [](TAnswer& t) {
            SetClient(t, "Priya Shah Reyes", "F");
            SetSpouse(t, "Tomas Reyes", "M");
            t.Put(39, 53, "Reyes Family Trust");
            Parcel(t, 0, "R72-000-222", "400 Lake Road", "Sandusky", "Ohio 44870", "Erie", "Lot 4 of Lakeside Bluffs",
                "Volume 881, Page 34");
            Deed(t, 42, 0, {}, "a married woman", { { "Priya Shah Reyes", "F", "" } },
                "Trustee of the Reyes Family Trust dated May 1, 2026");
            t.Put(42, 69, "X");
        },
        { { 42, 0,
            { "Priya Shah Reyes, a married woman (the \"Grantor\")", "as Trustee, and her successors in trust",
                "Tomas Reyes does hereby remise", "TOMAS REYES", "releasing all rights of dower",
                "and by Tomas Reyes, who releases all rights of dower therein",
                "Volume 881, Page 34, Erie County Recorder's Office", "Exempt from the real property conveyance fee" },
            { "heirs, successors" } } } });

    owners.push_back({ "husband is the client, the wife owns alone; the client releases",
        [](TAnswer& t) {
            SetClient(t, "Daniel Brooks", "M");
            SetSpouse(t, "Helen Brooks", "F");
            Parcel(t, 0, "44-555-666", "7 Orchard Way", "Medina", "Ohio 44256", "Medina", "Lot 7 of Orchard Hill",
                "Instrument No. 201812120004455");
            Deed(t, 22, 0, { { "Helen Brooks", "F", "" } }, "a married woman", { { "Laura Brooks", "F", "" } },
                "unmarried");
            t.Put(22, 69, "X");
        },
        { { 22, 0,
            { "Helen Brooks, a married woman (the \"Grantor\")", "GENERAL WARRANTY DEED", "her heirs, executors",
                "AND FOR VALUABLE CONSIDERATION Daniel Brooks does hereby remise", "all his right and expectancy",
                "DANIEL BROOKS releasing all rights of dower", "by Helen Brooks and by Daniel Brooks, who releases",
                "SPOUSE RELEASING DOWER:" },
            { "WITH SURVIVORSHIP", "Helen Brooks does hereby" } } } });

    owners.push_back({ "two married grantors not married to each other",
        [](TAnswer& t) {
            SetClient(t, "Ivan Petrov", "M");
            SetSpouse(t, "Mila Petrova", "F");
            Parcel(t, 0, "020-222222-00", "55 Harbor Street", "Toledo", "Ohio 43604", "Lucas", "Lot 55 of Harbor View",
                "Instrument No. 200705050000123");
            for (int page : { 22, 42 }) {
                Deed(t, page, 0, { { "Ivan Petrov", "M", "" }, { "Olga Berg", "F", "Karl Berg" } },
                    "each married", { { "Nadia Petrova", "F", "" }, { "Pavel Berg", "M", "" } }, "each unmarried");
                t.Put(page, 69, "X");
            }
            TAnswerList& tod = t.AnswerList(21);
            Parties(t, 21, 0, 225, { { "Ivan Petrov", "M", "married" }, { "Olga Berg", "F", "married to Karl Berg" } });
            Parties(t, 21, 0, 226, { { "Nadia Petrova", "an undivided one-half interest", "fee simple" },
                                        { "Pavel Berg", "an undivided one-half interest", "fee simple" } });
            tod.Put(301, "1");
            tod.Put(69, "X");
        },
        { { 22, 0,
              { "Mila Petrova, spouse of Ivan Petrov, and Karl Berg, spouse of Olga Berg, do hereby remise",
                  "all their rights and expectancy of Dower", "MILA PETROVA releasing all rights of dower",
                  "KARL BERG releasing all rights of dower",
                  "by Ivan Petrov and Olga Berg and by Mila Petrova and Karl Berg, who release all rights of dower",
                  "SPOUSES RELEASING DOWER: _________________________________ MILA PETROVA" },
              { "OLGA BERG _________________________________ MILA PETROVA" } },
            { 42, 0,
                { "Mila Petrova, spouse of Ivan Petrov, and Karl Berg, spouse of Olga Berg, do hereby remise",
                    "and by Mila Petrova and Karl Berg, who release all rights of dower therein" } },
            { 21, 0,
                { "Mila Petrova, the spouse of Ivan Petrov, states that her dower rights are subordinate",
                    "Karl Berg, the spouse of Olga Berg, states that his dower rights are subordinate", "MILA PETROVA subordinating dower rights",
                    "KARL BERG subordinating dower rights", "by Ivan Petrov and Olga Berg and by Mila Petrova and Karl Berg",
                    "OLGA BERG SPOUSES SUBORDINATING DOWER: _________________________________ MILA PETROVA",
                    "who shall take title to it upon the death of each Affiant, as to that Affiant's interest, in the "
                    "undivided interests",
                    "a later affidavit of the owners recorded before the death of the owner whose interest it concerns.",
                    "Lucas County" },
                { "last survivor" } } } });

    owners.push_back({ "surviving spouse confirms her husband's designation",
        [](TAnswer& t) {
            SetClient(t, "Grace Lindahl", "F");
            t.Put(2, 22, "X");
            Parcel(t, 0, "15-0012-0034", "3 Quarry Road", "Marblehead", "Ohio 43440", "Ottawa", "Lot 3 of Quarry Point",
                "Instrument No. 199003030000456");
            Parties(t, 41, 0, 227, { { "Grace Lindahl", "3 Quarry Road, Marblehead, Ohio 43440", "" } });
            Parties(t, 41, 0, 229, { { "Erik Lindahl", "3 Quarry Road, Marblehead, Ohio 43440", "" } });
            TAnswerList& p = t.AnswerList(41);
            p.Put(301, "1");
            p.Put(5, "3/14/2026");
            p.Put(4, "Instrument No. 201904040000999, Ottawa County Recorder's Office");
            p.Put(12, "3 Quarry Road, Marblehead, Ohio 43440");
            // She deeds the land to her trust afterwards, as a widow.
            Deed(t, 42, 0, {}, "widowed and not remarried", { { "Grace Lindahl", "F", "" } },
                "Trustee of the Grace Lindahl Trust dated June 1, 2026");
        },
        { { 41, 0,
              { "The following statements are made under oath by the undersigned person (the \"Beneficiary\")",
                  "The following person is deceased", "Erik Lindahl", "Date of death: March 14, 2026",
                  "Prior Instrument Reference: Instrument No. 199003030000456, Ottawa County Recorder's Office",
                  "Property Address: 3 Quarry Road, Marblehead, Ohio 43440",
                  "to pass on death to the transfer on death beneficiary named in it",
                  "vested in the surviving transfer on death beneficiary named in the Designation Affidavit" },
              { "beneficiaries named in" } },
            { 42, 0, { "Grace Lindahl, widowed and not remarried (the \"Grantor\")", "her successors in trust" },
                { "Dower" } } } });

    owners.push_back({ "married couple grant to themselves as trustees; bill of transfer to the trust",
        [](TAnswer& t) {
            SetClient(t, "Marcus Hale", "M");
            SetSpouse(t, "Renee Hale", "F");
            t.Put(39, 53, "Hale Living Trust");
            Parcel(t, 0, "60-700-800", "21 Ridge Avenue", "Athens", "Ohio 45701", "Athens", "Lot 21 of Ridge Park",
                "Volume 402, Page 118");
            Deed(t, 22, 0, { { "Marcus Hale", "M", "" }, { "Renee Hale", "F", "" } }, "husband and wife",
                { { "Marcus Hale", "M", "" }, { "Renee Hale", "F", "" } },
                "Trustees of the Hale Living Trust dated April 2, 2026");
            TAnswerList& bill = t.AnswerList(20);
            Parties(t, 20, 0, 254, { { "Marcus Hale", "M", "" }, { "Renee Hale", "F", "" } });
            bill.Put(8, "Hale Living Trust");
            bill.Put(10, "April 2, 2026");
            bill.Put(11, "Marcus Hale and Renee Hale, Trustees");
            bill.Put(12, "the Steinway piano | the coin collection");
            // Husband and wife hold together: the designation takes effect at the death of the last of them.
            Parties(t, 21, 0, 225, { { "Marcus Hale", "M", "" }, { "Renee Hale", "F", "" } });
            Parties(t, 21, 0, 226, { { "Hale Children's Trust", "the whole interest", "fee simple" } });
            t.AnswerList(21).Put(301, "1");
            t.AnswerList(21).Put(69, "X");
            t.AnswerList(21).Put(260, "Athens County Humane Society");
        },
        { { 22, 0,
              { "Marcus Hale and Renee Hale, husband and wife (the \"Grantors\")", "GENERAL WARRANTY DEED",
                  "Grantees, as Trustees, and their successors in trust", "Exempt from the real property conveyance fee" },
              { "remainder to the survivor", "Dower", "heirs and assigns" } },
            { 20, 0, { "Hale Living Trust", "Marcus Hale and Renee Hale, Trustees" } },
            { 21, 0,
                { "who shall take title to it upon the death of the last survivor of them",
                    "a later affidavit of the owners recorded before the death of the last survivor of them.",
                    "does not survive the last survivor of the Affiants, that beneficiary's share passes to Athens "
                    "County Humane Society",
                    "The marital status of each Affiant is as follows: Marcus Hale, married; Renee Hale, married." },
                { "as to that Affiant's interest" } } } });

    owners.push_back({ "three parcels in three counties, a deed for each and a designation for the third",
        [](TAnswer& t) {
            SetClient(t, "Rosa Delgado", "F");
            Parcel(t, 0, "010-111111-00", "12 Elm Street", "Columbus", "Ohio 43215", "Franklin", "Lot 12 of Elm Acres",
                "Instrument No. 201501010001234");
            Parcel(t, 1, "R72-000-222", "400 Lake Road", "Sandusky", "Ohio 44870", "Erie", "Lot 4 of Lakeside Bluffs",
                "Volume 881, Page 34");
            Parcel(t, 2, "33-00333-000", "9 Mill Lane", "Yellow Springs", "Ohio 45387", "Greene",
                "Parcel three of the Mill Survey", "Instrument No. 199902020000777");
            for (int cont : { 0, 1, 2 })
                Deed(t, 42, cont, {}, "unmarried", { { "Lucia Delgado", "F", "" } }, "unmarried");
            Parties(t, 21, 0, 226, { { "Lucia Delgado", "the whole interest", "fee simple" } });
            t.AnswerList(21).Put(301, "3");
        },
        { { 42, 0, { "Lot 12 of Elm Acres", "Instrument No. 201501010001234, Franklin County", "Situated in Columbus, County of Franklin" }, { "Erie", "Greene" } },
            { 42, 1, { "Lot 4 of Lakeside Bluffs", "Volume 881, Page 34, Erie County" }, { "Franklin County Recorder", "Greene" } },
            { 42, 2, { "Parcel three of the Mill Survey", "Greene County Recorder's Office" }, { "Erie", "Elm" } },
            { 21, 0,
                { "County of Greene and State of Ohio", "recorder of Greene County", "Property Address: 9 Mill Lane",
                    "Prior Instrument Reference: Instrument No. 199902020000777, Greene County Recorder's Office",
                    "Rosa Delgado, being first duly sworn, deposes and says", "upon her death",
                    "The marital status of the Affiant is as follows: Rosa Delgado, unmarried." },
                { "Elm", "Lake", "Erie", "Franklin County Recorder" } } } });

    owners.push_back({ "designation with unequal shares and a contingent beneficiary",
        [](TAnswer& t) {
            SetClient(t, "Henry Vance", "M");
            Parcel(t, 0, "08-123-456", "17 Canal Street", "Zoar", "Ohio 44697", "Tuscarawas", "Lot 17 of the Village of Zoar",
                "Instrument No. 201006060001111");
            Parties(t, 21, 0, 225, { { "Henry Vance", "M", "widowed and not remarried" } });
            Parties(t, 21, 0, 226, { { "June Vance", "an undivided sixty percent (60%) interest", "fee simple" },
                                        { "Owen Vance", "an undivided forty percent (40%) interest", "fee simple" } });
            TAnswerList& p = t.AnswerList(21);
            p.Put(301, "1");
            p.Put(260, "Tuscarawas Historical Society");
            p.Put(261, "X");
        },
        { { 21, 0,
            { "June Vance", "an undivided sixty percent (60%) interest", "Owen Vance",
                "that beneficiary's share passes to that beneficiary's lineal descendants who survive, per stirpes, or, "
                "if none of them survives, to Tuscarawas Historical Society, as contingent beneficiary",
                "The marital status of the Affiant is as follows: Henry Vance, widowed and not remarried.",
                "upon his death" },
            { "Dower", "dower" } } } });

    owners.push_back({ "confirmation after a beneficiary died first, per stirpes, unequal shares",
        [](TAnswer& t) {
            SetClient(t, "Nora Quinn", "F");
            Parcel(t, 0, "12-34-56-789", "80 Summit Street", "Kent", "Ohio 44240", "Portage", "Lot 80 of Summit Heights",
                "Instrument No. 200303030003333");
            Parties(t, 41, 0, 227, { { "Nora Quinn", "80 Summit Street, Kent, Ohio 44240", "1/2" },
                                        { "Liam Quinn", "2 Oak Lane, Kent, Ohio 44240", "1/4" } });
            Parties(t, 41, 0, 228, { { "Tess Quinn", "5 Pine Court, Akron, Ohio 44308", "1/4" } });
            Parties(t, 41, 0, 229, { { "Martin Quinn", "80 Summit Street, Kent, Ohio 44240", "" } });
            TAnswerList& p = t.AnswerList(41);
            p.Put(301, "1");
            p.Put(5, "1/20/2026");
            p.Put(4, "Instrument No. 201707070007777, Portage County Recorder's Office");
            p.Put(12, "80 Summit Street, Kent, Ohio 44240");
            p.Put(330, "Sean Quinn");
            p.Put(331, "X");
        },
        { { 41, 0,
            { "undersigned persons (the \"Beneficiaries\"), whose names and addresses are given below", "did not survive the deceased party: Sean Quinn.",
                "passed per stirpes to the beneficiary's lineal descendants who survived the deceased party",
                "Nora Quinn, an undivided one-half (1/2) interest; Liam Quinn, an undivided one-fourth (1/4) interest; "
                "and Tess Quinn, an undivided one-fourth (1/4) interest.",
                "The following other person is also named in the Designation Affidavit",
                "to the transfer on death beneficiaries named in it",
                "vested in the surviving transfer on death beneficiaries named in" } } } });

    owners.push_back({ "disclaimer of land and the gifts around it",
        [](TAnswer& t) {
            SetClient(t, "Iris Novak", "F");
            Parcel(t, 0, "27-0001-0002", "1 Creek Road", "Loudonville", "Ohio 44842", "Ashland", "Lot 1 of Creekside",
                "Instrument No. 201212120001212");
            Parties(t, 27, 0, 238, { { "Iris Novak", "", "" } });
            Parties(t, 27, 0, 240, { { "Paul Novak", "", "" } });
            TAnswerList& d = t.AnswerList(27);
            d.Put(8, "the real property described below");
            d.Put(9, "6/1/2026");
            d.Put(320, "the Last Will and Testament of Paul Novak, deceased");
            d.Put(321, "Anna Novak, Executor of the estate of Paul Novak");
            d.Put(343, "1");
            Parties(t, 24, 0, 270, { { "Iris Novak", "", "" } });
            Parties(t, 24, 0, 271, { { "Clara Novak", "", "" } });
            t.Put(24, 8, "the 1998 Steinway piano, serial no. 123456");
            Parties(t, 26, 0, 237, { { "Clara Novak", "", "" } });
            Parties(t, 26, 0, 239, { { "Iris Novak", "", "" } });
            t.Put(26, 8, "the 1998 Steinway piano, serial no. 123456");
            t.Put(26, 9, "6/2/2026");
        },
        { { 27, 0,
              { "Iris Novak", "bequeathed to the", "Lot 1 of Creekside",
                  "delivered to Anna Novak, Executor of the estate of Paul Novak, within nine months", "Permanent Parcel Number: 27-0001-0002",
                  "Property Address: 1 Creek Road, Loudonville, Ohio 44842",
                  "Prior Instrument Reference: Instrument No. 201212120001212, Ashland County Recorder's Office" } },
            { 24, 0, { "Iris Novak (the \"Donor\") owns the property", "all of her right", "Clara Novak", "Steinway" } }, { 26, 0, { "Clara Novak", "Steinway" } } } });

    owners.push_back({ "deed of gift from a married mother, her husband releases",
        [](TAnswer& t) {
            SetClient(t, "Farah Haddad", "F");
            SetSpouse(t, "Sami Haddad", "M");
            Parcel(t, 0, "05-432-100", "14 Vine Street", "Cincinnati", "Ohio 45202", "Hamilton", "Lot 14 of Vine Terrace",
                "Instrument No. 201111110001111");
            Parties(t, 25, 0, 190, { { "Farah Haddad", "F", "" } });
            Parties(t, 25, 0, 189, { { "Yara Haddad", "F", "" } });
            TAnswerList& g = t.AnswerList(25);
            g.Put(310, "a married woman");
            g.Put(311, "unmarried");
            g.Put(15, "14 Vine Street, Cincinnati, Ohio 45202");
            g.Put(320, "1");
            g.Put(330, "X");
            g.Put(335, "X");
        },
        { { 25, 0,
            { "Farah Haddad, a married woman (the \"Donor\")", "RELEASE OF DOWER. Sami Haddad, spouse of the Donor, releases",
                "SAMI HADDAD", "Property Address: 14 Vine Street, Cincinnati, Ohio 45202",
                "Prior Instrument Reference: Instrument No. 201111110001111, Hamilton County Recorder's Office",
                "who releases all rights of dower therein", "unto the Donee, her heirs and assigns" } } } });

    owners.push_back({ "company grants by quit-claim, warranty deed and deed of gift, no dower",
        [](TAnswer& t) {
            SetClient(t, "Elena Marsh", "F");
            Parcel(t, 0, "31-222-333", "900 Industrial Parkway", "Lima", "Ohio 45801", "Allen", "Lot 9 of Lima Commerce Park",
                "Instrument No. 201404040004444");
            for (int page : { 22, 42 })
                Deed(t, page, 0, { { "Marsh Holdings LLC", "", "" } }, "an Ohio limited liability company",
                    { { "Elena Marsh", "F", "" } }, "unmarried");
            Parties(t, 25, 0, 190, { { "Marsh Holdings LLC", "", "" } });
            Parties(t, 25, 0, 189, { { "Elena Marsh", "F", "" } });
            TAnswerList& g = t.AnswerList(25);
            g.Put(310, "an Ohio limited liability company");
            g.Put(311, "unmarried");
            g.Put(15, "900 Industrial Parkway, Lima, Ohio 45801");
            g.Put(320, "1");
        },
        { { 42, 0,
              { "Marsh Holdings LLC, an Ohio limited liability company (the \"Grantor\")", "all of its right",
                  "as it may now have", "Grantee, her heirs, successors and assigns", "GRANTOR: MARSH HOLDINGS LLC By: _________________________________ Name: ____",
                  "Its: ____",
                  "by ______________________, the ______________ of Marsh Holdings LLC, on behalf of the company." },
              { "Dower", "his right", "her right", "by Marsh Holdings LLC" } },
            { 22, 0,
                { "Marsh Holdings LLC, an Ohio limited liability company (the \"Grantor\")", "MARSH HOLDINGS LLC By: _________________________________ Name: ____", "Its: ____",
                    "by ______________________, the ______________ of Marsh Holdings LLC, on behalf of the company." },
                { "Dower", "by Marsh Holdings LLC", "GRANTOR: _____" } },
            { 25, 0,
                { "Marsh Holdings LLC, an Ohio limited liability company (the \"Donor\")", "MARSH HOLDINGS LLC By: _________________________________ Name: ____", "Its: ____",
                    "by ______________________, the ______________ of Marsh Holdings LLC, on behalf of the company." },
                { "by Marsh Holdings LLC", "DONOR: _____" } } } });
    return owners;
}

bool WriteOwnerFile(const MatrixOwner& owner, const QString& file)
{
    TAnswer answers;
    owner.build(answers);
    TGlobalDefaults office;
    office.AttorneyName = "Jane A. Lawyer";
    office.BuildingDesignation = "Lawyer & Lawyer LLC";
    office.StreetAddress = "100 East Broad Street";
    office.CityStateZip = "Columbus, Ohio 43215";
    office.TelephoneFax = "(614) 555-0100";
    office.EMail = "jlawyer@example.com";
    office.SupremeCtRegNo = "0012345";
    office.PoliticalSubdivision = "City of Columbus";
    office.City = "Columbus";
    office.State = "Ohio";
    office.County = "Franklin";
    office.Month = "December";
    office.Year = "2026";
    office.Notary = "Nina Notary";
    for (const OwnerDocument& d : owner.docs)
        if (const GlobalsPaste paste = FindGlobalsPaste(d.page))
            paste(answers, office, d.cont);
    return SaveAnswerFile(answers, file, -1).ok();
}

} // namespace arbor7::test
