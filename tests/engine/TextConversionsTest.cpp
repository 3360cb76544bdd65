#include "support/TestSupport.h"
#include "text/Conversions.h"

#include <gtest/gtest.h>

using namespace arbor7;

namespace {

class ConversionsTest : public ::testing::Test {
protected:
    void SetUp() override { test::PinUsLocale(); }
    ScopedClock clock { QDate(2018, 6, 15) };
    test::CapturingReporter reporter;
};

struct TextCase {
    const char* in;
    const char* out;
};

struct NumberCase {
    const char* in;
    double value;
    int code; // 0: no message
};

} // namespace

TEST_F(ConversionsTest, RemoveCommasAndSigns)
{
    const TextCase cases[] = {
        { "$1,234.50", "1234.50" },
        { "(500)", "-500" },
        { "12%", "12" },
        { "1-2", "-12" },
        { "abc", "abc" },
        { "", "" },
        { " $ 1 000 ", "1000" },
        { "-", "-" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(RemoveCommasAndSigns(c.in), QString::fromLatin1(c.out)) << c.in;
}

TEST_F(ConversionsTest, NumberReadings)
{
    using Reader = double (*)(const QString&);
    const struct {
        const char* name;
        Reader read;
        std::vector<NumberCase> cases;
    } readers[] = {
        { "Str2Float_P", Str2Float_P,
            { { "", 0, 0 }, { "abc", 0, 21182 }, { "$1,234.50", 1234.5, 0 }, { "(2.5)", -2.5, 0 }, { "1e3", 1000, 0 },
                { "inf", 0, 21182 }, { "nan", 0, 21182 }, { "1e400", 0, 21182 }, { "$", 0, 21182 } } },
        { "Str2Float_2", Str2Float_2,
            { { " 2.675 ", 2.68, 0 }, { "", 0, 0 }, { "   ", 0, 0 }, { "1.005", 1.01, 0 }, { "-2.675", -2.68, 0 },
                { "1,234.564", 1234.56, 0 }, { "12x", 0, 21202 }, { "1e400", 0, 21202 } } },
        { "Str2Float_0", Str2Float_0,
            { { "1234.5", 1235, 0 }, { "(7)", -7, 0 }, { "", 0, 0 }, { "2.4", 2, 0 }, { "-0.4", 0, 0 },
                { "x", 0, 21192 } } },
    };
    for (const auto& r : readers)
        for (const auto& c : r.cases) {
            reporter.entries.clear();
            EXPECT_DOUBLE_EQ(r.read(c.in), c.value) << r.name << "(\"" << c.in << "\")";
            EXPECT_EQ(reporter.Codes(), c.code ? std::vector<int> { c.code } : std::vector<int> {})
                << r.name << "(\"" << c.in << "\")";
        }
}

TEST_F(ConversionsTest, Str2FloatReportsCarryTheEntry)
{
    Str2Float_2("12x");
    ASSERT_EQ(reporter.entries.size(), 1u);
    EXPECT_EQ(reporter.entries[0].message,
        "2120-Str2Float_2. An error occurred while Arbor7 was converting an entry to a real number: 12x");
    LastMergePage = 30;
    LastMergeSlot = 12;
    Str2Float_P("abc");
    EXPECT_TRUE(reporter.entries[1].message.endsWith("If available: Page - 30; Var - 12"));
    LastMergePage = LastMergeSlot = 0;
}

TEST_F(ConversionsTest, Str2Int)
{
    const struct {
        const char* in;
        int value;
        int code;
    } cases[] = {
        { "1,000", 1000, 0 },
        { "", 0, 0 },
        { "(12)", -12, 0 },
        { "2147483647", 2147483647, 0 },
        { "3000000000", 0, 21212 },
        { "1.5", 0, 21212 },
        { "abc", 0, 21212 },
    };
    for (const auto& c : cases) {
        reporter.entries.clear();
        EXPECT_EQ(Str2Int(c.in), c.value) << c.in;
        EXPECT_EQ(reporter.Codes(), c.code ? std::vector<int> { c.code } : std::vector<int> {}) << c.in;
    }
}

TEST_F(ConversionsTest, HugeEntriesAreReportedNotHung)
{
    const QString digits(1 << 20, '9');
    const QString junk(1 << 20, 'x');
    EXPECT_EQ(Str2Float_2(digits), 0);
    EXPECT_EQ(Str2Float_P(junk), 0);
    EXPECT_EQ(Str2Int(digits), 0);
    EXPECT_EQ(reporter.Codes(), (std::vector<int> { 21202, 21182, 21212 }));
    // The message quotes the start of the entry, not all of it.
    EXPECT_LT(reporter.entries[0].message.size(), 400);
    EXPECT_FALSE(ParseShortDate(digits).isValid());
    EXPECT_EQ(ConvertDate(junk), junk);
    EXPECT_EQ(StripRtf(junk), junk);
}

TEST_F(ConversionsTest, ShortDates)
{
    const struct {
        const char* in;
        QDate date;
    } cases[] = {
        { "1/5/2018", QDate(2018, 1, 5) },
        { "01/05/2018", QDate(2018, 1, 5) },
        { " 1/5/18 ", QDate(2018, 1, 5) },
        { "12/31/99", QDate(1999, 12, 31) },
        { "1/1/68", QDate(1968, 1, 1) }, // the window begins 50 years back
        { "1/1/67", QDate(2067, 1, 1) },
        { "2/29/2016", QDate(2016, 2, 29) },
        { "2/29/2018", QDate() },
        { "13/1/2018", QDate() },
        { "1/5/201", QDate() },
        { "1-5-2018", QDate() },
        { "1/5", QDate() },
        { "Jan 5, 2018", QDate() },
        { "", QDate() },
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseShortDate(c.in), c.date) << c.in;
    EXPECT_EQ(FormatShortDate(QDate(2018, 1, 5)), "1/5/2018");
    EXPECT_EQ(FormatShortDate(QDate()), "");
}

TEST_F(ConversionsTest, ShortDatesFollowTheLocale)
{
    SetAppLocale(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(FormatShortDate(QDate(2018, 1, 5)), "05.01.2018");
    EXPECT_EQ(ParseShortDate("5.1.18"), QDate(2018, 1, 5));
    EXPECT_EQ(ConvertDate("31.12.99"), "December 31, 1999");
    EXPECT_FALSE(ParseShortDate("1/5/2018").isValid());
    test::PinUsLocale();
    EXPECT_EQ(ParseShortDate("1/5/2018"), QDate(2018, 1, 5));
}

TEST_F(ConversionsTest, NormalizeDate)
{
    const struct {
        const char* in;
        bool accepted;
        const char* text;
    } cases[] = {
        { "", true, "" }, { "1/5/2018", true, "1/5/2018" }, { "Jan 5, 2018", true, "1/5/2018" },
        { "January 5, 2018", true, "1/5/2018" }, { "May 1, 2018", true, "5/1/2018" },
        { "Sept 30, 2018", true, "9/30/2018" }, { "Dec 25", true, "12//" }, // not checked further
        { "soon", false, "6/15/2018" },
        { "january 5, 2018", false, "6/15/2018" }, // abbreviations are matched in their case
    };
    for (const auto& c : cases) {
        reporter.entries.clear();
        const NormalizedDate n = NormalizeDate(c.in);
        EXPECT_EQ(n.accepted, c.accepted) << c.in;
        EXPECT_EQ(n.text, QString::fromLatin1(c.text)) << c.in;
        EXPECT_EQ(reporter.Codes(), c.accepted ? std::vector<int> {} : std::vector<int> { 21180 }) << c.in;
    }
}

TEST_F(ConversionsTest, ConvertDate)
{
    const TextCase cases[] = {
        { "1/5/2018", "January 5, 2018" },
        { "12/31/99", "December 31, 1999" },
        { "09/09/09", "September 9, 2009" },
        { "Jan 5, 2018", "Jan 5, 2018" },
        { "2/30/2018", "2/30/2018" },
        { "", "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(ConvertDate(c.in), QString::fromLatin1(c.out)) << c.in;
    EXPECT_TRUE(reporter.entries.empty());
}

TEST_F(ConversionsTest, Str2Date)
{
    const struct {
        const char* in;
        QDate date;
        std::vector<int> codes;
    } cases[] = {
        { "", QDate(), {} },
        { "1/5/2018", QDate(2018, 1, 5), {} },
        { "Jan 5, 2018", QDate(2018, 1, 5), {} },
        { "soon", QDate(), { 21180 } },
        { "Feb 30, 2018", QDate(2018, 6, 15), { 21340 } },
        { "Mayday", QDate(2018, 6, 15), { 21340 } },
    };
    for (const auto& c : cases) {
        reporter.entries.clear();
        EXPECT_EQ(Str2Date(c.in), c.date) << c.in;
        EXPECT_EQ(reporter.Codes(), c.codes) << c.in;
    }
    EXPECT_EQ(reporter.entries.back().message, "Unidentified error -  21340");
}

TEST_F(ConversionsTest, DateEntries)
{
    const struct {
        const char* in;
        DateEntry kind;
    } cases[] = {
        { "", DateEntry::Empty },
        { "  ", DateEntry::Empty },
        { "2/28/2026", DateEntry::Valid },
        { "2/29/2024", DateEntry::Valid },
        { "02/29/2026", DateEntry::Impossible },
        { "31/02/2026", DateEntry::Impossible },
        { "13/13/26", DateEntry::Impossible },
        { "2026-02-28", DateEntry::Valid },
        { "2026-02-30", DateEntry::Impossible },
        { "December 12, 2026", DateEntry::Valid },
        { "Dec. 12, 2026", DateEntry::Valid },
        { "february 30, 2026", DateEntry::Impossible },
        { "April 31st, 2026", DateEntry::Impossible },
        { "____", DateEntry::NotADate },
        { "upon signing", DateEntry::NotADate },
        { "Instrument 12, 2026", DateEntry::NotADate },
        { "12/2026", DateEntry::NotADate },
    };
    for (const auto& c : cases)
        EXPECT_EQ(CheckDateEntry(c.in), c.kind) << c.in;
    EXPECT_TRUE(IsValidDate("1/5/2018"));
    EXPECT_FALSE(IsValidDate("2/30/2018"));
    EXPECT_TRUE(reporter.entries.empty());
}

TEST_F(ConversionsTest, NumberEntriesAreCheckedSilently)
{
    for (const char* ok : { "", "212,000.00", " $1,234.50 ", "(500)", "12.5%" })
        EXPECT_TRUE(IsNumberEntry(ok)) << ok;
    for (const char* bad : { "12x34", "abc", "1.2.3", "1e999" })
        EXPECT_FALSE(IsNumberEntry(bad)) << bad;
    EXPECT_TRUE(reporter.entries.empty());
}

TEST_F(ConversionsTest, StringHelpers)
{
    using Helper = QString (*)(const QString&);
    const struct {
        const char* name;
        Helper helper;
        std::vector<TextCase> cases;
    } helpers[] = {
        { "StripRtf", StripRtf,
            { { "\\b John\\b0 ,\\par ", "John," }, { "\\bold \\b0x \\par", "\\bold \\b0x \\par" } } },
        { "JoinLines", JoinLines, { { "first\r\nsecond", "first | second" }, { "a\nb\rc", "a | b | c" }, { "", "" } } },
        { "TrimStr", TrimStr, { { " a b  ", " a b" }, { "a\t", "a\t" }, { "   ", "" } } },
        { "RemoveTrailingPeriod", RemoveTrailingPeriod, { { "Inc.", "Inc" }, { "a..", "a." }, { "", "" } } },
        { "RemoveTrailingBackslash", RemoveTrailingBackslash,
            { { "C:\\Temp\\", "C:\\Temp" }, { "x", "x" }, { "", "" } } },
        { "RemoveExtension", RemoveExtension,
            { { "send_temp.RTF", "send_temp" }, { "a.b.qv7", "a.b" }, { "noext", "noext" },
                { "/home/u/.config/Temp/send_temp.RTF", "/home/u/.config/Temp/send_temp" },
                { "/home/u/my.files/client", "/home/u/my.files/client" } } },
        { "WithTrailingSeparator", WithTrailingSeparator, { { "/tmp", "/tmp/" }, { "/tmp/", "/tmp/" } } },
    };
    for (const auto& h : helpers)
        for (const auto& c : h.cases)
            EXPECT_EQ(h.helper(c.in), QString::fromLatin1(c.out)) << h.name << "(\"" << c.in << "\")";
}

TEST_F(ConversionsTest, RtfDisplayText)
{
    const TextCase cases[] = {
        { "\\b Robert James Whitfield\\b0", "Robert James Whitfield" },
        { "\\b Robert\\b0  and \\b Margaret\\b0 ", "Robert and Margaret" },
        { "I am married to \\b Jane\\b0 .\\par I have two children.", "I am married to Jane. I have two children." },
        { "Caf{\\uc1\\u233?} and 50{\\'25}", "Caf\u00e9 and 50%" },
        { "a \\{braces\\} and \\\\ backslash", "a {braces} and \\ backslash" },
        { "plain text, untouched  ", "plain text, untouched  " },
        { "", "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(RtfDisplayText(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}
