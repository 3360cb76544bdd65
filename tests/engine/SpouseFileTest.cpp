// The spouse's answers made from a married client's: the worksheets seen from the other side, the
// spouse's own documents naming the client, the joint and the client's own documents not repeated.
#include "calc/CalcHelpers.h"
#include "calc/SpouseFile.h"
#include "assembly/TypedText.h"
#include "support/CalcFixtures.h"
#include "support/MergedDocument.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace arbor7;
using namespace arbor7::test;

namespace {

void ExpectSameAnswers(TAnswer& expected, TAnswer& actual)
{
    int differences = 0;
    expected.ForEachList([&](int page, int cont, TAnswerList& list) {
        const TAnswerList& other = actual.AnswerList(page, cont);
        for (int s = 0; s < kSlotCount; ++s)
            if (list.Get(s) != other.Get(s) || list.GetObject(s).OvRide != other.GetObject(s).OvRide) {
                if (++differences <= 10)
                    ADD_FAILURE() << "page " << page << "." << cont << " slot " << s << ": \""
                                  << list.Get(s).toStdString() << "\" became \"" << other.Get(s).toStdString() << "\"";
            }
    });
    EXPECT_EQ(differences, 0);
}

constexpr int kWill = 15;
constexpr int kFinancial = 29;
constexpr int kHipaa = 72;
constexpr int kTrust = 39;
constexpr int kGift = 24;
constexpr int kDeed = 42;

struct Couple {
    const char* label;
    const char* client;
    const char* clientGender;
    const char* spouse;
    const char* spouseGender;
    const char* clientCalled; // as the spouse's documents call the client
    const char* spouseCalled; // as the client's documents call the spouse
};

void PrintTo(const Couple& c, std::ostream* os)
{
    *os << c.label;
}

const Couple kCouples[] = {
    { "HusbandAndWife", "Robert Hale", "M", "Joan Hale", "F", "husband", "wife" },
    { "TwoHusbands", "David Okafor", "M", "Samuel Okafor", "M", "husband", "husband" },
    { "TwoWives", "Irene Walsh", "F", "Nora Walsh", "F", "wife", "wife" },
};

class SpouseFile : public ::testing::TestWithParam<Couple> {
protected:
    void SetUp() override
    {
        PinUsLocale();
        const Couple& c = GetParam();
        SetClient(client, c.client, c.clientGender);
        SetSpouse(client, c.spouse, c.spouseGender);
        client.Put(2, 20, "X");
        client.Put(2, 2, "9 High Street");
        client.Put(2, 27, "9 High Street");
        client.Put(2, 9, "(614) 555-0001");
        client.Put(2, 34, "(614) 555-0002");
        client.Put(2, 15, "3/4/1960");
        client.Put(2, 40, "5/6/1962");
        SetChild(client, 0, { "Ann Hale", BirthText(30), "F" });
        // The will as signed, the HIPAA persons typed, the financial power of attorney in use.
        SetParty(client.AnswerList(kWill), 150, 0, c.client, c.clientGender);
        client.Put(kWill, 49, "Susan L. Park");
        client.Put(kHipaa, 4,
            QStringLiteral("my %1, %2 | my daughter, Ann Hale").arg(c.spouseCalled, QString::fromUtf8(c.spouse)));
        client.Put(kFinancial, 100, "X");
        client.Put(kTrust, 53, "Hale Family Trust");
        client.Put(kGift, 1, "a gift");
        client.Put(kDeed, 1, "a parcel");
    }
    ScopedClock clock { CalcToday() };
    TAnswer client;
};

} // namespace

TEST_P(SpouseFile, SwapsTheCoupleAndNamesTheClientInTheSpousesDocuments)
{
    const Couple& c = GetParam();
    TSpouseFileReport report;
    const auto spouse = MakeSpouseAnswers(client, "client.qv7", &report);
    ASSERT_TRUE(spouse);
    const TAnswerList& p2 = spouse->AnswerList(2);
    EXPECT_EQ(p2.Get(0), c.spouse);
    EXPECT_EQ(p2.Get(25), c.client);
    EXPECT_EQ(GenderFromBoxes(p2.Get(3), p2.Get(4)), c.spouseGender);
    EXPECT_EQ(GenderFromBoxes(p2.Get(28), p2.Get(29)), c.clientGender);
    EXPECT_EQ(p2.Get(9), "(614) 555-0002");
    EXPECT_EQ(p2.Get(40), "3/4/1960");
    EXPECT_EQ(p2.Get(kSpouseFileSlot), "client.qv7");
    EXPECT_EQ(spouse->Get(3, 0), "Ann Hale");

    // The will's signer is the spouse, the HIPAA list names the client by the client's relation.
    EXPECT_EQ(spouse->Get(kWill, 150), c.spouse);
    EXPECT_EQ(spouse->Get(kWill, 151), c.spouseGender);
    EXPECT_EQ(spouse->Get(kWill, 49), "SUSAN L. PARK");
    EXPECT_EQ(spouse->Get(kHipaa, 4),
        QStringLiteral("my %1, %2 | my daughter, Ann Hale").arg(c.clientCalled, QString::fromUtf8(c.client)));
    // The executor and the attorney in fact the spouse's documents propose is the client.
    EXPECT_EQ(spouse->Get(kWill, 260), c.client);
    // ... and follows the worksheet there as it did in the client's file.
    spouse->Put(2, 25, "Renamed Spouse");
    spouse->CalculatePage(kWill, 0);
    EXPECT_EQ(spouse->Get(kWill, 260), "Renamed Spouse");
    spouse->Put(2, 25, c.client);
    spouse->CalculatePage(kWill, 0);
    const MergedDocument poa = MergeShipped(*spouse, kFinancial);
    ASSERT_TRUE(poa.ok);
    EXPECT_TRUE(poa.text.contains(QStringLiteral("I, %1").arg(c.spouse), Qt::CaseInsensitive)) << poa.text.left(600).toStdString();
    EXPECT_TRUE(poa.text.contains(c.client)) << poa.text.toStdString();

    // The joint trust and the deed are signed once, the gift is the client's: none is in the spouse's file.
    EXPECT_EQ(report.mirrored, (std::vector<int> { kWill, kFinancial, kHipaa }));
    EXPECT_EQ(report.joint, (std::vector<int> { kTrust, kDeed }));
    EXPECT_EQ(report.clientOnly, (std::vector<int> { kGift }));
    for (const int page : { kTrust, kDeed, kGift })
        for (int s = 0; s < kSlotCount; ++s)
            ASSERT_TRUE(spouse->Get(page, s).isEmpty()) << page << "/" << s;
    // The spouse's will still pours into the couple's trust.
    EXPECT_EQ(spouse->Get(kWill, 61), "Hale Family Trust");
}

// Made again from the spouse's file, the client's answers come back as the client's documents use them.
TEST_P(SpouseFile, TheSpousesFileGivesTheClientsAnswersBack)
{
    // Without a joint trust, whose page only the client's file holds, every page in use makes the trip.
    client.AnswerList(kTrust).ClearFrom(0);
    client.AnswerList(kDeed).ClearFrom(0);
    client.AnswerList(kGift).ClearFrom(0);
    const auto spouse = MakeSpouseAnswers(client);
    ASSERT_TRUE(spouse);
    EXPECT_EQ(spouse->Get(kWill, 61), QStringLiteral("%1 Trust").arg(GetParam().spouse));
    const auto back = MakeSpouseAnswers(*spouse);
    ASSERT_TRUE(back);
    const auto expected = CopyAnswers(client);
    for (const int page : { 2, 3, kWill, kFinancial, kHipaa })
        expected->CalculatePage(page, 0);
    ExpectSameAnswers(*expected, *back);
}

INSTANTIATE_TEST_SUITE_P(Couples, SpouseFile, ::testing::ValuesIn(kCouples),
    [](const ::testing::TestParamInfo<Couple>& info) { return std::string(info.param.label); });

namespace {
struct NoSpouseCase {
    const char* label;
    int statusSlot; // -1: none checked
    const char* spouseName;
};
} // namespace

TEST(SpouseFileRefusal, AClientWithoutASpouseGetsNoFile)
{
    const NoSpouseCase cases[] = {
        { "single", 21, "" },
        { "widowed", 22, "Late Spouse" },
        { "divorced", 23, "Former Spouse" },
        { "married without a spouse's name", 20, "" },
        { "nothing entered", -1, "" },
    };
    for (const NoSpouseCase& c : cases) {
        TAnswer client;
        SetClient(client, "Pat Doe", "F");
        if (c.statusSlot >= 0)
            client.Put(2, c.statusSlot, "X");
        client.Put(2, 25, c.spouseName);
        EXPECT_FALSE(NoSpouseReason(client).isEmpty()) << c.label;
        EXPECT_FALSE(MakeSpouseAnswers(client)) << c.label;
    }
}

// Children of one spouse only: the relationship is seen from the other side, and back again.
TEST(SpouseFileChildren, ChildrenFromEarlierMarriagesAreSeenFromTheSpousesSide)
{
    PinUsLocale();
    const ScopedClock clock { CalcToday() };
    TAnswer client;
    SetClient(client, "Robert Hale", "M");
    SetSpouse(client, "Joan Hale", "F");
    client.Put(2, 20, "X");
    const struct {
        const char* name;
        const char* client; // as the client's file says it
        const char* spouse; // as the spouse's file says it
    } rows[] = {
        { "Paul Hale", "son from an earlier marriage", "stepson" },
        { "Mia Brandt", "stepdaughter", "daughter from an earlier marriage" },
        { "Lucy Hale", "daughter", "daughter" },
        { "Ed Brandt", "Step-son", "son from an earlier marriage" },
    };
    for (int row = 0; row < 4; ++row) {
        SetChild(client, row, { rows[row].name, BirthText(20 + row), "F" });
        client.Put(3, 15 * row + 1, rows[row].client);
    }
    TSpouseFileReport report;
    const auto spouse = MakeSpouseAnswers(client, {}, &report);
    ASSERT_TRUE(spouse);
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(spouse->Get(3, 15 * row), rows[row].name);
        EXPECT_EQ(spouse->Get(3, 15 * row + 1), rows[row].spouse) << rows[row].name;
    }
    ASSERT_EQ(report.notes.size(), 1);
    EXPECT_TRUE(report.notes.first().startsWith("Paul Hale, Mia Brandt, Ed Brandt are each")) << report.notes.first().toStdString();

    const auto back = MakeSpouseAnswers(*spouse);
    ASSERT_TRUE(back);
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(back->Get(3, 15 * row + 1), rows[row].client) << rows[row].name;
    // Spelled another way, the step relation comes back in the program's words.
    EXPECT_EQ(back->Get(3, 15 * 3 + 1), "stepson");
}

// Two files of one couple that drift apart: what the desktop tells the user on opening either.
TEST(SpouseFileLink, DifferencesOfTheCoupleAndChildrenAreNamed)
{
    PinUsLocale();
    const ScopedClock clock { CalcToday() };
    TAnswer client;
    SetClient(client, "Robert Hale", "M");
    SetSpouse(client, "Joan Hale", "F");
    client.Put(2, 20, "X");
    client.Put(2, 2, "12 Elm Street");
    client.Put(2, 27, "12 Elm Street");
    SetChild(client, 0, { "Lucy Hale", BirthText(20), "F" });
    SetChild(client, 1, { "Tom Hale", BirthText(18), "M" });
    const auto spouse = MakeSpouseAnswers(client, QStringLiteral("hale.qv7"));
    ASSERT_TRUE(spouse);
    EXPECT_TRUE(SpouseFileDifferences(client, *spouse).isEmpty()) << SpouseFileDifferences(client, *spouse).join("; ").toStdString();
    EXPECT_EQ(LinkedSpouseFile(*spouse, QStringLiteral("/clients/joan.qv7")), QStringLiteral("/clients/hale.qv7"));
    EXPECT_EQ(LinkedSpouseFile(client, QStringLiteral("/clients/hale.qv7")), QString());

    const struct {
        const char* label;
        int page, slot;
        const char* value;
        const char* says;
    } changes[] = {
        { "the spouse renamed", 2, 25, "Joan Hale-Brandt", "Joan Hale-Brandt" },
        { "the client moved", 2, 2, "4 Oak Lane", "Robert Hale's street" },
        { "a child renamed", 3, 15, "Thomas Hale", "child 2" },
        { "a child died", 3, 9, "X", "Lucy Hale is recorded as deceased in one file only" },
    };
    for (const auto& c : changes) {
        TAnswer changed;
        changed.AnswerList(c.page) = client.AnswerList(c.page);
        for (int page : { 2, 3 })
            if (page != c.page)
                changed.AnswerList(page) = client.AnswerList(page);
        changed.Put(c.page, c.slot, c.value);
        const QStringList lines = SpouseFileDifferences(changed, *spouse);
        EXPECT_TRUE(lines.join("; ").contains(c.says)) << c.label << ": " << lines.join("; ").toStdString();
    }
}
