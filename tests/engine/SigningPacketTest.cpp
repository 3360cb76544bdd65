#include "assembly/SigningPacket.h"
#include "support/CalcFixtures.h"
#include "text/Clock.h"

#include <algorithm>

#include <gtest/gtest.h>

using namespace arbor7;
using namespace arbor7::test;

namespace {

TEST(SigningPacket, TrustsComeBeforeWillsThenFundingThenPowersAndWorksheetsStayOut)
{
    const std::vector<PacketEntry> inPageOrder
        = { { 2, 0, "Personal" }, { 12, 0, "Gift" }, { 15, 0, "Will" }, { 23, 0, "Health" }, { 29, 0, "Power" },
              { 39, 0, "Trust" }, { 42, 1, "Deed 2" }, { 42, 0, "Deed 1" }, { 5, 0, "Real property" } };
    QStringList order;
    for (const PacketEntry& e : SigningOrder(inPageOrder))
        order << e.title;
    EXPECT_EQ(order, (QStringList { "Trust", "Will", "Deed 1", "Deed 2", "Power", "Health", "Gift" }));
    EXPECT_TRUE(SignedBefore(43, 39)) << "the old trust is revoked before the new one is signed";
    EXPECT_EQ(FormalitiesOf(3), nullptr);
}

// A couple's meeting: every trust before the deeds that fund it (the residence trust is the client's own,
// the deed into it is signed by both), then each signer's own documents together.
TEST(SigningPacket, CouplesTrustsComeFirstThenEachSignersDocumentsTogether)
{
    using G = TPacketGroup;
    const std::vector<PacketEntry> entries = { { 42, 1, "Deed into the residence trust", G::Both },
        { 15, 0, "His will", G::Client }, { 29, 0, "Her power", G::Spouse }, { 35, 0, "Residence trust", G::Client },
        { 15, 0, "Her will", G::Spouse }, { 39, 0, "Joint trust", G::Both }, { 29, 0, "His power", G::Client },
        { 41, 0, "Confirmation after a death", G::Client } };
    QStringList order;
    for (const PacketEntry& e : SigningOrder(entries))
        order << e.title;
    EXPECT_EQ(order,
        (QStringList { "Joint trust", "Residence trust", "Deed into the residence trust", "His will", "His power",
            "Her will", "Her power", "Confirmation after a death" }));
}

TEST(SigningPacket, BlackTextTurnsOnlyTextColoursBlack)
{
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        { "\\cf1 Whitfield Family Trust\\cf0 ", "\\cf0 Whitfield Family Trust\\cf0 " },
        { "{\\colortbl;\\red0\\green0\\blue160;}\\cf12x", "{\\colortbl;\\red0\\green0\\blue160;}\\cf0x" },
        { "typed \\\\cf1 stays", "typed \\\\cf1 stays" },
        { "\\cfx \\cbpat1 \\cf", "\\cfx \\cbpat1 \\cf" },
        // Binary data is not RTF: "\cf" inside it is left alone.
        { "\\bin3 \\cf1 rest\\cf1 ", "\\bin3 \\cf1 rest\\cf0 " },
    };
    for (const auto& c : cases)
        EXPECT_EQ(BlackText(c.in), QByteArray(c.out)) << c.in;
}

TEST(SigningPacket, CoverSheetSaysWhoMayNotWitnessAndEscapesNames)
{
    ScopedClock clock(CalcToday());
    TAnswer a;
    a.Put(2, 0, "Ann {Lee}");
    a.Put(2, 25, QString::fromUtf8("Jos\u00e9 Lee"));
    const QByteArray rtf = CoverSheetRtf(a, { { 23, 0, "Health Care Power of Attorney" }, { 15, 0, "Will" } });
    EXPECT_TRUE(rtf.startsWith("{\\rtf1"));
    EXPECT_TRUE(std::all_of(rtf.begin(), rtf.end(), [](char c) { return (c & 0x80) == 0; })) << "7-bit ASCII";
    EXPECT_TRUE(rtf.contains("Ann \\{Lee\\} and Jos{\\uc1\\u233?} Lee")) << rtf.toStdString();
    EXPECT_TRUE(rtf.contains("December 12, 2026"));
    EXPECT_TRUE(rtf.contains("1. Health Care Power of Attorney"));
    EXPECT_TRUE(rtf.contains("2. Will"));
    EXPECT_TRUE(rtf.contains("the principal, Ann \\{Lee\\}, with the date"));
    EXPECT_TRUE(rtf.contains("the testator, Ann \\{Lee\\}, at the end"));
    for (const char* rule :
        { "relatives by blood, marriage or adoption", "the attending physician", "the administrator of a nursing home",
            "the agent and any alternate agent", "R.C. 1337.12", "two, who see the signing" })
        EXPECT_TRUE(rtf.contains(rule)) << rule;
    EXPECT_EQ(rtf.count("\\row"), 3);
}

TEST(SigningPacket, PapersSignedAfterADeathComeLastAndAreListedApart)
{
    ScopedClock clock(CalcToday());
    TAnswer a;
    a.Put(2, 0, "Dolores Ibarra");
    const std::vector<PacketEntry> entries
        = SigningOrder({ { 44, 0, "Affidavit of Surviving Tenant" }, { 22, 0, "Deed" }, { 41, 0, "Confirmation" },
            { 39, 0, "Trust" } });
    QStringList order;
    for (const PacketEntry& e : entries)
        order << e.title;
    EXPECT_EQ(order, (QStringList { "Trust", "Deed", "Confirmation", "Affidavit of Surviving Tenant" }));

    const QByteArray rtf = CoverSheetRtf(a, entries);
    const qsizetype apart = rtf.indexOf("Not signed at this meeting.");
    ASSERT_GE(apart, 0) << rtf.toStdString();
    EXPECT_LT(rtf.indexOf("2. Deed"), apart);
    EXPECT_GT(rtf.indexOf("4. Affidavit of Surviving Tenant"), apart);
    EXPECT_TRUE(rtf.contains("the surviving tenant, after the other tenant's death"));
    EXPECT_EQ(rtf.count("\\trhdr"), 2) << "each list has its own heading row";

    // Nothing for the meeting: no empty table of it.
    const QByteArray alone = CoverSheetRtf(a, { { 44, 0, "Affidavit of Surviving Tenant" } });
    EXPECT_EQ(alone.count("\\trhdr"), 1);
    EXPECT_LT(alone.indexOf("Not signed at this meeting."), alone.indexOf("\\trhdr"));
}

} // namespace
