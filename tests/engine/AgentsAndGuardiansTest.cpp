// The financial and health-care powers of attorney for principals unlike the samples: co-agents, an agent
// who cannot be named, guardian articles chosen or not, and the two documents signed the same day.
#include "calc/Calcs.h"
#include "support/CalcFixtures.h"
#include "support/MergedDocument.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace arbor7;
using namespace arbor7::test;

namespace {

constexpr int kFinancial = 29;
constexpr int kHealth = 23;

class Principal : public ::testing::Test {
protected:
    void SetUp() override { PinUsLocale(); }
    TAnswerList& poa() { return A().AnswerList(kFinancial); }
    TAnswerList& hcpoa() { return A().AnswerList(kHealth); }
    void child(int row, const char* name, const char* gender, int years, const char* street, const char* city)
    {
        SetChild(A(), row, { name, BirthText(years), gender });
        A().Put(3, 15 * row + 2, street);
        A().Put(3, 15 * row + 4, city);
        A().Put(3, 15 * row + 5, "Ohio");
        A().Put(3, 15 * row + 6, "45402");
    }
    // An unmarried woman whose two daughters are her attorneys in fact.
    void womanWithTwoDaughters()
    {
        SetClient(A(), "Helen Vargas", "F");
        child(0, "Ruth Bell", "F", 50, "12 Pine Road", "Kettering");
        child(1, "Clara Vargas", "F", 47, "40 Main Street", "Dayton");
    }
    // A man whose only agent is his husband.
    void manWithHusband(const char* city = "Columbus")
    {
        SetClient(A(), "David Okafor", "M");
        SetSpouse(A(), "Samuel Okafor", "M");
        A().Put(2, 27, "9 High Street");
        A().Put(2, 30, city);
    }
    // The merged document's text; its holes and RTF are kept for the checks.
    QString merged(int page, std::vector<THole>* holes = nullptr)
    {
        const MergedDocument doc = MergeShipped(A(), page);
        EXPECT_TRUE(doc.ok);
        if (holes)
            *holes = doc.holes;
        rtf = doc.rtf;
        return doc.text;
    }
    static bool names(const std::vector<THole>& holes, const char* label)
    {
        return MergedDocument { true, {}, {}, holes }.Names(label);
    }
    TAnswer& A() { return *answers; }
    void reset() { answers = std::make_unique<TAnswer>(); }
    ScopedClock clock { CalcToday() };
    std::unique_ptr<TAnswer> answers = std::make_unique<TAnswer>();
    QByteArray rtf; // the last merged document
};

// Co-agents are appointed in the plural, how they act is the page's choice, and each signs the acceptance.
TEST_F(Principal, CoAgentsAreWordedInThePluralAndActAsChosen)
{
    struct Case {
        const char* box; // "" none, "240" each alone, "241" jointly
        const char* howTheyAct;
        const char* acceptance;
    } cases[] = {
        { "",
            "Each of my Attorneys in Fact may act alone and without the joinder of the other, and every reference "
            "in this instrument to my Attorney in Fact means each of them.",
            "each of us accepts appointment as one of the Principal's Attorneys in Fact, each able to act alone." },
        { "240", "Each of my Attorneys in Fact may act alone", "each able to act alone." },
        { "241",
            "My Attorneys in Fact shall act jointly: an act under this instrument binds me only when both of "
            "them join in it, and every reference in this instrument to my Attorney in Fact means them acting "
            "together. If either of them can no longer act for any reason, the other may act alone.",
            "to act only together with the other." },
    };
    womanWithTwoDaughters();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        poa().Put(240, QString(c.box) == "240" ? "X" : "");
        poa().Put(241, QString(c.box) == "241" ? "X" : "");
        std::vector<THole> holes;
        const QString text = merged(kFinancial, &holes);
        EXPECT_TRUE(holes.empty()) << holes.front().Label.toStdString() << holes.front().Excerpt.toStdString();
        EXPECT_TRUE(text.contains(QString(
            "I. APPOINTMENT OF ATTORNEYS IN FACT I hereby appoint Ruth Bell of 12 Pine Road, Kettering, Ohio 45402 "
            "and Clara Vargas of 40 Main Street, Dayton, Ohio 45402 as my Attorneys in Fact, both of whom are "
            "referred to herein as my \"Attorney in Fact,\" to act for me and in my name")))
            << text.mid(text.indexOf("I. APPOINTMENT"), 500).toStdString();
        EXPECT_EQ(text.count("referred to herein"), 1);
        // The document's own quotation marks, never straight ones.
        EXPECT_TRUE(rtf.contains("as my \\ldblquote Attorney in Fact,\\rdblquote  to act for me"));
        EXPECT_FALSE(rtf.contains("\"Attorney in Fact"));
        EXPECT_TRUE(text.contains(c.howTheyAct));
        EXPECT_TRUE(text.contains("ACCEPTANCE BY ATTORNEYS IN FACT Each of us has read the foregoing Power of "
                                  "Attorney of Helen Vargas"));
        EXPECT_TRUE(text.contains(c.acceptance));
        EXPECT_FALSE(text.contains("I accept my appointment"));
        EXPECT_TRUE(text.contains("_________________________________ RUTH BELL _________________________________ "
                                  "CLARA VARGAS"));
    }

    // Three children: "all of whom", and semicolons between names whose addresses hold commas.
    child(2, "Ana Vargas", "F", 40, "3 Elm Street", "Xenia");
    poa().Put(241, "X");
    Calc29(A(), 0);
    EXPECT_EQ(poa().Get(8),
        "\\b Ruth Bell\\b0  of 12 Pine Road, Kettering, Ohio 45402; \\b Clara Vargas\\b0  of 40 Main Street, Dayton, "
        "Ohio 45402; and \\b Ana Vargas\\b0  of 3 Elm Street, Xenia, Ohio 45402");
    EXPECT_TRUE(poa().Get(242).endsWith(
        "as my Attorneys in Fact, all of whom are referred to herein as my \\ldblquote Attorney in Fact,\\rdblquote "));
    EXPECT_TRUE(poa().Get(243).contains("when all of them join in it"));
    EXPECT_TRUE(poa().Get(243).contains("those who remain may act together."));
}

// One agent keeps the singular throughout, and no sentence about co-agents.
TEST_F(Principal, ASoleAgentIsWordedInTheSingular)
{
    manWithHusband();
    poa().Put(241, "X");
    const QString text = merged(kFinancial);
    EXPECT_TRUE(text.contains("I. APPOINTMENT OF ATTORNEY IN FACT I hereby appoint Samuel Okafor of 9 High Street, "
                              "Columbus as my Attorney in Fact, to act for me"));
    EXPECT_FALSE(text.contains("referred to herein"));
    EXPECT_FALSE(text.contains("jointly"));
    EXPECT_FALSE(text.contains("Each of my Attorneys"));
    EXPECT_TRUE(text.contains("ACCEPTANCE BY ATTORNEY IN FACT I have read the foregoing Power of Attorney of David "
                              "Okafor, and I accept my appointment as Attorney in Fact."));
    EXPECT_TRUE(text.contains("in accordance with his reasonable expectations"));
    EXPECT_TRUE(text.contains("or that he has died."));
}

// A spouse the worksheet gives no city is still appointed; with nobody to appoint the sentence keeps a line to
// fill in, and the check names the missing agent.
TEST_F(Principal, AnAgentWhoCannotBeNamedIsAHoleNotAMissingWord)
{
    manWithHusband("");
    std::vector<THole> holes;
    QString text = merged(kFinancial, &holes);
    EXPECT_TRUE(text.contains("I hereby appoint Samuel Okafor of 9 High Street as my Attorney in Fact, to act"));
    EXPECT_TRUE(holes.empty()) << holes.front().Label.toStdString();

    reset();
    SetClient(A(), "Paul Stone", "M");
    text = merged(kFinancial, &holes);
    EXPECT_TRUE(text.contains("I hereby appoint _________________________________ as my Attorney in Fact, to act"));
    EXPECT_FALSE(text.contains("appoint to")) << "the sentence reads on over the missing name";
    ASSERT_FALSE(holes.empty());
    EXPECT_EQ(holes.front().Label, "an attorney in fact (agent)");
    EXPECT_EQ(holes.size(), 1u) << holes.back().Label.toStdString() << holes.back().Excerpt.toStdString();
}

// The guardian article is printed only when the page chooses one and the nominee is known; the articles after it
// are numbered on without a gap, and no earlier client's nominee stays behind.
TEST_F(Principal, GuardianArticleOnlyWhenChosenAndNamed)
{
    struct Case {
        const char* box; // 205: nominate no one, 206: nominate a guardian
        bool married;
        const char* article; // expected start of the article's text, empty: left out
        const char* next; // numeral of the article after it
        bool hole;
    } cases[] = {
        { "", true, "", "X", false },
        { "205", false, "X. NOMINATION OF GUARDIAN \\b0\\par\\par\\pard I choose not to nominate", "XI", false },
        { "206", true,
            "X. NOMINATION OF GUARDIAN \\b0\\par\\par\\pard If a guardian is ever needed for me, I "
            "nominate Samuel Okafor",
            "XI", false },
        { "206", false, "", "X", true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + (c.married ? " married" : " single"));
        reset();
        if (c.married)
            manWithHusband();
        else
            SetClient(A(), "Paul Stone", "M");
        poa().Put(28, "If a guardian is ever needed, I nominate Somebody Else of another client's file.");
        if (*c.box)
            poa().Put(QString(c.box).toInt(), "X");
        std::vector<THole> holes;
        const QString text = merged(kFinancial, &holes);
        const QString article = poa().Get(247);
        if (*c.article)
            EXPECT_TRUE(article.startsWith(QString("\\b\\keepn ") + c.article)) << article.toStdString();
        else
            EXPECT_EQ(article, "");
        EXPECT_FALSE(text.contains("Somebody Else"));
        EXPECT_EQ(text.contains("NOMINATION OF GUARDIAN"), *c.article != 0);
        // The article on a spouse's authority only for a married principal; governing law follows without a gap.
        EXPECT_EQ(text.contains(QString(c.next) + ". TERMINATION OF AUTHORITY OF A SPOUSE"), c.married);
        EXPECT_EQ(text.contains(QString(c.next) + ". GOVERNING LAW AND SEVERABILITY"), !c.married);
        EXPECT_EQ(names(holes, "the guardian to nominate"), c.hole);
    }
}

// The health-care power's guardian article follows the same rule, and a nomination the page cannot fill is named.
TEST_F(Principal, HealthCareGuardianArticleOnlyWhenChosenAndNamed)
{
    SetClient(A(), "Helen Vargas", "F");
    A().Put(2, 5, "Dayton");
    // A friend typed over the proposal as the agent.
    const std::pair<int, const char*> friendAgent[] = { { 5, "Janet Moss" }, { 6, "friend" },
        { 7, "77 River Road, Dayton, Ohio 45402" }, { 41, "(937) 555-0144" } };
    for (const auto& [slot, text] : friendAgent) {
        hcpoa().Put(slot, text);
        hcpoa().GetObject(slot).OvRide = true;
    }
    std::vector<THole> holes;
    QString text = merged(kHealth, &holes);
    EXPECT_FALSE(text.contains("Nomination of Guardian"));
    EXPECT_TRUE(text.contains("10. General Provisions."));
    EXPECT_FALSE(text.contains("does not nominate"));
    EXPECT_TRUE(holes.empty()) << holes.front().Label.toStdString() << holes.front().Excerpt.toStdString();

    // "Nominate the spouse" and an alternate guardian, with neither a spouse nor a child of age.
    hcpoa().Put(43, "X");
    hcpoa().Put(56, "X");
    text = merged(kHealth, &holes);
    EXPECT_FALSE(text.contains("Nomination of Guardian"));
    EXPECT_TRUE(names(holes, "the spouse nominated as guardian"));
    EXPECT_TRUE(names(holes, "the alternate guardian"));
}

// Financial and health-care powers signed together: each nomination leaves the other standing.
TEST_F(Principal, NominationsOfEvenDateDoNotRevokeEachOther)
{
    manWithHusband();
    poa().Put(206, "X");
    hcpoa().Put(43, "X");
    Calc29(A(), 0);
    Calc23(A(), 0);
    EXPECT_TRUE(poa().Get(28).endsWith("This nomination revokes any nomination of a guardian that I made in a "
                                       "document signed before this Power of Attorney, other than my Health Care "
                                       "Power of Attorney of even date."))
        << poa().Get(28).toStdString();
    EXPECT_TRUE(hcpoa().Get(37).endsWith("signed before this Health Care Power of Attorney, other than my Financial "
                                         "Power of Attorney of even date."))
        << hcpoa().Get(37).toStdString();

    // Signed on different days, the later nomination revokes the earlier as usual.
    hcpoa().Put(20, "November 2, 2026");
    poa().Put(33, "________________");
    poa().Put(34, "December");
    poa().Put(35, "2026");
    Calc29(A(), 0);
    EXPECT_TRUE(poa().Get(28).endsWith("signed before this Power of Attorney.")) << poa().Get(28).toStdString();
    hcpoa().Put(20, "December 14, 2026");
    Calc29(A(), 0);
    EXPECT_TRUE(poa().Get(28).endsWith("of even date.")) << "the financial power's day is not written yet";
    poa().Put(33, "15");
    Calc29(A(), 0);
    EXPECT_TRUE(poa().Get(28).endsWith("signed before this Power of Attorney."));
    poa().Put(33, "14");

    // Only one of them nominates: nothing to except.
    hcpoa().Put(43, "");
    hcpoa().Put(42, "X");
    Calc29(A(), 0);
    EXPECT_TRUE(poa().Get(28).endsWith("signed before this Power of Attorney.")) << poa().Get(28).toStdString();
}

} // namespace
