// A financial power of attorney effective on the principal's incapacity: the notice, the durability article,
// the acceptance and the signing packet's cover sheet say the same, and the check names a springing power
// that leaves open who determines the incapacity.
#include "assembly/SigningPacket.h"
#include "calc/Calcs.h"
#include "support/CalcFixtures.h"
#include "support/MergedDocument.h"
#include "support/TestSupport.h"
#include "text/Clock.h"

#include <gtest/gtest.h>

using namespace arbor7;
using namespace arbor7::test;

namespace {

constexpr int kFinancial = 29;

// A man whose only agent is his husband, and two daughters of a widow acting jointly.
void manWithHusband(TAnswer& a)
{
    SetClient(a, "David Okafor", "M");
    SetSpouse(a, "Samuel Okafor", "M");
    a.Put(2, 27, "9 High Street");
    a.Put(2, 30, "Columbus");
}

void widowWithTwoDaughters(TAnswer& a)
{
    SetClient(a, "Helen Vargas", "F");
    SetChild(a, 0, { "Ruth Bell", BirthText(50), "F" });
    SetChild(a, 1, { "Clara Vargas", BirthText(47), "F" });
    a.AnswerList(kFinancial).Put(241, "X");
}

TEST(SpringingPower, EveryPartSaysWhenThePowerTakesEffect)
{
    PinUsLocale();
    ScopedClock clock(CalcToday());
    struct Case {
        const char* name;
        void (*principal)(TAnswer&);
        const char* when; // "" effective now, "251" on incapacity
        const char* by; // "252" a physician, "253" a person named, "" no choice
        const char* person;
        const char* notice;
        const char* determination; // in the durability article; "" none
        const char* acceptance; // "" none
        const char* hole; // "" none
    } cases[] = {
        { "now", manWithHusband, "", "", "", "This power of attorney is effective when you sign it.", "", "", "" },
        { "physician", manWithHusband, "251", "252", "",
            "This power of attorney does not take effect when you sign it. It becomes effective only if you become "
            "incapacitated, as determined in writing by a physician or licensed psychologist or otherwise as it "
            "provides; until then your agent has no authority under it.",
            "My incapacity shall be determined by a licensed physician or licensed psychologist who states in a "
            "writing or other record that I am incapacitated",
            "I understand that this Power of Attorney becomes effective only upon the Principal's incapacity, "
            "determined as it provides, and that I have no authority under it until then.",
            "" },
        { "named person, co-agents", widowWithTwoDaughters, "251", "253", "Dr. Nora Finch",
            "as determined in writing by Dr. Nora Finch or otherwise as it provides",
            "I authorize Dr. Nora Finch to determine in a writing or other record that I am incapacitated. If Dr. "
            "Nora Finch is unable or unwilling to make that determination, it may be made by a licensed physician",
            "Each of us understands that this Power of Attorney becomes effective only upon the Principal's "
            "incapacity, determined as it provides, and that none of us has authority under it until then.",
            "" },
        { "person chosen but not named", manWithHusband, "251", "253", "",
            "as determined in writing by a physician or licensed psychologist",
            "My incapacity shall be determined by a licensed physician", "I have no authority under it until then.",
            "who determines the principal's incapacity" },
        { "nothing chosen", widowWithTwoDaughters, "251", "", "",
            "as determined in writing by a physician or licensed psychologist",
            "My incapacity shall be determined by a licensed physician", "none of us has authority under it",
            "who determines the principal's incapacity" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TAnswer a;
        c.principal(a);
        TAnswerList& poa = a.AnswerList(kFinancial);
        poa.Put(220, "X");
        // Springing and "ends on incapacity" cannot both hold: the power stays durable.
        poa.Put(221, *c.when ? "X" : "");
        poa.Put(250, *c.when ? "" : "X");
        poa.Put(251, *c.when ? "X" : "");
        poa.Put(252, QString(c.by) == "252" ? "X" : "");
        poa.Put(253, QString(c.by) == "253" ? "X" : "");
        poa.Put(254, c.person);
        const MergedDocument doc = MergeShipped(a, kFinancial);
        ASSERT_TRUE(doc.ok);
        EXPECT_TRUE(doc.text.contains(c.notice)) << doc.text.left(2000).toStdString();
        EXPECT_FALSE(doc.text.contains("terminate on my disability or incapacity"));
        if (*c.when) {
            EXPECT_FALSE(doc.text.contains("effective when you sign it."));
            EXPECT_FALSE(doc.text.contains("is effective when I sign it"));
            EXPECT_TRUE(doc.text.contains("DURABILITY AND EFFECTIVE DATE This Power of Attorney shall be considered a "
                                          "durable power of attorney pursuant to Ohio Revised Code Section 1337.24 "
                                          "and shall not be terminated by my disability or incapacity. This Power of "
                                          "Attorney becomes effective only upon my incapacity, determined as this "
                                          "article provides, and continues until I revoke it or until my death."));
            EXPECT_TRUE(doc.text.contains(c.determination));
            EXPECT_TRUE(doc.text.contains(c.acceptance));
        } else {
            EXPECT_TRUE(doc.text.contains("This Power of Attorney is effective when I sign it and continues until I "
                                          "revoke it or until my death."));
            EXPECT_FALSE(doc.text.contains("incapacitated"));
            EXPECT_FALSE(doc.text.contains("no authority under it until then"));
        }
        EXPECT_EQ(doc.Names("who determines the principal's incapacity"), *c.hole != 0);
        if (!*c.hole) {
            EXPECT_TRUE(doc.holes.empty()) << doc.holes.front().Label.toStdString();
        }

        const QByteArray cover = CoverSheetRtf(a, { { kFinancial, 0, "Durable Power of Attorney" } });
        EXPECT_EQ(
            cover.contains("effective only on the principal's incapacity, determined in writing by "), *c.when != 0);
        if (QString(c.person) != "") {
            EXPECT_TRUE(cover.contains("determined in writing by Dr. Nora Finch)"));
        }
    }
}

} // namespace
