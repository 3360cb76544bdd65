// The notary's certificate and the financial power's health-information article, for a principal unlike the
// samples: an unmarried man whose daughter is his agent.
#include "support/CalcFixtures.h"
#include "support/MergedDocument.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace arbor7;
using namespace arbor7::test;

namespace {

class Documents : public ::testing::Test {
protected:
    void SetUp() override
    {
        PinUsLocale();
        SetClient(a, "Walter Price", "M");
        a.Put(2, 5, "Xenia");
        SetChild(a, 0, { "June Price", BirthText(40), "F" });
        a.Put(3, 2, "4 Lake Road");
        a.Put(3, 4, "Xenia");
        a.Put(23, 7, "4 Lake Road, Xenia");
        a.Put(23, 41, "(937) 555-0150");
    }
    ScopedClock clock { CalcToday() };
    TAnswer a;
};

// Every certificate leaves the day for the notary and names the month and year alike; none is dated in advance.
TEST_F(Documents, NotaryCertificatesLeaveTheDayForTheNotaryAlike)
{
    struct Case {
        int page;
        const char* certificate;
    } cases[] = {
        { 23, "On the ________________ day of December, 2026, before me, a notary public" },
        { 28, "On the ________________ day of December, 2026, before me, a notary public" },
        { 29,
            "acknowledged before me at Franklin, Ohio, on the ________________ day of December, 2026, by Walter "
            "Price." },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        const MergedDocument doc = MergeShipped(a, c.page);
        ASSERT_TRUE(doc.ok);
        EXPECT_TRUE(doc.text.contains(c.certificate))
            << doc.text.mid(doc.text.indexOf("STATE OF OHIO"), 300).toStdString();
        EXPECT_FALSE(doc.text.contains("On December 12, 2026, before me"));
    }
}

// The agent for property may see what managing the principal's affairs needs, by authorization, and is never
// made the personal representative for health care that the same article denies.
TEST_F(Documents, HealthInformationArticleGrantsAccessNotHealthCareAuthority)
{
    a.Put(29, 125, "X");
    MergedDocument doc = MergeShipped(a, 29);
    const QString article = doc.text.mid(doc.text.indexOf("PERSONAL HEALTH INFORMATION"), 1400);
    EXPECT_TRUE(article.contains("to disclose to my Attorney in Fact the information about my health, care and "
                                 "bills, including medical and billing records, that my Attorney in Fact needs to "
                                 "manage my property and financial affairs"))
        << article.toStdString();
    EXPECT_TRUE(article.contains("45 CFR 164.508"));
    EXPECT_TRUE(article.contains("I may revoke it sooner by a writing delivered to the provider"));
    EXPECT_FALSE(article.contains("shall be treated as my personal representative"));
    EXPECT_TRUE(article.contains("gives my Attorney in Fact no authority to make health-care decisions for me"));

    a.Put(29, 125, "");
    a.Put(29, 126, "X");
    doc = MergeShipped(a, 29);
    EXPECT_TRUE(doc.text.contains("PERSONAL HEALTH INFORMATION This Power of Attorney does not authorize anyone to "
                                  "disclose information about my health to my Attorney in Fact. This Power of "
                                  "Attorney gives my Attorney in Fact no authority"));
    EXPECT_FALSE(doc.text.contains("personal representative for all purposes"));
}

} // namespace
