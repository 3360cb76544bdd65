#include "answers/AppState.h"
#include "calc/CalcHelpers.h"
#include "dialogs/DialogDispatch.h"
#include "dialogs/GlobalsDialog.h"
#include "dialogs/PartyDialog.h"
#include "dialogs/SelectRealty.h"
#include "dialogs/SpecificBequest.h"
#include "support/CalcFixtures.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace arbor7;
using namespace arbor7::test;

namespace {

class DialogLogic : public ::testing::Test {
protected:
    void SetUp() override
    {
        PinUsLocale();
        ResetAppState();
    }
    void TearDown() override { ResetAppState(); }
    ScopedClock clock { CalcToday() };
};

struct RecordingOpener : IDialogOpener {
    std::vector<TPartyDialogParams> parties;
    std::vector<TBequestDialogParams> bequests;
    std::function<void(const TBequestDialogParams&)> onBequest;
    void OpenPartyDialog(const TPartyDialogParams& p) override { parties.push_back(p); }
    void OpenBequestDialog(const TBequestDialogParams& p) override
    {
        bequests.push_back(p);
        if (onBequest)
            onBequest(p);
    }
};

struct CountingView : IPageView {
    int refreshes = 0;
    void Components2Answers() override { }
    void Answer2Components() override { ++refreshes; }
    void UpdateMenuItems() override { }
    void SetBusyCursor(bool) override { }
};

TEST_F(DialogLogic, DispatchTableByTag)
{
    struct Case {
        int tag;
        std::optional<TPartyDialogParams> party;
    } cases[] = {
        { 189, TPartyDialogParams { 5, 7, 7, 215, false } },
        // The donors and grantors of the deeds, each with the spouse who releases dower.
        { 190, TPartyDialogParams { 5, 11, 2, 200, false } },
        { 200, TPartyDialogParams { 10, 11, 1, 70, false } },
        // The confirmation affidavit's surviving beneficiaries, each with a share.
        { 227, TPartyDialogParams { 10, 12, 61, 70, false } },
        { 225, TPartyDialogParams { 10, 0, 2, 200, false } },
        { 253, TPartyDialogParams { 1, 5, 2, 150, false } },
        // The income-only trust's grantors and trustees, laid out as on the discretionary trust.
        { 208, TPartyDialogParams { 5, 5, 4, 100, false } },
        { 209, TPartyDialogParams { 5, 7, 9, 115, false } },
        { 322, TPartyDialogParams { 10, 9, 376, 273, true } },
        { 400, TPartyDialogParams { 1, 5, 0, 369, false } },
        { 424, TPartyDialogParams { 3, 9, 271, 273, true } },
        { 425, TPartyDialogParams { 3, 7, 67, 303, false } },
        { 426, TPartyDialogParams { 3, 10, 70, 351, false } },
        { 428, TPartyDialogParams { 3, 7, 375, 450, true } },
        { 202, std::nullopt },
        { 188, std::nullopt },
        { 241, std::nullopt },
        { 429, std::nullopt },
    };
    for (const auto& c : cases)
        EXPECT_EQ(FindPartyDialog(c.tag), c.party) << c.tag;
    int partyTags = 0;
    for (int tag = 0; tag < 1000; ++tag)
        if (FindPartyDialog(tag)) {
            ++partyTags;
            EXPECT_FALSE(FindBequestDialog(tag)) << tag;
        }
    EXPECT_EQ(partyTags, 63);
}

TEST_F(DialogLogic, BequestButtons)
{
    struct Case {
        int tag;
        std::optional<TBequestDialogParams> bequest;
    } cases[] = {
        { 301, TBequestDialogParams { 1, 36, 75 } },
        { 303, TBequestDialogParams { 3, 36, 93 } },
        { 321, TBequestDialogParams { 21, 36, 255 } },
        { 401, TBequestDialogParams { 1, 33, 75 } },
        { 421, TBequestDialogParams { 21, 33, 255 } },
        { 300, std::nullopt },
        { 322, std::nullopt },
        { 400, std::nullopt },
    };
    for (const auto& c : cases)
        EXPECT_EQ(FindBequestDialog(c.tag), c.bequest) << c.tag;
}

TEST_F(DialogLogic, DispatchOpensRecalculatesAndCaptionsTheBequestButton)
{
    App().CurrentPage = 36;
    RecordingOpener opener;
    CountingView view;
    opener.onBequest
        = [](const TBequestDialogParams& p) { App().TheAnswers->Put(p.BequestPage, p.BequestBase + 1, "the church"); };
    auto r = DialogDispatch(303, opener, &view);
    EXPECT_TRUE(r.Opened);
    EXPECT_EQ(r.ButtonCaption, "the church");
    EXPECT_EQ(view.refreshes, 1);
    opener.onBequest
        = [](const TBequestDialogParams& p) { App().TheAnswers->Put(p.BequestPage, p.BequestBase + 1, ""); };
    EXPECT_EQ(DialogDispatch(303, opener, &view).ButtonCaption, "Specific Bequest 3");

    r = DialogDispatch(202, opener, &view);
    EXPECT_FALSE(r.Opened);
    EXPECT_EQ(view.refreshes, 2);
    DialogDispatch(190, opener, &view);
    ASSERT_EQ(opener.parties.size(), 1u);
    EXPECT_EQ(opener.parties[0].TheFirstPartyTag, 200);
    EXPECT_EQ(view.refreshes, 3);
}

TPartyRows Rows(std::initializer_list<TPartyRow> rows)
{
    TPartyRows out(kPartyGridRows);
    size_t i = 0;
    for (const auto& r : rows)
        out[i++] = r;
    return out;
}

TEST_F(DialogLogic, PartyNameListsInBothStyles)
{
    struct Case {
        int gridMode;
        bool relationship;
        TPartyRows rows;
        QString list;
    } cases[] = {
        { 5, false, Rows({}), "" },
        { 5, false, Rows({ { "Party One", "M", "" } }), "\\b Party One\\b0 " },
        { 5, false, Rows({ { "Party One", "", "" }, { "Party Two", "", "" }, { "Party Three", "", "" } }),
            "\\b Party One\\b0 , \\b Party Two\\b0  and \\b Party Three\\b0 " },
        { 0, false, Rows({ { "Party One", "M", "Husband" }, { "Party Two", "F", "Wife" } }),
            "\\b Party One\\b0 , Husband and \\b Party Two\\b0 , Wife" },
        { 5, false, Rows({ { "Party One", "", "ignored" } }),
            "\\b Party One\\b0 " }, // the third column is a suffix in mode 0 only
        { 7, false, Rows({ { "A", "", "" }, { "", "", "" }, { "C", "", "" } }), "\\b A\\b0  and \\b C\\b0 " },
        { 9, true, Rows({ { "Party One", "brother", "" }, { "Party Two", "friend", "" } }),
            "my brother, \\b Party One\\b0 , and my friend, \\b Party Two\\b0 " },
        { 9, true, Rows({ { "Party One", "", "" } }), "\\b Party One\\b0 " },
        { 9, true, Rows({ { "Party One", "sister", "" } }), "my sister, \\b Party One\\b0 " },
        { 10, true, Rows({ { "A", "M", "son" }, { "B", "F", "daughter" }, { "C", "M", "nephew" } }),
            "my son, \\b A\\b0 , my daughter, \\b B\\b0 , and my nephew, \\b C\\b0 " },
        { 9, true, Rows({ { "A", "brother", "" }, { "B", "", "" }, { "C", "friend", "" } }),
            "my brother, \\b A\\b0 , \\b B\\b0 , and my friend, \\b C\\b0 " },
    };
    for (const auto& c : cases) {
        TPartyDialogParams p { 5, c.gridMode, 2, 200, c.relationship };
        EXPECT_EQ(PartyNameList(c.rows, p), c.list) << c.gridMode;
    }
}

TEST_F(DialogLogic, PartyBlockLoadAndSaveOnlyMaxParties)
{
    TAnswerList list;
    const TPartyDialogParams p { 5, 0, 2, 200, false };
    SetParty(list, 200, 0, "Old One", "M");
    list.Put(202, "Husband");
    list.Put(215, "beyond the block");
    TPartyRows rows = LoadParties(list, p);
    ASSERT_EQ(rows.size(), static_cast<size_t>(kPartyGridRows));
    EXPECT_EQ(rows[0], (TPartyRow { "Old One", "M", "Husband" }));
    EXPECT_EQ(rows[5], TPartyRow {});

    rows[1] = { "New Two", "F", "Wife" };
    rows[5] = { "Sixth", "", "" }; // grid row 6: not part of the block
    SaveParties(list, rows, p);
    EXPECT_EQ(list.Get(2), "\\b Old One\\b0 , Husband and \\b New Two\\b0 , Wife");
    EXPECT_EQ(list.Get(203), "New Two");
    EXPECT_EQ(list.Get(204), "F");
    EXPECT_EQ(list.Get(205), "Wife");
    EXPECT_EQ(list.Get(215), "beyond the block");
}

TEST_F(DialogLogic, ResetAndDeleteRow)
{
    const TPartyDialogParams p { 3, 5, 2, 200, false };
    TPartyRows rows = Rows({ { "A", "M", "" }, { "B", "F", "" }, { "C", "", "" }, { "D", "", "" } });
    EXPECT_EQ(DeletePartyRow(rows, 1), 1);
    EXPECT_EQ(rows.size(), static_cast<size_t>(kPartyGridRows - 1));
    EXPECT_EQ(rows[1][0], "C");
    EXPECT_EQ(rows[2][0], "D");

    TAnswerList list;
    SaveParties(list, rows, p);
    EXPECT_EQ(list.Get(203), "C");
    EXPECT_EQ(list.Get(2), "\\b A\\b0 , \\b C\\b0  and \\b D\\b0 ");

    TPartyRows last = Rows({ { "A", "", "" } });
    last.resize(2);
    EXPECT_EQ(DeletePartyRow(last, 1), 0); // the last row: select the one above
    EXPECT_EQ(DeletePartyRow(last, 0), 0); // one row left: nothing deleted
    EXPECT_EQ(last.size(), 1u);

    ClearParties(rows, p);
    rows[3] = { "beyond", "", "" };
    SaveParties(list, rows, p);
    EXPECT_TRUE(list.Get(2).isEmpty());
    for (int s = 200; s < 209; ++s)
        EXPECT_TRUE(list.Get(s).isEmpty()) << s;
}

TEST_F(DialogLogic, CommitMarksTheAnswersChanged)
{
    App().CurrentPage = 42;
    App().CurrentContNo = 2;
    CommitParties(Rows({ { "Grantor", "M", "" } }), TPartyDialogParams { 10, 5, 1, 70, false });
    EXPECT_TRUE(App().AnswersChanged);
    EXPECT_EQ(App().TheAnswers->AnswerList(42, 2).Get(70), "Grantor");
    EXPECT_TRUE(App().TheAnswers->AnswerList(42).Get(70).isEmpty());
}

TEST_F(DialogLogic, GenderCheck)
{
    struct Case {
        const char* cell;
        const char* result;
        bool reported;
    } cases[] = {
        { "female", "F", false },
        { "f", "F", false },
        { "M", "M", false },
        { "male", "M", false },
        { "", "", false },
        { "x", "x", true },
        { " F", " F", true },
    };
    for (const auto& c : cases) {
        CapturingReporter reporter;
        EXPECT_EQ(CheckGenderCell(c.cell), c.result) << c.cell;
        EXPECT_EQ(reporter.Codes(), c.reported ? std::vector<int> { 16010 } : std::vector<int> {}) << c.cell;
        if (c.reported) {
            EXPECT_TRUE(reporter.entries[0].message.endsWith(c.cell));
        }
    }
    for (int mode : { 0, 5, 10 })
        EXPECT_EQ(GenderColumn(mode), 1) << mode;
    for (int mode : { 1, 2, 7, 9 })
        EXPECT_EQ(GenderColumn(mode), -1) << mode;
}

TEST_F(DialogLogic, GridLayouts)
{
    EXPECT_EQ(PartyGridLayout(5).Columns[1].Title, "M/F or blank");
    EXPECT_FALSE(PartyGridLayout(5).Columns[2].Visible);
    EXPECT_EQ(PartyGridLayout(10).Columns[2].Title, "Relationship (use lower case)");
    EXPECT_EQ(PartyGridLayout(0).Columns[0].Width, 6.5);
    EXPECT_FALSE(PartyGridLayout(7).Columns[1].Visible);
}

TEST_F(DialogLogic, SpecificBequestRecord)
{
    TAnswerList list;
    TSpecificBequest b = LoadBequest(list, 75);
    EXPECT_EQ(b.Ownership, "absolutely and in fee simple");
    EXPECT_FALSE(b.PerStirpes);
    b.Description = "first\nsecond";
    b.Terms = "a\r\nb";
    b.Name = "Ann";
    TypeContingent(b, "Bob");
    ChoosePerCapita(b);
    EXPECT_TRUE(b.ContingentBene.isEmpty());
    EXPECT_TRUE(b.PerCapita);
    ChoosePerStirpes(b);
    EXPECT_FALSE(b.PerCapita);
    TypeContingent(b, "Cy");
    EXPECT_FALSE(b.PerStirpes);
    EXPECT_FALSE(b.PerCapita);
    ChoosePerCapita(b);
    SaveBequest(list, 75, b);
    EXPECT_EQ(list.Get(75), "first | second");
    EXPECT_EQ(list.Get(76), "Ann");
    EXPECT_EQ(list.Get(79), "absolutely and in fee simple");
    EXPECT_EQ(list.Get(80), "a | b");
    EXPECT_TRUE(list.Get(81).isEmpty());
    EXPECT_EQ(list.Get(82), "X");
    EXPECT_TRUE(list.Get(83).isEmpty());
    const TSpecificBequest reopened = LoadBequest(list, 75);
    EXPECT_EQ(reopened.Description, "first | second"); // a stored " | " is shown as it stands
    EXPECT_TRUE(reopened.PerCapita);
    EXPECT_FALSE(reopened.PerStirpes);

    list.Put(81, "x"); // only "X" checks a button
    EXPECT_FALSE(LoadBequest(list, 75).PerStirpes);
}

TEST_F(DialogLogic, ParcelChoices)
{
    TAnswer t;
    EXPECT_TRUE(ParcelChoices(t).empty());
    t.Put(5, 1, "1 Main St");
    t.Put(5, 10, "2 Oak Ave");
    auto choices = ParcelChoices(t);
    ASSERT_EQ(choices.size(), 2u);
    EXPECT_EQ(choices[1].Text, "2 Oak Ave");
    EXPECT_EQ(choices[1].Parcel, 1);

    t.Put(5, 10, "");
    t.Put(5, 19, "3 Elm Rd"); // group 2 left blank: not offered; group 3 keeps its own deed
    choices = ParcelChoices(t);
    ASSERT_EQ(choices.size(), 2u);
    EXPECT_EQ(choices[1].Text, "3 Elm Rd");
    EXPECT_EQ(choices[1].Parcel, 2);
}

TEST_F(DialogLogic, PasteGlobalsOnThePageShown)
{
    CountingView view;
    App().GlobalDefaults.County = "Franklin";
    App().CurrentPage = 22;
    App().CurrentContNo = 3;
    {
        CapturingReporter reporter;
        PasteGlobals(&view);
        EXPECT_EQ(reporter.Codes(), std::vector<int> { 11300 });
    }
    EXPECT_EQ(App().TheAnswers->AnswerList(22, 3).Get(45), "Franklin");
    EXPECT_TRUE(App().TheAnswers->AnswerList(22).Get(45).isEmpty());
    EXPECT_EQ(view.refreshes, 1);
    EXPECT_TRUE(App().AnswersChanged);

    App().GlobalDefaults.AttorneyName = "  Pat Lawyer";
    App().CurrentPage = 5;
    App().AnswersChanged = false;
    CapturingReporter reporter;
    PasteGlobals(&view);
    EXPECT_TRUE(reporter.entries.empty());
    EXPECT_EQ(view.refreshes, 2);
    EXPECT_TRUE(App().AnswersChanged);
    App().CurrentPage = 15;
    PasteGlobals(&view);
    EXPECT_EQ(App().TheAnswers->Get(15, 55), "  Pat Lawyer");
}

TEST_F(DialogLogic, GlobalsDialogFieldsCoverEveryDefaultOnce)
{
    TGlobalDefaults g;
    int i = 0;
    for (const auto& f : GlobalsDialogFields())
        g.*f.Field = QString::number(i++);
    for (const QString* field : g.Fields())
        EXPECT_FALSE(field->isEmpty());
    EXPECT_STREQ(GlobalsDialogFields()[3].Label, "City, State && ZIP");
    EXPECT_EQ(g.CityStateZip, "3");
}

} // namespace
