/*
 * Checks three power-of-ten tables bit by bit against values worked out in integer arithmetic,
 * then the limits of the scaling function. The tables step by 1, 32 and 512 powers, so an exponent
 * splits into one index for each; 5119 = 9 × 512 + 15 × 32 + 31 is the largest they reach
 * together.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "ExtendedTestSupport.h"
#include "numbers/CheckedOps.h"
#include "numbers/Errors.h"
#include "numbers/FloatSettings.h"
#include "numbers/PowersOfTen.h"

namespace borvanto {
namespace {

// 10^n as an exact binary integer, and its nearest 64-bit significand (ties
// to even), computed from scratch so no table entry rests on typed digits.
struct Nearest {
    std::uint64_t significand;
    int exponent;  // of the leading bit
};

// Multiplies by ten n times, then keeps the top 64 bits. For n = 1 the number is binary 1010: top
// is 3, the bits below position 0 read as 0, and the result is significand 0xA000000000000000 with
// exponent 3.
Nearest NearestToPowerOfTen(int n) {
    std::vector<std::uint32_t> digits{1};  // little-endian base 2^32
    for (int i = 0; i < n; ++i) {
        std::uint64_t carry = 0;
        for (auto& d : digits) {
            const std::uint64_t v = std::uint64_t{d} * 10 + carry;
            d = static_cast<std::uint32_t>(v);
            carry = v >> 32;
        }
        if (carry) digits.push_back(static_cast<std::uint32_t>(carry));
    }
    auto bit = [&](long i) {
        return i < 0 ? 0u : (digits[static_cast<std::size_t>(i / 32)] >> (i % 32)) & 1u;
    };
    long top = static_cast<long>(digits.size()) * 32 - 1;
    while (!bit(top)) --top;
    std::uint64_t sig = 0;
    for (long i = top; i > top - 64; --i) sig = (sig << 1) | bit(i);
    const long below = top - 64;  // highest bit not kept
    bool roundUp = false;
    if (below >= 0 && bit(below)) {
        // An exact half leaves sticky false; then an odd significand goes up and an even one
        // stays.
        bool sticky = false;
        for (long i = below - 1; i >= 0 && !sticky; --i) sticky = bit(i);
        roundUp = sticky || (sig & 1);
    }
    int exponent = static_cast<int>(top);
    // A significand of 64 ones wraps to 0 when incremented; the rounded value is then a power of
    // two with its leading bit one place higher.
    if (roundUp && ++sig == 0) {
        sig = std::uint64_t{1} << 63;
        ++exponent;
    }
    return {sig, exponent};
}

void ExpectNearest(Extended entry, int n) {
    const Nearest want = NearestToPowerOfTen(n);
    const ExtendedBits bits = BitsOf(entry);
    EXPECT_EQ(bits.significand, want.significand) << "10^" << n;
    EXPECT_EQ(bits.signExponent, want.exponent + kExponentBias) << "10^" << n;
}

TEST(PowersOfTen, EveryTableEntryIsTheNearestExtendedValue) {
    for (std::size_t k = 0; k < 32; ++k) ExpectNearest(kPowersOfTen1[k], static_cast<int>(k));
    for (std::size_t k = 1; k < 16; ++k) ExpectNearest(kPowersOfTen2[k], static_cast<int>(32 * k));
    for (std::size_t k = 1; k < 10; ++k) ExpectNearest(kPowersOfTen3[k], static_cast<int>(512 * k));
}

TEST(ScaleByPowerOfTen, StepsAndLimits) {
    ResetFloatingPoint();
    constexpr Extended inf = std::numeric_limits<Extended>::infinity();
    EXPECT_SAME_BITS(2.5, ScaleByPowerOfTen(2.5, 0));
    EXPECT_SAME_BITS(Div(170, 1000), ScaleByPowerOfTen(170, -3));
    EXPECT_SAME_BITS(Div(25, 10000), ScaleByPowerOfTen(25, -4));
    // 1e40 is 10^8 times the rounded 10^32, not the correctly rounded 1e40.
    EXPECT_SAME_BITS(Mul(1e8, kPowersOfTen2[1]), ScaleByPowerOfTen(1, 40));
    // From 5120 on, a nonzero value becomes infinity without an exception, and from -5120 down it
    // becomes zero. Exponents such as 4933 and 5119 throw instead, so callers meet two kinds of
    // overflow.
    EXPECT_SAME_BITS(inf, ScaleByPowerOfTen(1, 5120));
    EXPECT_SAME_BITS(inf, ScaleByPowerOfTen(1, INT64_MAX));
    EXPECT_SAME_BITS(0.0, ScaleByPowerOfTen(0, 5120));
    EXPECT_SAME_BITS(0.0, ScaleByPowerOfTen(7, -5120));
    EXPECT_SAME_BITS(0.0, ScaleByPowerOfTen(7, INT64_MIN));
    EXPECT_THROW(ScaleByPowerOfTen(1, 4933), EOverflow);
    EXPECT_THROW(ScaleByPowerOfTen(1, 5119), EOverflow);
    // The largest finite value is about 1.19e4932, so 10^4932 fits and 10^4933 does not.
    EXPECT_NO_THROW(ScaleByPowerOfTen(1, 4932));
    // Far below the normal range the result fades to subnormal or zero silently.
    EXPECT_SAME_BITS(0.0, ScaleByPowerOfTen(1, -5000));
    // Still above the smallest subnormal, about 3.6e-4951.
    EXPECT_GT(ScaleByPowerOfTen(1, -4940), 0.0);
}

}  // namespace
}  // namespace borvanto
