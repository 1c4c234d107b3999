// The number type of every calculation: the 80-bit extended real, with a
// 64-bit significand and a 15-bit exponent. Two implementations with one
// interface, chosen when configuring (BORVANTO_EXTENDED): the x87 unit itself,
// or an exact software emulation of it. The checked operations are in
// CheckedOps.h.
#pragma once

#include <cstdint>
#include <limits>
#include <type_traits>

#include "numbers/ExtendedBits.h"

#if BORVANTO_EXTENDED_SOFTWARE
#include "numbers/ExtendedSoftware.h"
#else
#include "numbers/ExtendedX87.h"
#endif

namespace borvanto {

static_assert(std::is_trivially_copyable_v<Extended>);

// Exact, for every 64-bit unsigned integer.
constexpr Extended FromUnsigned(std::uint64_t u) {
    return FromBits(BitsOfUnsigned(u));
}

// The same pattern, not merely the same value: +0 and -0 differ, a NaN matches
// only its own bits, and the last significand bit counts.
inline bool SameBits(Extended a, Extended b) {
    return BitsOf(a) == BitsOf(b);
}

}  // namespace borvanto

template <>
class std::numeric_limits<borvanto::Extended> {
    using E = borvanto::Extended;
    static constexpr E Make(std::uint16_t signExponent, std::uint64_t significand) {
        return borvanto::FromBits({signExponent, significand});
    }
    static constexpr std::uint16_t kLargestField = borvanto::kExponentMask - 1;

  public:
    static constexpr bool is_specialized = true;
    static constexpr bool is_signed = true;
    static constexpr bool is_integer = false;
    static constexpr bool is_exact = false;
    static constexpr bool has_infinity = true;
    static constexpr bool has_quiet_NaN = true;
    static constexpr bool has_signaling_NaN = true;
    static constexpr int radix = 2;
    static constexpr int digits = 64;
    static constexpr int min_exponent = -16381;
    static constexpr int max_exponent = 16384;
    static constexpr E min() { return Make(0x0001, borvanto::kIntegerBit); }
    static constexpr E max() { return Make(kLargestField, ~std::uint64_t{0}); }
    static constexpr E lowest() {
        return Make(borvanto::SignExponent(true, kLargestField), ~std::uint64_t{0});
    }
    static constexpr E denorm_min() { return Make(0x0000, 1); }
    static constexpr E infinity() { return Make(borvanto::kExponentMask, borvanto::kIntegerBit); }
    static constexpr E quiet_NaN() {
        return Make(borvanto::kExponentMask, borvanto::kIntegerBit | borvanto::kQuietBit);
    }
    static constexpr E signaling_NaN() {
        return Make(borvanto::kExponentMask, borvanto::kIntegerBit | (borvanto::kQuietBit >> 1));
    }
};
