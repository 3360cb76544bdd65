// A child who died before the client: never named to serve or to take; the descendants the Children worksheet
// records for that child take the child's share by representation, in the same words in every document.
#include "calc/CalcHelpers.h"
#include "calc/Calcs.h"
#include "calc/Descendants.h"
#include "support/CalcFixtures.h"
#include "support/TestSupport.h"
#include "text/Clock.h"
#include "text/Conversions.h"

#include <gtest/gtest.h>

using namespace arbor7;
using namespace arbor7::test;

namespace {

const QString kShares
    = QStringLiteral("\\b Ann Grey\\b0  and the descendants of \\b Cy Grey\\b0 , deceased, per stirpes");
// The same shares counted, so that the deceased son's line reads as one share and not one for each grandchild.
QString Counted(const char* preposition)
{
    const QString one = QStringLiteral("one ") + QLatin1String(preposition);
    return "in two equal shares: " + one + " \\b Ann Grey\\b0  and " + one
        + " the descendants of \\b Cy Grey\\b0 , deceased, per stirpes";
}

// A widower: a living daughter, a son who died leaving two grandchildren, a son who died leaving none.
class DeceasedChild : public ::testing::Test {
protected:
    void SetUp() override
    {
        PinUsLocale();
        SetClient(a, "Walt Grey", "M");
        a.Put(personal::kPage, personal::kWidowed, "X");
        SetChild(a, 0, { "Cy Grey", BirthText(45), "M", true });
        a.Put(children::kPage, children::Slot(0, children::kDescendants), "Dana Grey, 5/4/2010 | Eli Grey |  ");
        SetChild(a, 1, { "Ann Grey", BirthText(40), "F" });
        SetChild(a, 2, { "Ned Grey", BirthText(43), "M", true });
    }
    ScopedClock clock { CalcToday() };
    TAnswer a;
};

TEST_F(DeceasedChild, WorksheetRecordsTheDescendantsOfADeceasedChildOnly)
{
    const auto recorded = RecordedDescendants(a, 0);
    ASSERT_EQ(recorded.size(), 2u);
    EXPECT_EQ(recorded[0].Name, "Dana Grey");
    EXPECT_EQ(recorded[0].BirthDate, "5/4/2010");
    EXPECT_EQ(recorded[1].Name, "Eli Grey");
    EXPECT_EQ(recorded[1].BirthDate, "");
    // A living child's memo is not read: the child takes in person.
    a.Put(children::kPage, children::Slot(1, children::kDescendants), "Zed Grey");
    EXPECT_TRUE(RecordedDescendants(a, 1).empty());
    ASSERT_EQ(RepresentedChildren(a).size(), 1u);
    int shares = 0;
    EXPECT_EQ(ChildrenShares(a, &shares), kShares);
    EXPECT_EQ(shares, 2);
}

// The recitals of the will and of every trust name the grandchildren; the dispositive words of the simple will and
// the living trust give the deceased son's share to them, and no default names a dead child to serve or to take.
TEST_F(DeceasedChild, EveryDocumentGivesTheDeceasedChildsShareToHisDescendants)
{
    const QString recital
        = "The descendants of \\b Cy Grey\\b0  are \\b Dana Grey\\b0  (born May 4, 2010) and \\b Eli Grey\\b0 .";
    Calc36(a, 0);
    Calc39(a, 0);
    Calc30(a, 0);
    Calc15(a, 0);
    const TAnswerList& will = a.AnswerList(36);
    const TAnswerList& trust = a.AnswerList(39);
    EXPECT_TRUE(will.Get(400).contains(recital)) << will.Get(400).toStdString();
    EXPECT_TRUE(trust.Get(41).contains(recital));
    EXPECT_TRUE(a.AnswerList(30).Get(73).contains(recital));
    EXPECT_TRUE(a.AnswerList(15).Get(7).contains(recital));

    EXPECT_EQ(will.Get(376), kShares);
    EXPECT_TRUE(will.Get(6).contains("or otherwise, " + Counted("to") + ", absolutely"))
        << will.Get(6).toStdString();
    EXPECT_EQ(trust.Get(230), "Ann Grey");
    EXPECT_EQ(trust.Get(233), "");
    EXPECT_TRUE(trust.Get(171).contains("property " + Counted("for") + ", as successor beneficiaries, on the terms"))
        << trust.Get(171).toStdString();

    // Roles: executors, successor executors, successor trustees.
    for (const QString& role : { will.Get(70), will.Get(71), trust.Get(61), trust.Get(62), a.AnswerList(15).Get(70) })
        for (const char* dead : { "Cy", "Ned" })
            EXPECT_FALSE(role.contains(dead)) << role.toStdString();
    for (const QString& taking : { will.Get(6), trust.Get(171), trust.Get(172) })
        EXPECT_FALSE(taking.contains("Ned")) << "a deceased child without descendants takes nothing";
}

// Husband and wife, and a married single Trustor: the children's share after the survivor goes the same way.
TEST_F(DeceasedChild, LivingTrustOfMarriedTrustorsGivesTheSameShares)
{
    a.Put(personal::kPage, personal::kWidowed, "");
    SetSpouse(a, "Vera Grey", "F");
    Calc39(a, 0);
    Calc39(a, 0);
    EXPECT_EQ(a.AnswerList(39).Get(172),
        "\\par Upon the death of the surviving Trustor, the Trustee shall distribute the remaining trust property "
        "under Section 5.4 "
            + Counted("to") + ", as successor beneficiaries.");

    TAnswer one;
    SetClient(one, "Walt Grey", "M");
    SetSpouse(one, "Vera Grey", "F");
    SetParty(one.AnswerList(39), 200, 0, "Walt Grey", "M");
    SetChild(one, 0, { "Cy Grey", BirthText(45), "M", true });
    Calc39(one, 0);
    // The only child has died leaving none: nobody is named, the attorney completes the paragraph.
    EXPECT_TRUE(one.AnswerList(39).Get(172).contains("override and complete"));
    one.Put(children::kPage, children::Slot(0, children::kDescendants), "Dana Grey");
    Calc39(one, 0);
    EXPECT_TRUE(one.AnswerList(39).Get(172).endsWith(
        "to the descendants of \\b Cy Grey\\b0 , deceased, per stirpes, as successor beneficiaries."));
}

} // namespace
