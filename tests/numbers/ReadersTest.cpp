/*
 * Feeds the same texts to the number readers and checks where they agree and where they part: the
 * integer and real scans, their yes/no tests, the positive test and the locale reader. A
 * parameterized table holds one row per text with the expected outcome for each reader, and a
 * single test body takes a row through them. The tests after it cover long mantissas, the
 * separator, the error message and very long input. The results depend on shared state, the
 * floating-point settings and the decimal separator, so tests set what they rely on first.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <ostream>
#include <string>

#include "ExtendedTestSupport.h"
#include "numbers/DecimalPoint.h"
#include "numbers/Errors.h"
#include "numbers/FloatSettings.h"
#include "numbers/Readers.h"

namespace borvanto {
namespace {

// The result for texts such as 1e9999; the smaller 1e4933 and 1e5000 throw EOverflow instead.
constexpr Extended kInf = std::numeric_limits<Extended>::infinity();

// What ScanReal gives: an accepted value, a rejected text's partial mantissa,
// or the overflow error; values as their 80 bits, sign and exponent:significand.
struct RealResult {
    enum Kind { Accepted, Rejected, Overflow } kind;
    // Compared as text with testing::Hex, which keeps 0 and -0 apart. Five is 1.25 × 2^2: the
    // exponent field is 16383 + 2 = 0x4001 and 1.25 × 2^63 is a000000000000000, hence
    // 4001:a000000000000000.
    const char* bits;
};
RealResult Accepts(const char* bits) {
    return {RealResult::Accepted, bits};
}
// The bits are the mantissa digits gathered before the fault, with neither point nor sign applied:
// 12.5x leaves 125, 1.2.3 leaves 12 and -3x leaves 3.
RealResult Rejects(const char* bits) {
    return {RealResult::Rejected, bits};
}
// The empty bits are not compared, since the overflow branch expects an exception. Such a row has
// to use Locale::Rejected, because SameAsScanReal would compare against the empty text.
const RealResult kRealOverflow{RealResult::Overflow, ""};

// IsPositiveNumber judges by double range: 3e-324 is positive, 2e-324 rounds to a double zero and
// is not, and 1e400 overflows although ScanReal accepts it. In the table, texts that ScanReal
// rejects or reads as infinity give False.
enum class Positive { False, True, Overflow };
// The locale reader is stricter than ScanReal in some places and looser in others. It refuses e5
// and 1e9999, which ScanReal accepts, and takes trailing spaces and an exponent without digits,
// which ScanReal rejects. Value serves the second group: " 1.5 " gives 1.5 here, while the partial
// mantissa from ScanReal is 15.
enum class Locale { SameAsScanReal, Rejected, Value };

// One text and what each reader makes of it. The expectations are separate because no reader's
// verdict follows from another's: $1A is the integer 26 but no real, and "5." is the real 5 but no
// integer.
struct ReaderCase {
    const char* name;
    std::string text;
    std::optional<std::int32_t> integer;  // nothing: ScanInteger rejects
    RealResult real;
    Positive positive;
    Locale locale;
    const char* localeBits = "";  // for Locale::Value
};

// A row shows as its name, in the test list and in failures.
void PrintTo(const ReaderCase& c, std::ostream* os) {
    *os << c.name;
}

class ReaderTable : public ::testing::TestWithParam<ReaderCase> {
  protected:
    // The expectations assume the point; with a comma set, the locale reader would accept 1,5,
    // which its row expects to be refused.
    void SetUp() override {
        ResetFloatingPoint();
        SetDecimalPoint('.');
    }
};

TEST_P(ReaderTable, AllReadersAgreeWithTheTable) {
    const ReaderCase& c = GetParam();

    const IntegerScan integer = ScanInteger(c.text);
    EXPECT_EQ(integer.accepted, c.integer.has_value());
    // A rejected text has no expected integer, so the value that comes with it is left open.
    if (c.integer) {
        EXPECT_EQ(integer.value, *c.integer);
    }
    EXPECT_EQ(IsIntegerText(c.text), c.integer.has_value());

    switch (c.real.kind) {
        // TextToNumber lets EOverflow through, whereas the locale reader answers the same texts
        // with EConvertError.
        case RealResult::Overflow:
            EXPECT_THROW(ScanReal(c.text), EOverflow);
            EXPECT_THROW(TextToNumber(c.text), EOverflow);
            break;
        case RealResult::Accepted:
        // Rejected rows go through the same checks as accepted ones, because the partial mantissa
        // is a result too: TextToNumber returns those bits and does not throw.
        case RealResult::Rejected: {
            const RealScan real = ScanReal(c.text);
            EXPECT_EQ(real.accepted, c.real.kind == RealResult::Accepted);
            EXPECT_EQ(c.real.bits, testing::Hex(real.value));
            EXPECT_EQ(c.real.bits, testing::Hex(TextToNumber(c.text)));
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
        // Exact bits, not numeric equality: -0 has to come back with its sign, as
        // 8000:0000000000000000.
        case Locale::SameAsScanReal:
            EXPECT_EQ(c.real.bits, testing::Hex(LocaleTextToNumber(c.text)));
            break;
        case Locale::Value:
            EXPECT_EQ(c.localeBits, testing::Hex(LocaleTextToNumber(c.text)));
            break;
    }
}

using P = Positive;
using L = Locale;

// The expected bits come from exact rational arithmetic in
// derive_reader_bits.py, which prints these rows.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Texts, ReaderTable,
    ::testing::Values(
        ReaderCase{"integer", "106", 106, Accepts("4005:d400000000000000"), P::True, L::SameAsScanReal},
        ReaderCase{"fraction", "0.170", {}, Accepts("3ffc:ae147ae147ae147b"), P::True, L::SameAsScanReal},
        ReaderCase{"leading_spaces", "  5", 5, Accepts("4001:a000000000000000"), P::True, L::SameAsScanReal},
        ReaderCase{"trailing_space", "5 ", {}, Rejects("4001:a000000000000000"), P::False, L::Value, "4001:a000000000000000"},
        ReaderCase{"plus_sign", "+5", 5, Accepts("4001:a000000000000000"), P::True, L::SameAsScanReal},
        ReaderCase{"leading_zeros", "007", 7, Accepts("4001:e000000000000000"), P::True, L::SameAsScanReal},
        ReaderCase{"trailing_point", "5.", {}, Accepts("4001:a000000000000000"), P::True, L::SameAsScanReal},
        ReaderCase{"leading_point", ".5", {}, Accepts("3ffe:8000000000000000"), P::True, L::SameAsScanReal},
        ReaderCase{"point_alone", ".", {}, Accepts("0000:0000000000000000"), P::False, L::SameAsScanReal},
        ReaderCase{"exponent_without_mantissa", "e5", {}, Accepts("0000:0000000000000000"), P::False, L::Rejected},
        ReaderCase{"exponent_without_digits", "1e", {}, Rejects("3fff:8000000000000000"), P::False, L::Value, "3fff:8000000000000000"},
        ReaderCase{"negative_exponent", "1e-5", {}, Accepts("3fee:a7c5ac471b478423"), P::True, L::SameAsScanReal},
        ReaderCase{"decimal_comma", "1,5", {}, Rejects("3fff:8000000000000000"), P::False, L::Rejected},
        ReaderCase{"zero", "0", 0, Accepts("0000:0000000000000000"), P::False, L::SameAsScanReal},
        ReaderCase{"negative_zero", "-0", 0, Accepts("8000:0000000000000000"), P::False, L::SameAsScanReal},
        ReaderCase{"empty", "", {}, Rejects("0000:0000000000000000"), P::False, L::Rejected},
        ReaderCase{"letters", "abc", {}, Rejects("0000:0000000000000000"), P::False, L::Rejected},
        ReaderCase{"trailing_letter", "12.5x", {}, Rejects("4005:fa00000000000000"), P::False, L::Rejected},
        ReaderCase{"beyond_int32", "2147483648", {}, Accepts("401e:8000000000000000"), P::True, L::SameAsScanReal},
        ReaderCase{"int32_min", "-2147483648", INT32_MIN, Accepts("c01e:8000000000000000"), P::False, L::SameAsScanReal},
        // Hexadecimal forms are integers but no usable field values.
        ReaderCase{"hex_dollar", "$1A", 26, Rejects("0000:0000000000000000"), P::False, L::Rejected},
        ReaderCase{"hex_x", "x1A", 26, Rejects("0000:0000000000000000"), P::False, L::Rejected},
        ReaderCase{"hex_capital_x", "X1A", 26, Rejects("0000:0000000000000000"), P::False, L::Rejected},
        ReaderCase{"hex_0x", "0x1A", 26, Rejects("0000:0000000000000000"), P::False, L::Rejected},
        ReaderCase{"hex_0X", "0X1A", 26, Rejects("0000:0000000000000000"), P::False, L::Rejected},
        ReaderCase{"hex_signed_lower_case", " +0x1a", 26, Rejects("0000:0000000000000000"), P::False, L::Rejected},
        ReaderCase{"hex_all_ones", "$FFFFFFFF", -1, Rejects("0000:0000000000000000"), P::False, L::Rejected},
        ReaderCase{"hex_negated_all_ones", "-$FFFFFFFF", 1, Rejects("0000:0000000000000000"), P::False, L::Rejected},
        ReaderCase{"hex_beyond_32_bits", "$FFFFFFFFF", {}, Rejects("0000:0000000000000000"), P::False, L::Rejected},
        ReaderCase{"small_normal_3e_324", "3e-324", {}, Accepts("3bcc:9b71e6f7c65aa870"), P::True, L::SameAsScanReal},
        ReaderCase{"small_to_double_zero_2e_324", "2e-324", {}, Accepts("3bcb:cf42894a5dce35ea"), P::False, L::SameAsScanReal},
        ReaderCase{"beyond_double", "1e400", {}, Accepts("452f:da763fc8cb9ff9e5"), P::Overflow, L::SameAsScanReal},
        ReaderCase{"negative_beyond_double", "-1e400", {}, Accepts("c52f:da763fc8cb9ff9e5"), P::Overflow, L::SameAsScanReal},
        ReaderCase{"beyond_extended", "1e4933", {}, kRealOverflow, P::Overflow, L::Rejected},
        // Texts read as infinity are no usable field values either.
        ReaderCase{"infinity", "1e9999", {}, Accepts("7fff:8000000000000000"), P::False, L::Rejected},
        ReaderCase{"negative_infinity", "-1e9999", {}, Accepts("ffff:8000000000000000"), P::False, L::Rejected},
        ReaderCase{"zero_times_huge_power", "0e9999", {}, Accepts("0000:0000000000000000"), P::False, L::Rejected},
        // Grammar corners.
        ReaderCase{"sign_then_space", "- 5", {}, Rejects("0000:0000000000000000"), P::False, L::Rejected},
        ReaderCase{"two_signs", "+-5", {}, Rejects("0000:0000000000000000"), P::False, L::Rejected},
        ReaderCase{"spaces_only", "   ", {}, Rejects("0000:0000000000000000"), P::False, L::Rejected},
        ReaderCase{"sign_alone", "-", {}, Rejects("0000:0000000000000000"), P::False, L::Rejected},
        ReaderCase{"sign_and_point", "-.", {}, Accepts("8000:0000000000000000"), P::False, L::SameAsScanReal},
        ReaderCase{"two_points", "1.2.3", {}, Rejects("4002:c000000000000000"), P::False, L::Rejected},
        ReaderCase{"negative_trailing_letter", "-3x", {}, Rejects("4000:c000000000000000"), P::False, L::Rejected},
        ReaderCase{"fraction_exponent_without_digits", "2.5e", {}, Rejects("4003:c800000000000000"), P::False, L::Value, "4000:a000000000000000"},
        ReaderCase{"letter_after_exponent", "2.5e3x", {}, Rejects("4003:c800000000000000"), P::False, L::Rejected},
        ReaderCase{"exponent_plus_alone", "1e+", {}, Rejects("3fff:8000000000000000"), P::False, L::Value, "3fff:8000000000000000"},
        ReaderCase{"exponent_minus_alone", "1e-", {}, Rejects("3fff:8000000000000000"), P::False, L::Value, "3fff:8000000000000000"},
        ReaderCase{"trailing_tab", "1\t", {}, Rejects("3fff:8000000000000000"), P::False, L::Rejected},
        ReaderCase{"leading_tab", "\t1", {}, Rejects("0000:0000000000000000"), P::False, L::Rejected},
        ReaderCase{"trailing_no_break_space", "1\xA0", {}, Rejects("3fff:8000000000000000"), P::False, L::Rejected},
        ReaderCase{"hex_after_zeros", "00x1A", {}, Rejects("0000:0000000000000000"), P::False, L::Rejected},
        ReaderCase{"hex_prefix_alone", "0x", {}, Rejects("0000:0000000000000000"), P::False, L::Rejected},
        ReaderCase{"dollar_alone", "$", {}, Rejects("0000:0000000000000000"), P::False, L::Rejected},
        ReaderCase{"hex_leading_zeros", "$000000001", 1, Rejects("0000:0000000000000000"), P::False, L::Rejected},
        ReaderCase{"hex_int32_min", "$80000000", INT32_MIN, Rejects("0000:0000000000000000"), P::False, L::Rejected},
        ReaderCase{"hex_negated_int32_min", "-$80000000", INT32_MIN, Rejects("0000:0000000000000000"), P::False, L::Rejected},
        ReaderCase{"int32_max", "2147483647", INT32_MAX, Accepts("401d:fffffffe00000000"), P::True, L::SameAsScanReal},
        ReaderCase{"below_int32_min", "-2147483649", {}, Accepts("c01e:8000000100000000"), P::False, L::SameAsScanReal},
        ReaderCase{"capital_e", "1E12", {}, Accepts("4026:e8d4a51000000000"), P::True, L::SameAsScanReal},
        ReaderCase{"exponent_leading_zero", "1e0500", {}, Accepts("467b:f9b2ff649b8695d7"), P::Overflow, L::SameAsScanReal},
        ReaderCase{"spaces_around", " 1.5 ", {}, Rejects("4002:f000000000000000"), P::False, L::Value, "3fff:c000000000000000"},
        ReaderCase{"far_beyond_extended", "1e5000", {}, kRealOverflow, P::Overflow, L::Rejected},
        ReaderCase{"just_beyond_extended", "1e4999", {}, kRealOverflow, P::Overflow, L::Rejected}),
    [](const ::testing::TestParamInfo<ReaderCase>& row) { return std::string(row.param.name); });
// clang-format on

// A mantissa beyond 19 digits may round at every further step; both readers
// round alike.
TEST(Readers, LongMantissaAccumulatesTheSameInBothReaders) {
    ResetFloatingPoint();
    SetDecimalPoint('.');
    // Each text has 20 or more digits, at or past the 2^64 = 18446744073709551616 limit of a
    // 64-bit significand. The readers are compared with each other, so a change to the rounding in
    // one of them has to be made in both.
    for (const char* text :
         {"1234567890123456789012345", "0.1234567890123456789012345", "98765432109876543210.5e-3",
          "18446744073709551615", "18446744073709551616", "18446744073709551617e10"}) {
        const RealScan real = ScanReal(text);
        // A rejected text would yield unscaled digits and make the comparison below meaningless,
        // so the test stops here.
        ASSERT_TRUE(real.accepted) << text;
        EXPECT_SAME_BITS(real.value, LocaleTextToNumber(text)) << text;
    }
    // 2^64 + 1 no longer fits the 64-bit significand: the last step rounds to even.
    EXPECT_SAME_BITS(0x1p64, ScanReal("18446744073709551617").value);
}

// The separator in force is accepted and the other one is a fault, in both directions. The point
// is set last, which also leaves it in place for later tests.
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
        // The outer spaces belong to the expected message, so it has to quote the text as passed
        // in and not a trimmed copy.
        LocaleTextToNumber("  $1A ");
        // Reached when nothing was thrown; without it the test would pass with no message checked.
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "'  $1A ' ist kein gültiger Gleitkommawert");
    }
    // A NUL byte in the text does not cut the message short.
    const std::string withNul("1\0x", 3);
    // The explicit length of 3 gives withNul its NUL and the x; built from the literal alone it
    // would end after the 1. The expected message is joined from std::string pieces so that it
    // keeps the NUL as well.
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
    // A million ones lie far beyond int32 and are rejected, yet a million zeros before 42 are
    // accepted: the size of the value decides, not the number of characters.
    EXPECT_FALSE(ScanInteger(million).accepted);
    EXPECT_EQ(ScanInteger(zeros + "42").value, 42);
    EXPECT_THROW(ScanReal(million), EOverflow);
    EXPECT_THROW(LocaleTextToNumber(million), EConvertError);
    // The value is 10^-1000001, far below the smallest subnormal, and reads as zero without an
    // exception in both readers.
    EXPECT_SAME_BITS(0.0, ScanReal("0." + zeros + "1").value);
    EXPECT_SAME_BITS(0.0, LocaleTextToNumber("0." + zeros + "1"));
    EXPECT_TRUE(IsPositiveNumber(zeros + "5"));
    // The exponent itself has a million digits and fits no built-in integer type; the result still
    // has to be infinity, as for 1e9999, and the locale reader refuses both.
    EXPECT_SAME_BITS(kInf, ScanReal("1e" + million).value);
    EXPECT_THROW(LocaleTextToNumber("1e" + million), EConvertError);
    // The digits overflow before the reader reaches the fault at the end.
    EXPECT_THROW(IsPositiveNumber("5" + million + "x"), EOverflow);
    // Spaces alone give a plain false and no exception, as in the short spaces_only row.
    EXPECT_FALSE(IsPositiveNumber(std::string(1'000'000, ' ')));
}

// A text that passes the test and that the locale reader still refuses: an
// exponent of 5000 with enough fraction digits to bring the value back.
TEST(Readers, ValidTextTheLocaleReaderRefuses) {
    ResetFloatingPoint();
    SetDecimalPoint('.');
    // The 1 stands at decimal place 4701, so the value is 10^(5000 - 4701) = 10^299. That is
    // within double range, so IsPositiveNumber returns true and does not throw, whereas 1e5000 on
    // its own overflows.
    const std::string text = "0." + std::string(4700, '0') + "1e5000";
    EXPECT_TRUE(IsPositiveNumber(text));
    EXPECT_THROW(LocaleTextToNumber(text), EConvertError);
}

}  // namespace
}  // namespace borvanto
