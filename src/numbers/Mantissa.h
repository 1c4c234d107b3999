// Accumulates the digits of a decimal mantissa as a = a × 10 + d, each step
// one extended multiplication and one extended addition, each rounded to
// nearest with ties to even. While a stays below 2^64 every step is exact, so
// those steps run on a 64-bit integer. From then on the two rounded steps are
// carried out on the significand and exponent in integer arithmetic, which
// gives the same bits as the extended operations at a fraction of their cost
// and does not depend on how the extended type is implemented.
#pragma once

#include <bit>
#include <cstdint>

#include "numbers/CheckedOps.h"
#include "numbers/Errors.h"
#include "numbers/Extended.h"
#include "numbers/ExtendedBits.h"

namespace borvanto {

class Mantissa {
  public:
    // Raises EOverflow when a exceeds the extended range.
    void Push(int digit) {
        const auto d = static_cast<std::uint64_t>(digit);
        // Past 2^64 the significand has its top bit set and fails this test.
        if (significand_ <= (UINT64_MAX - d) / 10) {
            significand_ = significand_ * 10 + d;
            return;
        }
        if (exponent_ >= kDigitVanishes) {
            TimesTen();
            return;
        }
        Round(static_cast<Wide>(significand_) * 10, exponent_);
        if (d != 0 && exponent_ < kDigitVanishes)
            Round((static_cast<Wide>(significand_) << exponent_) + d, 0);
    }

    Extended Value() const {
        // Every text of ordinary length ends here: one exact conversion of
        // the integer, cheaper on the x87 unit than assembling the pattern.
        if (exponent_ == 0 && significand_ <= static_cast<std::uint64_t>(INT64_MAX)) {
            return FromInt(static_cast<std::int64_t>(significand_));
        }
        const int shift = std::countl_zero(significand_);
        return FromBits(
            {SignExponent(false, kExponentBias + 63 - shift + exponent_), significand_ << shift});
    }

  private:
    using Wide = unsigned __int128;

    // The largest exponent, relative to a 64-bit integer significand, of a
    // finite extended value.
    static constexpr int kMaxExponent = kExponentMask - 1 - kExponentBias - 63;
    // From this exponent on, adding a digit (at most 9) stays below half a unit
    // in the last place and leaves the value as it is; below it the exact sum
    // fits the 128-bit integer.
    static constexpr int kDigitVanishes = 5;

    // The multiplication by 10 of a 64-bit significand with its top bit set:
    // the product has 67 or 68 bits. Rounding it up cannot carry out of the
    // 64 bits, since the one product whose leading 64 bits are all ones,
    // 2^67 - 8, drops only zero bits.
    void TimesTen() {
        const Wide x = static_cast<Wide>(significand_) * 10;
        const int excess = 3 + (static_cast<std::uint64_t>(x >> 64) >= 8);
        std::uint64_t q = static_cast<std::uint64_t>(x >> excess);
        const std::uint64_t rest =
            static_cast<std::uint64_t>(x) & ((std::uint64_t{1} << excess) - 1);
        const std::uint64_t half = std::uint64_t{1} << (excess - 1);
        q += rest > half || (rest == half && (q & 1) != 0);
        exponent_ += excess;
        if (exponent_ > kMaxExponent) Overflow();
        significand_ = q;
    }

    [[noreturn, gnu::noinline, gnu::cold]] static void Overflow() { throw EOverflow(); }

    // Sets a to the exact value x × 2^exponent rounded to 64 significant bits,
    // ties to even.
    void Round(Wide x, int exponent) {
        const int excess = 64 - std::countl_zero(static_cast<std::uint64_t>(x >> 64));
        std::uint64_t q = static_cast<std::uint64_t>(x >> excess);
        if (excess > 0) {
            const Wide rest = x & ((Wide{1} << excess) - 1);
            const Wide half = Wide{1} << (excess - 1);
            if (rest > half || (rest == half && (q & 1) != 0)) {
                if (++q == 0) {
                    q = kIntegerBit;
                    ++exponent;
                }
            }
        }
        exponent += excess;
        if (exponent > kMaxExponent) Overflow();
        significand_ = q;
        exponent_ = exponent;
    }

    // a = significand_ × 2^exponent_. Past 2^64 the significand has its top
    // bit set, and with a positive exponent it holds 64 significant bits.
    std::uint64_t significand_ = 0;
    int exponent_ = 0;
};

// Exponent digits are accumulated with saturation: any exponent beyond this
// bound already scales to infinity or zero, whatever the number of fraction
// digits.
inline constexpr std::int64_t kExponentBound = 1'000'000'000'000'000;

inline std::int64_t PushExponentDigit(std::int64_t x, int digit) {
    return x < kExponentBound ? x * 10 + digit : x;
}

inline bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace borvanto
