#include "answers/AppState.h"
#include "answers/Answers.h"

#include <gtest/gtest.h>

using namespace arbor7;

TEST(AnswerStore, FreshStoreIsEmptyEverywhere)
{
    TAnswer a;
    for (int page = 0; page < kPageCount; ++page)
        for (int cont = 0; cont <= (HasContinuations(page) ? kMaxContinuation : 0); ++cont)
            for (int slot : {0, 1, 500, 1000}) {
                EXPECT_TRUE(a.AnswerList(page, cont).Get(slot).isEmpty());
                EXPECT_FALSE(a.AnswerList(page, cont).GetObject(slot).OvRide);
            }
    EXPECT_EQ(a.ProgramName, "Arbor7 Demo");
    EXPECT_DOUBLE_EQ(a.VersionNo, 3.1);
    EXPECT_EQ(a.LastDocNo, -1);
    EXPECT_EQ(a.NoOfDeeds, 0);
}

TEST(AnswerStore, ContinuationsAreListsOfTheirOwn)
{
    for (int deed : {22, 42}) {
        TAnswer a;
        a.AnswerList(deed, 1).Put(5, "cont");
        EXPECT_TRUE(a.Get(deed + 1, 5).isEmpty());
        EXPECT_TRUE(a.Get(deed, 5).isEmpty());
        a.Put(deed + 1, 5, "next page");
        EXPECT_EQ(a.AnswerList(deed, 1).Get(5), "cont");
        EXPECT_TRUE(a.AnswerList(deed, 2).Get(5).isEmpty());
    }
}

TEST(AnswerStore, OutOfRangeAddressesRaiseListError)
{
    TAnswer a;
    EXPECT_THROW(a.AnswerList(0).Get(1001), EListError);
    EXPECT_THROW(a.AnswerList(0).Put(-1, "x"), EListError);
    EXPECT_THROW(a.AnswerList(100), EListError);
    EXPECT_THROW(a.AnswerList(5, 1), EListError);
    EXPECT_THROW(a.AnswerList(22, 5), EListError);
}

TEST(AnswerStore, CurrentAnswerListUsesContinuationOnDeedPagesOnly)
{
    ResetAppState();
    App().CurrentPage = 5;
    App().CurrentContNo = 2;
    EXPECT_EQ(&CurrentAnswerList(), &App().TheAnswers->AnswerList(5));
    App().CurrentPage = 42;
    EXPECT_EQ(&CurrentAnswerList(), &App().TheAnswers->AnswerList(42, 2));
    App().CurrentPage = 22;
    App().CurrentContNo = -1;
    EXPECT_EQ(&CurrentAnswerList(), &App().TheAnswers->AnswerList(22, 0));
    ResetAppState();
}

TEST(AnswerStore, NoOfDeedsCountsNonEmptyParcelNames)
{
    TAnswer a;
    a.Put(5, 10, "Lot 7");
    a.CalculatePage(4, 0);
    EXPECT_EQ(a.NoOfDeeds, 1);
    a.Put(5, 37, "Farm");
    a.CalculatePage(-1, 0);
    EXPECT_EQ(a.NoOfDeeds, 2);
}

namespace {
struct RecordingView : IPageView {
    std::vector<std::string> calls;
    void Components2Answers() override { calls.push_back("c2a"); }
    void Answer2Components() override { calls.push_back("a2c"); }
    void UpdateMenuItems() override { calls.push_back("menus"); }
    void SetBusyCursor(bool busy) override { calls.push_back(busy ? "busy" : "idle"); }
};
} // namespace

TEST(AnswerStore, CalculateRunsTheStepsInOrder)
{
    TAnswer a;
    RecordingView view;
    a.Calculate(4, 0, true, &view);
    EXPECT_EQ(view.calls, (std::vector<std::string>{"busy", "c2a", "a2c", "menus", "idle"}));
    view.calls.clear();
    a.Calculate(4, 0, false, &view);
    EXPECT_EQ(view.calls, (std::vector<std::string>{"busy", "a2c", "menus", "idle"}));
}
