// Deeds and transfer-on-death affidavits for owners unlike the samples: who releases dower, how trustees take,
// what the owners' spouses state and which conveyance-fee exemption the auditor reads.
#include "calc/CalcHelpers.h"
#include "calc/Calcs.h"
#include "calc/PageRequirements.h"
#include "support/CalcFixtures.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace arbor7;
using namespace arbor7::test;

namespace {

class DeedOwners : public ::testing::Test {
protected:
    void SetUp() override { PinUsLocale(); }
    ScopedClock clock { CalcToday() };
};

// The wife is the client; the husband is the spouse on Personal Information.
void Couple(TAnswer& t)
{
    SetClient(t, "Priya Shah Reyes", "F");
    SetSpouse(t, "Tomas Reyes", "M");
    t.Put(39, 53, "Reyes Family Trust");
}

bool Missing(const TAnswer& answers, int page, int cont, const char* label)
{
    for (const TMissingEntry& m : MissingRequirements(answers, page, cont))
        if (m.Label == QLatin1String(label))
            return true;
    return false;
}

struct DeedPage {
    int page;
    int cont;
    void (*calc)(TAnswer&, int);
    int spouseName; // the name the release is signed by
    int paragraph;
};
const DeedPage kDeeds[] = { { 22, 0, calc22, 27, 64 }, { 42, 1, Calc42, 64, 190 } };

// The release is signed by the spouse of the married grantor who owns alone, whoever the client is.
TEST_F(DeedOwners, DowerIsReleasedByTheSpouseOfTheGrantorWhoOwnsAlone)
{
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, const char*>> grantors;
        const char* spouse; // proposed to release
        const char* pronoun; // the spouse's own, on the warranty deed
    } cases[] = {
        { "the wife alone: her husband releases", { { "Priya Shah Reyes", "F" } }, "Tomas Reyes", "his" },
        { "the husband alone: his wife releases", { { "Tomas Reyes", "M" } }, "Priya Shah Reyes", "her" },
        { "both spouses grant: nobody releases", { { "Priya Shah Reyes", "F" }, { "tomas reyes", "M" } }, "", "" },
        { "a stranger grants: nobody is proposed", { { "Northgate Holdings LLC", "" } }, "", "" },
    };
    for (const DeedPage& d : kDeeds)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " on page " + std::to_string(d.page));
            TAnswer t;
            Couple(t);
            TAnswerList& l = t.AnswerList(d.page, d.cont);
            for (size_t g = 0; g < c.grantors.size(); ++g)
                SetParty(l, 70, static_cast<int>(g), c.grantors[g].first, c.grantors[g].second);
            l.Put(69, "X");
            d.calc(t, d.cont);
            EXPECT_EQ(l.Get(d.spouseName), c.spouse);
            if (d.page == 22 && *c.pronoun)
                EXPECT_EQ(l.Get(29), c.pronoun);
            const QString spouse = QString::fromUtf8(c.spouse);
            if (spouse.isEmpty()) {
                EXPECT_EQ(l.Get(d.paragraph), "");
                EXPECT_EQ(l.Get(39), "");
                EXPECT_EQ(l.Get(40), "");
                continue;
            }
            // The paragraph, the signature line and the acknowledgment name the same person.
            EXPECT_TRUE(l.Get(d.paragraph).contains("AND FOR VALUABLE CONSIDERATION \\b " + spouse)
                || l.Get(d.paragraph).contains("AND FOR VALUABLE CONSIDERATION " + spouse))
                << l.Get(d.paragraph).toStdString();
            EXPECT_TRUE(l.Get(39).contains(spouse.toUpper() + "\\par\\pard\\plain\\ql\\sl360\\slmult0\\f0\\fs24\\tx4680\\keepn\\tab releasing all rights of dower"));
            EXPECT_EQ(l.Get(40), " and by \\b " + spouse + "\\b0 , who releases all rights of dower therein");
            for (const auto& [grantor, code] : c.grantors)
                EXPECT_FALSE(l.Get(d.paragraph).contains(QString::fromUtf8(grantor))) << "a grantor releases";
        }
}

// A married grantor with no release, and a release by a grantor, are holes the check names.
TEST_F(DeedOwners, MissingOrWrongDowerReleaseIsAHole)
{
    const char* noRelease = "the release of dower by the married grantor's spouse";
    const char* byAGrantor = "a spouse who is not a grantor to release dower";
    for (const DeedPage& d : kDeeds) {
        SCOPED_TRACE(d.page);
        TAnswer t;
        Couple(t);
        TAnswerList& l = t.AnswerList(d.page, d.cont);
        SetParty(l, 70, 0, "Priya Shah Reyes", "F");
        d.calc(t, d.cont);
        EXPECT_TRUE(Missing(t, d.page, d.cont, noRelease)) << "a married grantor and no release";

        l.Put(69, "X");
        d.calc(t, d.cont);
        EXPECT_FALSE(Missing(t, d.page, d.cont, noRelease));
        EXPECT_FALSE(Missing(t, d.page, d.cont, byAGrantor));

        // The user names the grantor herself: nothing is released and the check says so.
        l.Put(d.spouseName, "Priya Shah Reyes");
        l.GetObject(d.spouseName).OvRide = true;
        d.calc(t, d.cont);
        EXPECT_EQ(l.Get(d.paragraph), "");
        EXPECT_EQ(l.Get(39), "");
        EXPECT_TRUE(Missing(t, d.page, d.cont, byAGrantor));

        // A grantor the worksheet does not know, married by the deed's own words.
        TAnswer u;
        TAnswerList& m = u.AnswerList(d.page, d.cont);
        SetParty(m, 70, 0, "Lena Kovac", "F");
        m.Put(d.page == 22 ? 10 : 11, "a married woman");
        d.calc(u, d.cont);
        EXPECT_TRUE(Missing(u, d.page, d.cont, noRelease));
        m.Put(d.page == 22 ? 10 : 11, "unmarried");
        d.calc(u, d.cont);
        EXPECT_FALSE(Missing(u, d.page, d.cont, noRelease));
    }
    // The deed of gift: the wife gives alone, her husband releases.
    TAnswer t;
    Couple(t);
    TAnswerList& g = t.AnswerList(25);
    SetParty(g, 200, 0, "Priya Shah Reyes", "F");
    Calc25(t, 0);
    EXPECT_EQ(g.Get(331), "Tomas Reyes");
    EXPECT_TRUE(Missing(t, 25, 0, "the release of dower by the married donor's spouse"));
    g.Put(330, "X");
    Calc25(t, 0);
    EXPECT_TRUE(g.Get(332).contains("\\b Tomas Reyes\\b0 , spouse of the"));
    EXPECT_EQ(g.Get(334), " and by \\b Tomas Reyes\\b0 , who releases all rights of dower therein");
    EXPECT_FALSE(Missing(t, 25, 0, "the release of dower by the married donor's spouse"));
}

// One grantee, or trustees, take without survivorship; trustees hold in trust, never to their heirs.
TEST_F(DeedOwners, GranteesTakeAsTheyHold)
{
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, const char*>> grantees;
        const char* capacity;
        bool survivorship;
        const char* warranty; // the covenant's grantees on page 22
        const char* quitClaim; // the habendum's grantees on page 42
    } cases[] = {
        { "two people", { { "Ana Ruiz", "F" }, { "Ben Ruiz", "M" } }, "husband and wife", true,
            "Grantees, their heirs and assigns", "Grantees, their heirs, successors and assigns" },
        { "one person", { { "Ana Ruiz", "F" } }, "unmarried", false, "Grantee, her heirs and assigns",
            "Grantee, her heirs, successors and assigns" },
        { "one trustee", { { "Ana Ruiz", "F" } },
            "Trustee of the Ruiz Trust dated May 1, 2026, and her successors in trust", false,
            "Grantee, as Trustee, and her successors in trust", "Grantee, as Trustee, and her successors in trust" },
        { "two trustees", { { "Ana Ruiz", "F" }, { "Ben Ruiz", "M" } },
            "Trustees of the Ruiz Trust dated May 1, 2026, and their successors in trust", false,
            "Grantees, as Trustees, and their successors in trust",
            "Grantees, as Trustees, and their successors in trust" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TAnswer t;
        Couple(t);
        for (int page : { 22, 42 }) {
            TAnswerList& l = t.AnswerList(page);
            SetParty(l, 70, 0, "Tomas Reyes", "M");
            for (size_t g = 0; g < c.grantees.size(); ++g)
                SetParty(l, 130, static_cast<int>(g), c.grantees[g].first, c.grantees[g].second);
            l.Put(25, c.capacity);
            l.Put(69, "X");
        }
        calc22(t, 0);
        Calc42(t, 0);
        const TAnswerList& w = t.AnswerList(22);
        const TAnswerList& q = t.AnswerList(42);
        EXPECT_EQ(w.Get(304).isEmpty(), !c.survivorship);
        EXPECT_EQ(w.Get(306), c.survivorship ? "GENERAL WARRANTY DEED WITH SURVIVORSHIP" : "GENERAL WARRANTY DEED");
        EXPECT_EQ(w.Get(309), c.survivorship ? "Sections 5302.05 and 5302.17" : "Section 5302.05");
        EXPECT_EQ(w.Get(307), c.warranty);
        EXPECT_EQ(q.Get(307), c.quitClaim);
        // The spouse releases to the grantees as they take.
        EXPECT_TRUE(w.Get(64).contains(QStringLiteral("unto the said ") + c.warranty + ", all her right"))
            << w.Get(64).toStdString();
        EXPECT_TRUE(q.Get(190).contains(QStringLiteral("unto the said ") + c.warranty + ", all right"))
            << q.Get(190).toStdString();
        for (const QString& text : { w.Get(64), q.Get(190), w.Get(307), q.Get(307) })
            if (QString(c.capacity).contains("Trustee"))
                EXPECT_FALSE(text.contains("heirs")) << text.toStdString();
    }
}

// Each married owner's spouse states, by name, that his or her dower rights are subordinate; owners who hold
// together designate for the death of the last of them.
TEST_F(DeedOwners, OwnersSpousesSubordinateDowerByName)
{
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, const char*>> owners;
        std::vector<const char*> statements;
        const char* signsBelow; // the spouse who owns no share and signs beneath the owners
        const char* upon;
    } cases[] = {
        { "the wife owns alone", { { "Priya Shah Reyes", "F" } },
            { "\\b Tomas Reyes\\b0 , the spouse of Priya Shah Reyes, states that his dower rights are subordinate" },
            "TOMAS REYES", "her death" },
        { "owners married to each other", { { "Priya Shah Reyes", "F" }, { "Tomas Reyes", "M" } },
            { "\\b Tomas Reyes\\b0 , the spouse of Priya Shah Reyes, states that his dower rights",
                "\\b Priya Shah Reyes\\b0 , the spouse of Tomas Reyes, states that her dower rights" },
            "", "the death of the last survivor of them" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TAnswer t;
        Couple(t);
        TAnswerList& p = t.AnswerList(21);
        for (size_t g = 0; g < c.owners.size(); ++g)
            SetParty(p, 200, static_cast<int>(g), c.owners[g].first, c.owners[g].second);
        Calc21(t, 0);
        EXPECT_TRUE(Missing(t, 21, 0, "the dower statement of the married owner's spouse"));
        p.Put(69, "X");
        Calc21(t, 0);
        EXPECT_FALSE(Missing(t, 21, 0, "the dower statement of the married owner's spouse"));
        for (const char* s : c.statements)
            EXPECT_TRUE(p.Get(39).contains(QString::fromUtf8(s))) << p.Get(39).toStdString();
        EXPECT_FALSE(p.Get(39).contains("affiant named above"));
        EXPECT_EQ(p.Get(306), c.upon);
        const QString below = QString::fromUtf8(c.signsBelow);
        EXPECT_EQ(p.Get(199).endsWith(below + "\\par\\tab subordinating dower rights"), !below.isEmpty());
        EXPECT_EQ(p.Get(44), below.isEmpty() ? QString() : " and by \\b Tomas Reyes\\b0 ");
    }
    // An unmarried owner states nothing and needs nothing; the box alone asks for a spouse.
    TAnswer t;
    TAnswerList& p = t.AnswerList(21);
    SetParty(p, 200, 0, "Wen Li", "F");
    p.Put(202, "unmarried");
    Calc21(t, 0);
    EXPECT_EQ(p.Get(39), "");
    EXPECT_FALSE(Missing(t, 21, 0, "the dower statement of the married owner's spouse"));
    p.Put(69, "X");
    Calc21(t, 0);
    EXPECT_EQ(p.Get(39), "");
    EXPECT_TRUE(Missing(t, 21, 0, "the spouse who states that dower rights are subordinate"));
}

// Exempt deeds state the exemption the auditor needs; a sale states none.
TEST_F(DeedOwners, ExemptDeedsStateTheConveyanceFeeExemption)
{
    struct Case {
        const char* name;
        std::vector<const char*> grantors;
        std::vector<const char*> grantees;
        const char* capacity;
        const char* exemption;
    } cases[] = {
        { "into their own revocable trust", { "Priya Shah Reyes", "Tomas Reyes" },
            { "Priya Shah Reyes", "Tomas Reyes" },
            "Trustees of the Reyes Family Trust dated May 1, 2026, and their successors in trust", "319.54(G)(3)(o)" },
        { "the wife adds her husband with survivorship", { "Priya Shah Reyes" }, { "Priya Shah Reyes", "Tomas Reyes" },
            "wife and husband", "319.54(G)(3)(d)" },
        { "to a daughter's trust", { "Priya Shah Reyes" }, { "Mira Reyes" },
            "Trustee of the Mira Reyes Trust dated May 1, 2026, and her successors in trust", "" },
        { "a sale to strangers", { "Priya Shah Reyes", "Tomas Reyes" }, { "Ana Ruiz", "Ben Ruiz" }, "husband and wife",
            "" },
    };
    for (const Case& c : cases)
        for (const DeedPage& d : kDeeds) {
            SCOPED_TRACE(std::string(c.name) + " on page " + std::to_string(d.page));
            TAnswer t;
            Couple(t);
            TAnswerList& l = t.AnswerList(d.page, d.cont);
            for (size_t g = 0; g < c.grantors.size(); ++g)
                SetParty(l, 70, static_cast<int>(g), c.grantors[g], "");
            for (size_t g = 0; g < c.grantees.size(); ++g)
                SetParty(l, 130, static_cast<int>(g), c.grantees[g], "");
            l.Put(25, c.capacity);
            d.calc(t, d.cont);
            if (*c.exemption) {
                EXPECT_TRUE(l.Get(308).startsWith("Exempt from the real property conveyance fee"));
                EXPECT_TRUE(l.Get(308).contains(c.exemption)) << l.Get(308).toStdString();
                EXPECT_EQ(l.Get(312), l.Get(308) + "\\par ");
            } else {
                EXPECT_EQ(l.Get(308), "");
                EXPECT_EQ(l.Get(312), "");
            }
        }
}

} // namespace

namespace {

// The notary writes the date of the certificate: every transfer document leaves the parts not typed blank
// alike, and keeps what is typed.
TEST_F(DeedOwners, AcknowledgmentDateIsLeftBlankForTheNotary)
{
    const struct {
        int page;
        void (*calc)(TAnswer&, int);
        int day, month, year, target;
    } dates[] = { { 20, Calc20, 45, 46, 47, 300 }, { 21, Calc21, 45, 46, 47, 307 }, { 22, calc22, 50, 51, 52, 314 },
        { 22, calc22, 34, 35, 36, 313 }, { 25, Calc25, 25, 26, 27, 341 }, { 27, Calc27, 325, 326, 327, 341 },
        { 41, Calc41, 47, 48, 49, 320 }, { 42, Calc42, 49, 50, 51, 314 } };
    for (const auto& d : dates) {
        SCOPED_TRACE(d.page);
        TAnswer t;
        Couple(t);
        d.calc(t, 0);
        EXPECT_EQ(t.Get(d.page, d.target), "the ________________ day of ________________, 20____");
        t.Put(d.page, d.month, "January");
        t.Put(d.page, d.year, "2027");
        d.calc(t, 0);
        EXPECT_EQ(t.Get(d.page, d.target), "the ________________ day of January, 2027");
    }
}

} // namespace

namespace {

// The designation says who takes the share of a beneficiary who does not survive the owners.
TEST_F(DeedOwners, ContingentBeneficiaryTakesTheShareOfOneWhoDoesNotSurvive)
{
    const struct {
        const char* contingent;
        bool perStirpes;
        bool twoOwners;
        const char* paragraph;
    } cases[] = {
        { "", false, false, "" },
        { "Lena Ortiz", false, false,
            "If a beneficiary named above does not survive the Affiant, that beneficiary's share passes to \\b Lena "
            "Ortiz\\b0 , as contingent beneficiary.\\par " },
        { "", true, true,
            "If a beneficiary named above does not survive the last survivor of the Affiants, that beneficiary's "
            "share passes to that beneficiary's lineal descendants who survive, per stirpes.\\par " },
        { "Lena Ortiz", true, false,
            "If a beneficiary named above does not survive the Affiant, that beneficiary's share passes to that "
            "beneficiary's lineal descendants who survive, per stirpes, or, if none of them survives, to \\b Lena "
            "Ortiz\\b0 , as contingent beneficiary.\\par " },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.paragraph);
        TAnswer t;
        Couple(t);
        TAnswerList& p = t.AnswerList(21);
        SetParty(p, 200, 0, "Priya Shah Reyes", "F");
        if (c.twoOwners)
            SetParty(p, 200, 1, "Tomas Reyes", "M");
        SetParty(p, 230, 0, "Mira Reyes", "an undivided two-thirds interest");
        SetParty(p, 230, 1, "Dev Reyes", "an undivided one-third interest");
        p.Put(260, c.contingent);
        p.Put(261, c.perStirpes ? "X" : "");
        Calc21(t, 0);
        EXPECT_EQ(p.Get(308), c.paragraph);
    }
}

} // namespace
