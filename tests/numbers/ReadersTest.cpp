#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

#include "ExtendedTestSupport.h"
#include "numbers/DecimalPoint.h"
#include "numbers/Errors.h"
#include "numbers/FloatSettings.h"
#include "numbers/PowersOfTen.h"
#include "numbers/Readers.h"

namespace borvanto {
namespace {

constexpr Extended kInf = std::numeric_limits<Extended>::infinity();

// What ScanReal gives: an accepted value ±a × 10^E, a rejected text's partial
// mantissa a, or the overflow error.
struct RealResult {
    enum Kind { Accepted, Rejected, Overflow } kind;
    Extended value;
};
RealResult Accepts(Extended a, std::int64_t e = 0, bool negative = false) {
    const Extended v = ScaleByPowerOfTen(a, e);
    return {RealResult::Accepted, negative ? -v : v};
}
RealResult Rejects(Extended a) {
    return {RealResult::Rejected, a};
}
const RealResult kRealOverflow{RealResult::Overflow, 0};

enum class Positive { False, True, Overflow };
enum class Locale { SameAsScanReal, Rejected, Value };

struct ReaderCase {
    std::string text;
    std::optional<std::int32_t> integer;  // nothing: ScanInteger rejects
    RealResult real;
    Positive positive;
    Locale locale;
    Extended localeValue = 0;  // for Locale::Value
};

class ReaderTable : public ::testing::TestWithParam<ReaderCase> {
  protected:
    void SetUp() override {
        ResetFloatingPoint();
        SetDecimalPoint('.');
    }
};

TEST_P(ReaderTable, AllReadersAgreeWithTheTable) {
    const ReaderCase& c = GetParam();

    const IntegerScan integer = ScanInteger(c.text);
    EXPECT_EQ(integer.accepted, c.integer.has_value());
    if (c.integer) {
        EXPECT_EQ(integer.value, *c.integer);
    }
    EXPECT_EQ(IsIntegerText(c.text), c.integer.has_value());

    switch (c.real.kind) {
        case RealResult::Overflow:
            EXPECT_THROW(ScanReal(c.text), EOverflow);
            EXPECT_THROW(TextToNumber(c.text), EOverflow);
            break;
        case RealResult::Accepted:
        case RealResult::Rejected: {
            const RealScan real = ScanReal(c.text);
            EXPECT_EQ(real.accepted, c.real.kind == RealResult::Accepted);
            EXPECT_SAME_BITS(c.real.value, real.value);
            EXPECT_SAME_BITS(c.real.value, TextToNumber(c.text));
            EXPECT_EQ(IsFloatText(c.text), real.accepted);
            break;
        }
    }

    switch (c.positive) {
        case Positive::Overflow:
            EXPECT_THROW(IsPositiveNumber(c.text), EOverflow);
            break;
        default:
            EXPECT_EQ(IsPositiveNumber(c.text), c.positive == Positive::True);
    }

    switch (c.locale) {
        case Locale::Rejected:
            EXPECT_THROW(LocaleTextToNumber(c.text), EConvertError);
            break;
        case Locale::SameAsScanReal:
            EXPECT_SAME_BITS(c.real.value, LocaleTextToNumber(c.text));
            break;
        case Locale::Value:
            EXPECT_SAME_BITS(c.localeValue, LocaleTextToNumber(c.text));
            break;
    }
}

using P = Positive;
using L = Locale;

INSTANTIATE_TEST_SUITE_P(
    Texts, ReaderTable,
    ::testing::Values(
        ReaderCase{"106", 106, Accepts(106), P::True, L::SameAsScanReal},
        ReaderCase{"0.170", {}, Accepts(170, -3), P::True, L::SameAsScanReal},
        ReaderCase{"  5", 5, Accepts(5), P::True, L::SameAsScanReal},
        ReaderCase{"5 ", {}, Rejects(5), P::False, L::Value, 5},
        ReaderCase{"+5", 5, Accepts(5), P::True, L::SameAsScanReal},
        ReaderCase{"007", 7, Accepts(7), P::True, L::SameAsScanReal},
        ReaderCase{"5.", {}, Accepts(5), P::True, L::SameAsScanReal},
        ReaderCase{".5", {}, Accepts(5, -1), P::True, L::SameAsScanReal},
        ReaderCase{".", {}, Accepts(0), P::False, L::SameAsScanReal},
        ReaderCase{"e5", {}, Accepts(0), P::False, L::Rejected},
        ReaderCase{"1e", {}, Rejects(1), P::False, L::Value, 1},
        ReaderCase{"1e-5", {}, Accepts(1, -5), P::True, L::SameAsScanReal},
        ReaderCase{"1,5", {}, Rejects(1), P::False, L::Rejected},
        ReaderCase{"0", 0, Accepts(0), P::False, L::SameAsScanReal},
        ReaderCase{"-0", 0, Accepts(0, 0, true), P::False, L::SameAsScanReal},
        ReaderCase{"", {}, Rejects(0), P::False, L::Rejected},
        ReaderCase{"abc", {}, Rejects(0), P::False, L::Rejected},
        ReaderCase{"12.5x", {}, Rejects(125), P::False, L::Rejected},
        ReaderCase{"2147483648", {}, Accepts(2147483648.0), P::True, L::SameAsScanReal},
        ReaderCase{"-2147483648", INT32_MIN, Accepts(2147483648.0, 0, true), P::False,
                   L::SameAsScanReal},
        // Hexadecimal forms are integers but no usable field values.
        ReaderCase{"$1A", 26, Rejects(0), P::False, L::Rejected},
        ReaderCase{"x1A", 26, Rejects(0), P::False, L::Rejected},
        ReaderCase{"X1A", 26, Rejects(0), P::False, L::Rejected},
        ReaderCase{"0x1A", 26, Rejects(0), P::False, L::Rejected},
        ReaderCase{"0X1A", 26, Rejects(0), P::False, L::Rejected},
        ReaderCase{" +0x1a", 26, Rejects(0), P::False, L::Rejected},
        ReaderCase{"$FFFFFFFF", -1, Rejects(0), P::False, L::Rejected},
        ReaderCase{"-$FFFFFFFF", 1, Rejects(0), P::False, L::Rejected},
        ReaderCase{"$FFFFFFFFF", {}, Rejects(0), P::False, L::Rejected},
        ReaderCase{"3e-324", {}, Accepts(3, -324), P::True, L::SameAsScanReal},
        ReaderCase{"2e-324", {}, Accepts(2, -324), P::False, L::SameAsScanReal},
        ReaderCase{"1e400", {}, Accepts(1, 400), P::Overflow, L::SameAsScanReal},
        ReaderCase{"-1e400", {}, Accepts(1, 400, true), P::Overflow, L::SameAsScanReal},
        ReaderCase{"1e4933", {}, kRealOverflow, P::Overflow, L::Rejected},
        // Texts read as infinity are no usable field values either.
        ReaderCase{"1e9999", {}, Accepts(1, 9999), P::False, L::Rejected},
        ReaderCase{"-1e9999", {}, Accepts(1, 9999, true), P::False, L::Rejected},
        ReaderCase{"0e9999", {}, Accepts(0), P::False, L::Rejected},
        // Grammar corners.
        ReaderCase{"- 5", {}, Rejects(0), P::False, L::Rejected},
        ReaderCase{"+-5", {}, Rejects(0), P::False, L::Rejected},
        ReaderCase{"   ", {}, Rejects(0), P::False, L::Rejected},
        ReaderCase{"-", {}, Rejects(0), P::False, L::Rejected},
        ReaderCase{"-.", {}, Accepts(0, 0, true), P::False, L::SameAsScanReal},
        ReaderCase{"1.2.3", {}, Rejects(12), P::False, L::Rejected},
        ReaderCase{"-3x", {}, Rejects(3), P::False, L::Rejected},
        ReaderCase{"2.5e", {}, Rejects(25), P::False, L::Value, 2.5},
        ReaderCase{"2.5e3x", {}, Rejects(25), P::False, L::Rejected},
        ReaderCase{"1e+", {}, Rejects(1), P::False, L::Value, 1},
        ReaderCase{"1e-", {}, Rejects(1), P::False, L::Value, 1},
        ReaderCase{"1\t", {}, Rejects(1), P::False, L::Rejected},
        ReaderCase{"\t1", {}, Rejects(0), P::False, L::Rejected},
        ReaderCase{"1\xA0", {}, Rejects(1), P::False, L::Rejected},
        ReaderCase{"00x1A", {}, Rejects(0), P::False, L::Rejected},
        ReaderCase{"0x", {}, Rejects(0), P::False, L::Rejected},
        ReaderCase{"$", {}, Rejects(0), P::False, L::Rejected},
        ReaderCase{"$000000001", 1, Rejects(0), P::False, L::Rejected},
        ReaderCase{"$80000000", INT32_MIN, Rejects(0), P::False, L::Rejected},
        ReaderCase{"-$80000000", INT32_MIN, Rejects(0), P::False, L::Rejected},
        ReaderCase{"2147483647", INT32_MAX, Accepts(2147483647.0), P::True, L::SameAsScanReal},
        ReaderCase{"-2147483649", {}, Accepts(2147483649.0, 0, true), P::False, L::SameAsScanReal},
        ReaderCase{"1E12", {}, Accepts(1, 12), P::True, L::SameAsScanReal},
        ReaderCase{"1e0500", {}, Accepts(1, 500), P::Overflow, L::SameAsScanReal},
        ReaderCase{" 1.5 ", {}, Rejects(15), P::False, L::Value, 1.5},
        ReaderCase{"1e5000", {}, kRealOverflow, P::Overflow, L::Rejected},
        ReaderCase{"1e4999", {}, kRealOverflow, P::Overflow, L::Rejected}));

// A mantissa beyond 19 digits may round at every further step; both readers
// round alike.
TEST(Readers, LongMantissaAccumulatesTheSameInBothReaders) {
    ResetFloatingPoint();
    SetDecimalPoint('.');
    for (const char* text :
         {"1234567890123456789012345", "0.1234567890123456789012345", "98765432109876543210.5e-3",
          "18446744073709551615", "18446744073709551616", "18446744073709551617e10"}) {
        const RealScan real = ScanReal(text);
        ASSERT_TRUE(real.accepted) << text;
        EXPECT_SAME_BITS(real.value, LocaleTextToNumber(text)) << text;
    }
    // 2^64 + 1 no longer fits the 64-bit significand: the last step rounds to even.
    EXPECT_SAME_BITS(0x1p64, ScanReal("18446744073709551617").value);
}

TEST(LocaleTextToNumber, FollowsTheDecimalPoint) {
    ResetFloatingPoint();
    SetDecimalPoint(',');
    EXPECT_SAME_BITS(1.5, LocaleTextToNumber("1,5"));
    EXPECT_THROW(LocaleTextToNumber("1.5"), EConvertError);
    SetDecimalPoint('.');
    EXPECT_SAME_BITS(1.5, LocaleTextToNumber("1.5"));
    EXPECT_THROW(LocaleTextToNumber("1,5"), EConvertError);
}

TEST(LocaleTextToNumber, MessageRepeatsTheWholeText) {
    SetDecimalPoint('.');
    try {
        LocaleTextToNumber("  $1A ");
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "'  $1A ' ist kein gültiger Gleitkommawert");
    }
    // A NUL byte in the text does not cut the message short.
    const std::string withNul("1\0x", 3);
    try {
        LocaleTextToNumber(withNul);
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "'" + withNul + "' ist kein gültiger Gleitkommawert");
    }
}

// Any length is judged in one pass; a million characters are no problem.
TEST(Readers, VeryLongTexts) {
    ResetFloatingPoint();
    SetDecimalPoint('.');
    const std::string million(1'000'000, '1');
    const std::string zeros(1'000'000, '0');
    EXPECT_FALSE(ScanInteger(million).accepted);
    EXPECT_EQ(ScanInteger(zeros + "42").value, 42);
    EXPECT_THROW(ScanReal(million), EOverflow);
    EXPECT_THROW(LocaleTextToNumber(million), EConvertError);
    EXPECT_SAME_BITS(0.0, ScanReal("0." + zeros + "1").value);
    EXPECT_SAME_BITS(0.0, LocaleTextToNumber("0." + zeros + "1"));
    EXPECT_TRUE(IsPositiveNumber(zeros + "5"));
    EXPECT_SAME_BITS(kInf, ScanReal("1e" + million).value);
    EXPECT_THROW(LocaleTextToNumber("1e" + million), EConvertError);
    // The digits overflow before the reader reaches the fault at the end.
    EXPECT_THROW(IsPositiveNumber("5" + million + "x"), EOverflow);
    EXPECT_FALSE(IsPositiveNumber(std::string(1'000'000, ' ')));
}

// A text that passes the test and that the locale reader still refuses: an
// exponent of 5000 with enough fraction digits to bring the value back.
TEST(Readers, ValidTextTheLocaleReaderRefuses) {
    ResetFloatingPoint();
    SetDecimalPoint('.');
    const std::string text = "0." + std::string(4700, '0') + "1e5000";
    EXPECT_TRUE(IsPositiveNumber(text));
    EXPECT_THROW(LocaleTextToNumber(text), EConvertError);
}

}  // namespace
}  // namespace borvanto
