// The 80-bit extended pattern, the interchange between both implementations
// of Extended, the driver and the tests.
#pragma once

#include <bit>
#include <cstdint>

namespace borvanto {

// Sign and biased exponent, and the significand with its explicit integer bit.
struct ExtendedBits {
    std::uint16_t signExponent;
    std::uint64_t significand;
};

constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 62;
constexpr int kExponentBias = 16383;

// Exact, as fild does.
constexpr ExtendedBits BitsOfUnsigned(std::uint64_t u, bool negative = false) {
    const std::uint16_t sign = negative ? 0x8000 : 0;
    if (u == 0) return {sign, 0};
    const int shift = std::countl_zero(u);
    return {static_cast<std::uint16_t>(sign | (kExponentBias + 63 - shift)), u << shift};
}

// Exact widening of a double, as fld m64 does (a signalling NaN comes out
// quiet).
constexpr ExtendedBits BitsOfDouble(double d) {
    const auto raw = std::bit_cast<std::uint64_t>(d);
    const bool negative = (raw >> 63) != 0;
    const auto sign = static_cast<std::uint16_t>(negative ? 0x8000 : 0);
    const int field = static_cast<int>((raw >> 52) & 0x7FF);
    const std::uint64_t fraction = raw & ((std::uint64_t{1} << 52) - 1);
    if (field == 0x7FF) {
        if (fraction == 0) return {static_cast<std::uint16_t>(sign | 0x7FFF), kIntegerBit};
        return {static_cast<std::uint16_t>(sign | 0x7FFF),
                kIntegerBit | kQuietBit | fraction << 11};
    }
    if (field == 0) {
        // Zero or a subnormal double, which is a normal extended value.
        if (fraction == 0) return {sign, 0};
        const int shift = std::countl_zero(fraction);
        return {static_cast<std::uint16_t>(sign | (kExponentBias - 1074 + 63 - shift)),
                fraction << shift};
    }
    return {static_cast<std::uint16_t>(sign | (field - 1023 + kExponentBias)),
            kIntegerBit | fraction << 11};
}

// The error flags a checked operation can report, with the x87 status word's
// bit values: invalid operation, division by zero, overflow.
constexpr unsigned kFlagInvalid = 0x01;
constexpr unsigned kFlagZeroDivide = 0x04;
constexpr unsigned kFlagOverflow = 0x08;
constexpr unsigned kCheckedFlags = kFlagInvalid | kFlagZeroDivide | kFlagOverflow;

// Order of two values; NaNs and unsupported patterns are unordered.
enum class Order { Less, Equal, Greater, Unordered };

}  // namespace borvanto
