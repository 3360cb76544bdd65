#include "calc/CalcHelpers.h"
#include "calc/Calcs.h"
#include "support/CalcFixtures.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <map>

using namespace arbor7;
using namespace arbor7::test;

namespace {

const QString kRule = QStringLiteral("\\par\\pard\\plain\\ql\\sl360\\slmult0\\f0\\fs24\\tx4680\\par\\pard\\plain\\ql\\sl360\\slmult0\\f0\\fs24\\tx4680\\keepn\\tab _________________________________\\par\\pard\\plain\\ql\\sl360\\slmult0\\f0\\fs24\\tx4680\\keepn\\tab ");

class Deeds : public ::testing::Test {
protected:
    void SetUp() override { PinUsLocale(); }
    ScopedClock clock { CalcToday() };
};

struct GrantorCase {
    std::vector<std::pair<QString, QString>> grantors; // name, code; empty: the client default
    std::map<int, QString> warranty; // page 22 slot -> word
    std::map<int, QString> quitClaim; // page 42 slot -> word
    QString signatures;
    QString firstLine = kSignatureRule; // above the signatures: a person's line, or the company's name
};

TEST_F(Deeds, GrantorWordsByNumberAndGender)
{
    const GrantorCase cases[] = {
        { {},
            { { 2, "Grantor" }, { 8, "his" }, { 11, "does" }, { 18, "himself" }, { 21, "is" }, { 22, "owner" },
                { 24, "has" }, { 30, "Grantor has" }, { 32, "his hand" }, { 47, "he" }, { 58, "covenants" },
                { 67, "GRANTOR" } },
            { { 2, "Grantor" }, { 8, "his" }, { 12, "does" }, { 15, "Grantor has" }, { 29, "Grantor has" },
                { 46, "he" }, { 47, "his" }, { 111, "GRANTOR" } },
            "JOHN DOE" },
        { { { "Mary Roe", "f" } }, { { 8, "her" }, { 18, "herself" }, { 32, "her hand" }, { 47, "she" } },
            { { 8, "her" }, { 46, "she" }, { 47, "her" } }, "MARY ROE" },
        { { { "Acme LLC", "" } }, { { 8, "its" }, { 18, "itself" }, { 32, "its hand" }, { 47, "it" }, { 11, "does" } },
            { { 8, "its" }, { 46, "it" }, { 12, "does" }, { 15, "Grantor has" } },
            // A company signs by the person who acts for it.
            "\\par\\tab By: " + kSignatureRule + "\\par\\tab Name: ______________________________\\par\\tab Its: "
                "________________________________",
            "ACME LLC" },
        { { { "John Doe", "M" }, { "Mary Doe", "F" } },
            { { 2, "Grantors" }, { 17, "Grantors" }, { 8, "their" }, { 11, "do" }, { 18, "themselves" }, { 23, "are" },
                { 22, "owners" }, { 24, "have" }, { 30, "Grantors have" }, { 32, "their hands" }, { 47, "they" },
                { 58, "covenant" }, { 67, "GRANTORS" } },
            { { 2, "Grantors" }, { 8, "their" }, { 12, "do" }, { 29, "Grantors have" }, { 46, "they" },
                { 111, "GRANTORS" } },
            "JOHN DOE" + kRule + "MARY DOE" },
        { { { "A", "M" }, { "", "" }, { "C", "F" } }, // a blank row between two grantors
            { { 2, "Grantors" }, { 47, "they" } }, { { 2, "Grantors" }, { 46, "they" } }, "A" + kRule + "C" },
    };
    for (const auto& c : cases) {
        for (int page : { 22, 42 }) {
            TAnswer t;
            SetClient(t, "John Doe", "M");
            TAnswerList& l = t.AnswerList(page);
            for (size_t g = 0; g < c.grantors.size(); ++g)
                SetParty(l, 70, static_cast<int>(g), c.grantors[g].first, c.grantors[g].second);
            page == 22 ? calc22(t, 0) : Calc42(t, 0);
            for (const auto& [slot, word] : page == 22 ? c.warranty : c.quitClaim)
                EXPECT_EQ(l.Get(slot), word) << "page " << page << " slot " << slot;
            EXPECT_EQ(l.Get(page == 22 ? 38 : 199), c.signatures) << page;
            EXPECT_EQ(l.Get(319), c.firstLine) << page;
        }
    }
}

TEST_F(Deeds, ClientIsTheGrantorUntilTheUserNamesAnother)
{
    for (int page : { 22, 42 }) {
        TAnswer t;
        SetClient(t, "Jane Doe", "F");
        page == 22 ? calc22(t, 0) : Calc42(t, 0);
        TAnswerList& l = t.AnswerList(page);
        EXPECT_EQ(l.Get(70), "Jane Doe");
        EXPECT_EQ(l.Get(71), "F");
        EXPECT_EQ(l.Get(1), "\\b Jane Doe\\b0 ");
        EXPECT_EQ(l.Get(60), "Jane Doe");
        EXPECT_EQ(l.Get(101), "JANE DOE");
        EXPECT_TRUE(l.Get(102).isEmpty());
        // The default follows the worksheet; a grantor the user entered stays.
        SetClient(t, "Jane Q. Doe", "F");
        page == 22 ? calc22(t, 0) : Calc42(t, 0);
        EXPECT_EQ(l.Get(70), "Jane Q. Doe");
        EXPECT_EQ(l.Get(1), "\\b Jane Q. Doe\\b0 ");
        l.Put(70, "Someone Else");
        l.Put(71, "M");
        SetClient(t, "Jane R. Doe", "F");
        page == 22 ? calc22(t, 0) : Calc42(t, 0);
        EXPECT_EQ(l.Get(70), "Someone Else");
        EXPECT_EQ(l.Get(71), "M");
    }
}

TEST_F(Deeds, ConsiderationInFiguresAndWords)
{
    struct Case {
        const char* typed;
        const char* figures;
        const char* words;
        std::vector<int> codes;
    } cases[] = {
        { "10", "10.00", "Ten and 00/100", {} },
        { "$1,250.5", "1,250.50", "One Thousand Two Hundred Fifty and 50/100", {} },
        { "ten dollars", "0.00", "No and 00/100", { 21202 } },
        { " ", "", "", {} },
    };
    for (const auto& c : cases)
        for (int page : { 22, 42 }) {
            CapturingReporter reporter;
            TAnswer t;
            t.AnswerList(page).Put(7, c.typed);
            page == 22 ? calc22(t, 0) : Calc42(t, 0);
            EXPECT_EQ(t.AnswerList(page).Get(7), c.figures) << c.typed;
            EXPECT_EQ(t.AnswerList(page).Get(6), c.words) << c.typed;
            EXPECT_EQ(reporter.Codes(), c.codes) << c.typed;
        }
}

TEST_F(Deeds, EachContinuationCopiesItsOwnParcel)
{
    TAnswer t;
    for (int row = 0; row < 5; ++row)
        for (int offset : { 0, 2, 4, 8 })
            t.Put(5, 9 * row + offset, QStringLiteral("r%1o%2").arg(row).arg(offset));
    t.Put(5, 9 * 2 + 8, "Lot 7."); // already ends with a period
    for (int cont = 0; cont <= 4; ++cont) {
        calc22(t, cont);
        Calc42(t, cont);
        const TAnswerList& w = t.AnswerList(22, cont);
        const TAnswerList& q = t.AnswerList(42, cont);
        const QString row = QStringLiteral("r%1").arg(cont);
        const QString description = cont == 2 ? QStringLiteral("Lot 7.") : row + "o8.";
        EXPECT_EQ(w.Get(13), row + "o2");
        EXPECT_EQ(w.Get(14), row + "o4");
        EXPECT_EQ(w.Get(15), description);
        EXPECT_EQ(w.Get(16), row + "o0");
        EXPECT_EQ(q.Get(18), row + "o2");
        EXPECT_EQ(q.Get(19), row + "o4");
        EXPECT_EQ(q.Get(20), description);
        EXPECT_EQ(q.Get(21), row + "o0");
    }
    // The page after a deed page is untouched.
    EXPECT_TRUE(t.Get(23, 13).isEmpty());
    EXPECT_TRUE(t.Get(43, 18).isEmpty());
}

TEST_F(Deeds, OverriddenParcelDataIsKeptButStillGetsItsPeriod)
{
    TAnswer t;
    t.Put(5, 8, "from the worksheet");
    TAnswerList& w = t.AnswerList(22);
    w.Put(15, "typed description");
    w.GetObject(15).OvRide = true;
    calc22(t, 0);
    EXPECT_EQ(w.Get(15), "typed description.");
    calc22(t, 0);
    EXPECT_EQ(w.Get(15), "typed description.");
}

TEST_F(Deeds, WarrantyDeedDower)
{
    const QString text = "\\par\\b AND FOR VALUABLE CONSIDERATION Mary Doe \\b0 does hereby remise, release and "
                         "forever quit-claim unto the said Grantees, their heirs and assigns, all her right and "
                         "expectancy of Dower in the above-described premises.\\par\\par";
    TAnswer t;
    SetClient(t, "John Doe", "M");
    SetSpouse(t, "Mary Doe", "F");
    TAnswerList& w = t.AnswerList(22);
    calc22(t, 0);
    EXPECT_TRUE(w.Get(64).isEmpty());
    EXPECT_EQ(w.Get(27), "Mary Doe");
    EXPECT_EQ(w.Get(28), "does");
    EXPECT_EQ(w.Get(29), "her");
    w.Put(69, "X");
    calc22(t, 0);
    EXPECT_EQ(w.Get(64), text);
    SetSpouse(t, "Mark Doe", "M");
    w.Put(27, "Mary Ann Doe");
    w.GetObject(27).OvRide = true;
    calc22(t, 0);
    EXPECT_EQ(w.Get(27), "Mary Ann Doe");
    // A name the worksheet does not know is taken for the wife of the grantor, who is a man.
    EXPECT_EQ(w.Get(29), "her");
    EXPECT_TRUE(w.Get(64).contains("Mary Ann Doe \\b0 does hereby")) << w.Get(64).toStdString();
    EXPECT_TRUE(w.Get(64).contains("unto the said Grantees, their heirs and assigns, all her right"));
}

TEST_F(Deeds, WarrantyDowerReleaseRunsToTheGranteesAsMany)
{
    struct Case {
        std::vector<std::pair<QString, QString>> grantees;
        const char* words;
    } cases[] = {
        { {}, "unto the said Grantees, their heirs and assigns" }, // names typed into the list only
        { { { "Sue Roe", "F" } }, "unto the said Grantee, her heirs and assigns" },
        { { { "Roe Trust", "" } }, "unto the said Grantee, its heirs and assigns" },
        { { { "Sam Roe", "M" }, { "Sue Roe", "F" } }, "unto the said Grantees, their heirs and assigns" },
    };
    for (const auto& c : cases) {
        TAnswer t;
        SetClient(t, "John Doe", "M");
        SetSpouse(t, "Mary Doe", "F");
        TAnswerList& w = t.AnswerList(22);
        w.Put(69, "X");
        for (size_t g = 0; g < c.grantees.size(); ++g)
            SetParty(w, 130, static_cast<int>(g), c.grantees[g].first, c.grantees[g].second);
        calc22(t, 0);
        EXPECT_TRUE(w.Get(64).contains(c.words)) << w.Get(64).toStdString();
    }
}

// The names stand alone when no marital status is given; with one, it follows a comma.
TEST_F(Deeds, MaritalStatusFollowsTheNamesOnlyWhenGiven)
{
    const struct {
        int page;
        void (*calc)(TAnswer&, int);
        int grantorStatus;
    } deeds[] = { { 22, calc22, 10 }, { 42, Calc42, 11 } };
    for (const auto& d : deeds)
        for (const char* status : { "", "  ", "a married man" }) {
            SCOPED_TRACE(d.page);
            TAnswer t;
            SetClient(t, "John Doe", "M");
            TAnswerList& l = t.AnswerList(d.page);
            l.Put(9, "\\b Sue Roe\\b0 ");
            l.Put(d.grantorStatus, status);
            l.Put(25, status);
            d.calc(t, 0);
            const QString tail = QString(status).trimmed().isEmpty() ? QString() : ", " + QString(status);
            EXPECT_EQ(l.Get(300), "\\b John Doe\\b0 " + tail);
            EXPECT_EQ(l.Get(301), "\\b Sue Roe\\b0 " + tail);
        }
}

TEST_F(Deeds, SpouseReleasingDowerSignsAndIsAcknowledged)
{
    // Under a heading of its own: the spouse releases dower and is no grantor.
    const QString line = "\\par\\pard\\plain\\ql\\sl360\\slmult0\\f0\\fs24\\tx4680\\par\\pard\\plain\\ql\\sl360\\slmult0\\f0\\fs24\\tx4680\\keepn\\tab \\b SPOUSE RELEASING DOWER:\\b0 \\par\\pard\\plain\\ql\\sl360\\slmult0\\f0\\fs24\\tx4680\\keepn\\tab \\par\\pard\\plain\\ql\\sl360\\slmult0\\f0\\fs24\\tx4680\\keepn\\tab _________________________________"
                         "\\par\\pard\\plain\\ql\\sl360\\slmult0\\f0\\fs24\\tx4680\\keepn\\tab MARY DOE\\par\\pard\\plain\\ql\\sl360\\slmult0\\f0\\fs24\\tx4680\\keepn\\tab releasing all rights of dower";
    const QString ack = " and by \\b Mary Doe\\b0 , who releases all rights of dower therein";
    struct Case {
        const char* name;
        const char* box;
        const char* secondGrantor; // empty: the client grants alone
        const char* spouse;
        bool signs;
    } cases[] = {
        { "box clear", "", "", "Mary Doe", false },
        { "non-grantor spouse releases", "X", "", "Mary Doe", true },
        { "spouse is a grantor already", "X", "mary doe", "Mary Doe", false },
        { "box checked without a spouse", "X", "", "", false },
    };
    // Both deeds: the warranty deed and the quit-claim deed (on a later parcel) sign alike.
    const struct {
        int page;
        int cont;
        void (*calc)(TAnswer&, int);
    } deeds[] = { { 22, 0, calc22 }, { 42, 1, Calc42 } };
    for (const auto& d : deeds) {
        SCOPED_TRACE(d.page);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            TAnswer t;
            SetClient(t, "John Doe", "M");
            SetSpouse(t, c.spouse, "F");
            TAnswerList& w = t.AnswerList(d.page, d.cont);
            w.Put(39, "stale");
            w.Put(40, "stale");
            w.Put(69, c.box);
            if (*c.secondGrantor) {
                SetParty(w, 70, 0, "John Doe", "M");
                SetParty(w, 70, 1, c.secondGrantor, "F");
            }
            d.calc(t, d.cont);
            EXPECT_EQ(w.Get(39), c.signs ? line : QString());
            EXPECT_EQ(w.Get(40), c.signs ? ack : QString());
        }
        // An overridden line is the user's.
        TAnswer t;
        SetClient(t, "John Doe", "M");
        SetSpouse(t, "Mary Doe", "F");
        TAnswerList& w = t.AnswerList(d.page, d.cont);
        w.Put(69, "X");
        w.Put(40, ", and by Mary Doe");
        w.GetObject(40).OvRide = true;
        d.calc(t, d.cont);
        EXPECT_EQ(w.Get(39), line);
        EXPECT_EQ(w.Get(40), ", and by Mary Doe");
    }
}

TEST_F(Deeds, QuitClaimGranteeWordsAndDower)
{
    struct Case {
        std::vector<std::pair<QString, QString>> grantees;
        const char* word;
        const char* his;
    } cases[] = {
        { { { "Bank", "" } }, "Grantee", "its" },
        { { { "Sam", "m" } }, "Grantee", "his" },
        { { { "Sue", "F" } }, "Grantee", "her" },
        { { { "Sam", "M" }, { "Sue", "F" } }, "Grantees", "their" },
    };
    for (const auto& c : cases) {
        TAnswer t;
        SetClient(t, "John Doe", "M");
        SetSpouse(t, "Mary Doe", "F");
        TAnswerList& q = t.AnswerList(42);
        for (size_t g = 0; g < c.grantees.size(); ++g)
            SetParty(q, 130, static_cast<int>(g), c.grantees[g].first, c.grantees[g].second);
        q.Put(9, "\\b grantees\\b0 ");
        Calc42(t, 0);
        for (int s : { 10, 13, 22, 26 })
            EXPECT_EQ(q.Get(s), c.word) << s;
        for (int s : { 14, 23, 27 })
            EXPECT_EQ(q.Get(s), c.his) << s;
        EXPECT_EQ(q.Get(61), "grantees");
        EXPECT_EQ(q.Get(24), "\\b Mary Doe\\b0 ");
        EXPECT_EQ(q.Get(64), "Mary Doe");
        EXPECT_TRUE(q.Get(190).isEmpty());
        q.Put(69, "X");
        Calc42(t, 0);
        EXPECT_EQ(q.Get(190),
            QStringLiteral("\\par\\tab\\b AND FOR VALUABLE CONSIDERATION \\b Mary Doe\\b0  \\b0 does "
                           "hereby remise, release and forever quit-claim unto the said ")
                + c.word + ", " + c.his
                + " heirs and assigns, all right and expectancy of Dower in the above-described "
                  "premises.\\par");
    }
}

TEST_F(Deeds, QuitClaimDowerNameOverride)
{
    TAnswer t;
    SetSpouse(t, "Mary Doe", "F");
    TAnswerList& q = t.AnswerList(42);
    q.Put(24, "\\b Mary A. Doe\\b0 ");
    q.Put(64, "Mary A. Doe");
    q.GetObject(64).OvRide = true;
    Calc42(t, 0);
    EXPECT_EQ(q.Get(24), "\\b Mary A. Doe\\b0 ");
    EXPECT_EQ(q.Get(64), "Mary A. Doe");
}

TEST_F(Deeds, CaptionsUpperCasedAndCopies)
{
    TAnswer t;
    SetClient(t, "John Doe", "M");
    TAnswerList& w = t.AnswerList(22);
    w.Put(45, "franklin");
    w.Put(53, "nora notary");
    calc22(t, 0);
    EXPECT_EQ(w.Get(45), "FRANKLIN");
    EXPECT_EQ(w.Get(53), "NORA NOTARY");
    TAnswerList& q = t.AnswerList(42, 3);
    q.Put(44, "delaware");
    q.Put(52, "nora");
    Calc42(t, 3);
    EXPECT_EQ(q.Get(44), "DELAWARE");
    EXPECT_EQ(q.Get(52), "NORA");
    EXPECT_EQ(q.Get(45), "\\b John Doe\\b0 ");
    EXPECT_EQ(q.Get(62), "John Doe");
}

TEST_F(Deeds, GlobalsPasteFillsTheContinuationShown)
{
    TGlobalDefaults g;
    g.County = "Franklin";
    g.Notary = "Nora Notary";
    g.AttorneyName = "Pat Lawyer";
    g.EMail = "pat@example.com";
    TAnswer t;
    t.AnswerList(22, 2).Put(5, "Delaware");
    PasteGlobals22(t, g, 2);
    PasteGlobals42(t, g, 2);
    const TAnswerList& w = t.AnswerList(22, 2);
    EXPECT_EQ(w.Get(5), "Delaware");
    EXPECT_EQ(w.Get(45), "Franklin");
    EXPECT_EQ(w.Get(34), "________________");
    EXPECT_EQ(w.Get(53), "Nora Notary");
    EXPECT_EQ(w.Get(191), "pat@example.com");
    const TAnswerList& q = t.AnswerList(42, 2);
    EXPECT_EQ(q.Get(44), "FRANKLIN");
    EXPECT_EQ(q.Get(52), "NORA NOTARY");
    EXPECT_EQ(q.Get(53), "Pat Lawyer");
    EXPECT_EQ(q.Get(59), "pat@example.com");
    EXPECT_TRUE(t.AnswerList(22).Get(45).isEmpty());
    EXPECT_TRUE(t.AnswerList(42, 1).Get(44).isEmpty());
}

} // namespace
