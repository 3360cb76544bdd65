#include "support/TestSupport.h"
#include "text/Amounts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace arbor7;

namespace {

struct WordsCase {
    double value;
    const char* words;
};

class AmountsTest : public ::testing::Test {
protected:
    void SetUp() override { test::PinUsLocale(); }
    test::CapturingReporter reporter;
};

} // namespace

TEST_F(AmountsTest, NumberToWords)
{
    const WordsCase cases[] = {
        { 0, "No " },
        { 7, "Seven " },
        { 10, "Ten " },
        { 12, "Twelve " },
        { 19, "Nineteen " },
        { 20, "Twenty " },
        { 101, "One Hundred One " },
        { 115, "One Hundred Fifteen " },
        { 1000, "One Thousand " },
        { 10500, "Ten Thousand Five Hundred " },
        { 11000, "Eleven Thousand " },
        { 12345, "Twelve Thousand Three Hundred Forty Five " },
        { 100011, "One Hundred Thousand Eleven " },
        { 1000000, "One Million " },
        { 1000011, "One Million Eleven " },
        { 1001000, "One Million One Thousand " },
        { 11000000, "Eleven Million " },
        { 10100000, "Ten Million One Hundred Thousand " },
        { 105000000, "One Hundred Five Million " },
        { 117013019, "One Hundred Seventeen Million Thirteen Thousand Nineteen " },
        { 999999999, "Nine Hundred Ninety Nine Million Nine Hundred Ninety Nine Thousand Nine Hundred Ninety Nine " },
        { 1234.56, "One Thousand Two Hundred Thirty Four " },
        { 0.5, "" },
        { -3, "" },
        { -std::numeric_limits<double>::infinity(), "" },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberToWords(c.value), QString::fromLatin1(c.words)) << c.value;
    }
    EXPECT_TRUE(reporter.entries.empty());
}

TEST_F(AmountsTest, NumberToWordsReportsWhatItCannotSay)
{
    const struct {
        double value;
        int code;
    } cases[] = {
        { 1000000000, 21260 },
        { 999999999.5, 21260 },
        { 1e300, 21260 },
        { std::numeric_limits<double>::infinity(), 21260 },
        { std::numeric_limits<double>::quiet_NaN(), 21270 },
    };
    for (const auto& c : cases) {
        reporter.entries.clear();
        EXPECT_EQ(NumberToWords(c.value), QString()) << c.value;
        EXPECT_EQ(reporter.Codes(), std::vector<int> { c.code }) << c.value;
    }
    EXPECT_TRUE(reporter.entries.back().message.startsWith("2127-NumberToWords."));
}

TEST_F(AmountsTest, ConvertTeensTriesPatternsInOrderAndReplacesOnce)
{
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        { "Ten Two Thousand Ten One ", "Ten Two Thousand Eleven " },
        { "Ten Nine ", "Nineteen " },
        { "Ten One Ten One ", "Eleven Ten One " },
        { "Twenty One ", "Twenty One " },
        { "", "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(ConvertTeens(c.in), QString::fromLatin1(c.out)) << c.in;

    // Nothing after the pair is lost, however long the text.
    const QString tail(1000, 'x');
    EXPECT_EQ(ConvertTeens("Ten Three " + tail), "Thirteen " + tail);
}

TEST_F(AmountsTest, Float2Dollar)
{
    const WordsCase cases[] = {
        { 1234.56, "One Thousand Two Hundred Thirty Four and 56/100" },
        { 100.05, "One Hundred and 05/100" },
        { 0, "No and 00/100" },
        { 15, "Fifteen and 00/100" },
        { 0.99, "and 99/100" },
        { 19.1, "Nineteen and 10/100" },
        // A fraction that rounds to a whole dollar is carried into the dollars.
        { 5.999, "Six and 00/100" },
        { 0.999, "One and 00/100" },
        { 1e300, "and 00/100" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(Float2Dollar(c.value), QString::fromLatin1(c.words)) << c.value;
}

TEST_F(AmountsTest, Float2DollarOfNoNumberReportsAndGivesNothing)
{
    for (double v : { std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity() }) {
        reporter.entries.clear();
        EXPECT_EQ(Float2Dollar(v), QString());
        EXPECT_EQ(reporter.Codes(), std::vector<int> { 21090 });
    }
}

TEST_F(AmountsTest, RomanNumeral)
{
    const struct {
        int n;
        const char* roman;
    } cases[] = {
        { 1, "I" },
        { 4, "IV" },
        { 9, "IX" },
        { 14, "XIV" },
        { 19, "XIX" },
        { 40, "XL" },
        { 44, "XLIV" },
        { 49, "XLIX" },
        { 0, "" },
        { 50, "" },
        { -1, "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(RomanNumeral(c.n), QString::fromLatin1(c.roman)) << c.n;
}

TEST_F(AmountsTest, FormatAmount)
{
    const struct {
        double value;
        const char* text;
    } cases[] = {
        { 1234.5, "1,234.50" },
        { 0, "0.00" },
        { -5, "-5.00" },
        { 1234567.891, "1,234,567.89" },
        { 2.675, "2.68" },
        { -0.001, "0.00" },
        { 999999999999.99, "999,999,999,999.99" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatAmount(c.value), QString::fromLatin1(c.text)) << c.value;
    EXPECT_EQ(FormatAmount(1e300).size(), 301 + 100 + 3);
}

TEST_F(AmountsTest, FormatAmountFollowsTheLocale)
{
    SetAppLocale(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(FormatAmount(1234.5), "1.234,50");
    test::PinUsLocale();
}

TEST_F(AmountsTest, FormatAmountTextRewritesTheEntry)
{
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        { "$1234.5", "1,234.50" },
        { " 1,000 ", "1,000.00" },
        { "(500)", "-500.00" },
        { "", "0.00" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatAmountText(c.in), QString::fromLatin1(c.out)) << c.in;
    EXPECT_TRUE(reporter.entries.empty());
    EXPECT_EQ(FormatAmountText("twelve"), "0.00");
    EXPECT_EQ(reporter.Codes(), std::vector<int> { 21202 });
}
