// Names and party tables filled by default follow the worksheets; the user's own do not.
#include "BuildPaths.h"
#include "answers/AnswerFile.h"
#include "calc/CalcHelpers.h"
#include "calc/DefaultFill.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace arbor7;

namespace {

constexpr const char* kOld = "Ann Carter Lowell";
constexpr const char* kNew = "Ann Carter Whitman";

class NameChangeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::PinUsLocale();
        a.Put(personal::kPage, personal::kClientName, kOld);
        a.Put(personal::kPage, personal::kClientFemale, "X");
        a.Put(5, 1, "12 Elm Street");
    }
    void calculateAll()
    {
        for (int page : kPages)
            a.CalculatePage(page, 0);
    }
    // Every document slot that still names the client by the old name.
    QStringList leftovers() const
    {
        QStringList found;
        for (int page : kPages)
            for (int s = 0; s < kDefaultsRecordSlot; ++s)
                if (a.AnswerList(page).Get(s).contains(QLatin1String(kOld), Qt::CaseInsensitive))
                    found << QStringLiteral("%1/%2").arg(page).arg(s);
        return found;
    }
    static constexpr int kPages[] = { 15, 20, 21, 22, 24, 25, 32, 34, 35, 36, 39, 40, 42, 43 };
    test::CapturingReporter reporter;
    TAnswer a;
};

} // namespace

TEST_F(NameChangeTest, DefaultsFollowTheWorksheetUntilEdited)
{
    calculateAll();
    EXPECT_EQ(a.Get(15, 150), kOld);
    EXPECT_EQ(a.Get(39, 200), kOld);
    EXPECT_FALSE(leftovers().isEmpty());
    a.Put(personal::kPage, personal::kClientName, kNew);
    calculateAll();
    EXPECT_EQ(leftovers(), QStringList());
    EXPECT_EQ(a.Get(15, 150), kNew);
    EXPECT_EQ(a.Get(15, 37), kNew);
    EXPECT_EQ(a.Get(39, 83), kNew);

    // Typed over: the user's from now on, through further worksheet changes.
    a.Put(15, 150, "A. C. Whitman");
    a.Put(39, 200, "Ann C. Whitman");
    a.Put(personal::kPage, personal::kClientName, "Ann Whitman");
    calculateAll();
    EXPECT_EQ(a.Get(15, 150), "A. C. Whitman");
    EXPECT_EQ(a.Get(39, 200), "Ann C. Whitman");
    EXPECT_EQ(a.Get(22, 70), "Ann Whitman");
    // Emptied: the default comes back.
    a.Put(39, 200, "");
    calculateAll();
    EXPECT_EQ(a.Get(39, 200), "Ann Whitman");
}

TEST_F(NameChangeTest, TablesFromBeforeFingerprintsKeepTheUsersEntries)
{
    // As saved by an earlier version: the default's names, no record; and a table of the user's.
    a.Put(15, 150, kOld);
    a.Put(15, 151, "F");
    a.Put(39, 200, kOld);
    a.Put(39, 202, "married");
    a.Put(39, 4, "\\b Ann Carter Lowell\\b0 ");
    SettleDefaults(a);
    a.Put(personal::kPage, personal::kClientName, kNew);
    calculateAll();
    EXPECT_EQ(a.Get(15, 150), kNew);
    // The user's table keeps the user's entries; the client's name in it follows the worksheet.
    EXPECT_EQ(a.Get(39, 200), kNew);
    EXPECT_EQ(a.Get(39, 202), "married");
    EXPECT_EQ(a.Get(39, 4), "\\b Ann Carter Whitman\\b0 ");
}

TEST_F(NameChangeTest, OverriddenSlotsKeepTheirTextWhenTheDefaultIsRefilled)
{
    calculateAll();
    a.AnswerList(39).GetObject(4).OvRide = true;
    a.Put(39, 4, "\\b Ann C. Lowell, as Trustor\\b0 ");
    a.Put(personal::kPage, personal::kClientName, kNew);
    calculateAll();
    EXPECT_EQ(a.Get(39, 200), kNew);
    EXPECT_EQ(a.Get(39, 4), "\\b Ann C. Lowell, as Trustor\\b0 ");
}

TEST_F(NameChangeTest, RecordSurvivesTheAnswerFile)
{
    calculateAll();
    const QByteArray bytes = WriteAnswerFile(a, QStringLiteral("client.qv7"), 2);
    TAnswer b;
    ASSERT_TRUE(ReadAnswerFile(b, bytes).ok());
    b.Put(personal::kPage, personal::kClientName, kNew);
    for (int page : kPages)
        b.CalculatePage(page, 0);
    EXPECT_EQ(b.Get(39, 200), kNew);
    EXPECT_EQ(b.Get(15, 150), kNew);
}

// A table the user completed (genders, marital status) is still the client's and the spouse's by name: a
// rename on the worksheet reaches the name slots, the name lists and what is derived from them, and leaves the
// user's other entries and a name typed in another's row as they are.
TEST_F(NameChangeTest, RenamedClientAndSpouseFollowIntoTablesTheUserCompleted)
{
    a.Put(personal::kPage, personal::kSpouseName, "Bo Lowell");
    a.Put(personal::kPage, personal::kSpouseMale, "X");
    calculateAll();
    TAnswerList& trust = a.AnswerList(39);
    trust.Put(201, "F");
    trust.Put(202, "married");
    trust.Put(204, "M");
    trust.Put(221, "Cy Friend");
    trust.Put(11, "\\b Ann Carter Lowell\\b0 , \\b Bo Lowell\\b0  and \\b Cy Friend\\b0 ");
    a.AnswerList(35).Put(201, "F");
    a.AnswerList(15).Put(151, "F");
    calculateAll();

    a.Put(personal::kPage, personal::kClientName, kNew);
    a.Put(personal::kPage, personal::kSpouseName, "Bo Whitman");
    calculateAll();
    EXPECT_EQ(leftovers(), QStringList());
    EXPECT_EQ(a.Get(15, 37), kNew) << "the attestation";
    EXPECT_EQ(a.Get(35, 200), kNew);
    EXPECT_EQ(a.Get(35, 98), kNew);
    EXPECT_EQ(trust.Get(200), kNew);
    EXPECT_EQ(trust.Get(203), "Bo Whitman");
    EXPECT_EQ(trust.Get(202), "married");
    EXPECT_EQ(trust.Get(4), "\\b Ann Carter Whitman\\b0  and \\b Bo Whitman\\b0 ");
    EXPECT_EQ(trust.Get(11), "\\b Ann Carter Whitman\\b0 , \\b Bo Whitman\\b0  and \\b Cy Friend\\b0 ");
    EXPECT_TRUE(trust.Get(158).startsWith("Ann Carter Whitman and Bo Whitman as Trustors"))
        << trust.Get(158).toStdString();
}

// The spouse's file names the couple the other way round: no one was renamed, and a table that names both keeps
// each in place rather than the same person twice.
TEST_F(NameChangeTest, CoupleSeenFromTheOtherSideIsNoRename)
{
    a.Put(personal::kPage, personal::kSpouseName, "Bo Lowell");
    calculateAll();
    TAnswerList& trust = a.AnswerList(39);
    trust.Put(201, "F");
    trust.Put(204, "M");
    calculateAll();
    a.Put(personal::kPage, personal::kClientName, "Bo Lowell");
    a.Put(personal::kPage, personal::kSpouseName, kOld);
    a.CalculatePage(39, 0);
    EXPECT_EQ(trust.Get(200), kOld);
    EXPECT_EQ(trust.Get(203), "Bo Lowell");
}
