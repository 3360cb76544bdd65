// Typed entries at the edges of what a double holds.
#include "support/TestSupport.h"
#include "text/Conversions.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace arbor7;

TEST(ConversionRobustness, WholeNumbersStayWholeWhereDoublesStillHoldFractions)
{
    test::PinUsLocale();
    test::CapturingReporter reporter;
    // Between 1e15 and 2^53 a double still carries halves and quarters.
    const struct {
        const char* in;
        double whole;
    } cases[] = {
        { "1000000000000000.5", 1000000000000001.0 },
        { "-4503599627370495.5", -4503599627370496.0 },
        { "4503599627370495.25", 4503599627370495.0 },
        { "1e300", 1e300 },
        // Too small to write out in full: nothing at any rounding.
        { ".00000000000000000000000000000000000000000000000000000000000000000003", 0.0 },
    };
    for (const auto& c : cases) {
        const double v = Str2Float_0(c.in);
        EXPECT_EQ(v, c.whole) << c.in; // exact: a quarter off is a wrong figure
        EXPECT_EQ(v, std::round(v)) << c.in;
        if (std::fabs(c.whole) < 1) {
            EXPECT_EQ(Str2Float_2(c.in), 0.0) << c.in;
        }
    }
    EXPECT_TRUE(reporter.entries.empty());
}
