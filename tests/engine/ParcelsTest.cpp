// Each parcel's own facts on every document that prints it: the address and prior instrument reference
// from Real Property, what an older file typed on the document page, the designation affidavit per
// parcel, the confirmation affidavit's shares, and the spouses of several married owners.
#include "assembly/FieldCaptions.h"
#include "assembly/Holes.h"
#include "calc/CalcHelpers.h"
#include "calc/Calcs.h"
#include "calc/DeedCommon.h"
#include "calc/PageRequirements.h"
#include "support/CalcFixtures.h"
#include "support/MergedDocument.h"
#include "support/TestSupport.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace arbor7;
using namespace arbor7::test;

namespace {

class Parcels : public ::testing::Test {
protected:
    void SetUp() override { PinUsLocale(); }
    ScopedClock clock { CalcToday() };
};

struct WorksheetRow {
    const char* number;
    const char* street;
    const char* place;
    const char* stateZip;
    const char* county;
    const char* description;
    const char* prior;
    const char* recordedIn = "";
};

// Three parcels in three counties.
const WorksheetRow kThree[] = {
    { "010-111111-00", "12 Elm Street", "Columbus", "Ohio 43215", "Franklin", "Lot 12 of Elm Acres",
        "Instrument No. 201501010001234" },
    { "R72-000-222", "400 Lake Road", "Sandusky", "Ohio 44870", "Erie", "Lot 4 of Lakeside Bluffs",
        "Volume 881, Page 34" },
    { "33-00333-000", "9 Mill Lane", "Yellow Springs", "Ohio 45387", "Greene", "Parcel three of the Mill Survey",
        "Instrument No. 199902020000777", "Clark" },
};

void PutParcel(TAnswer& t, int row, const WorksheetRow& p)
{
    using namespace deed::realProperty;
    t.Put(kPage, Slot(row, kNumber), p.number);
    t.Put(kPage, Slot(row, kStreet), p.street);
    t.Put(kPage, Slot(row, kPlace), p.place);
    t.Put(kPage, Slot(row, kStateZip), p.stateZip);
    t.Put(kPage, Slot(row, kCounty), p.county);
    t.Put(kPage, Slot(row, kDescription), p.description);
    t.Put(kPage, PriorReferenceSlot(row), p.prior);
    t.Put(kPage, RecordedInSlot(row), p.recordedIn);
}

bool Names(const std::vector<TMissingEntry>& missing, const char* words)
{
    for (const TMissingEntry& m : missing)
        if (m.Label.contains(QString::fromUtf8(words)))
            return true;
    return false;
}

// The designation affidavit carries the chosen parcel's county, description, number, address and prior
// instrument reference, and nothing of the two others.
TEST_F(Parcels, DesignationAffidavitPrintsOnlyTheChosenParcel)
{
    for (int chosen = 0; chosen < 3; ++chosen) {
        SCOPED_TRACE(chosen + 1);
        TAnswer t;
        SetClient(t, "Walter Okafor", "M");
        for (int row = 0; row < 3; ++row)
            PutParcel(t, row, kThree[row]);
        TAnswerList& p = t.AnswerList(21);
        SetParty(p, 230, 0, "Ada Okafor");
        p.Put(301, QString::number(chosen + 1));
        const MergedDocument doc = MergeShipped(t, 21);
        ASSERT_TRUE(doc.ok);
        const WorksheetRow& own = kThree[chosen];
        const QString county = QString::fromUtf8(own.county);
        EXPECT_TRUE(doc.text.contains("County of " + county + " and State of Ohio")) << doc.text.toStdString();
        EXPECT_TRUE(doc.text.contains("recorder of " + county + " County")) << doc.text.toStdString();
        EXPECT_TRUE(doc.text.contains(own.description));
        EXPECT_TRUE(doc.text.contains(QStringLiteral("Permanent Parcel Number: ") + own.number));
        EXPECT_TRUE(doc.text.contains(QStringLiteral("Property Address: ") + own.street + ", " + own.place));
        const QString recorder = QString::fromUtf8(*own.recordedIn ? own.recordedIn : own.county);
        EXPECT_TRUE(doc.text.contains(QStringLiteral("Prior Instrument Reference: ") + own.prior + ", " + recorder
            + " County Recorder's Office"))
            << doc.text.toStdString();
        for (int other = 0; other < 3; ++other) {
            if (other == chosen)
                continue;
            for (const char* fact : { kThree[other].number, kThree[other].street, kThree[other].description,
                     kThree[other].prior })
                EXPECT_FALSE(doc.text.contains(fact)) << fact;
        }
        EXPECT_FALSE(doc.Names("disagree")) << "nothing was typed";
    }
}

// The rule for what an older file typed on a document page: a typed fact wins and the check names the
// disagreement; left from another parcel, it gives way to the chosen parcel's; empty, the worksheet's.
TEST_F(Parcels, TypedFactsWinUnlessTheyAreAnotherParcels)
{
    struct Case {
        const char* name;
        const char* typedPrior;
        const char* worksheetPrior; // of the chosen parcel 2
        QString printed;
        bool disagrees;
    } cases[] = {
        { "nothing typed: the worksheet's", "", "Volume 881, Page 34", "Volume 881, Page 34, Erie County Recorder's Office",
            false },
        { "an older file: typed, worksheet empty", "Volume 12, Page 3", "", "Volume 12, Page 3", false },
        { "typed and the same", "volume 881, page 34, Erie County Recorder's Office.", "Volume 881, Page 34",
            "volume 881, page 34, Erie County Recorder's Office.", false },
        { "typed and different: typed wins, the check names it", "Volume 999, Page 1", "Volume 881, Page 34",
            "Volume 999, Page 1", true },
        { "left from parcel 1: parcel 2's", "Instrument No. 201501010001234, Franklin County Recorder's Office",
            "Volume 881, Page 34", "Volume 881, Page 34, Erie County Recorder's Office", false },
    };
    struct Page {
        int page;
        int cont; // the deeds print their own continuation's parcel
        int typed;
        int printed;
    } pages[] = { { 21, 0, 10, 310 }, { 41, 0, 11, 316 }, { 25, 0, 12, 342 }, { 22, 1, 4, 315 }, { 42, 1, 4, 315 } };
    for (const Page& pg : pages)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " on page " + std::to_string(pg.page));
            TAnswer t;
            SetClient(t, "Walter Okafor", "M");
            PutParcel(t, 0, kThree[0]);
            PutParcel(t, 1, kThree[1]);
            t.Put(5, deed::realProperty::PriorReferenceSlot(1), c.worksheetPrior);
            TAnswerList& l = t.AnswerList(pg.page, pg.cont);
            l.Put(pg.page == 25 ? 320 : 301, "2");
            l.Put(pg.typed, c.typedPrior);
            t.CalculatePage(pg.page, pg.cont);
            EXPECT_EQ(l.Get(pg.printed), c.printed);
            EXPECT_EQ(l.Get(pg.typed), c.typedPrior) << "what the user typed stays where it was";
            EXPECT_EQ(Names(MissingRequirements(t, pg.page, pg.cont), "disagree"), c.disagrees);
        }
}

// A document that prints a parcel without its number or prior instrument reference has a hole, named by the
// caption of the field that supplies it; a deed whose parcel number is overridden is named as disagreeing.
TEST_F(Parcels, MissingOrDisagreeingParcelFactsAreHoles)
{
    const struct {
        int page;
        int cont;
    } pages[] = { { 21, 0 }, { 22, 0 }, { 25, 0 }, { 41, 0 }, { 42, 0 } };
    for (const auto& pg : pages) {
        SCOPED_TRACE(pg.page);
        TAnswer t;
        SetClient(t, "Walter Okafor", "M");
        WorksheetRow bare = kThree[0];
        bare.number = "";
        bare.prior = "";
        PutParcel(t, 0, bare);
        t.AnswerList(pg.page, pg.cont).Put(pg.page == 25 ? 320 : 301, "1");
        t.CalculatePage(pg.page, pg.cont);
        const std::vector<TMissingEntry> missing = MissingRequirements(t, pg.page, pg.cont);
        EXPECT_TRUE(Names(missing, "the permanent parcel number"));
        EXPECT_TRUE(Names(missing, "the prior instrument reference"));
        for (const TMissingEntry& m : missing)
            EXPECT_FALSE(m.Field.startsWith("slot")) << m.Field.toStdString();

        PutParcel(t, 0, kThree[0]);
        t.CalculatePage(pg.page, pg.cont);
        EXPECT_FALSE(Names(MissingRequirements(t, pg.page, pg.cont), "the permanent parcel number"));
        EXPECT_FALSE(Names(MissingRequirements(t, pg.page, pg.cont), "the prior instrument reference"));
    }
    TAnswer t;
    PutParcel(t, 0, kThree[0]);
    TAnswerList& deed = t.AnswerList(22, 0);
    deed.Put(16, "010-999999-00");
    deed.GetObject(16).OvRide = true;
    calc22(t, 0);
    EXPECT_TRUE(deed.Get(317).contains("permanent parcel number differs from parcel 1")) << deed.Get(317).toStdString();
    EXPECT_TRUE(Names(MissingRequirements(t, 22, 0), "disagree with Real Property"));
}

// The land of a disclaimer carries its address and prior instrument reference with its description.
TEST_F(Parcels, DisclaimedLandCarriesItsRecording)
{
    TAnswer t;
    for (int row = 0; row < 3; ++row)
        PutParcel(t, row, kThree[row]);
    TAnswerList& p = t.AnswerList(27);
    p.Put(343, "3");
    Calc27(t, 0);
    EXPECT_TRUE(p.Get(348).contains("Permanent Parcel Number: 33-00333-000"));
    EXPECT_TRUE(p.Get(348).contains("Property Address: 9 Mill Lane, Yellow Springs, Ohio 45387"));
    EXPECT_TRUE(p.Get(348).contains(
        "Prior Instrument Reference: Instrument No. 199902020000777, Clark County Recorder's Office"));
    EXPECT_FALSE(p.Get(348).contains("Elm"));
}

TEST_F(Parcels, SharesAreStatedAsTyped)
{
    struct Case {
        const char* typed;
        const char* words;
        double value;
    } cases[] = {
        { "1/2", "an undivided one-half (1/2) interest", 0.5 },
        { "2/3", "an undivided two-thirds (2/3) interest", 2.0 / 3 },
        { " 3 / 8 ", "an undivided three-eighths (3/8) interest", 0.375 },
        { "7/20", "an undivided 7/20 interest", 0.35 },
        { "25%", "an undivided twenty-five percent (25%) interest", 0.25 },
        { "33.5 percent", "an undivided 33.5% interest", 0.335 },
        { "an undivided one-fourth interest", "an undivided one-fourth interest", -1 },
        { "3/2", "3/2", -1 },
        { "0%", "0%", -1 },
        { "", "", -1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const deed::TShare share = deed::ReadShare(c.typed);
        EXPECT_EQ(share.Words, c.words);
        EXPECT_NEAR(share.Value, c.value, 1e-9);
    }
}

// The confirmation affidavit names the beneficiary who did not survive and each survivor's share; shares
// that leave someone out or do not make the whole are a hole.
TEST_F(Parcels, ConfirmationNamesTheDeadBeneficiaryAndTheShares)
{
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, const char*>> survivors; // name, share
        const char* gone;
        bool perStirpes;
        std::vector<const char*> says;
        const char* hole; // empty: none
    } cases[] = {
        { "equal shares: no sentence", { { "Ada Okafor", "" }, { "Ben Okafor", "" } }, "", false, {}, "" },
        { "unequal fractions", { { "Ada Okafor", "2/3" }, { "Ben Okafor", "1/3" } }, "", false,
            { "\\b Ada Okafor\\b0 , an undivided two-thirds (2/3) interest; and \\b Ben Okafor\\b0 , an undivided "
              "one-third (1/3) interest." },
            "" },
        { "a child died first, per stirpes", { { "Ada Okafor", "50%" }, { "Zoe Okafor", "25%" }, { "Yan Okafor", "25%" } },
            "Carl Okafor", true,
            { "beneficiary named in the Designation Affidavit did not survive the deceased /*30/: \\b Carl Okafor\\b0 .",
                "passed per stirpes to the beneficiary's lineal descendants", "fifty percent (50%)" },
            "" },
        { "two died, the others take", { { "Ada Okafor", "" } }, "Carl Okafor | Dina Okafor", false,
            { "beneficiaries named in the Designation Affidavit did not survive",
                "\\b Carl Okafor\\b0 ; \\b Dina Okafor\\b0 .", "Their shares passed" },
            "" },
        { "a share left out", { { "Ada Okafor", "1/2" }, { "Ben Okafor", "" } }, "", false, {},
            "no share is given for Ben Okafor" },
        { "shares short of the whole", { { "Ada Okafor", "1/2" }, { "Ben Okafor", "1/4" } }, "", false, {},
            "add up to 75%" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TAnswer t;
        TAnswerList& p = t.AnswerList(41);
        for (size_t k = 0; k < c.survivors.size(); ++k) {
            // The first survivor swears; the others are other beneficiaries.
            const int base = k == 0 ? 70 : 130;
            const int g = k == 0 ? 0 : static_cast<int>(k) - 1;
            p.Put(base + 3 * g, c.survivors[k].first);
            p.Put(base + 3 * g + 2, c.survivors[k].second);
        }
        p.Put(330, c.gone);
        p.Put(331, c.perStirpes ? "X" : "");
        Calc41(t, 0);
        const QString text = p.Get(332) + p.Get(333);
        for (const char* s : c.says)
            EXPECT_TRUE(text.contains(s)) << text.toStdString();
        if (c.says.empty() && !*c.hole)
            EXPECT_EQ(text, "");
        EXPECT_EQ(p.Get(334).contains(c.hole) && (*c.hole != 0), *c.hole != 0) << p.Get(334).toStdString();
        EXPECT_EQ(Names(MissingRequirements(t, 41, 0), "shares are incomplete"), *c.hole != 0);
    }
}

// Two married grantors not married to each other: both spouses release dower on every deed, each named with
// the grantor he or she married, each with a signature line, both in the acknowledgment.
TEST_F(Parcels, EachMarriedGrantorsSpouseReleasesDower)
{
    const struct {
        int page;
        void (*calc)(TAnswer&, int);
        int base;
        int names;
        int paragraph;
        int signature;
        int acknowledgment;
        int box;
    } deeds[] = { { 22, calc22, 70, 27, 64, 39, 40, 69 }, { 42, Calc42, 70, 64, 190, 39, 40, 69 },
        { 25, Calc25, 200, 331, 332, 333, 334, 330 } };
    for (const auto& d : deeds) {
        SCOPED_TRACE(d.page);
        TAnswer t;
        SetClient(t, "Priya Shah Reyes", "F");
        SetSpouse(t, "Tomas Reyes", "M");
        PutParcel(t, 0, kThree[0]);
        TAnswerList& l = t.AnswerList(d.page, 0);
        SetParty(l, d.base, 0, "Priya Shah Reyes", "F");
        SetParty(l, d.base, 1, "Ivan Petrov", "M");
        l.Put(d.base + 5, "Mila Petrova");
        d.calc(t, 0);
        EXPECT_TRUE(Names(MissingRequirements(t, d.page, 0), "release of dower")) << "box clear: both married";

        l.Put(d.box, "X");
        d.calc(t, 0);
        EXPECT_EQ(l.Get(d.names), "Tomas Reyes and Mila Petrova");
        const QString paragraph = l.Get(d.paragraph);
        EXPECT_TRUE(paragraph.contains("Tomas Reyes, spouse of Priya Shah Reyes, and Mila Petrova, spouse of Ivan Petrov,"))
            << paragraph.toStdString();
        EXPECT_TRUE(paragraph.contains(d.page == 25 ? " release to the" : " do hereby remise")) << paragraph.toStdString();
        const QString lines = l.Get(d.signature);
        EXPECT_TRUE(lines.contains("TOMAS REYES\\par\\pard\\plain\\ql\\sl360\\slmult0\\f0\\fs24\\tx4680\\keepn\\tab releasing all rights of dower"));
        EXPECT_TRUE(lines.contains("MILA PETROVA\\par\\pard\\plain\\ql\\sl360\\slmult0\\f0\\fs24\\tx4680\\keepn\\tab releasing all rights of dower"));
        EXPECT_EQ(l.Get(d.acknowledgment),
            " and by \\b Tomas Reyes\\b0  and \\b Mila Petrova\\b0 , who release all rights of dower therein");
        EXPECT_FALSE(Names(MissingRequirements(t, d.page, 0), "dower"));
    }
}

// Each married owner's spouse states the subordination naming that owner; a spouse the page cannot name is
// a hole.
TEST_F(Parcels, EachMarriedOwnersSpouseSubordinatesDower)
{
    TAnswer t;
    SetClient(t, "Priya Shah Reyes", "F");
    SetSpouse(t, "Tomas Reyes", "M");
    TAnswerList& p = t.AnswerList(21);
    SetParty(p, 200, 0, "Priya Shah Reyes", "F");
    p.Put(202, "married");
    SetParty(p, 200, 1, "Ivan Petrov", "M");
    p.Put(205, "married to Mila Petrova");
    SetParty(p, 200, 2, "Olga Petrova", "F");
    p.Put(208, "a married woman");
    SetParty(p, 230, 0, "Ada Reyes");
    p.Put(69, "X");
    Calc21(t, 0);
    const QString dower = p.Get(39);
    EXPECT_TRUE(dower.contains("\\b Tomas Reyes\\b0 , the spouse of Priya Shah Reyes, states that his dower"));
    EXPECT_TRUE(dower.contains("\\b Mila Petrova\\b0 , the spouse of Ivan Petrov, states that her dower"));
    EXPECT_FALSE(dower.contains("affiant named above"));
    EXPECT_TRUE(p.Get(199).contains("TOMAS REYES\\par\\tab subordinating dower rights"));
    EXPECT_TRUE(p.Get(199).contains("MILA PETROVA\\par\\tab subordinating dower rights"));
    EXPECT_EQ(p.Get(44), " and by \\b Tomas Reyes\\b0  and \\b Mila Petrova\\b0 ");
    EXPECT_EQ(p.Get(134), "TOMAS REYES");
    EXPECT_EQ(p.Get(135), "MILA PETROVA");
    // Olga Petrova is married, and nobody names her spouse.
    EXPECT_EQ(p.Get(312), "Olga Petrova");
    EXPECT_TRUE(Names(MissingRequirements(t, 21, 0), "the spouse of a married owner is not named"));
    p.Put(208, "married to Karl Berg.");
    Calc21(t, 0);
    EXPECT_TRUE(p.Get(39).contains("\\b Karl Berg\\b0 , the spouse of Olga Petrova"));
    EXPECT_FALSE(Names(MissingRequirements(t, 21, 0), "the spouse of a married owner is not named"));
}

// A text hole names its field by the caption the user sees.
TEST_F(Parcels, FieldsAreNamedByTheirCaptions)
{
    const auto definition = [](int page) {
        QFile f(TestDataPath(QStringLiteral("../../data/psf/page%1.psf").arg(page)));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return QString::fromUtf8(f.readAll());
    };
    const struct {
        int page;
        int slot;
        const char* caption;
    } cases[] = {
        { 5, 62, "Parcel 2: Prior instrument reference" },
        { 5, 1, "Parcel 1: Street address" },
        { 22, 4, "Prior instrument reference (empty: the parcel's on Real Property)" },
        { 22, 15, "Legal description" },
        { 22, 69, "The grantors' spouses release dower" },
        { 22, 317, "Check" },
        { 41, 330, "Beneficiaries who did not survive the owner, one a line" },
        { 22, 302, "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        EXPECT_EQ(FieldCaptionIn(definition(c.page), c.slot).caption, c.caption);
    }

    // A deed with no tax-mailing address: the hole in its text is named by the field's caption.
    TAnswer t;
    SetClient(t, "Walter Okafor", "M");
    PutParcel(t, 0, kThree[0]);
    TAnswerList& deed = t.AnswerList(22, 0);
    SetParty(deed, 130, 0, "Ada Okafor", "F");
    deed.Put(9, "\\b Ada Okafor\\b0 ");
    const MergedDocument doc = MergeShipped(t, 22);
    QFile tpl(TestDataPath("../../data/templates/page22.rtf"));
    ASSERT_TRUE(tpl.open(QIODevice::ReadOnly));
    const QString templateText = QString::fromLatin1(tpl.readAll());
    bool named = false;
    SetPageDefinitionFolder(TestDataPath("../../data/psf"));
    const std::vector<THole> holes = DocumentHoles(t, 22, 0, doc.rtf, [&] { return templateText; });
    SetPageDefinitionFolder({});
    for (const THole& h : holes) {
        EXPECT_FALSE(h.Field.startsWith("slot ")) << h.Field.toStdString();
        named = named || h.Field == "Grantees' tax-mailing address";
    }
    EXPECT_TRUE(named);
}

} // namespace
