#include "assembly/Merge.h"
#include "answers/Answers.h"
#include "errors/ErrorMessages.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <vector>

using namespace arbor7;

namespace {

// Four characters the scan never starts on, so a placeholder can end the text under test.
const QString kTail = QStringLiteral("}}}}");

class MergeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::PinUsLocale();
        MergeState() = TMergeState {};
        LastMergePage = 0;
        LastMergeSlot = 0;
    }
    void TearDown() override { MergeState() = TMergeState {}; }

    QString merge(const QString& body, int page = 30, int cont = 0)
    {
        MergeState().DocumentText = body + kTail;
        EXPECT_TRUE(TransferAnswers(answers, page, cont)) << body.toStdString();
        QString out = MergeState().DocumentText;
        EXPECT_TRUE(out.endsWith(kTail));
        out.chop(kTail.size());
        return out;
    }
    void put(int slot, const QString& text, int page = 30, int cont = 0)
    {
        answers.AnswerList(page, cont).Put(slot, text);
    }

    ScopedClock clock { QDate(2018, 6, 15) };
    test::CapturingReporter reporter;
    TAnswer answers;
};

const QString kFonts = QStringLiteral(
    "{\\rtf1{\\fonttbl{\\f0\\fnil\\fcharset0 Times New Roman;}{\\f3\\fnil\\fcharset2 Wingdings;}}\r\n");

} // namespace

TEST_F(MergeTest, PlaceholdersAreReadAsWritten)
{
    put(1, "one");
    put(2, "two");
    put(5, "five");
    put(7, "Lot 7");
    put(12, "twelve");
    put(100, "hundred");
    put(123, "123");
    put(500, "five hundred");
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        { "/*7/", "Lot 7" },
        { "a /*12/ b", "a twelve b" },
        { "/%123/", "123.00" },
        { "/*1\r\n2/", "twelve" },
        { "/\r\n*\r\n1\n2/", "twelve" },
        { "/*1\r\n\r\n2/", "twelve" },
        // The slot's value decides how much goes: the closing slash of "/*05/" stays.
        { "/*05/", "five/" },
        { "/*012/", "twelve/" },
        // The character after a third digit is taken for the closing slash.
        { "/#123x", "123" },
        // ...unless it is a brace or a backslash: the document's groups stay as they were.
        { "{\\b /#123}", "{\\b 123}" },
        { "/#123\\par", "123\\par" },
        { "/*1000/", "hundred/" },
        { "/*1//*2/", "onetwo" },
        { "/*500/", "five hundred" },
        { "/*9/", "" },
        { "/$7/", "Lot 7" },
        { "/+7/", "Lot 7" },
        { "/<7/", "Lot 7" },
        // A line break after any slash goes, placeholder or not.
        { "either/\r\nor", "either/or" },
        { "1/2/2018", "1/2/2018" },
        { "/!7/", "/!7/" },
        { "\\*/7/", "\\*/7/" },
        // A non-digit where a digit belongs: the text stays as it is.
        { "/*x/", "/*x/" },
        { "/*1x/", "/*1x/" },
        { "/*12x/", "/*12x/" },
        { "/* 7/", "/* 7/" },
        { "//*7/", "/Lot 7" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(merge(QString::fromLatin1(c.in)), QString::fromLatin1(c.out)) << c.in;
    EXPECT_TRUE(reporter.entries.empty());
}

TEST_F(MergeTest, AnswersHoldingPlaceholdersAreExpandedInTheSamePass)
{
    put(39, "4.\\tab /*41/, spouse, states ... the transfer on death /*59/ named herein.\\par ");
    put(41, "Mary Smith");
    put(59, "affidavit");
    put(60, "/*61/+/*61/");
    put(61, "/*62/");
    put(62, "deep");
    EXPECT_EQ(
        merge("/*39/"), "4.\\tab Mary Smith, spouse, states ... the transfer on death affidavit named herein.\\par ");
    EXPECT_EQ(merge("[/*60/]"), "[deep+deep]");
    // Answer text that ends in the middle of a placeholder is completed by the template text after it.
    put(70, "/*4");
    put(41, "Mary Smith");
    EXPECT_EQ(merge("/*70/1/"), "Mary Smith");
    EXPECT_TRUE(reporter.entries.empty());
}

TEST_F(MergeTest, SelfReferenceIsLeftInPlaceAndReportedOnce)
{
    const struct {
        std::vector<std::pair<int, const char*>> answers;
        const char* in;
        const char* out;
    } cases[] = {
        { { { 1, "a/*1/b" } }, "/*1/", "a/*1/b" },
        { { { 1, "x/*2/" }, { 2, "y/*1/" } }, "/*1/ /*2/", "xy/*1/ yx/*2/" },
        { { { 1, "/*2/" }, { 2, "/*3/" }, { 3, "/*1/!" } }, "<</*1/>>", "<</*1/!>>" },
        { { { 1, "/*1/" } }, "/*1//*1//*1/", "/*1//*1//*1/" },
    };
    for (const auto& c : cases) {
        TAnswer fresh;
        answers = std::move(fresh);
        reporter.entries.clear();
        for (const auto& [slot, text] : c.answers)
            put(slot, text);
        EXPECT_EQ(merge(c.in), c.out) << c.in;
        EXPECT_EQ(reporter.Codes(), std::vector<int> { 21250 }) << c.in;
        // The cause is an answer's text: the message names the entry and sends nobody to reinstall.
        const QString& said = reporter.entries.front().message;
        EXPECT_TRUE(said.contains(QStringLiteral("The entry 1 of page"))) << said.toStdString();
        EXPECT_FALSE(said.contains(QStringLiteral("may fix"))) << said.toStdString();
    }
    // The same slot twice side by side is no cycle.
    reporter.entries.clear();
    put(1, "/*2//*2/");
    put(2, "z");
    EXPECT_EQ(merge("/*1/"), "zz");
    EXPECT_TRUE(reporter.entries.empty());
}

TEST_F(MergeTest, RunawayExpansionStopsTheMergeWith2103)
{
    // Every answer names the next twice: a billion expansions without any cycle.
    for (int slot = 1; slot < 40; ++slot)
        put(slot, QStringLiteral("/*%1//*%1/").arg(slot + 1));
    MergeState().MergedText = QStringLiteral("previous");
    MergeState().DocumentText = QStringLiteral("/*1/") + kTail;
    EXPECT_FALSE(TransferAnswers(answers, 30, 0));
    EXPECT_EQ(reporter.Codes(), std::vector<int> { 21030 });
    EXPECT_EQ(MergeState().MergedText, "previous");
}

TEST_F(MergeTest, AddressOutsideTheStoreFailsWith2103)
{
    MergeState().DocumentText = QStringLiteral("/*1/") + kTail;
    EXPECT_FALSE(TransferAnswers(answers, 22, 5));
    EXPECT_FALSE(TransferAnswers(answers, 100, 0));
    EXPECT_EQ(reporter.Codes(), (std::vector<int> { 21030, 21030 }));
}

TEST_F(MergeTest, TheEndOfTheDocumentIsNotScanned)
{
    put(7, "Lot 7");
    const struct {
        const char* doc;
        const char* out;
    } cases[] = {
        { "ab/*7/", "ab/*7/" },
        { "ab/*7/c", "abLot 7c" },
        { "/*7/", "/*7/" },
        { "/*7/.", "Lot 7." },
        { "/*", "/*" },
        { "", "" },
        { "x/\r\n\r\n\r\n\r\n", "x/" },
    };
    for (const auto& c : cases) {
        MergeState().DocumentText = QString::fromLatin1(c.doc);
        EXPECT_TRUE(TransferAnswers(answers, 30, 0));
        EXPECT_EQ(MergeState().DocumentText, QString::fromLatin1(c.out)) << c.doc;
    }
}

TEST_F(MergeTest, DollarSigilUsesTheCallersFormatTable)
{
    put(7, "1234.5");
    put(401, "1234.5");
    EXPECT_EQ(merge("/$7/"), "1234.5");
    SlotFormatTable formats {};
    formats[7] = 3;
    MergeState().SlotFormats = &formats;
    EXPECT_EQ(merge("/$7/ /$401/"), "1,234.50 1234.5");
}

TEST_F(MergeTest, LastMergedPlaceholderIsNamedByMessage2118)
{
    put(12, "abc", 30);
    put(3, "x", 30);
    merge("/*3/ /%12/ tail");
    EXPECT_EQ(LastMergePage, 30);
    EXPECT_EQ(LastMergeSlot, 12);
    ASSERT_EQ(reporter.Codes(), std::vector<int> { 21182 });
    EXPECT_TRUE(reporter.entries[0].message.endsWith("Page - 30; Var - 12"))
        << reporter.entries[0].message.toStdString();
}

TEST_F(MergeTest, ContinuationListsAreMerged)
{
    put(1, "main parcel", 42, 0);
    put(1, "third parcel", 42, 2);
    EXPECT_EQ(merge("/*1/", 42, 2), "third parcel");
    EXPECT_EQ(merge("/*1/", 42, 0), "main parcel");
}

TEST_F(MergeTest, CheckBoxesRestoreTheFontAndSizeInEffect)
{
    put(1, "X");
    put(2, "x");
    put(3, "\\fs18 small ");
    const struct {
        const char* body;
        const char* out;
    } cases[] = {
        { "\\f0\\fs22 A /&1/B", "\\f0\\fs22 A \\f3 \\fs24 \\uc0\\u61693 \\fs22\\f0 B" },
        { "\\f0\\fs22 /&2/", "\\f0\\fs22 \\f3 \\fs24 \\uc0\\u61551 \\fs22\\f0 " },
        { "\\f1\\fs20 /&9/", "\\f1\\fs20 \\f3 \\fs24 \\uc0\\u61551 \\fs20\\f1 " },
        // A size set inside an inserted answer counts.
        { "\\f0\\fs22 /*3//&1/", "\\f0\\fs22 \\fs18 small \\f3 \\fs24 \\uc0\\u61693 \\fs18\\f0 " },
        // Two check boxes in a row: the first one's own size words are passed over correctly.
        { "\\f0\\fs20 /&1//&2/",
            "\\f0\\fs20 \\f3 \\fs24 \\uc0\\u61693 \\fs20\\f0 \\f3 \\fs24 \\uc0\\u61551 \\fs20\\f0 " },
    };
    for (const auto& c : cases)
        EXPECT_EQ(merge(kFonts + QString::fromLatin1(c.body)), kFonts + QString::fromLatin1(c.out)) << c.body;
    EXPECT_EQ(MergeState().WingdingsFont, "\\f3 ");
}

TEST_F(MergeTest, CheckBoxWithoutWingdingsOrKnownSize)
{
    put(1, "X");
    // No Wingdings in the font table: the box is drawn in the font in effect.
    EXPECT_EQ(merge("{\\fonttbl{\\f0 Arial;}}\\f0\\fs22 /&1/"),
        "{\\fonttbl{\\f0 Arial;}}\\f0\\fs22 \\fs24 \\uc0\\u61693 \\fs22\\f0 ");
    EXPECT_TRUE(MergeState().WingdingsFont.isEmpty());
    // The size carries over to the next merge when that one has no "\fs" before its box.
    EXPECT_EQ(
        merge("{\\fonttbl{\\f0 Arial;}}\\f0 /&1/"), "{\\fonttbl{\\f0 Arial;}}\\f0 \\fs24 \\uc0\\u61693 \\fs22\\f0 ");
    // No size seen since start-up, no font number at all: 12 points, no font word.
    MergeState().CurrentFontSize = 0;
    EXPECT_EQ(merge("/&1/"), "\\fs24 \\uc0\\u61693 \\fs24 ");
}

TEST_F(MergeTest, FontSizeAtTheVeryEndIsReported)
{
    // "\fs" + digit with exactly three characters after the digit: message 2107.
    MergeState().DocumentText = QStringLiteral("ab\\fs2}}}");
    EXPECT_TRUE(TransferAnswers(answers, 30, 0));
    EXPECT_EQ(reporter.Codes(), std::vector<int> { 21070 });
    EXPECT_EQ(MergeState().CurrentFontSize, -1);
}

TEST_F(MergeTest, FontTableLookup)
{
    const struct {
        const char* doc;
        const char* name;
        const char* out;
    } cases[] = {
        { "{\\rtf1{\\fonttbl{\\f0\\fnil\\fcharset0 Times New Roman;}{\\f3\\fnil\\fcharset2 Wingdings;}}}", "Wingdings",
            "\\f3 " },
        { "{\\rtf1{\\fonttbl{\\f0\\fnil\\fcharset0 Times New Roman;}{\\f3\\fnil\\fcharset2 Wingdings;}}}",
            "Times New Roman", "\\f0 " },
        { "{\\rtf1{\\fonttbl{\\f12\\fswiss Arial;}{\\f105\\fnil\\fcharset2 Wingdings;}}}", "Wingdings", "\\f105 " },
        { "{\\rtf1{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\fnil WINGDINGS;}}} Wingdings", "Wingdings", "\\f1 " },
        { "{\\rtf1{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\fnil WINGDINGS;}}}", "Wingdings", "" },
        { "{\\rtf1{\\fonttbl{\\f0\\fswiss Arial;}}} Wingdings text", "Wingdings", "" },
        { "", "Wingdings", "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(FindFontNumber(QString::fromLatin1(c.doc), QString::fromLatin1(c.name)), QString::fromLatin1(c.out))
            << c.doc;
    const QString doc = QStringLiteral("{\\fonttbl{\\f0 A;}{\\f12 B;}}\\f12 x\\fs20\\f0 y\\f1 z end of text");
    EXPECT_EQ(CurrentFontNumber(doc, 0), -1);
    EXPECT_EQ(CurrentFontNumber(doc, doc.indexOf('x')), 12);
    EXPECT_EQ(CurrentFontNumber(doc, doc.indexOf('y')), 0);
    EXPECT_EQ(CurrentFontNumber(doc, doc.indexOf('z')), 1);
    EXPECT_EQ(GetNumFromText(doc, doc.indexOf("20")), 20);
}

TEST_F(MergeTest, RenderedAnswersByFormatCode)
{
    const struct {
        int page;
        int code;
        const char* answer;
        bool overridden;
        const char* out;
        int message;
    } cases[] = {
        { 30, 0, "Lot 7", false, "Lot 7", 0 },
        { 30, 0, "Lot 7", true, "\\cf1 Lot 7\\cf0 ", 0 },
        { 30, 1, "Lot 7", true, "\\cf1 Lot 7\\cf0 ", 0 },
        { 30, 7, "Lot 7", true, "\\cf1 Lot 7\\cf0 ", 0 },
        { 30, 9, "Lot 7", true, "\\cf1 Lot 7\\cf0 ", 0 },
        { 30, 42, "Lot 7", true, "\\cf1 Lot 7\\cf0 ", 0 },
        { 30, 4, "Lot 7", true, "Lot 7", 0 },
        { 30, 2, "$1,234.5", false, "1,234.50", 0 },
        { 30, 2, "(500)", false, "-500.00", 0 },
        { 30, 2, "", false, "0.00", 0 },
        { 5, 2, "", false, "", 0 },
        { 11, 2, "", false, "", 0 },
        { 12, 2, "", false, "0.00", 0 },
        { 30, 2, "12x", true, "0.00", 21202 },
        { 30, 3, "1234.567", false, "1,234.57", 0 },
        { 30, 3, "", false, "", 0 },
        { 5, 3, "", false, "", 0 },
        { 30, 3, "abc", false, "0.00", 21182 },
        { 30, 6, "5", false, "    5.00", 0 },
        { 30, 6, "12345.678", false, "12,345.68", 0 },
        { 5, 6, "", false, "", 0 },
        { 30, 5, "X", true, "\\f3 \\fs24 \\uc0\\u61693 \\fs22\\f0 ", 0 },
        { 30, 5, "x", false, "\\f3 \\fs24 \\uc0\\u61551 \\fs22\\f0 ", 0 },
        { 30, 5, "", false, "\\f3 \\fs24 \\uc0\\u61551 \\fs22\\f0 ", 0 },
        { 30, 8, "1/5/2018", false, "January 5, 2018", 0 },
        { 30, 8, "1/5/2018", true, "\\cf1 January 5, 2018\\cf0 ", 0 },
        { 30, 8, "Jan 5, 2018", false, "Jan 5, 2018", 0 },
        { 30, 8, "soon", false, "soon", 21180 },
        { 30, 8, "", false, "", 0 },
    };
    RenderContext ctx;
    ctx.wingdingsFont = "\\f3 ";
    ctx.currentFontSize = 22;
    ctx.currentFontNumber = 0;
    for (const auto& c : cases) {
        TAnswer a;
        a.AnswerList(c.page).Put(20, QString::fromLatin1(c.answer));
        a.AnswerList(c.page).GetObject(20).OvRide = c.overridden;
        reporter.entries.clear();
        EXPECT_EQ(RenderAnswer(a, c.page, 0, 20, c.code, ctx), QString::fromLatin1(c.out))
            << "page " << c.page << " code " << c.code << " '" << c.answer << "'";
        EXPECT_EQ(reporter.Codes(), c.message ? std::vector<int> { c.message } : std::vector<int> {})
            << "code " << c.code << " '" << c.answer << "'";
    }
}

TEST_F(MergeTest, SigilsSelectTheirCodes)
{
    const struct {
        char sigil;
        int code;
    } cases[] = { { '*', 0 }, { '$', 0 }, { '%', 3 }, { '#', 4 }, { '&', 5 }, { '@', 6 }, { '^', 8 }, { '<', 9 },
        { '+', 4 }, { '!', -1 }, { '/', -1 } };
    for (const auto& c : cases)
        EXPECT_EQ(FormatCodeForSigil(QChar::fromLatin1(c.sigil), 7, nullptr), c.code) << c.sigil;
}

TEST_F(MergeTest, LinesAreSplitAndJoinedWithCrLf)
{
    EXPECT_EQ(SplitLines("a\r\nb\nc\rd"), (QStringList { "a", "b", "c", "d" }));
    EXPECT_EQ(SplitLines("a\r\n\r\n"), (QStringList { "a", "" }));
    EXPECT_EQ(SplitLines(""), QStringList {});
    EXPECT_EQ(JoinLinesCrLf({ "a", "", "b" }), "a\r\n\r\nb\r\n");
}
