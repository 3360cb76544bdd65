#include "calc/CalcHelpers.h"
#include "calc/Calcs.h"
#include "calc/PageRequirements.h"
#include "support/CalcFixtures.h"
#include "support/TestSupport.h"
#include "text/Clock.h"
#include "text/Conversions.h"

#include <gtest/gtest.h>

using namespace arbor7;
using namespace arbor7::test;

namespace {

const QString kRule = QStringLiteral("\\par\\par\\tab \\b0 _________________________________\\par\\tab ");
const QString kOverrideText = QStringLiteral(
    "\\par ***** override and complete with instructions as to the disposition of the trust after the death of "
    "Trustor and the contingent beneficiary named in the preceding paragraph ****.");
// The children take under the agreement's own distribution terms, not "the same terms" as the Trustor.
const QString kShouldDie = QStringLiteral(
    "\\par Upon the death of the survivor of the Trustor and the successor beneficiary named in the preceding "
    "paragraph, the Trustee shall distribute the remaining trust property under Section 5.4 to ");

class RevocableTrust : public ::testing::Test {
protected:
    void SetUp() override
    {
        PinUsLocale();
        SetClient(a, "John Doe", "M");
    }
    TAnswerList& p() { return a.AnswerList(39); }
    // A single trustor (the client) entered by hand.
    void SingleTrustor()
    {
        SetParty(p(), 200, 0, "John Doe", "M");
        p().Put(4, "\\b John Doe\\b0 ");
    }
    ScopedClock clock { CalcToday() };
    TAnswer a;
};

TEST_F(RevocableTrust, MarriedCouplesFirstRunIsWordedLikeEveryLaterRun)
{
    SetSpouse(a, "Mary Doe", "F");
    a.Put(2, 17, "6/1/1990");
    SetChild(a, 0, { "Ann", BirthText(30) });
    Calc39(a, 0);
    EXPECT_EQ(p().Get(200), "John Doe");
    EXPECT_EQ(p().Get(203), "Mary Doe");
    EXPECT_EQ(p().Get(4), "\\b John Doe\\b0  and \\b Mary Doe\\b0 ");
    EXPECT_EQ(p().Get(11), "\\b John Doe\\b0  and \\b Mary Doe\\b0 ");
    EXPECT_EQ(p().Get(80), "John Doe and Mary Doe");
    EXPECT_EQ(p().Get(10), "individually and collectively ");
    EXPECT_EQ(p().Get(17), "individually and collectively ");
    EXPECT_EQ(p().Get(156), "TRUSTORS");
    EXPECT_EQ(p().Get(157), "TRUSTEES");
    EXPECT_EQ(p().Get(230), "Ann"); // two trustors: the children are the beneficiaries
    EXPECT_EQ(p().Get(31), "\\b Ann\\b0 ");
    // The agreement speaks of its parties in the third person.
    EXPECT_EQ(p().Get(41),
        "The Trustors are married to each other; they were married on June 1, 1990. The Trustors have one child: \\b "
        "Ann\\b0 . ");
    // With children, the survivor's death sends the property to them under the distribution terms.
    EXPECT_EQ(p().Get(172),
        "\\par Upon the death of the surviving Trustor, the Trustee shall distribute the remaining trust property under "
        "Section 5.4 to \\b Ann\\b0 , as successor beneficiary.");
    EXPECT_EQ(p().Get(109), "trustees") << "the trustees' acknowledgment";
    EXPECT_EQ(p().Get(42), "\\tab 1. Primary Trustees: \\b \\b John Doe\\b0  and \\b Mary Doe\\b0 \\b0 ");
    // The survivor keeps the whole trust for life.
    EXPECT_TRUE(p().Get(171).startsWith("After the death of the first of the Trustors to die, the Trustee shall hold "
                                        "the whole of the trust property for the surviving Trustor"));
    EXPECT_EQ(p().Get(108), "twenty-five (25)");
    EXPECT_EQ(p().Get(154),
        "\\b \\b John Doe\\b0  and \\b Mary Doe\\b0 \\b0  as Trustors and\\b  \\b John Doe\\b0  "
        "and \\b Mary Doe\\b0 \\b0  as Trustees");
    EXPECT_EQ(p().Get(155), "person");

    std::vector<QString> first;
    for (int s = 0; s < 1001; ++s)
        first.push_back(p().Get(s));
    Calc39(a, 0);
    for (int s = 0; s < 1001; ++s)
        EXPECT_EQ(p().Get(s), first[static_cast<size_t>(s)]) << "slot " << s;
}

// Husband and wife, husbands, wives: at the first death the survivor keeps the whole trust for life (and may revoke
// his or her own part); the children or the successors the page names take only after both deaths.
TEST(RevocableJointTrust, SurvivingTrustorKeepsTheTrustUntilBothHaveDied)
{
    ScopedClock clock { CalcToday() };
    struct Case {
        const char* client;
        const char* clientGender;
        const char* spouse;
        const char* spouseGender;
        std::vector<const char*> beneficiaries; // empty: the default (the children)
        const char* takersAfterBoth;
    } cases[] = {
        { "John Doe", "M", "Mary Doe", "F", {},
            "\\b Ann\\b0  and \\b Bob\\b0 , in equal shares, as successor beneficiaries." },
        { "Ren\u00e9 Aubert", "M", "Luis Pe\u00f1a", "M", {},
            "\\b Ann\\b0  and \\b Bob\\b0 , in equal shares, as successor beneficiaries." },
        { "Joan Ash", "F", "Kay Ash", "F", { "Nell Ash" }, "\\b Nell Ash\\b0 , as successor beneficiary." },
        // A table that names the survivor is the survivor's life interest; the children still take last.
        { "Joan Ash", "F", "Kay Ash", "F", { "the surviving Trustor" },
            "\\b Ann\\b0  and \\b Bob\\b0 , in equal shares, as successor beneficiaries." },
        { "Joan Ash", "F", "Kay Ash", "F", { "Kay Ash", "Nell Ash" }, "\\b Nell Ash\\b0 , as successor beneficiary." },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.spouse);
        TAnswer t;
        SetClient(t, QString::fromUtf8(c.client), c.clientGender);
        SetSpouse(t, QString::fromUtf8(c.spouse), c.spouseGender);
        SetChild(t, 0, { "Ann", BirthText(30), "F" });
        SetChild(t, 1, { "Bob", BirthText(12), "M" });
        TAnswerList& p = t.AnswerList(39);
        QStringList named;
        for (size_t i = 0; i < c.beneficiaries.size(); ++i) {
            SetParty(p, 230, static_cast<int>(i), c.beneficiaries[i]);
            named << c.beneficiaries[i];
        }
        if (!named.isEmpty())
            p.Put(31, NameList(named, TListStyle::Bold));
        Calc39(t, 0);
        Calc39(t, 0);
        const QString first = p.Get(171);
        EXPECT_TRUE(first.contains("hold the whole of the trust property for the surviving Trustor for the rest of the "
                                   "surviving Trustor's life"));
        EXPECT_TRUE(first.contains("may still revoke or amend"));
        EXPECT_TRUE(first.contains("No successor beneficiary shall take any part of the trust property while the "
                                   "surviving Trustor is living."));
        for (const char* who : { "Ann", "Bob", "Nell" })
            EXPECT_FALSE(first.contains(who)) << who << " takes nothing at the first death";
        EXPECT_EQ(p.Get(172),
            "\\par Upon the death of the surviving Trustor, the Trustee shall distribute the remaining trust property "
            "under Section 5.4 to "
                + QString(c.takersAfterBoth));
        EXPECT_EQ(p.Get(96), StripRtf(first));
    }
}

TEST_F(RevocableTrust, SingleMarriedTrustorLeavesTheTrustToTheSpouse)
{
    SetSpouse(a, "Mary Doe", "F");
    SingleTrustor();
    SetChild(a, 0, { "Ann", BirthText(30) });
    SetChild(a, 1, { "Bob", BirthText(28) });
    Calc39(a, 0);
    EXPECT_EQ(p().Get(230), "Mary Doe");
    EXPECT_EQ(p().Get(31), "\\b Mary Doe\\b0 ");
    EXPECT_TRUE(p().Get(233).isEmpty());
    EXPECT_EQ(p().Get(156), "TRUSTOR");
    EXPECT_TRUE(p().Get(10).isEmpty());
    EXPECT_EQ(p().Get(171),
        "After the death of the Trustor, the Trustee shall hold or distribute the trust property for \\b \\b Mary "
        "Doe\\b0 \\b0  as successor beneficiary, on the terms of Sections 5.3 to 5.5.");
    EXPECT_EQ(p().Get(172),
        kShouldDie + "\\b Ann\\b0  and \\b Bob\\b0 , in equal shares, as successor beneficiaries.");
    EXPECT_EQ(p().Get(41).left(47), "The Trustor is married to \\b Mary Doe\\b0 . The ");
}

TEST_F(RevocableTrust, ContingentParagraphByChildrenCount)
{
    struct Case {
        std::vector<ChildSpec> kids;
        QString contingent;
    } cases[] = {
        { {}, kOverrideText },
        { { { "Ann", BirthText(30) } },
            kShouldDie
                + "\\b Ann\\b0  as successor beneficiary or, if predeceased, to the descendants of \\b Ann\\b0 , "
                  "per stirpes." },
        // A child who has died is not named to take.
        { { { "Ann", "", "", true } }, kOverrideText },
    };
    for (const auto& c : cases) {
        TAnswer t;
        SetClient(t, "John Doe", "M");
        SetSpouse(t, "Mary Doe", "F");
        SetParty(t.AnswerList(39), 200, 0, "John Doe", "M");
        for (size_t i = 0; i < c.kids.size(); ++i)
            SetChild(t, static_cast<int>(i), c.kids[i]);
        Calc39(t, 0);
        EXPECT_EQ(t.AnswerList(39).Get(172), c.contingent);
        EXPECT_EQ(t.AnswerList(39).Get(97), StripRtf(c.contingent));
    }
}

TEST_F(RevocableTrust, FamilyParagraph)
{
    struct Case {
        QString spouse;
        bool widowed;
        std::vector<ChildSpec> kids;
        QString paragraph;
    } cases[] = {
        { "", false, {}, "The Trustor is not married. The Trustor has no children\\b0 . " },
        { "", true, { { "A" }, { "B", "", "", true } },
            "The Trustor is a widower. The Trustor has one living child: \\b A\\b0 . The following child is deceased: "
            "\\b B\\b0 . " },
        { "", false, { { "A" }, { "B" }, { "C", "", "", true }, { "D", "", "", true } },
            "The Trustor is not married. The Trustor has two living children: \\b A\\b0  and \\b B\\b0 . The following "
            "children are deceased: \\b C\\b0  and \\b D\\b0 . " },
    };
    for (const auto& c : cases) {
        TAnswer t;
        SetClient(t, "John Doe", "M");
        SetSpouse(t, c.spouse, "F");
        if (c.widowed)
            t.Put(2, 22, "X");
        for (size_t i = 0; i < c.kids.size(); ++i)
            SetChild(t, static_cast<int>(i), c.kids[i]);
        Calc39(t, 0);
        EXPECT_EQ(t.AnswerList(39).Get(41), c.paragraph);
        EXPECT_EQ(t.AnswerList(39).Get(84), StripRtf(c.paragraph));
    }
}

TEST_F(RevocableTrust, SuccessorTrusteesAreTheOldestAdultChildren)
{
    SetChild(a, 0, { "Young", BirthText(20) });
    SetChild(a, 1, { "Old", BirthText(40) });
    SetChild(a, 2, { "Minor", BirthText(10) });
    Calc39(a, 0);
    EXPECT_EQ(p().Get(42), "\\tab 1. Primary Trustee: \\b \\b John Doe\\b0 \\b0 ");
    EXPECT_EQ(p().Get(109), "trustee");
    EXPECT_EQ(p().Get(60), "John Doe");
    EXPECT_EQ(p().Get(61), "Old");
    EXPECT_EQ(p().Get(43), "\\par\\par\\tab 2. Successor Trustee: \\b Old\\b0 ");
    EXPECT_EQ(p().Get(62), "Young");
    EXPECT_EQ(p().Get(44), "\\par\\par\\tab 3. Alternate Successor Trustee: \\b Young\\b0 ");

    TAnswer minors;
    SetChild(minors, 0, { "Minor", BirthText(10) });
    minors.AnswerList(39).Put(43, "stale");
    Calc39(minors, 0);
    for (int s : { 61, 43, 62, 44 })
        EXPECT_TRUE(minors.AnswerList(39).Get(s).isEmpty()) << s;
}

TEST_F(RevocableTrust, OverriddenSuccessorTrustees)
{
    SetChild(a, 0, { "Old", BirthText(40) });
    SetChild(a, 1, { "Young", BirthText(20) });
    Calc39(a, 0);
    p().Put(61, "");
    p().GetObject(61).OvRide = true;
    p().Put(62, "First Bank");
    p().GetObject(62).OvRide = true;
    Calc39(a, 0);
    EXPECT_TRUE(p().Get(43).isEmpty()); // an emptied successor names nobody
    EXPECT_EQ(p().Get(44), "\\par\\par\\tab 3. Successor Trustee: \\b First Bank\\b0 ");
    p().Put(62, "");
    Calc39(a, 0);
    EXPECT_TRUE(p().Get(44).isEmpty());
}

TEST_F(RevocableTrust, OverriddenParagraphs)
{
    SetSpouse(a, "Mary Doe", "F");
    SingleTrustor();
    p().Put(97, "Then to charity.");
    p().GetObject(97).OvRide = true;
    Calc39(a, 0);
    EXPECT_EQ(p().Get(172), "\\par Then to charity.");

    p().Put(172, "kept");
    p().GetObject(97).OvRide = false;
    p().Put(96, "To my spouse.");
    p().GetObject(96).OvRide = true;
    Calc39(a, 0);
    EXPECT_EQ(p().Get(171), "To my spouse.");
    EXPECT_EQ(p().Get(172), "kept");
    EXPECT_EQ(p().Get(97), "Then to charity.");

    // A family paragraph typed over goes into the agreement as typed.
    p().Put(84, "The Trustor has one stepson, Sam Roe.");
    p().GetObject(84).OvRide = true;
    SetChild(a, 0, { "New Child" });
    Calc39(a, 0);
    EXPECT_EQ(p().Get(41), "The Trustor has one stepson, Sam Roe. ");
    EXPECT_EQ(p().Get(84), "The Trustor has one stepson, Sam Roe.");
}

TEST_F(RevocableTrust, SignatureBlocksAndPersonWords)
{
    SetParty(p(), 200, 0, "Jane Roe", "F");
    p().Put(4, "\\b Jane Roe\\b0 ");
    SetParty(p(), 215, 0, "Jane Roe", "F");
    p().Put(11, "\\b Jane Roe\\b0 ");
    SetParty(p(), 230, 0, "Ann");
    Calc39(a, 0);
    EXPECT_EQ(p().Get(155), "person");
    EXPECT_EQ(p().Get(159), "her");
    EXPECT_EQ(p().Get(141), "\\b JANE ROE\\b0 ");
    EXPECT_EQ(p().Get(157), "TRUSTEE");

    SetParty(p(), 215, 1, "Tom Two", "M");
    SetParty(p(), 215, 2, "Tim Three", "M");
    p().Put(11, "\\b Jane Roe\\b0 , \\b Tom Two\\b0  and \\b Tim Three\\b0 ");
    Calc39(a, 0);
    EXPECT_EQ(p().Get(155), "persons");
    EXPECT_EQ(p().Get(159), "their");
    EXPECT_EQ(p().Get(157), "TRUSTEES");
    EXPECT_EQ(p().Get(17), "individually and collectively ");
    EXPECT_EQ(p().Get(75), "JANE ROE");
    EXPECT_EQ(p().Get(77), "TIM THREE");
    EXPECT_TRUE(p().Get(78).isEmpty());
    EXPECT_TRUE(p().Get(79).isEmpty());
    EXPECT_EQ(p().Get(143), "\\b JANE ROE\\b0 " + kRule + "\\b TOM TWO\\b0 " + kRule + "\\b TIM THREE\\b0 ");
}

TEST_F(RevocableTrust, CopiesAddressAndCapitals)
{
    a.Put(2, 2, "1 Main St");
    a.Put(2, 50, "City of Columbus");
    a.Put(2, 7, "Ohio");
    p().Put(9, "typed");
    p().GetObject(9).OvRide = true;
    p().Put(53, "repeat");
    p().Put(106, "again");
    p().Put(145, "franklin");
    p().Put(181, "nora");
    Calc39(a, 0);
    EXPECT_EQ(p().Get(5), "1 Main St");
    EXPECT_EQ(p().Get(6), "City of Columbus");
    EXPECT_EQ(p().Get(9), "typed");
    for (int s = 54; s <= 58; ++s)
        EXPECT_EQ(p().Get(s), "repeat");
    EXPECT_EQ(p().Get(107), "again");
    EXPECT_EQ(p().Get(145), "FRANKLIN");
    EXPECT_EQ(p().Get(181), "NORA");
    EXPECT_EQ(p().Get(85), p().Get(80));
}

TEST_F(RevocableTrust, GlobalsPaste)
{
    TGlobalDefaults g;
    g.AttorneyName = "Pat Lawyer";
    g.State = "Ohio";
    g.County = "Franklin";
    g.Notary = "Nora Notary";
    g.Month = "May";
    p().Put(23, "Indiana");
    PasteGlobals39(a, g, 0);
    EXPECT_EQ(p().Get(22), "Ohio");
    EXPECT_EQ(p().Get(23), "Indiana");
    EXPECT_EQ(p().Get(140), "Pat Lawyer, Attorney");
    EXPECT_EQ(p().Get(160), "OHIO");
    EXPECT_EQ(p().Get(161), "FRANKLIN");
    EXPECT_EQ(p().Get(150), "Franklin");
    EXPECT_EQ(p().Get(181), "NORA NOTARY");
    EXPECT_EQ(p().Get(182), "NORA NOTARY");
    EXPECT_EQ(p().Get(178), "________________");
    EXPECT_EQ(p().Get(179), "May");
    EXPECT_TRUE(p().Get(180).isEmpty());
    EXPECT_EQ(p().Get(173), "Pat Lawyer");
}

} // namespace

namespace {

// A divorced father's own trust speaks of one Trustor only; a married couple's of two.
TEST(RevocableTrustOneOrTwoTrustors, NoWordingForASecondTrustorWhoIsNotThere)
{
    PinUsLocale();
    ScopedClock clock { CalcToday() };
    struct Case {
        const char* spouse;
        const char* meaning;
        const char* revocation;
        const char* lastTrustor;
        const char* family;
    } cases[] = {
        { "", "", "Upon the death of the Trustor, this Agreement becomes irrevocable.", "Trustor",
            "The Trustor is divorced from \\b Grace Okafor\\b0  and not remarried. " },
        { "Grace Okafor", "Where there are two Trustors", "Where there are two Trustors, either of them may revoke",
            "last surviving Trustor", "The Trustors are married to each other. " },
    };
    for (const auto& c : cases) {
        TAnswer t;
        SetClient(t, "David Okafor", "M");
        SetSpouse(t, c.spouse, "F");
        if (!*c.spouse) {
            t.Put(2, 23, "X");
            t.Put(2, 18, "Grace Okafor");
        }
        Calc39(t, 0);
        Calc39(t, 0); // the second run counts the defaulted trustors
        const TAnswerList& trust = t.AnswerList(39);
        // A one-Trustor agreement has no such sentence at all.
        EXPECT_EQ(trust.Get(955).left(qstrlen(c.meaning)), c.meaning) << trust.Get(955).toStdString();
        EXPECT_TRUE(trust.Get(956).startsWith(c.revocation)) << trust.Get(956).toStdString();
        EXPECT_EQ(trust.Get(957), c.lastTrustor);
        EXPECT_TRUE(trust.Get(41).startsWith(c.family)) << trust.Get(41).toStdString();
        // A spouse's life interest only in a married couple's agreement.
        EXPECT_EQ(trust.Get(966).contains("surviving spouse"), *c.spouse != 0) << trust.Get(966).toStdString();
        EXPECT_EQ(trust.Get(967), *c.spouse ? "a Trustor or a Trustor's surviving spouse" : "the Trustor");
    }
}

} // namespace

// A plan that holds a credit-shelter or marital trust funds it: the living trust divides a married Trustor's
// property at death (Section 5.7), the pour-over will says so, and without a living trust the check names the gap.
TEST(TaxTrustFunding, LivingTrustAndPourOverWillFundThePlansTaxTrusts)
{
    ScopedClock clock { CalcToday() };
    struct Case {
        const char* spouse;
        const char* shelter;
        const char* marital;
        std::vector<const char*> section; // expected parts of Section 5.7; empty: no section
    } cases[] = {
        { "Mary Doe", "", "", {} },
        { "", "Doe Credit Shelter Trust", "", {} }, // no spouse to provide for
        { "Mary Doe", "Doe Credit Shelter Trust", "",
            { "to the trustee of the \\b Doe Credit Shelter Trust\\b0 , dated May 1, 2026, the largest amount",
                "the rest remains in the Trust", "surviving spouse disclaims" } },
        { "Mary Doe", "", "Doe Marital Trust",
            { "to the trustee of the \\b Doe Marital Trust\\b0 , for which the executor" } },
        // The tax trusts are the client's: his wife's death first funds nothing into them.
        { "Mary Doe", "Doe Credit Shelter Trust", "Doe Marital Trust",
            { "Upon the death of John Doe, the Trustor of those trusts, leaving a surviving spouse",
                "first to the trustee of the \\b Doe Credit Shelter Trust\\b0 ",
                ", and then the balance to the trustee of the \\b Doe Marital Trust\\b0 ",
                "This Section does not apply upon the death of any other Trustor." } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.shelter) + "/" + c.marital);
        TAnswer t;
        SetClient(t, "John Doe", "M");
        if (QString(c.spouse).size())
            SetSpouse(t, c.spouse, "F");
        SetChild(t, 0, { "Ann", BirthText(30) });
        t.Put(30, 1, c.shelter);
        t.Put(30, 2, QString(c.shelter).isEmpty() ? QString() : QStringLiteral("May 1, 2026"));
        t.Put(31, 56, c.marital);
        t.Put(39, 53, "Doe Family Trust");
        Calc39(t, 0);
        Calc39(t, 0);
        Calc15(t, 0);
        const QString section = t.AnswerList(39).Get(969);
        const QString will = t.AnswerList(15).Get(969);
        EXPECT_EQ(section.isEmpty(), c.section.empty()) << section.toStdString();
        for (const char* part : c.section)
            EXPECT_TRUE(section.contains(part)) << part << " in " << section.toStdString();
        EXPECT_EQ(t.AnswerList(39).Get(171).startsWith("Subject to Section 5.7, after the death"), !c.section.empty());
        EXPECT_EQ(will.isEmpty(), c.section.empty()) << will.toStdString();
        if (QString(c.shelter).size() && QString(c.marital).size() && QString(c.spouse).size())
            EXPECT_EQ(will,
                " If my spouse survives me, that trustee shall fund from this property, as Section 5.7 of that "
                "agreement provides, the Doe Credit Shelter Trust and the Doe Marital Trust.");
    }

    // Without a living trust nothing funds them: the check names the living trust's name on both pages.
    TAnswer t;
    SetClient(t, "John Doe", "M");
    SetSpouse(t, "Mary Doe", "F");
    t.Put(30, 1, "Doe Credit Shelter Trust");
    t.Put(31, 56, "Doe Marital Trust");
    for (int page : { 30, 31 }) {
        bool named = false;
        for (const auto& m : MissingRequirements(t, page, 0))
            named = named || (m.Page == 39 && m.Control == "edt053" && m.Label.contains("funds this trust"));
        EXPECT_TRUE(named) << page;
    }
    t.Put(39, 53, "Doe Family Trust");
    for (const auto& m : MissingRequirements(t, 30, 0))
        EXPECT_FALSE(m.Label.contains("funds this trust"));
}
