#include "answers/GlobalDefaults.h"
#include "calc/CalcHelpers.h"
#include "calc/Calcs.h"
#include "calc/CalcTable.h"
#include "calc/PageRequirements.h"
#include "support/CalcFixtures.h"
#include "support/TestSupport.h"
#include "text/Conversions.h"

#include <gtest/gtest.h>

#include <vector>

using namespace arbor7;
using namespace arbor7::test;

namespace {

// A further signer's line: a paragraph of its own with the room to sign, the name before it kept with it.
const QString kUlLine
    = QStringLiteral("\\keepn\\par\\pard\\plain\\ql\\keepn\\sb480\\f0\\fs24\\tx4680\\tx9360\\tab\\ul\\tab"
                     "\\ul0\\par\\pard\\plain\\ql\\f0\\fs24\\tx4680\\tx9360\\tab ");

struct Layout {
    int page;
    CalcRoutine calc;
    int trustees; // base of the trustee table
    int caption;
    const char* plural;
    const char* singular;
    int upper;
    int signatures;
    int clause;
    int clausePlain;
    const char* role;
    int plainTrustees;
};

const Layout kFamily[] = {
    { 30, Calc30, 150, 30, "TRUSTEES:", "TRUSTEE:", 55, 65, 66, 69, " as Trustor and ", 50 },
    { 31, Calc31, 100, 51, "TRUSTEES", "TRUSTEE", 80, 37, 52, 55, " as Trustor and ", 8 },
    { 32, Calc32, 100, 50, "TRUSTEES", "TRUSTEE", 80, 33, 54, 57, " as Trustor and ", 8 },
    { 34, Calc34, 115, 48, "TRUSTEES", "TRUSTEE", 50, 34, 64, 63, " as Grantor and ", 76 },
    { 35, Calc35, 215, 86, "TRUSTEES", "TRUSTEE", 105, 71, 91, 90, " as Grantor and ", 99 },
    { 40, Calc40, 115, 48, "TRUSTEES", "TRUSTEE", 50, 34, 64, 63, " as Grantor and ", 10 },
};

class Trusts : public ::testing::Test {
protected:
    void SetUp() override { PinUsLocale(); }
    ScopedClock clock { CalcToday() };
};

TEST(TrustFamily, CaptionNamesSignaturesAndPartiesClauseByNumberOfTrustees)
{
    PinUsLocale();
    ScopedClock clock { CalcToday() };
    for (const Layout& l : kFamily) {
        for (int count : { 1, 2 }) {
            TAnswer t;
            SetClient(t, "John Major", "M");
            TAnswerList& p = t.AnswerList(l.page);
            p.Put(4, "\\b John Major\\b0 ");
            p.GetObject(4).OvRide = true;
            SetParty(p, l.trustees, 0, "Ann Trust");
            if (count == 2)
                SetParty(p, l.trustees, 1, "Cy Trust");
            p.Put(9, count == 2 ? "\\b Ann Trust\\b0  and \\b Cy Trust" : "\\b Ann Trust");
            l.calc(t, 0);
            SCOPED_TRACE(l.page);
            EXPECT_EQ(p.Get(l.caption), count == 2 ? l.plural : l.singular);
            EXPECT_EQ(p.Get(l.upper), "ANN TRUST");
            EXPECT_EQ(p.Get(l.upper + 2), "");
            EXPECT_EQ(p.Get(l.signatures),
                count == 2 ? "\\b ANN TRUST\\b0 " + kUlLine + "\\b CY TRUST\\b0 " : QString("\\b ANN TRUST\\b0 "));
            const QString as = count == 2 ? " as Trustees" : " as Trustee";
            if (l.page == 34 || l.page == 40)
                EXPECT_EQ(p.Get(l.clause), "\\b John Major\\b0 " + QString(l.role) + p.Get(9) + as);
            else
                EXPECT_EQ(p.Get(l.clause), "\\b \\b John Major\\b0 \\b0 " + QString(l.role) + p.Get(9) + "\\b0 " + as);
            EXPECT_EQ(p.Get(l.clausePlain), StripRtf(p.Get(l.clause)));
            EXPECT_EQ(p.Get(l.plainTrustees), StripRtf(p.Get(9)));
        }
    }
}

TEST(TrustFamily, SecondTrusteeMakesThePluralAndFirstEmptyStartsWithALine)
{
    PinUsLocale();
    ScopedClock clock { CalcToday() };
    for (const Layout& l : kFamily) {
        TAnswer t;
        TAnswerList& p = t.AnswerList(l.page);
        SetParty(p, l.trustees, 1, "Bo Trust");
        l.calc(t, 0);
        SCOPED_TRACE(l.page);
        EXPECT_EQ(p.Get(l.caption), l.plural);
        EXPECT_TRUE(p.Get(l.clause).endsWith(" as Trustees"));
        EXPECT_EQ(p.Get(l.signatures), kUlLine + "\\b BO TRUST\\b0 ");
    }
}

TEST_F(Trusts, CreditShelterChildrenAndPersonWords)
{
    TAnswer t;
    SetClient(t, "Jane Major", "F");
    TAnswerList& p = t.AnswerList(30);
    Calc30(t, 0);
    EXPECT_EQ(p.Get(18), "");
    EXPECT_EQ(p.Get(4), "\\b Jane Major\\b0 ");
    EXPECT_EQ(p.Get(3), "Jane Major");
    EXPECT_EQ(p.Get(29), "JANE MAJOR");
    EXPECT_EQ(p.Get(67), "persons");
    EXPECT_EQ(p.Get(68), "their");

    SetChild(t, 0, { "Al", BirthText(30), "M" });
    Calc30(t, 0);
    EXPECT_EQ(p.Get(18), "child");
    SetChild(t, 1, { "Bo", BirthText(20), "M", true });
    SetChild(t, 2, { "Cy", BirthText(10), "M" });
    Calc30(t, 0);
    EXPECT_EQ(p.Get(18), "children");
    EXPECT_EQ(p.Get(48), "\\b Al\\b0 , \\b Bo\\b0  and \\b Cy\\b0 ");
    EXPECT_EQ(p.Get(19), "Al, Bo and Cy");

    // The trustor as sole trustee is one person.
    SetParty(p, 150, 0, "Jane Major");
    p.Put(9, "\\b Jane Major\\b0 ");
    Calc30(t, 0);
    EXPECT_EQ(p.Get(67), "person");
    EXPECT_EQ(p.Get(68), "her");

    // An overridden list of children is what the document prints.
    p.Put(19, "my three children");
    p.GetObject(19).OvRide = true;
    Calc30(t, 0);
    EXPECT_EQ(p.Get(48), "my three children");
    EXPECT_EQ(p.Get(19), "my three children");
}

TEST_F(Trusts, LifeInsuranceTrusteeDefaultsToTheSpouse)
{
    TAnswer t;
    SetClient(t, "John Major", "M");
    SetSpouse(t, "Mary Major", "F");
    TAnswerList& p = t.AnswerList(32);
    p.Put(51, "Policy 12.");
    p.Put(24, "ins co");
    Calc32(t, 0);
    EXPECT_EQ(p.Get(100), "Mary Major");
    EXPECT_EQ(p.Get(9), "\\b Mary Major\\b0 ");
    EXPECT_EQ(p.Get(8), "Mary Major");
    EXPECT_EQ(p.Get(51), "Policy 12");
    EXPECT_EQ(p.Get(26), "ins co");
    EXPECT_EQ(p.Get(32), "JOHN MAJOR");
    EXPECT_EQ(p.Get(55), "persons");
}

TEST_F(Trusts, QtipCopiesAndSpouse)
{
    TAnswer t;
    SetClient(t, "John Major", "M");
    SetSpouse(t, "Mary Major", "F");
    TAnswerList& p = t.AnswerList(31);
    p.Put(9, "\\b Tess\\b0 ");
    p.Put(56, "x56");
    p.Put(45, "greene");
    Calc31(t, 0);
    EXPECT_EQ(p.Get(4), "John Major");
    EXPECT_EQ(p.Get(16), "Mary Major");
    EXPECT_EQ(p.Get(30), "\\b Tess\\b0 ");
    EXPECT_EQ(p.Get(11), "Tess");
    EXPECT_EQ(p.Get(57), "x56");
    EXPECT_EQ(p.Get(36), "JOHN MAJOR");
    EXPECT_EQ(p.Get(45), "GREENE");
}

TEST_F(Trusts, DiscretionaryTrustGrantorAndBeneficiary)
{
    struct Case {
        const char* clientGender;
        const char* beneficiary; // empty: the default
        const char* beneficiaryGender;
        const char* he;
        const char* his;
        const char* born; // the beneficiary's own birth date, never another person's
    } cases[] = {
        // No default: the trust is never for its grantor.
        { "M", "", "", "", "", "" },
        { "F", "", "", "", "", "" },
        // Filled by hand without a gender: read as female.
        { "M", "Pat Doe", "", "she", "her", "" },
        { "F", "Pat Doe", "M", "he", "his", "" },
        // A child of the client, born as the Children worksheet says.
        { "F", "Sam Major", "M", "he", "his", "March 4, 1985" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.beneficiary);
        TAnswer t;
        SetClient(t, "Chris Major", c.clientGender);
        t.Put(2, 15, "1/2/1940");
        SetChild(t, 0, { "Sam Major", "3/4/1985", "M" });
        TAnswerList& p = t.AnswerList(34);
        if (QString(c.beneficiary).size()) {
            p.Put(130, c.beneficiary);
            p.Put(131, c.beneficiaryGender);
        }
        Calc34(t, 0);
        EXPECT_EQ(p.Get(18), c.he);
        EXPECT_EQ(p.Get(19), c.his);
        EXPECT_EQ(p.Get(27), c.his);
        EXPECT_EQ(p.Get(15), c.born);
        EXPECT_EQ(p.Get(22), QString(c.born).isEmpty() ? QString() : ", born " + QString(c.born));
    }
    TAnswer t;
    SetClient(t, "Chris Major", "F");
    Calc34(t, 0);
    const TAnswerList& p = t.AnswerList(34);
    EXPECT_EQ(p.Get(100), "Chris Major");
    EXPECT_EQ(p.Get(101), "F");
    EXPECT_EQ(p.Get(130), "");
    EXPECT_EQ(p.Get(14), "");
    EXPECT_EQ(p.Get(55), "GRANTOR");
    EXPECT_EQ(p.Get(33), "\\b CHRIS MAJOR\\b0 ");
}

// A supplemental-needs trust holds no property of its beneficiary: a grantor named as the beneficiary (typed, or
// left from the old default of an answer file saved before) is refused, and the check names the beneficiary's field.
TEST_F(Trusts, DiscretionaryTrustIsNeverForItsGrantor)
{
    struct Case {
        const char* beneficiary;
        const char* secondGrantor;
        bool refused;
    } cases[] = {
        { "", "", false }, // named missing instead
        { "Chris Major", "", true }, { "  chris major ", "", true },
        { "Lee Major", "Lee Major", true }, // the second grantor
        { "Sam Major", "Lee Major", false }, // the child
    };
    const QString refusal = "a beneficiary other than a grantor";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.beneficiary);
        TAnswer t;
        SetClient(t, "Chris Major", "F");
        SetChild(t, 0, { "Sam Major", "3/4/1985", "M" });
        TAnswerList& p = t.AnswerList(34);
        SetParty(p, 100, 0, "Chris Major", "F");
        SetParty(p, 100, 1, c.secondGrantor);
        SetParty(p, 130, 0, c.beneficiary, "M");
        if (QString(c.beneficiary).size())
            p.Put(14, QString("\\b %1\\b0 ").arg(c.beneficiary));
        Calc34(t, 0);
        QStringList labels, controls;
        for (const auto& m : MissingRequirements(t, 34, 0)) {
            labels << m.Label;
            controls << m.Control;
        }
        EXPECT_EQ(labels.filter(refusal).size(), c.refused ? 1 : 0) << labels.join(" / ").toStdString();
        EXPECT_EQ(labels.contains("the beneficiary"), QString(c.beneficiary).isEmpty());
        if (c.refused)
            EXPECT_TRUE(controls.contains("btnBeneficiary"));
    }
}

// The place of signing and of the acknowledgment is the user's: the calculation keeps its words and parties
// clause elsewhere, and answers saved when both shared those slots lose the words, not the place.
TEST_F(Trusts, DiscretionaryTrustPlaceSurvivesTheCalculation)
{
    TGlobalDefaults g;
    g.PoliticalSubdivision = "City of Lakewood";
    g.City = "Lakewood";
    g.County = "Cuyahoga";
    for (bool savedBeforeTheMove : { false, true }) {
        SCOPED_TRACE(savedBeforeTheMove);
        TAnswer t;
        SetClient(t, "Chris Major", "F");
        TAnswerList& p = t.AnswerList(34);
        SetParty(p, 115, 0, "Ann Trust");
        p.Put(9, "\\b Ann Trust\\b0 ");
        if (savedBeforeTheMove) {
            p.Put(11, "persons");
            p.Put(12, "their");
            p.Put(13, "Chris Major as Grantor and Ann Trust as Trustee");
            p.Put(36, "\\b Chris Major\\b0  as Grantor and \\b Ann Trust\\b0  as Trustee");
            Calc34(t, 0);
        }
        FindGlobalsPaste(34)(t, g, 0);
        Calc34(t, 0);
        EXPECT_EQ(p.Get(11), "City of Lakewood");
        EXPECT_EQ(p.Get(12), "Lakewood");
        EXPECT_EQ(p.Get(13), "Cuyahoga");
        EXPECT_EQ(p.Get(36), "Lakewood");
        EXPECT_EQ(p.Get(61), "persons");
        EXPECT_EQ(p.Get(62), "their");
        EXPECT_EQ(p.Get(63), "Chris Major as Grantor and Ann Trust as Trustee");
        // Typing over the place sticks.
        p.Put(12, "Rocky River");
        Calc34(t, 0);
        EXPECT_EQ(p.Get(12), "Rocky River");
    }
}

TEST_F(Trusts, FamilyRecitalByChildren)
{
    struct Case {
        std::vector<ChildSpec> children;
        const char* recital;
    } cases[] = {
        { {}, "No child has been born to or adopted by the Trustor." },
        { { { "Al", BirthText(30), "M" } }, "The only child born to or adopted by the Trustor is \\b Al\\b0 ." },
        { { { "Al", BirthText(30), "M", true } },
            "The only child born to or adopted by the Trustor is \\b Al\\b0 . Al has died." },
        { { { "Al", BirthText(30), "M" }, { "Bo", BirthText(20), "F", true }, { "Cy", BirthText(10), "M", true } },
            "The children born to or adopted by the Trustor are \\b Al\\b0 , \\b Bo\\b0  and \\b Cy\\b0 . Bo and Cy "
            "have died." },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.recital);
        TAnswer t;
        SetClient(t, "Jane Major", "F");
        for (size_t i = 0; i < c.children.size(); ++i)
            SetChild(t, static_cast<int>(i), c.children[i]);
        Calc30(t, 0);
        Calc32(t, 0);
        EXPECT_EQ(t.Get(30, 73), c.recital);
        EXPECT_EQ(t.Get(32, 58), c.recital);
    }
}

TEST_F(Trusts, IncomeOnlyTrustDefaultsAndChoices)
{
    TAnswer t;
    SetClient(t, "Marta Major", "F");
    t.Put(2, 50, "City of Lakewood");
    t.Put(2, 6, "Cuyahoga");
    TAnswerList& p = t.AnswerList(40);
    Calc40(t, 0);
    EXPECT_EQ(p.Get(100), "Marta Major");
    EXPECT_EQ(p.Get(101), "F");
    EXPECT_EQ(p.Get(4), "\\b Marta Major\\b0 ");
    EXPECT_EQ(p.Get(3), "Marta Major");
    EXPECT_EQ(p.Get(6), "City of Lakewood");
    EXPECT_EQ(p.Get(8), "Cuyahoga");
    EXPECT_EQ(p.Get(21), "Marta Major Irrevocable Income Trust");
    EXPECT_EQ(p.Get(25), "the sum of Ten Dollars ($10.00)");
    EXPECT_EQ(p.Get(18), "to the Grantor's descendants then living, per stirpes");
    EXPECT_EQ(p.Get(19), "");
    EXPECT_EQ(p.Get(20), "");
    EXPECT_EQ(p.Get(26), "");
    EXPECT_EQ(p.Get(55), "GRANTOR");
    EXPECT_EQ(p.Get(33), "\\b MARTA MAJOR\\b0 ");

    // Typed property and remainder read as phrases inside the template's sentences.
    p.Put(24, "my Schwab account | and all in it.");
    p.Put(16, "to my daughter, Ann.");
    p.GetObject(16).OvRide = true;
    p.Put(17, "X");
    Calc40(t, 0);
    EXPECT_EQ(p.Get(25), "my Schwab account and all in it");
    EXPECT_EQ(p.Get(16), "to my daughter, Ann.");
    EXPECT_EQ(p.Get(18), "to my daughter, Ann");
    EXPECT_TRUE(p.Get(19).contains("5.4 Limited power of appointment."));
    EXPECT_TRUE(p.Get(19).startsWith("\\par \\b 5.4 Limited power of appointment.\\b0  The Grantor may"));
    EXPECT_EQ(p.Get(20), ", so far as the Grantor has not effectively appointed it under Section 5.4,");
    EXPECT_EQ(p.Get(26), ", except by the power of appointment given in Section 5.4");

    // The name of the trust follows the client until the user types one.
    SetClient(t, "Marta Minor", "F");
    Calc40(t, 0);
    EXPECT_EQ(p.Get(21), "Marta Minor Irrevocable Income Trust");
    p.Put(21, "Major Family Income Trust");
    p.GetObject(21).OvRide = true;
    SetClient(t, "Marta Major", "F");
    Calc40(t, 0);
    EXPECT_EQ(p.Get(21), "Major Family Income Trust");
}

TEST_F(Trusts, ResidenceTrustGrantorsAndResidence)
{
    TAnswer t;
    SetClient(t, "John Major", "M");
    t.Put(5, 1, "12 Elm St");
    t.Put(5, 2, "Dayton");
    t.Put(5, 3, "Ohio 45402");
    TAnswerList& p = t.AnswerList(35);
    SetParty(p, 200, 1, "Mary Major", "F");
    Calc35(t, 0);
    EXPECT_EQ(p.Get(200), "John Major");
    EXPECT_EQ(p.Get(98), "John Major");
    EXPECT_EQ(p.Get(87), "12 Elm St, Dayton, Ohio 45402");
    EXPECT_EQ(p.Get(85), "GRANTORS");
    EXPECT_EQ(p.Get(92), "that Grantor's") << "each grantor's own share";
    EXPECT_EQ(p.Get(70), "\\b JOHN MAJOR\\b0 " + kUlLine + "\\b MARY MAJOR\\b0 ");
    p.Put(87, "typed");
    p.GetObject(87).OvRide = true;
    Calc35(t, 0);
    EXPECT_EQ(p.Get(87), "typed");
    for (int slot : { 203, 204 })
        p.Put(slot, {});
    Calc35(t, 0);
    EXPECT_EQ(p.Get(92), "his");
}

} // namespace

namespace {

// Two husbands, Andrés and Tomás, grant together and serve together: every opening, acknowledgment and
// receipt names them as Grantors and Trustees, and each signs on a line of his own.
TEST(TrustRoles, TwoGrantorsAndTwoTrusteesAreNamedInThePlural)
{
    PinUsLocale();
    ScopedClock clock { CalcToday() };
    const QString andres = QString::fromUtf8("Andr\u00e9s Reyes");
    const QString tomas = QString::fromUtf8("Tom\u00e1s Novak");
    struct Case {
        int page;
        CalcRoutine calc;
        int grantors;
        int trustees;
        int clause;
    } cases[] = {
        { 34, Calc34, 100, 115, 64 },
        { 35, Calc35, 200, 215, 91 },
        { 40, Calc40, 100, 115, 64 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        TAnswer t;
        SetClient(t, andres, "M");
        TAnswerList& p = t.AnswerList(c.page);
        for (int base : { c.grantors, c.trustees }) {
            SetParty(p, base, 0, andres, "M");
            SetParty(p, base, 1, tomas, "M");
        }
        p.Put(4, "\\b " + andres + "\\b0  and \\b " + tomas + "\\b0 ");
        p.Put(9, "\\b " + andres + "\\b0  and \\b " + tomas + "\\b0 ");
        c.calc(t, 0);
        EXPECT_TRUE(StripRtf(p.Get(c.clause)).endsWith(" as Grantors and " + andres + " and " + tomas + " as Trustees"))
            << p.Get(c.clause).toStdString();
        EXPECT_EQ(p.Get(964), "The Grantors reside");
    }
    TAnswer t;
    TAnswerList& residence = t.AnswerList(35);
    SetParty(residence, 200, 0, andres, "M");
    SetParty(residence, 200, 1, tomas, "M");
    SetParty(residence, 215, 0, tomas, "M");
    Calc35(t, 0);
    EXPECT_EQ(residence.Get(961), "Grantors"); // "by ..., as Grantors, and by ..., as Trustee."
    EXPECT_EQ(residence.Get(962), "Trustee");

    // The revocation's receipt: each trustee on a line of his own.
    TAnswerList& revocation = t.AnswerList(43);
    SetParty(revocation, 130, 0, andres, "M");
    SetParty(revocation, 130, 1, tomas, "M");
    Calc43(t, 0);
    EXPECT_EQ(revocation.Get(963),
        andres.toUpper()
            + ", Trustee\\par\\pard\\ql\\sb480\\keepn\\tx4680\\tab _________________________________\\par"
              "\\pard\\ql\\tx4680\\tab "
            + tomas.toUpper() + ", Trustee");
    EXPECT_EQ(revocation.Get(965), "The signatures"); // "of the Trustees below acknowledges its receipt"
    EXPECT_EQ(revocation.Get(31), "Trustees"); // "2. Delivery to the Trustees."

    // The living trust's children are successor beneficiaries, one child a successor beneficiary.
    for (int children : { 1, 3 }) {
        TAnswer trust;
        SetClient(trust, andres, "M");
        for (int r = 0; r < children; ++r)
            SetChild(trust, r, { QStringLiteral("Child%1").arg(r), BirthText(20 + r) });
        Calc39(trust, 0);
        EXPECT_TRUE(StripRtf(trust.Get(39, 171))
                        .contains(children > 1 ? "as successor beneficiaries, on the terms"
                                               : "as successor beneficiary, on the terms"))
            << trust.Get(39, 171).toStdString();
    }
}

} // namespace
