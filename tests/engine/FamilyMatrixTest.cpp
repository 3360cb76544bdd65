// Every will and trust of a plan, assembled for families of every shape: what each document must hold whatever the
// family is. Set ARBOR7_MATRIX_DIR to a folder to have each client's answers written there for reading in print.
#include "answers/AnswerFile.h"
#include "calc/CalcHelpers.h"
#include "support/CalcFixtures.h"
#include "support/MergedDocument.h"
#include "support/TestSupport.h"
#include "text/Clock.h"

#include <QDir>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <map>
#include <vector>

using namespace arbor7;
using namespace arbor7::test;

namespace {

struct Person {
    const char* name;
    const char* gender; // "M", "F"
};

// A party table and its bold name list, as the party dialog writes them.
void Table(TAnswer& a, int page, int base, std::initializer_list<Person> people, int listSlot)
{
    TAnswerList& p = a.AnswerList(page);
    QStringList names;
    int g = 0;
    for (const Person& person : people) {
        SetParty(p, base, g++, QString::fromUtf8(person.name), person.gender);
        names << QString::fromUtf8(person.name);
    }
    if (listSlot >= 0)
        p.Put(listSlot, NameList(names, TListStyle::Bold));
}

void Put(TAnswer& a, int page, int slot, const char* text)
{
    a.Put(page, slot, QString::fromUtf8(text));
}

void Place(TAnswer& a)
{
    Put(a, 2, 2, "40 Elm Street");
    Put(a, 2, 5, "Dublin");
    Put(a, 2, 6, "Franklin");
    Put(a, 2, 7, "Ohio");
    Put(a, 2, 50, "City of Dublin");
}

// The plan's living trust and the pour-over will into it.
void LivingTrust(TAnswer& a, const char* name)
{
    Put(a, 39, 53, name);
    Put(a, 39, 106, "December 1, 2026");
}

void ShelterAndMarital(TAnswer& a, const char* family, std::initializer_list<Person> trustees)
{
    Put(a, 30, 1, (QByteArray(family) + " Credit Shelter Trust").constData());
    Put(a, 30, 2, "December 1, 2026");
    Table(a, 30, 150, trustees, 9);
    Put(a, 31, 56, (QByteArray(family) + " Marital Trust").constData());
    Put(a, 31, 58, "December 1, 2026");
    Table(a, 31, 100, trustees, 9);
}

void Revocation(TAnswer& a, Person trustee)
{
    Put(a, 43, 6, "Old Family Trust");
    Put(a, 43, 7, "May 5, 2001");
    Table(a, 43, 130, { trustee }, 9);
}

void NeedsTrust(
    TAnswer& a, Person beneficiary, std::initializer_list<Person> trustees, const char* successor, const char* name)
{
    Table(a, 34, 115, trustees, 9);
    Table(a, 34, 130, { beneficiary }, 14);
    Put(a, 34, 21, name);
    Put(a, 34, 65, successor);
}

void TestamentaryTrust(TAnswer& a, std::initializer_list<Person> beneficiaries, Person trustee)
{
    Put(a, 33, 59, "Family Testamentary Trust");
    Put(a, 33, 372, "until the beneficiary for whom it is held reaches twenty-five (25) years of age");
    Table(a, 33, 273, beneficiaries, 271);
    Table(a, 33, 450, { trustee }, 375);
}

void Residence(TAnswer& a, std::initializer_list<Person> trustees)
{
    Put(a, 5, 1, "40 Elm Street");
    Put(a, 5, 2, "City of Dublin");
    Put(a, 5, 3, "Ohio 43017");
    Put(a, 35, 10, "ten (10)");
    Put(a, 35, 11, "Elm Street Residence Trust");
    Put(a, 35, 12, "the Grantor's descendants then living, per stirpes");
    Table(a, 35, 215, trustees, 9);
}

void IncomeOnly(TAnswer& a, std::initializer_list<Person> trustees, const char* successor)
{
    Table(a, 40, 115, trustees, 9);
    Put(a, 40, 65, successor);
}

struct Family {
    const char* label;
    void (*build)(TAnswer&);
    std::vector<int> pages;
    std::vector<const char*> deceased; // never named to serve or take
    std::map<int, std::vector<const char*>> holes; // holes a page must show (a plan that cannot work)
    std::vector<std::pair<int, const char*>> says = {}; // words a page must hold for this family
    std::vector<std::pair<int, const char*>> never = {}; // words it must not
};

// The notes a successor trustee chosen by beneficiaries would hand the trust to the disabled beneficiary.
const char* kBeneficiariesAppoint = "appointed by a writing signed by a majority of the adult beneficiaries";

const Family kFamilies[] = {
    { "Single",
        [](TAnswer& a) {
            SetClient(a, "Nora Quinn", "F");
            SetChild(a, 0, { "Owen Quinn", BirthText(30), "M" });
            SetChild(a, 1, { "Pia Quinn", BirthText(27), "F" });
            LivingTrust(a, "Nora Quinn Living Trust");
            Put(a, 30, 1, "Quinn Credit Shelter Trust");
            Put(a, 30, 2, "December 1, 2026");
            Table(a, 30, 150, { { "Owen Quinn", "M" } }, 9);
            Table(a, 36, 273, { { "Owen Quinn", "M" }, { "Pia Quinn", "F" } }, 376);
            Revocation(a, { "Nora Quinn", "F" });
        },
        { 15, 30, 36, 39, 43 }, {}, { { 30, { "spouse" } } } },
    { "HusbandAndWife",
        [](TAnswer& a) {
            SetClient(a, "Hal Berg", "M");
            SetSpouse(a, "Ida Berg", "F");
            SetChild(a, 0, { "Jon Berg", BirthText(33), "M" });
            SetChild(a, 1, { "Kay Berg", BirthText(31), "F" });
            LivingTrust(a, "Berg Family Trust");
            ShelterAndMarital(a, "Berg", { { "Ida Berg", "F" } });
        },
        { 15, 30, 31, 36, 39 }, {}, {},
        { { 31, "QUALIFIED TERMINABLE INTEREST PROPERTY TRUST AGREEMENT dated December 1, 2026" },
            { 39, "Hal Berg and Ida Berg, of 40 Elm Street, in the City of Dublin, Franklin County, Ohio," } },
        { { 39, "Dublin, in the City of Dublin" } } },
    { "TwoHusbands",
        [](TAnswer& a) {
            SetClient(a, "Jos\u00e9 \u00d1\u00fa\u00f1ez", "M");
            SetSpouse(a, "Paul Reed", "M");
            SetChild(a, 0, { "Ana \u00d1\u00fa\u00f1ez", BirthText(24), "F" });
            LivingTrust(a, "\u00d1\u00fa\u00f1ez Reed Trust");
            TestamentaryTrust(a, { { "Ana \u00d1\u00fa\u00f1ez", "F" } }, { "Paul Reed", "M" });
            // Paul serves first, Ana after him.
            Table(a, 33, 360, { { "Ana \u00d1\u00fa\u00f1ez", "F" } }, 71);
        },
        { 15, 33, 39 }, {}, {},
        { { 33, "I nominate and appoint Paul Reed as Executor of this Will." },
            { 33,
                "I give to my Executor or successor Executrix, and to every successor, the following powers, to be "
                "exercised in his or her discretion" },
            { 33,
                "hold the property of the Trust as one share for Ana \u00d1\u00fa\u00f1ez if that beneficiary survives "
                "me" },
            { 15, "Powers of My Executor or successor Executrix." } },
        { { 33, "one for each of" }, { 33, kBeneficiariesAppoint } } },
    { "TwoWivesWithANeedsTrust",
        [](TAnswer& a) {
            SetClient(a, "Dana Cole", "F");
            SetSpouse(a, "Rita Cole", "F");
            SetChild(a, 0, { "Sky Cole", BirthText(28), "F" });
            SetChild(a, 1, { "Tess Cole", BirthText(25), "F" });
            LivingTrust(a, "Cole Family Trust");
            NeedsTrust(
                a, { "Sky Cole", "F" }, { { "Tess Cole", "F" } }, "Buckeye Trust Company", "Sky Cole Needs Trust");
        },
        { 15, 34, 39 }, {}, {},
        { { 39, "2. Successor Trustee: Tess Cole" }, { 15, "appoint Tess Cole as successor Executrix" },
            { 34, "When no Trustee remains, Buckeye Trust Company shall serve as successor Trustee" } },
        { { 34, kBeneficiariesAppoint }, { 15, "Sky Cole as successor" }, { 39, "Successor Trustee: Sky" } } },
    { "WidowedWithAPredeceasedChild",
        [](TAnswer& a) {
            SetClient(a, "Walt Grey", "M");
            a.Put(2, personal::kWidowed, "X");
            SetChild(a, 0, { "Cy Grey", BirthText(45), "M", true });
            a.Put(3, children::Slot(0, children::kDescendants), "Dana Grey, 5/4/2010 | Eli Grey");
            SetChild(a, 1, { "Ann Grey", BirthText(40), "F" });
            SetChild(a, 2, { "Bea Grey", BirthText(38), "F" });
            LivingTrust(a, "Walt Grey Trust");
            Revocation(a, { "Walt Grey", "M" });
        },
        { 15, 36, 39, 43 }, { "Cy Grey" }, {},
        // The deceased child's line takes one share, never one for each grandchild.
        { { 39,
              "hold or distribute the trust property in three equal shares: one for Ann Grey, one for Bea Grey, and "
              "one for the descendants of Cy Grey, deceased, per stirpes, as successor beneficiaries" },
            { 39,
                "The descendants of Cy Grey, deceased, take together one share in the place of Cy Grey, divided among "
                "them per stirpes" },
            { 36,
                "in three equal shares: one to Ann Grey, one to Bea Grey, and one to the descendants of Cy Grey, "
                "deceased, per stirpes, absolutely and in fee simple." } },
        { { 39, "for Ann Grey, Bea Grey and the descendants" }, { 36, "share and share alike" },
            { 36, "to Ann Grey, Bea Grey and the descendants" } } },
    { "DivorcedWithMinorChildren",
        [](TAnswer& a) {
            SetClient(a, "Lena Park", "F");
            a.Put(2, personal::kDivorced, "X");
            Put(a, 2, personal::kFormerSpouseName, "Mark Park");
            SetChild(a, 0, { "Max Park", BirthText(12), "M" });
            SetChild(a, 1, { "Mia Park", BirthText(9), "F" });
            LivingTrust(a, "Lena Park Trust");
            Table(a, 36, 273, { { "Max Park", "M" }, { "Mia Park", "F" } }, 376);
            Table(a, 36, 351, { { "Nina Hart", "F" } }, 70);
            Put(a, 36, 383, "X");
            Table(a, 36, 333, { { "Nina Hart", "F" } }, 68);
            Table(a, 15, 260, { { "Nina Hart", "F" } }, 11);
            Put(a, 15, 82, "X");
            Table(a, 15, 200, { { "Nina Hart", "F" } }, 73);
            Put(a, 15, 75, "person and estate");
        },
        { 15, 36, 39 } },
    { "BlendedFamily",
        [](TAnswer& a) {
            SetClient(a, "Carl Voss", "M");
            SetSpouse(a, "Gina Voss", "F");
            // Carl's children from his first marriage; none of Gina's.
            SetChild(a, 0, { "Leo Voss", BirthText(35), "M" });
            SetChild(a, 1, { "Uma Voss", BirthText(32), "F" });
            Table(a, 39, 200, { { "Carl Voss", "M" } }, 4);
            LivingTrust(a, "Carl Voss Trust");
            ShelterAndMarital(a, "Voss", { { "Leo Voss", "M" }, { "Uma Voss", "F" } });
        },
        { 15, 30, 31, 39 }, {}, {},
        // Both trustees the preamble names serve first, together.
        { { 39, "1. Primary Trustees: Carl Voss and Gina Voss" }, { 39, "2. Successor Trustee: Leo Voss" } },
        { { 39, "Primary Trustee: Carl Voss" } } },
    { "DisabledAdultSon",
        [](TAnswer& a) {
            SetClient(a, "Ruth Lind", "F");
            a.Put(2, personal::kWidowed, "X");
            SetChild(a, 0, { "Tom Lind", BirthText(40), "M" });
            SetChild(a, 1, { "Amy Lind", BirthText(37), "F" });
            LivingTrust(a, "Ruth Lind Trust");
            NeedsTrust(
                a, { "Tom Lind", "M" }, { { "Amy Lind", "F" } }, "Paul Moreau", "Tom Lind Supplemental Needs Trust");
            TestamentaryTrust(a, { { "Amy Lind", "F" }, { "Tom Lind", "M" } }, { "Amy Lind", "F" });
            Put(a, 33, 403, "Tom Lind Supplemental Needs Trust");
            IncomeOnly(a, { { "Amy Lind", "F" } }, "Paul Moreau");
        },
        { 15, 33, 34, 36, 39, 40 }, {}, {},
        { { 15, "I nominate and appoint Amy Lind as Executrix of this Will." },
            { 36, "I nominate and appoint Amy Lind as Executrix" },
            { 36, "The share of Tom Lind under this ITEM shall not be distributed outright but to the trustee of the "
                  "Tom Lind Supplemental Needs Trust" },
            { 33, "one for each of Amy Lind and Tom Lind who survives me" },
            { 39,
                "The share of Tom Lind, or any part of the trust property distributable to Tom Lind under this "
                "Agreement, shall not be distributed outright but paid to the trustee of the Tom Lind Supplemental "
                "Needs Trust" },
            { 39, "Tom Lind shall take no part in appointing a Trustee and shall never serve as Trustee." },
            { 34, "When no Trustee remains, Paul Moreau shall serve as successor Trustee" },
            { 34, "No beneficiary may appoint, remove or replace a Trustee." },
            { 40, "When no Trustee remains, Paul Moreau shall serve as successor Trustee" },
            { 40,
                "The share of Tom Lind, or any part of the trust property distributable to Tom Lind under this "
                "Agreement, shall not be distributed outright but paid to the trustee of the Tom Lind Supplemental "
                "Needs Trust" },
            // Only the shares that pass outright are absolute.
            { 36, "Every other share under this ITEM passes absolutely and in fee simple." } },
        { { 34, kBeneficiariesAppoint }, { 40, kBeneficiariesAppoint }, { 33, kBeneficiariesAppoint },
            { 15, "appoint Tom Lind" }, { 36, "appoint Tom Lind" }, { 39, "Successor Trustee: Tom" },
            { 36, "share and share alike, absolutely and in fee simple" } } },
    { "MinorGrandchild",
        [](TAnswer& a) {
            SetClient(a, "Otto Falk", "M");
            a.Put(2, personal::kWidowed, "X");
            SetChild(a, 0, { "Vera Falk", BirthText(38), "F" });
            Table(a, 36, 273, { { "Vera Falk", "F" } }, 376);
            TAnswerList& p = a.AnswerList(36);
            p.Put(75, "gold watch");
            p.Put(76, "Zoe Falk");
            p.Put(77, "granddaughter");
            p.Put(79, "absolutely");
            p.Put(80, "to be delivered to a custodian for her under the Ohio Transfers to Minors Act");
            p.Put(82, "X");
            LivingTrust(a, "Otto Falk Trust");
        },
        { 15, 36, 39 } },
    { "TwoGrantors",
        [](TAnswer& a) {
            SetClient(a, "Ben Hale", "M");
            SetSpouse(a, "Cora Hale", "F");
            SetChild(a, 0, { "Dan Hale", BirthText(30), "M" });
            Table(a, 35, 200, { { "Ben Hale", "M" }, { "Cora Hale", "F" } }, 4);
            Put(a, 35, 13, "twelve (12)");
            Residence(a, { { "Dan Hale", "M" } });
            Table(a, 40, 100, { { "Ben Hale", "M" }, { "Cora Hale", "F" } }, 4);
            IncomeOnly(a, { { "Dan Hale", "M" } }, "Buckeye Trust Company");
        },
        { 35, 40 }, {}, {},
        { { 35, "1.4 Two Grantors; separate shares." },
            { 35,
                "which is ten (10) years for the share of Ben Hale and twelve (12) years for the share of Cora Hale" },
            { 35,
                "the prohibition of a sale or transfer of the Residence to the Grantor or the Grantor's spouse, which "
                "for each share includes the other Grantor" },
            { 35, "the conversion of the share to a qualified annuity interest" },
            { 35, "distribute all of the property of that Grantor's share to the Grantor's estate" },
            { 35, "by Ben Hale and Cora Hale, as Grantors, and by Dan Hale, as Trustee." },
            { 40, "Buckeye Trust Company shall serve as successor Trustee" },
            { 40, "known as the Ben Hale and Cora Hale Irrevocable Income Trust" } },
        { { 35, "For a term of" }, { 40, kBeneficiariesAppoint } } },
    { "TwoTrustees",
        [](TAnswer& a) {
            SetClient(a, "Eve Moss", "F");
            a.Put(2, personal::kWidowed, "X");
            SetChild(a, 0, { "Finn Moss", BirthText(36), "M" });
            SetChild(a, 1, { "Gwen Moss", BirthText(34), "F" });
            SetChild(a, 2, { "Hugo Moss", BirthText(31), "M" });
            LivingTrust(a, "Eve Moss Trust");
            Table(a, 39, 215, { { "Eve Moss", "F" }, { "Finn Moss", "M" } }, 11);
            NeedsTrust(a, { "Hugo Moss", "M" }, { { "Finn Moss", "M" }, { "Gwen Moss", "F" } }, "Buckeye Trust Company",
                "Hugo Moss Needs Trust");
            Residence(a, { { "Finn Moss", "M" }, { "Gwen Moss", "F" } });
            for (const auto& [offset, text] : { std::pair { children::kStreet, "12 Oak Lane" },
                     { children::kCity, "Dublin" }, { children::kState, "Ohio" }, { children::kZip, "43017" } })
                a.Put(children::kPage, children::Slot(0, offset), text);
        },
        { 15, 34, 35, 39, 45 }, {}, {},
        // The two trustees the preamble names serve first, together; the successors follow them; the certification
        // names both as acting.
        { { 39, "1. Primary Trustees: Eve Moss and Finn Moss" }, { 39, "2. Successor Trustee: Gwen Moss" },
            { 45, "Eve Moss and Finn Moss, being all of the currently acting Trustees" } },
        { { 39, "Primary Trustee: Eve Moss" }, { 39, "Successor Trustee: Finn Moss" },
            { 39, "Successor Trustee: Hugo" } } },
    { "NonAsciiNames",
        [](TAnswer& a) {
            SetClient(a, "Zo\u00eb \u00c5ngstr\u00f6m", "F");
            SetSpouse(a, "Bj\u00f6rn \u00c5ngstr\u00f6m", "M");
            SetChild(a, 0, { "Ana\u00efs \u00c5ngstr\u00f6m", BirthText(29), "F" });
            SetChild(a, 1, { "S\u00f8ren \u00c5ngstr\u00f6m", BirthText(26), "M" });
            LivingTrust(a, "\u00c5ngstr\u00f6m Family Trust");
            Revocation(a, { "Zo\u00eb \u00c5ngstr\u00f6m", "F" });
        },
        { 15, 36, 39, 43 } },
};

class FamilyMatrix : public ::testing::TestWithParam<Family> {
protected:
    void SetUp() override { PinUsLocale(); }
    ScopedClock clock { CalcToday() };
};

// Party tables of the wills and trusts: a person named in two of them has one gender in both.
const std::pair<int, int> kTables[] = { { 15, 260 }, { 15, 275 }, { 33, 351 }, { 33, 360 }, { 36, 351 }, { 36, 360 },
    { 30, 150 }, { 31, 100 }, { 34, 100 }, { 34, 115 }, { 34, 130 }, { 35, 200 }, { 35, 215 }, { 39, 200 }, { 39, 215 },
    { 40, 100 }, { 40, 115 }, { 43, 70 } };

// Roles whose names serve or take: executors, successors, trustees, successor trustees, beneficiaries.
const std::pair<int, int> kRoleSlots[] = { { 15, 11 }, { 15, 29 }, { 33, 70 }, { 33, 71 }, { 36, 70 }, { 36, 71 },
    { 36, 376 }, { 39, 11 }, { 39, 31 }, { 39, 61 }, { 39, 62 }, { 30, 9 }, { 31, 9 }, { 34, 9 }, { 35, 9 } };

// Role words by number: one named person takes the singular.
struct RoleCount {
    int page, base, groups, slot;
    const char* one;
    const char* many;
};
const RoleCount kRoleWords[] = { { 39, 200, 5, 156, "TRUSTOR", "TRUSTORS" }, { 39, 215, 5, 157, "TRUSTEE", "TRUSTEES" },
    { 35, 200, 5, 85, "GRANTOR", "GRANTORS" }, { 35, 215, 5, 86, "TRUSTEE", "TRUSTEES" },
    { 34, 100, 5, 55, "GRANTOR", "GRANTORS" }, { 34, 115, 5, 48, "TRUSTEE", "TRUSTEES" },
    { 40, 100, 5, 55, "GRANTOR", "GRANTORS" }, { 40, 115, 5, 48, "TRUSTEE", "TRUSTEES" },
    { 30, 150, 5, 30, "TRUSTEE:", "TRUSTEES:" }, { 31, 100, 5, 51, "TRUSTEE", "TRUSTEES" },
    { 43, 70, 10, 2, "Trustor", "Trustors" } };

TEST_P(FamilyMatrix, EveryWillAndTrustOfThePlanSignsAsIs)
{
    const Family& family = GetParam();
    TAnswer a;
    Place(a);
    family.build(a);
    // Pages read each other (the pour-over will the trust's name, the trust the needs trust's beneficiary).
    for (int pass = 0; pass < 2; ++pass)
        for (int page : family.pages)
            a.CalculatePage(page, 0);

    std::map<int, MergedDocument> docs;
    for (int page : family.pages)
        docs[page] = MergeShipped(a, page);
    if (const QString dir = qEnvironmentVariable("ARBOR7_MATRIX_DIR"); !dir.isEmpty()) {
        QDir().mkpath(dir);
        ASSERT_TRUE(SaveAnswerFile(a, dir + QStringLiteral("/%1.qv7").arg(QLatin1String(family.label)), 2).ok());
    }

    const QString client = a.Get(2, personal::kClientName);
    for (const auto& [page, doc] : docs) {
        SCOPED_TRACE("page " + std::to_string(page));
        ASSERT_TRUE(doc.ok);
        // Only the holes the plan itself calls for.
        const auto expected = family.holes.count(page) ? family.holes.at(page) : std::vector<const char*> {};
        for (const THole& h : doc.holes) {
            bool wanted = false;
            for (const char* e : expected)
                wanted = wanted || h.Label.contains(QLatin1String(e));
            EXPECT_TRUE(wanted) << h.Label.toStdString() << " " << h.Excerpt.toStdString();
        }
        for (const char* e : expected)
            EXPECT_TRUE(doc.Names(e)) << e;
        EXPECT_TRUE(doc.text.contains(client)) << "the client by name";
        for (const auto& [onPage, words] : family.says)
            if (onPage == page)
                EXPECT_TRUE(doc.text.contains(QString::fromUtf8(words))) << words;
        for (const auto& [onPage, words] : family.never)
            if (onPage == page)
                EXPECT_FALSE(doc.text.contains(QString::fromUtf8(words))) << words;
        // The day of signing is left for the signing, as the notary's is.
        for (const auto& m : QRegularExpression(QStringLiteral("(\\S+) day of")).globalMatch(doc.text))
            EXPECT_TRUE(m.captured(1).startsWith(QLatin1Char('_'))) << m.captured(0).toStdString();
        for (const char* gap : { "Client's Name", " ,", " .", ",,", "( )", "/*", "\\b", "  " })
            EXPECT_FALSE(doc.text.contains(QLatin1String(gap)))
                << "\"" << gap
                << "\" in: " << doc.text.mid(doc.text.indexOf(QLatin1String(gap)) - 60, 120).toStdString();
        for (char c : doc.rtf)
            ASSERT_LT(static_cast<unsigned char>(c), 128u) << "7-bit RTF";
        // A deceased person is named only as deceased, or as the one whose descendants take.
        for (const char* dead : family.deceased)
            for (const QString& sentence : doc.text.split(QRegularExpression(QStringLiteral("(?<=[.;])\\s"))))
                if (sentence.contains(QString::fromUtf8(dead)))
                    EXPECT_TRUE(sentence.contains(QLatin1String("deceased")) || sentence.contains(QLatin1String("died"))
                        || sentence.contains(QLatin1String("descendants of")))
                        << sentence.toStdString();
    }

    for (const auto& [page, slot] : kRoleSlots) {
        if (!docs.count(page))
            continue;
        for (const char* dead : family.deceased)
            EXPECT_FALSE(QString(a.Get(page, slot))
                             .remove("the descendants of \\b " + QString::fromUtf8(dead))
                             .contains(QString::fromUtf8(dead)))
                << page << "/" << slot;
    }

    // The child the needs trust is for lives on benefits it supplements: no default makes that child a fiduciary.
    if (const QString needs = a.Get(34, 130); !needs.isEmpty())
        for (const auto& [page, slot] : { std::pair { 15, 11 }, { 15, 29 }, { 33, 70 }, { 33, 71 }, { 36, 70 },
                 { 36, 71 }, { 39, 11 }, { 39, 61 }, { 39, 62 }, { 34, 9 }, { 40, 9 } })
            EXPECT_FALSE(docs.count(page) && a.Get(page, slot).contains(needs)) << page << "/" << slot;

    std::map<QString, QString> genders;
    for (const auto& [page, base] : kTables) {
        if (!docs.count(page))
            continue;
        const TAnswerList& p = a.AnswerList(page);
        for (int g = 0; g < 5; ++g) {
            const QString name = p.Get(base + 3 * g).trimmed();
            const QString code = p.Get(base + 3 * g + 1);
            if (name.isEmpty() || code.isEmpty())
                continue;
            auto [it, fresh] = genders.emplace(name, code);
            EXPECT_EQ(it->second, code) << name.toStdString() << " on page " << page;
        }
    }

    for (const RoleCount& r : kRoleWords) {
        if (!docs.count(r.page))
            continue;
        const size_t named = NamedGroups(a.AnswerList(r.page), r.base, r.groups).size();
        EXPECT_EQ(a.Get(r.page, r.slot), QLatin1String(named == 1 ? r.one : r.many)) << r.page << "/" << r.slot;
    }

    // The will's executor words follow the first executor; the words that bind whoever serves name a successor
    // of another gender as well, and never a title or pronoun of nobody who serves.
    if (docs.count(15)) {
        const TExecutorWords first = ExecutorTitle(a.AnswerList(15), 260);
        if (first.Title)
            EXPECT_EQ(a.Get(15, 12), *first.Title);
    }
    for (int page : { 33, 36 }) {
        if (!docs.count(page))
            continue;
        const QString g = a.Get(page, 352);
        const bool alone = a.Get(page, 354).isEmpty();
        if (alone && (g == "M" || g == "F")) {
            EXPECT_EQ(a.Get(page, 12), g == "M" ? "Executor" : "Executrix");
            const bool successorOther = !a.Get(page, 360).isEmpty() && a.Get(page, 361) != g;
            const QString his = g == "M" ? "his" : "her";
            EXPECT_EQ(a.Get(page, 21), successorOther ? his + " or " + (his == "his" ? "her" : "his") : his);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Families, FamilyMatrix, ::testing::ValuesIn(kFamilies),
    [](const auto& info) { return std::string(info.param.label); });

} // namespace
