// The certification of trust (45) and the memorandum of trust (46), read as the bank officer and the county
// recorder read them, for the trusts a practice sees: one trustor, husband and wife, two husbands, a widow with
// her son as co-trustee, a trustor whose child is only the successor.
#include "assembly/Holes.h"
#include "calc/CalcHelpers.h"
#include "calc/PageRequirements.h"
#include "support/CalcFixtures.h"
#include "support/MergedDocument.h"
#include "support/TestSupport.h"
#include "text/Clock.h"

#include <gtest/gtest.h>

using namespace arbor7;
using namespace arbor7::test;

namespace {

struct Person {
    const char* name;
    const char* gender;
};

void SetAddress(TAnswer& a, int street, int city, int state, int zip, const char* line1, const char* town,
    const char* zipCode, int page = 2)
{
    a.Put(page, street, line1);
    a.Put(page, city, town);
    a.Put(page, state, "Ohio");
    a.Put(page, zip, zipCode);
}

// The living trust page as the user leaves it: its name, date and party tables.
void LivingTrust(TAnswer& a, std::initializer_list<Person> trustors, std::initializer_list<Person> trustees,
    const char* name = "Roe Family Trust", const char* date = "December 1, 2026")
{
    TAnswerList& p = a.AnswerList(39);
    p.Put(53, name);
    p.Put(106, date);
    // The agreement's acknowledgment and preparer, which the papers take until they have their own.
    p.Put(150, "Montgomery");
    p.Put(181, "JANE Q. NOTARY");
    p.Put(173, "Carl B. Counsel");
    int g = 0;
    for (const Person& t : trustors)
        SetParty(p, 200, g++, t.name, t.gender);
    g = 0;
    for (const Person& t : trustees)
        SetParty(p, 215, g++, t.name, t.gender);
}

struct Case {
    const char* what;
    void (*build)(TAnswer&);
    std::vector<const char*> reads; // in both papers
    std::vector<const char*> never;
};

const Case kCases[] = {
    { "one trustor, her own trustee",
        [](TAnswer& a) {
            SetClient(a, "Ann Roe", "F");
            SetAddress(a, 2, 5, 7, 8, "12 Elm Street", "Dayton", "45402");
            LivingTrust(a, { { "Ann Roe", "F" } }, { { "Ann Roe", "F" } });
        },
        { "The undersigned, Ann Roe, being the only currently acting Trustee of the trust described below,",
            "The settlor of the Trust, called the", "in the agreement, is Ann Roe.",
            "The currently acting Trustee of the Trust is Ann Roe, whose address is 12 Elm Street, Dayton, Ohio 45402.",
            "The Trustor, Ann Roe, holds the power to revoke it during her lifetime", "The Trustee has full power",
            "in the name of the Trustee, as trustee of the Roe Family Trust dated "
            "December 1, 2026.",
            "TRUSTEE: _________________________________ ANN ROE, Trustee STATE OF OHIO",
            "by Ann Roe, as Trustee of the Roe Family Trust dated December 1, 2026, on behalf of the Trust.",
            "administered to the signer with", "COUNTY OF MONTGOMERY, ss:", "JANE Q. NOTARY (SEAL) Notary Public",
            "prepared by: Carl B. Counsel, Attorney at Law" },
        { "Trustees", " his ", "either Trustee", "signers" } },
    { "husband and wife, both trustors and trustees",
        [](TAnswer& a) {
            SetClient(a, "John Doe", "M");
            SetSpouse(a, "Mary Doe", "F");
            SetAddress(a, 2, 5, 7, 8, "4 Oak Lane", "Kent", "44240");
            LivingTrust(a, { { "John Doe", "M" }, { "Mary Doe", "F" } }, { { "John Doe", "M" }, { "Mary Doe", "F" } },
                "Doe Family Trust");
        },
        { "The undersigned, John Doe and Mary Doe, being all of the currently acting Trustees",
            "in the agreement, are John Doe and Mary Doe.",
            // The spouse without an address of her own lives at the client's.
            "John Doe, 4 Oak Lane, Kent, Ohio 44240; Mary Doe, 4 Oak Lane, Kent, Ohio 44240.",
            "Each of the Trustors, John Doe and Mary Doe, holds the power to revoke it as to the property that "
            "Trustor contributed",
            "either Trustee may act alone for the Trust", "The Trustees have full power",
            "as trustees of the Doe Family Trust",
            "TRUSTEES: _________________________________ JOHN DOE, Trustee _________________________________ MARY "
            "DOE, Trustee",
            "by John Doe and Mary Doe, as Trustees of the Doe Family Trust", "administered to the signers with" },
        { " his ", " her ", "The Trustee has", "husband", "wife" } },
    { "two husbands",
        [](TAnswer& a) {
            SetClient(a, "Paul Lee", "M");
            SetSpouse(a, "Mark Lee", "M");
            SetAddress(a, 2, 5, 7, 8, "7 Main Street", "Athens", "45701");
            SetAddress(a, 27, 30, 32, 33, "9 Court Street", "Athens", "45701");
            LivingTrust(a, { { "Paul Lee", "M" }, { "Mark Lee", "M" } }, { { "Paul Lee", "M" }, { "Mark Lee", "M" } },
                "Lee Family Trust");
        },
        { "in the agreement, are Paul Lee and Mark Lee.", "Paul Lee, 7 Main Street, Athens, Ohio 45701;",
            "Mark Lee, 9 Court Street, Athens, Ohio 45701.", "Each of the Trustors, Paul Lee and Mark Lee, holds",
            "PAUL LEE, Trustee", "MARK LEE, Trustee" },
        { " her ", "wife", "husband and" } },
    { "a widow with her son as co-trustee",
        [](TAnswer& a) {
            SetClient(a, "Ruth Poe", "F");
            SetAddress(a, 2, 5, 7, 8, "1 River Road", "Marietta", "45750");
            SetChild(a, 0, { "Dan Poe", BirthText(40), "M" });
            SetAddress(a, children::kStreet, children::kCity, children::kState, children::kZip, "9 Oak Avenue", "Akron",
                "44301", children::kPage);
            LivingTrust(a, { { "Ruth Poe", "F" } }, { { "Ruth Poe", "F" }, { "Dan Poe", "M" } }, "Ruth Poe Trust");
        },
        { "The undersigned, Ruth Poe and Dan Poe, being all of the currently acting Trustees",
            "in the agreement, is Ruth Poe.", "Ruth Poe, 1 River Road, Marietta, Ohio 45750;",
            "Dan Poe, 9 Oak Avenue, Akron, Ohio 44301.",
            "The Trustor, Ruth Poe, holds the power to revoke it during "
            "her lifetime",
            "either Trustee may act alone", "The Trustees have full power", "RUTH POE, Trustee", "DAN POE, Trustee" },
        { "settlors", "Each of the Trustors", "his lifetime" } },
    // A bank signs by an officer and is acknowledged through one; three trustees act by majority.
    { "a widow, her son and a bank as co-trustees",
        [](TAnswer& a) {
            SetClient(a, "Ruth Poe", "F");
            SetAddress(a, 2, 5, 7, 8, "1 River Road", "Marietta", "45750");
            SetChild(a, 0, { "Dan Poe", BirthText(40), "M" });
            LivingTrust(a, { { "Ruth Poe", "F" } },
                { { "Ruth Poe", "F" }, { "Dan Poe", "M" }, { "Peoples Bank, N.A.", "" } }, "Ruth Poe Trust");
            for (int page : { 45, 46 }) {
                a.Put(page, 11, "9 Oak Avenue, Akron, Ohio 44301");
                a.Put(page, 12, "138 Putnam Street, Marietta, Ohio 45750");
                a.AnswerList(page).GetObject(11).OvRide = true;
                a.AnswerList(page).GetObject(12).OvRide = true;
            }
        },
        { "Peoples Bank, N.A., 138 Putnam Street, Marietta, Ohio 45750.", "act by the decision of a majority of them",
            "DAN POE, Trustee PEOPLES BANK, N.A., Trustee By: _________________________________ Name: ",
            "by Ruth Poe, Dan Poe and ______________________, the ______________ of Peoples Bank, N.A., as Trustees "
            "of the Ruth Poe Trust" },
        { "either Trustee", "RUTH POE, Trustee By:", "DAN POE, Trustee By:" } },
    { "a trustor whose son is only the successor trustee",
        [](TAnswer& a) {
            SetClient(a, "Tom Hale", "M");
            SetAddress(a, 2, 5, 7, 8, "3 Hill Street", "Zanesville", "43701");
            SetChild(a, 0, { "Sam Hale", BirthText(35), "M" });
            LivingTrust(a, { { "Tom Hale", "M" } }, { { "Tom Hale", "M" } }, "Hale Trust");
            a.Put(39, 61, "Sam Hale");
        },
        { "The currently acting Trustee of the Trust is Tom Hale, whose address is 3 Hill Street, Zanesville, Ohio "
          "43701.",
            "during his lifetime", "TOM HALE, Trustee" },
        { "Sam Hale", "her lifetime", "Trustees" } },
};

class TrustPapers : public ::testing::Test {
protected:
    void SetUp() override { PinUsLocale(); }
    ScopedClock clock { CalcToday() };
};

TEST_F(TrustPapers, WordingFollowsTheTrustorsAndTrustees)
{
    for (const Case& c : kCases) {
        for (int page : { 45, 46 }) {
            SCOPED_TRACE(std::string(c.what) + ", page " + std::to_string(page));
            TAnswer a;
            c.build(a);
            const MergedDocument doc = MergeShipped(a, page);
            ASSERT_TRUE(doc.ok);
            for (const char* phrase : c.reads)
                EXPECT_TRUE(doc.text.contains(QString::fromUtf8(phrase))) << phrase << "\n" << doc.text.toStdString();
            for (const char* phrase : c.never)
                EXPECT_FALSE(doc.text.contains(QString::fromUtf8(phrase))) << phrase << "\n" << doc.text.toStdString();
            EXPECT_TRUE(doc.holes.empty()) << doc.holes.front().Label.toStdString();
            EXPECT_TRUE(
                doc.text.contains(page == 45 ? "under section 5810.13 of the Ohio Revised Code as follows"
                                             : "under section 5301.255 of the Ohio Revised Code, for recording"));
            // Never printed from the answers: a line the trustee completes.
            if (page == 45)
                EXPECT_TRUE(doc.text.contains("The taxpayer identification number of the Trust is ____"));
        }
    }
}

TEST_F(TrustPapers, HolesNameTheFieldTheUserFills)
{
    const struct {
        const char* what;
        void (*change)(TAnswer&);
        const char* field; // empty: no hole
        int page;
    } cases[] = {
        { "complete", [](TAnswer&) {}, "", 0 },
        { "no name", [](TAnswer& a) { a.Put(39, 53, ""); }, "Name of the trust", 45 },
        { "no date", [](TAnswer& a) { a.Put(39, 106, ""); }, "Date of the trust agreement", 45 },
        { "no trustee", [](TAnswer& a) { a.Put(39, 215, ""); }, "Trustees...", 39 },
        // A bank as co-trustee: the worksheets do not know its address.
        { "a trustee the worksheets do not know", [](TAnswer& a) { SetParty(a.AnswerList(39), 215, 1, "First Bank"); },
            "Trustee 2: address", 45 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TAnswer a;
        kCases[0].build(a);
        c.change(a);
        a.CalculatePage(45, 0);
        const std::vector<TMissingEntry> missing = MissingRequirements(a, 45, 0);
        if (!*c.field) {
            EXPECT_TRUE(missing.empty()) << missing.front().Label.toStdString();
            continue;
        }
        ASSERT_EQ(missing.size(), 1u);
        EXPECT_EQ(missing[0].Field, QString::fromUtf8(c.field));
        EXPECT_EQ(missing[0].Page, c.page);
    }

    // The address typed over the empty one fills the hole and prints.
    TAnswer a;
    kCases[0].build(a);
    SetParty(a.AnswerList(39), 215, 1, "First Bank");
    a.AnswerList(45).Put(11, "10 West Broad Street, Columbus, Ohio 43215");
    a.AnswerList(45).GetObject(11).OvRide = true;
    const MergedDocument doc = MergeShipped(a, 45);
    EXPECT_TRUE(doc.holes.empty());
    EXPECT_TRUE(doc.text.contains("First Bank, 10 West Broad Street, Columbus, Ohio 43215."));
}

TEST_F(TrustPapers, ThePlanNamesTheLivingTrustOneWay)
{
    const struct {
        const char* what;
        int page;
        int slot;
        const char* typed;
        const char* control; // empty: no hole
    } cases[] = {
        { "pour-over will, as the trust names itself", 15, 61, "Roe Family Trust", "" },
        { "pour-over will, another name", 15, 61, "Roe Trust", "edt061" },
        { "pour-over will, another date", 15, 8, "December 2, 2026", "edt008" },
        { "pour-over will, the same date written short", 15, 8, "12/1/2026", "" },
        { "certification, another name", 45, 1, "The Roe Family Trust", "edt001" },
        { "memorandum, another date", 46, 2, "November 30, 2026", "edt002" },
        // The testamentary trust is a trust of its own: another name is right, the living trust's name misspelt is not.
        { "testamentary trust of its own", 33, 59, "Roe Testamentary Trust", "" },
        { "testamentary trust written like the living trust", 33, 59, "ROE FAMILY TRUST", "edt059" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TAnswer a;
        kCases[0].build(a);
        a.Put(c.page, c.slot, c.typed);
        a.AnswerList(c.page).GetObject(c.slot).OvRide = true;
        std::vector<TMissingEntry> named;
        for (const TMissingEntry& m : MissingRequirements(a, c.page, 0))
            if (m.Slot == c.slot)
                named.push_back(m);
        if (!*c.control) {
            EXPECT_TRUE(named.empty()) << named.front().Label.toStdString();
            continue;
        }
        ASSERT_EQ(named.size(), 1u);
        EXPECT_EQ(named[0].Control, QString::fromLatin1(c.control));
        EXPECT_TRUE(named[0].Label.contains(c.typed)) << named[0].Label.toStdString();
    }

    // The certification's calculation keeps a typed name, and the check names it.
    TAnswer a;
    kCases[0].build(a);
    a.AnswerList(45).Put(1, "Roe Trust");
    a.AnswerList(45).GetObject(1).OvRide = true;
    const MergedDocument doc = MergeShipped(a, 45);
    EXPECT_TRUE(doc.text.contains("The Roe Trust (the"));
    EXPECT_TRUE(doc.Names("as the living trust names itself, \"Roe Family Trust\""));
}

TEST_F(TrustPapers, MemorandumDescribesTheParcelItNames)
{
    TAnswer a;
    kCases[0].build(a);
    // Real Property row 2: parcel number, county and legal description.
    a.Put(5, 9, "R72-001-002");
    a.Put(5, 13, "Montgomery");
    a.Put(5, 17, "Lot 7 of Oak Hills, as recorded in Plat Book 12, Page 3");
    const MergedDocument none = MergeShipped(a, 46);
    EXPECT_FALSE(none.text.contains("Real property.")) << "no parcel named, none described";

    a.Put(46, 50, "2");
    const MergedDocument doc = MergeShipped(a, 46);
    EXPECT_TRUE(doc.text.contains(
        "6. Real property. This Memorandum concerns, among any other real property of the Trust, the real property "
        "situated in Montgomery County, Ohio, described as follows: Lot 7 of Oak Hills, as recorded in Plat Book 12, "
        "Page 3. Permanent Parcel "
        "Number: R72-001-002. Signed on"))
        << doc.text.toStdString();
    EXPECT_TRUE(doc.holes.empty());
    // The preparer Paste Globals gave the page itself comes before the trust agreement's.
    EXPECT_TRUE(doc.text.contains("This instrument was prepared by: Franklin, Attorney at Law"));
}

TEST_F(TrustPapers, PrintWheneverTheLivingTrustDoes)
{
    TAnswer a;
    SetClient(a, "Ann Roe", "F");
    EXPECT_FALSE(CalledFor(a, 45, 0));
    a.Put(39, 53, "Roe Family Trust");
    for (int page : { 45, 46 })
        EXPECT_TRUE(CalledFor(a, page, 0)) << page;
    EXPECT_FALSE(CalledFor(a, 43, 0)) << "a revocation is never implied";
}

} // namespace
