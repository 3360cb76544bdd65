#include "answers/GlobalDefaults.h"
#include "calc/CalcTable.h"
#include "support/CalcFixtures.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace arbor7;
using namespace arbor7::test;

namespace {

TGlobalDefaults defaults()
{
    TGlobalDefaults g;
    g.AttorneyName = "Atty Name";
    g.BuildingDesignation = "Suite 100";
    g.CityStateZip = "Dayton, OH 45402";
    g.StreetAddress = "1 Main St";
    g.TelephoneFax = "555-0199";
    g.EMail = "atty@example.com";
    g.SupremeCtRegNo = "0012345";
    g.PoliticalSubdivision = "Township of Bath";
    g.City = "Fairborn";
    g.State = "Ohio";
    g.County = "Greene";
    g.Month = "December";
    g.Year = "2026";
    g.Notary = "Nora Notary";
    return g;
}

TEST(DocumentGlobalsPaste, FillsEmptySlotsOnlyWithTheirSource)
{
    PinUsLocale();
    ScopedClock clock { CalcToday() };
    struct Case {
        int page;
        int slot;
        const char* value;
    } cases[] = {
        { 12, 12, "December 12, 2026" },
        { 12, 14, "Ohio" },
        { 20, 15, "Ohio" },
        { 20, 16, "________________" },
        { 20, 22, "0012345" },
        { 21, 1, "GREENE" },
        { 21, 11, "Greene" },
        { 21, 48, "NORA NOTARY" },
        { 21, 55, "atty@example.com" },
        // Dates of signing are written at the signing: the paste leaves them empty.
        { 23, 20, "" },
        { 23, 22, "" },
        { 28, 13, "" },
        { 23, 30, "Nora Notary" },
        { 23, 36, "555-0199" },
        { 24, 18, "December 12, 2026" },
        { 24, 29, "0012345" },
        { 25, 25, "________________" },
        { 25, 24, "Greene" },
        { 25, 39, "0012345" },
        { 26, 16, "Township of Bath" },
        { 26, 10, "________________" },
        { 27, 13, "Township of Bath" },
        { 27, 28, "atty@example.com" },
        { 28, 41, "________________" },
        { 28, 42, "December" },
        { 28, 43, "2026" },
        { 28, 26, "Nora Notary" },
        { 28, 31, "Atty Name" },
        { 28, 32, "0012345" },
        { 28, 37, "atty@example.com" },
        { 29, 43, "Fairborn" },
        { 29, 46, "2026" },
        { 29, 192, "0012345" },
        { 30, 71, "Ohio" },
        { 30, 72, "Atty Name" },
        { 31, 71, "Ohio" },
        { 31, 75, "Nora Notary" },
        { 32, 53, "Atty Name" },
        { 32, 48, "atty@example.com" },
        { 33, 41, "Greene" },
        { 33, 57, "atty@example.com" },
        { 34, 39, "2026" },
        { 34, 47, "atty@example.com" },
        { 34, 11, "Township of Bath" },
        { 34, 13, "Greene" },
        { 34, 36, "Fairborn" },
        { 35, 72, "GREENE" },
        { 35, 77, "NORA NOTARY" },
        { 35, 84, "atty@example.com" },
        { 36, 39, "Township of Bath" },
        { 36, 44, "2026" },
        { 37, 14, "" },
        { 37, 18, "Ohio" },
        { 40, 12, "Fairborn" },
        { 40, 35, "Greene" },
        { 40, 40, "Nora Notary" },
        { 40, 42, "0012345" },
        { 41, 42, "GREENE" },
        { 41, 50, "NORA NOTARY" },
        { 41, 192, "0012345" },
        { 43, 20, "________________" },
        { 43, 192, "0012345" },
        { 72, 23, "Suite 100, 1 Main St, Dayton, OH 45402" },
        { 72, 25, "" },
    };
    const TGlobalDefaults g = defaults();
    for (const auto& c : cases) {
        GlobalsPaste paste = FindGlobalsPaste(c.page);
        ASSERT_NE(paste, nullptr) << c.page;
        TAnswer empty;
        paste(empty, g, 0);
        EXPECT_EQ(empty.Get(c.page, c.slot), c.value) << c.page << "/" << c.slot;
        TAnswer filled;
        filled.Put(c.page, c.slot, "typed");
        paste(filled, g, 0);
        EXPECT_EQ(filled.Get(c.page, c.slot), "typed") << c.page << "/" << c.slot;
    }
}

// A pasted place the user can see and type over must survive the page's calculation.
TEST(DocumentGlobalsPaste, PastedPlaceSurvivesTheCalculation)
{
    PinUsLocale();
    ScopedClock clock { CalcToday() };
    struct Case {
        int page;
        int slot;
        const char* value;
    } cases[] = {
        { 35, 73, "Fairborn" }, // city of the residence trust's acknowledgment
        { 43, 4, "Fairborn" }, // city where the revocation is signed
    };
    for (const auto& c : cases) {
        TAnswer t;
        SetClient(t, "John Major", "M");
        FindGlobalsPaste(c.page)(t, defaults(), 0);
        FindCalcRoutine(c.page)(t, 0);
        EXPECT_EQ(t.Get(c.page, c.slot), c.value) << c.page << "/" << c.slot;
        t.Put(c.page, c.slot, "Xenia");
        FindCalcRoutine(c.page)(t, 0);
        EXPECT_EQ(t.Get(c.page, c.slot), "Xenia") << c.page << "/" << c.slot;
    }
}

TEST(DocumentGlobalsPaste, HipaaPreparerWithoutDefaultsKeepsTheSeparators)
{
    TAnswer t;
    FindGlobalsPaste(72)(t, TGlobalDefaults(), 0);
    EXPECT_EQ(t.Get(72, 23), ", , ");
}

} // namespace
