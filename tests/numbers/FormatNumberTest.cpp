/*
 * Pins down the text FormatNumber gives for an extended value: at most 15 significant digits, a
 * plain or an exponent layout, and the separator set at that moment. Values that need full
 * extended precision come from ScanReal or the checked Add, Mul and Div, since a double literal
 * such as 0.1 would bring its own rounding along. The fixture resets the floating-point state and
 * the separator before each test.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "numbers/CheckedOps.h"
#include "numbers/DecimalPoint.h"
#include "numbers/FloatSettings.h"
#include "numbers/Readers.h"
#include "numbers/Writers.h"

namespace borvanto {
namespace {

// The extended value a field text reads as.
Extended Read(const char* text) {
    // The accepted flag is dropped, so a mistyped test text would pass on its partial mantissa and
    // not fail here.
    return ScanReal(text).value;
}

class FormatNumberTest : public ::testing::Test {
  protected:
    // WritesTheCurrentDecimalPoint leaves the comma set; the reset keeps it from reaching the next
    // test.
    void SetUp() override {
        ResetFloatingPoint();
        SetDecimalPoint('.');
    }
};

TEST_F(FormatNumberTest, LayoutsAndRounding) {
    // A carry can change the layout: 999999999999999.5 has 16 digits, rounds up to 10^15 and
    // prints as 1E15, while the 15-digit 999999999999999 stays plain. At the small end 1e-4 is
    // plain and 1.5e-5 takes an exponent. The smallest subnormal prints as 0, and negative zero
    // and NaN lose their sign.
    const struct {
        Extended value;
        const char* text;
    } cases[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {std::numeric_limits<Extended>::denorm_min(), "0"},
        {-std::numeric_limits<Extended>::denorm_min(), "0"},
        {1, "1"},
        {-2.5, "-2.5"},
        {1500, "1500"},
        {0.125, "0.125"},
        {Read("0.001"), "0.001"},
        {Add(Read("0.1"), Read("0.2")), "0.3"},
        {Div(1, 3), "0.333333333333333"},
        {Div(2, 3), "0.666666666666667"},
        {Div(-2, 3), "-0.666666666666667"},
        {Add(1, Read("1e-15")), "1"},
        {Read("12.3"), "12.3"},
        {Read("1e-4"), "0.0001"},
        {Read("1.5e-5"), "1.5E-5"},
        {-Read("1.5e-5"), "-1.5E-5"},
        {Read("999999999999999"), "999999999999999"},
        {Read("999999999999999.5"), "1E15"},
        {Read("1.5e17"), "1.5E17"},
        {Read("1e100"), "1E100"},
        {Read("123456789012345678"), "1.23456789012346E17"},
        {Read("100"), "100"},
        {Read("0.0099999999999999999"), "0.01"},
        {Read("9.9999999999999949"), "9.99999999999999"},
        {0x1p-681, "9.96719495109757E-206"},
        {std::numeric_limits<Extended>::max(), "1.18973149535723E4932"},
        {std::numeric_limits<Extended>::min(), "3.36210314311209E-4932"},
        {std::numeric_limits<Extended>::infinity(), "INF"},
        {-std::numeric_limits<Extended>::infinity(), "-INF"},
        {std::numeric_limits<Extended>::quiet_NaN(), "NAN"},
        {-std::numeric_limits<Extended>::quiet_NaN(), "NAN"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatNumber(c.value), c.text) << c.text;
}

// Half up on the 18-digit expansion, not on the exact value: 16th to 18th
// digits 4, 9, 9 with a remainder of a half or more become 5, 0, 0 and round up.
TEST_F(FormatNumberTest, RoundsTheExpansionNotTheExactValue) {
    EXPECT_EQ(FormatNumber(Read("1.000000000000004995000001")), "1.00000000000001");
    EXPECT_EQ(FormatNumber(Read("1.0000000000000049949")), "1");
}

TEST_F(FormatNumberTest, WritesTheCurrentDecimalPoint) {
    SetDecimalPoint(',');
    EXPECT_EQ(FormatNumber(0.5), "0,5");
    EXPECT_EQ(FormatNumber(Read("1.5e-10")), "1,5E-10");
    EXPECT_EQ(FormatNumber(1500), "1500");
    EXPECT_EQ(FormatNumber(2), "2");
}

// Whatever the value, at most 15 significant digits and no separator without
// digits after it.
TEST_F(FormatNumberTest, NeverMoreThanFifteenDigits) {
    // x climbs from 1 to about 4.6e10 and its reciprocal falls to about 2e-11, so both layouts
    // come up.
    Extended x = 1;
    for (int i = 0; i < 2000; ++i) {
        x = Add(Mul(x, Read("1.0123456789")), Read("0.000123"));
        for (Extended v : {x, Div(1, x), -x}) {
            const std::string text = FormatNumber(v);
            int digits = 0;
            bool leading = true;
            for (std::size_t k = 0; k < text.size() && text[k] != 'E'; ++k) {
                // Zeros ahead of the first nonzero digit, as in 0.00123, are not significant. The
                // loop ends at E, which keeps exponent digits out of the count.
                if (text[k] >= '1' && text[k] <= '9') leading = false;
                if (!leading && text[k] >= '0' && text[k] <= '9') ++digits;
            }
            EXPECT_LE(digits, 15) << text;
            EXPECT_EQ(text.find(".E"), std::string::npos) << text;
            EXPECT_NE(text.back(), '.') << text;
        }
    }
}

}  // namespace
}  // namespace borvanto
