// The number type of every calculation: the x87 80-bit extended real.
#pragma once

#include <cstdint>
#include <cstring>
#include <limits>

namespace borvanto {

using Extended = long double;

static_assert(std::numeric_limits<Extended>::digits == 64,
              "calculations need the x87 80-bit extended format (64-bit significand)");

// The 80 bits of an extended value: sign and biased exponent, and the significand
// with its explicit integer bit.
struct ExtendedBits {
    std::uint16_t signExponent;
    std::uint64_t significand;
};

inline ExtendedBits BitsOf(Extended x) {
    unsigned char raw[sizeof(Extended)] = {};
    std::memcpy(raw, &x, sizeof(Extended));
    ExtendedBits bits{};
    std::memcpy(&bits.significand, raw, 8);
    std::memcpy(&bits.signExponent, raw + 8, 2);
    return bits;
}

inline Extended FromBits(ExtendedBits bits) {
    unsigned char raw[sizeof(Extended)] = {};
    std::memcpy(raw, &bits.significand, 8);
    std::memcpy(raw + 8, &bits.signExponent, 2);
    Extended x;
    std::memcpy(&x, raw, sizeof(Extended));
    return x;
}

inline int ExponentField(Extended x) {
    return BitsOf(x).signExponent & 0x7FFF;
}

inline bool SignBit(Extended x) {
    return (BitsOf(x).signExponent & 0x8000) != 0;
}

}  // namespace borvanto
