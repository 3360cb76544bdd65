// The five health and property documents of one principal each, for principals unlike the samples: single,
// married, same-sex spouses, co-agents jointly and each alone, a successor agent, springing powers with each
// choice of who determines incapacity, each power that needs an express grant on its own and none, and a
// principal with only the entries the documents cannot do without. What a signing attorney checks first:
// names, pronouns and number agree; no name is missing; no heading stands bare; the notice and the durability
// article agree; no express power is printed unless chosen; no date of signing is filled in in advance.
#include "answers/AnswerFile.h"
#include "calc/CalcHelpers.h"
#include "calc/ExpressGrants.h"
#include "support/CalcFixtures.h"
#include "support/MergedDocument.h"
#include "support/TestSupport.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace arbor7;
using namespace arbor7::test;

namespace {

constexpr int kHealth = 23;
constexpr int kLivingWill = 28;
constexpr int kFinancial = 29;
constexpr int kDnr = 37;
constexpr int kHipaa = 72;

void address(TAnswer& a, int street, const char* text, int city, const char* town, int phone, const char* number)
{
    a.Put(2, street, text);
    a.Put(2, city, town);
    a.Put(2, phone, number);
}

void client(TAnswer& a, const char* name, const char* gender)
{
    SetClient(a, name, gender);
    address(a, 2, "12 Elm Street", 5, "Xenia", 9, "(937) 555-0100");
    a.Put(2, 7, "Ohio");
    a.Put(2, 8, "45385");
    a.Put(2, 15, "4/9/1950");
}

void spouse(TAnswer& a, const char* name, const char* gender)
{
    SetSpouse(a, name, gender);
    address(a, 27, "12 Elm Street", 30, "Xenia", 34, "(937) 555-0101");
    a.Put(2, 32, "Ohio");
    a.Put(2, 33, "45385");
}

void child(TAnswer& a, int row, const char* name, const char* gender, int age = 45)
{
    SetChild(a, row, { name, BirthText(age - row), gender });
    a.Put(3, 15 * row + 2, QStringLiteral("%1 Oak Lane").arg(row + 3));
    a.Put(3, 15 * row + 4, "Dayton");
    a.Put(3, 15 * row + 5, "Ohio");
    a.Put(3, 15 * row + 6, "45402");
    a.Put(3, 15 * row + 7, QStringLiteral("(937) 555-01%1").arg(10 + row));
}

void singleWoman(TAnswer& a)
{
    client(a, "Irene Halvorsen", "F");
    child(a, 0, "Paul Halvorsen", "M");
    a.Put(kFinancial, 236, "X");
}

void marriedMan(TAnswer& a)
{
    client(a, "George Abbott", "M");
    spouse(a, "Lena Abbott", "F");
}

void twoWives(TAnswer& a)
{
    client(a, "Maria Soto", "F");
    spouse(a, "Dana Soto", "F");
}

void twoHusbands(TAnswer& a)
{
    client(a, "Owen Price", "M");
    spouse(a, "Luis Price", "M");
}

// A widower whose two sons must act together.
void widowerJointly(TAnswer& a)
{
    client(a, "Frank Miller", "M");
    a.Put(2, 22, "X");
    child(a, 0, "Carl Miller", "M");
    child(a, 1, "Neil Miller", "M");
    a.Put(kFinancial, 241, "X");
}

// A divorced woman whose three children may each act alone.
void threeEachAlone(TAnswer& a)
{
    client(a, "Ruth Klein", "F");
    a.Put(2, 23, "X");
    child(a, 0, "Amy Klein", "F");
    child(a, 1, "Ben Klein", "M");
    child(a, 2, "Cora Klein", "F");
    a.Put(kFinancial, 240, "X");
}

// The wife is the agent, their daughter the successor agent and the health-care alternates.
void marriedWithSuccessor(TAnswer& a)
{
    client(a, "Victor Hale", "M");
    spouse(a, "Irma Hale", "F");
    child(a, 0, "Jane Hale", "F");
    child(a, 1, "Tom Hale", "M");
}

void springingPhysician(TAnswer& a)
{
    singleWoman(a);
    a.Put(kFinancial, 251, "X");
    a.Put(kFinancial, 252, "X");
}

void springingPerson(TAnswer& a)
{
    marriedMan(a);
    a.Put(kFinancial, 251, "X");
    a.Put(kFinancial, 253, "X");
    a.Put(kFinancial, 254, "Dr. Alma Reyes");
}

// A springing power that names a person to determine incapacity but not who: the check names the field.
void springingPersonUnnamed(TAnswer& a)
{
    marriedMan(a);
    a.Put(kFinancial, 251, "X");
    a.Put(kFinancial, 253, "X");
}

// A power that ends on incapacity, the one case whose durability article ends it itself.
void notDurable(TAnswer& a)
{
    singleWoman(a);
    a.Put(kFinancial, 221, "X");
}

// Only what the documents cannot do without: no address, telephone or date of birth, nobody of age to name.
void bareMinimum(TAnswer& a)
{
    SetClient(a, "Nora Quinn", "F");
}

struct Principal {
    const char* label;
    void (*build)(TAnswer&);
    bool male;
    bool married;
    int agents; // attorneys in fact named on the financial power
    const char* agent; // the first one, or the health-care agent when none
    const char* relation; // of the health-care agent to the principal
    const char* springing; // "", "252" a physician, "253" a person
    std::vector<std::pair<int, const char*>> holes; // page and the words of each hole expected
};

const std::vector<Principal>& principals()
{
    static const std::vector<Principal> all = {
        { "single woman, one son", singleWoman, false, false, 1, "Paul Halvorsen", "son", "", {} },
        { "married man", marriedMan, true, true, 1, "Lena Abbott", "spouse", "", {} },
        { "wife and wife", twoWives, false, true, 1, "Dana Soto", "spouse", "", {} },
        { "husband and husband", twoHusbands, true, true, 1, "Luis Price", "spouse", "", {} },
        { "widower, two sons jointly", widowerJointly, true, false, 2, "Carl Miller", "son", "", {} },
        { "three children each alone", threeEachAlone, false, false, 3, "Amy Klein", "daughter", "", {} },
        { "married, successor agent", marriedWithSuccessor, true, true, 1, "Irma Hale", "spouse", "", {} },
        { "not durable", notDurable, false, false, 1, "Paul Halvorsen", "son", "", {} },
        { "springing, physician", springingPhysician, false, false, 1, "Paul Halvorsen", "son", "252", {} },
        { "springing, named person", springingPerson, true, true, 1, "Lena Abbott", "spouse", "253", {} },
        { "springing, person not named", springingPersonUnnamed, true, true, 1, "Lena Abbott", "spouse", "253",
            { { kFinancial, "the person who determines the principal's incapacity" } } },
        { "bare minimum", bareMinimum, false, false, 0, "", "", "",
            { { kFinancial, "an attorney in fact" }, { kHealth, "the health care agent" },
                { kHipaa, "the persons who may receive the information" }, { kDnr, "the person's date of birth" } } },
    };
    return all;
}

// A heading that another heading follows at once has lost its article.
bool hasBareHeading(const QString& text)
{
    static const QRegularExpression bare(QStringLiteral("\\b[IVXL]+\\. [A-Z][A-Z ,/]+[A-Z] [IVXL]+\\. [A-Z]{3}"));
    return bare.match(text).hasMatch();
}

void typeHealthEntries(TAnswer& a, const Principal& p)
{
    a.Put(kHipaa, 4, *p.agent ? QStringLiteral("%1").arg(p.agent) : QString());
    // Tax matters for everyone: its elections speak of a spouse only to the married.
    a.Put(kFinancial, 116, "X");
    a.Put(kDnr, 1, "X");
}

void expectHoles(const MergedDocument& doc, const Principal& p, int page)
{
    size_t expected = 0;
    for (const auto& [holePage, words] : p.holes) {
        if (holePage != page)
            continue;
        ++expected;
        EXPECT_TRUE(doc.Names(words)) << words;
    }
    QString named;
    for (const THole& h : doc.holes)
        named += h.Label + " / " + h.Excerpt + "; ";
    EXPECT_EQ(doc.holes.size(), expected) << named.toStdString();
}

TEST(PrincipalMatrix, EveryDocumentReadsRightForItsPrincipal)
{
    PinUsLocale();
    ScopedClock clock(CalcToday());
    for (const Principal& p : principals()) {
        SCOPED_TRACE(p.label);
        TAnswer a;
        p.build(a);
        typeHealthEntries(a, p);
        const QString her = p.male ? "his" : "her";
        const QString notHer = p.male ? "her" : "his";
        for (int page : { kFinancial, kHealth, kLivingWill, kHipaa, kDnr }) {
            SCOPED_TRACE(page);
            const MergedDocument doc = MergeShipped(a, page);
            ASSERT_TRUE(doc.ok);
            expectHoles(doc, p, page);
            EXPECT_FALSE(hasBareHeading(doc.text));
            for (const char* missingName : { "appoint as", "appoint to", "designate as", "designate my ,", " , " })
                EXPECT_FALSE(doc.text.contains(missingName))
                    << missingName << doc.text.mid(doc.text.indexOf(missingName) - 100, 200).toStdString();
            // Dated at the signing, like the notary's certificate.
            EXPECT_FALSE(doc.text.contains("December 12, 2026"));
        }

        const MergedDocument poa = MergeShipped(a, kFinancial);
        const bool several = p.agents > 1;
        EXPECT_EQ(poa.text.contains("APPOINTMENT OF ATTORNEYS IN FACT"), several);
        EXPECT_EQ(poa.text.contains("Each of us has read"), several);
        EXPECT_EQ(poa.text.contains("shall act jointly"), several && IsChecked(a.Get(kFinancial, 241)));
        EXPECT_EQ(
            poa.text.contains("may act alone and without the joinder"), several && !IsChecked(a.Get(kFinancial, 241)));
        if (p.agents > 0) {
            EXPECT_TRUE(poa.text.contains(QStringLiteral("I hereby appoint %1 of ").arg(p.agent)));
            EXPECT_TRUE(poa.text.contains(QStringLiteral("in accordance with %1 reasonable expectations").arg(her)));
            EXPECT_FALSE(poa.text.contains(QStringLiteral("with %1 reasonable expectations").arg(notHer)));
        }
        // A spouse's authority and gift splitting only where there is a spouse.
        EXPECT_EQ(poa.text.contains("TERMINATION OF AUTHORITY OF A SPOUSE"), p.married);
        EXPECT_EQ(poa.text.contains("one half by my spouse"), p.married);
        const bool endsOnIncapacity = IsChecked(a.Get(kFinancial, 221));
        EXPECT_EQ(poa.text.contains("and, unless this article ends it sooner, continues"), endsOnIncapacity);
        EXPECT_EQ(poa.text.contains("is not a durable power of attorney and shall terminate on my disability"),
            endsOnIncapacity);
        EXPECT_EQ(poa.text.contains("whether or not you are able to act for yourself"), !endsOnIncapacity);
        EXPECT_EQ(poa.text.contains("it ends if you become incapacitated"), endsOnIncapacity);
        if (*p.springing) {
            EXPECT_TRUE(poa.text.contains("This power of attorney does not take effect when you sign it."));
            EXPECT_TRUE(poa.text.contains("This Power of Attorney becomes effective only upon my incapacity, "
                                          "determined as this article provides, and continues until I revoke it"));
            EXPECT_EQ(poa.text.contains("I authorize Dr. Alma Reyes to determine"),
                QString(a.Get(kFinancial, 254)) == "Dr. Alma Reyes");
            // The one who determines gets the information by authorization, not a health-care decision-maker's
            // standing.
            EXPECT_FALSE(poa.text.contains("may act as my personal representative"));
        } else {
            EXPECT_TRUE(poa.text.contains("This power of attorney is effective when you sign it."));
            EXPECT_TRUE(poa.text.contains(endsOnIncapacity
                    ? "This Power of Attorney is effective when I sign it and, unless this article ends it sooner, "
                      "continues until I revoke it or until my death."
                    : "This Power of Attorney is effective when I sign it and continues until I revoke it or until my "
                      "death."));
            EXPECT_FALSE(poa.text.contains("incapacitated, as determined"));
        }
        EXPECT_FALSE(poa.text.contains("SPECIFIC AUTHORITY REQUIRING AN EXPRESS GRANT"));
        EXPECT_TRUE(poa.text.contains("I grant my Attorney in Fact none of the authority"));
        if (QString(p.label) == "married, successor agent") {
            EXPECT_TRUE(poa.text.contains("Jane Hale"));
        }

        const MergedDocument health = MergeShipped(a, kHealth);
        if (*p.agent) {
            EXPECT_TRUE(health.text.contains(QStringLiteral("I designate my %1, %2").arg(p.relation, p.agent)))
                << health.text.mid(health.text.indexOf("I designate"), 80).toStdString();
        }
        // The pregnancy limits speak only to a woman.
        EXPECT_EQ(health.text.contains("While I am pregnant"), !p.male);
        EXPECT_TRUE(health.text.contains("Comfort care shall always be provided to me"));
        EXPECT_TRUE(health.text.contains("Unless my initials appear on that line, my agent shall not refuse or "
                                         "withdraw nutrition and hydration"));
        EXPECT_FALSE(health.text.contains("except nutrition and hydration as paragraph 5 allows"));
        EXPECT_TRUE(health.text.contains("on ____________________."));

        // One recipient is one person.
        const MergedDocument hipaa = MergeShipped(a, kHipaa);
        EXPECT_TRUE(hipaa.text.contains(*p.agent ? "may be disclosed to the following person: "
                                                 : "may be disclosed to each of the following persons"));

        // The physician, not the form, checks the type of order.
        const MergedDocument dnr = MergeShipped(a, kDnr);
        const QByteArray order = dnr.rtf.mid(dnr.rtf.indexOf("Part 3."));
        EXPECT_FALSE(order.contains("\\u61693")) << "a box is checked in the physician's part";
        EXPECT_TRUE(dnr.rtf.left(dnr.rtf.indexOf("Part 3.")).contains("\\u61693"));

        // To read them as the signing attorney does: ARBOR7_MATRIX_DIR=DIR, then "arbor7 assemble" each file.
        if (const QString dir = qEnvironmentVariable("ARBOR7_MATRIX_DIR"); !dir.isEmpty()) {
            ASSERT_TRUE(SaveAnswerFile(a, dir + "/" + QString::fromLatin1(p.label) + ".qv7", 2).ok());
        }
    }
}

// Each power that needs an express grant alone: printed in the express article, and none of the others.
TEST(PrincipalMatrix, EachExpressGrantAloneIsPrintedAlone)
{
    PinUsLocale();
    ScopedClock clock(CalcToday());
    for (const ExpressGrant& grant : ExpressGrants()) {
        SCOPED_TRACE(grant.box);
        for (void (*build)(TAnswer&) : { singleWoman, marriedMan }) {
            TAnswer a;
            build(a);
            a.Put(kFinancial, grant.box, "X");
            const MergedDocument doc = MergeShipped(a, kFinancial);
            ASSERT_TRUE(doc.ok);
            EXPECT_TRUE(doc.holes.empty()) << doc.holes.front().Label.toStdString();
            const QString article = doc.text.mid(doc.text.indexOf("SPECIFIC AUTHORITY REQUIRING AN EXPRESS GRANT"));
            ASSERT_NE(article.size(), doc.text.size());
            EXPECT_TRUE(article.contains("__________ (A) To ")) << article.left(600).toStdString();
            EXPECT_FALSE(article.contains("(B) To "));
            for (const ExpressGrant& other : ExpressGrants())
                if (other.box != grant.box && *other.wording)
                    EXPECT_FALSE(doc.text.contains(QString::fromLatin1(other.wording).left(60))) << other.box;
            EXPECT_EQ(doc.text.contains("if my spouse agrees to split the gift"),
                grant.box == express::kGiftBox && build == marriedMan);
        }
    }
}

} // namespace
