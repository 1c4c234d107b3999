// Operands for comparing the two extended implementations: random patterns
// and the edge classes where an emulation goes wrong first.
#pragma once

#include <array>
#include <cstdint>
#include <random>

#include "numbers/ExtendedBits.h"

namespace borvanto::differential {

using Rng = std::mt19937_64;

inline ExtendedBits Pattern(unsigned signExponent, std::uint64_t significand) {
    return {static_cast<std::uint16_t>(signExponent), significand};
}

// Zeros, denormals and pseudo-denormals, the normal limits, infinities,
// NaNs of both kinds, the indefinite and the unsupported patterns.
inline const std::array<ExtendedBits, 24> kEdges = {
    Pattern(0x0000, 0),
    Pattern(0x8000, 0),
    Pattern(0x0000, 1),                   // smallest denormal
    Pattern(0x0000, 0x7FFFFFFFFFFFFFFF),  // largest denormal
    Pattern(0x8000, 0x4000000000000000),  // a negative denormal
    Pattern(0x0000, 0x8000000000000000),  // pseudo-denormal
    Pattern(0x8000, 0xC000000000000001),  // pseudo-denormal
    Pattern(0x0001, 0x8000000000000000),  // smallest normal
    Pattern(0x0001, 0x8000000000000001),
    Pattern(0x7FFE, 0xFFFFFFFFFFFFFFFF),  // largest normal
    Pattern(0xFFFE, 0xFFFFFFFFFFFFFFFF),
    Pattern(0x7FFF, 0x8000000000000000),  // +infinity
    Pattern(0xFFFF, 0x8000000000000000),  // -infinity
    Pattern(0x7FFF, 0xC000000000000000),  // quiet NaN
    Pattern(0xFFFF, 0xC000000000000000),  // the indefinite
    Pattern(0x7FFF, 0xC000000000000123),
    Pattern(0x7FFF, 0x8000000000000001),  // signalling NaN
    Pattern(0xFFFF, 0xA000000000000000),
    Pattern(0x3FFF, 0x0000000000000000),  // unnormal
    Pattern(0x4005, 0x4000000000000000),  // unnormal
    Pattern(0x7FFF, 0x0000000000000000),  // pseudo-infinity
    Pattern(0x7FFF, 0x4000000000000001),  // pseudo-NaN
    Pattern(0x3FFF, 0x8000000000000000),  // 1
    Pattern(0xBFFF, 0x8000000000000000),  // -1
};

// A significand with few bits set, so that sums and products land exactly on
// ties and on exact results.
inline std::uint64_t SparseSignificand(Rng& rng) {
    const int bits = static_cast<int>(rng() % 64);
    std::uint64_t s = rng() & ~((std::uint64_t{1} << (63 - bits)) - 1);
    return s | kIntegerBit;
}

inline std::uint64_t Significand(Rng& rng) {
    switch (rng() % 4) {
        case 0:
            return SparseSignificand(rng);
        case 1:
            // All ones or all zeros below a random place: carries through the
            // whole significand.
            return kIntegerBit | (rng() % 2 ? ~std::uint64_t{0} >> (rng() % 64) : 0);
        case 2:
            // Ties and near-ties when narrowed to a double.
            return (rng() & ~std::uint64_t{0x7FF}) | kIntegerBit | (0x400 + rng() % 3 - 1);
        default:
            return rng() | kIntegerBit;
    }
}

// A normal exponent field near a chosen one, clamped to the normal range.
inline unsigned Near(Rng& rng, int field, int spread) {
    const int f =
        field + static_cast<int>(rng() % static_cast<std::uint64_t>(2 * spread + 1)) - spread;
    return static_cast<unsigned>(f < 1 ? 1 : f > kExponentMask - 1 ? kExponentMask - 1 : f);
}

// One operand, chosen to interact with the other (other may be any pattern).
inline ExtendedBits Operand(Rng& rng, ExtendedBits other) {
    const unsigned sign = rng() % 2 ? kSignMask : 0;
    const int otherField = ExponentField(other);
    switch (rng() % 12) {
        case 0:
            return kEdges[rng() % kEdges.size()];
        case 1:  // any pattern at all
            return Pattern(static_cast<unsigned>(rng()) & 0xFFFF, rng());
        case 2:  // denormal or pseudo-denormal
            return Pattern(sign, rng() >> (rng() % 64));
        case 3:  // close to the other: cancellation, ties, exact results
            return Pattern(sign | Near(rng, otherField, 70), Significand(rng));
        case 4:  // one unit from the other
        {
            ExtendedBits b = other;
            if (rng() % 2)
                ++b.significand;
            else
                --b.significand;
            if (rng() % 2) b.signExponent ^= kSignMask;
            return b;
        }
        case 5:  // products and quotients at the overflow threshold
            return Pattern(sign | Near(rng, kExponentMask - 1 - otherField + kExponentBias, 3),
                           Significand(rng));
        case 6:  // ... and at the underflow threshold, into the subnormals
            return Pattern(sign | Near(rng, kExponentBias - otherField + 1, 70), Significand(rng));
        case 7:  // quotients at the thresholds
            return Pattern(
                sign |
                    Near(rng, otherField - kExponentBias + (rng() % 2 ? kExponentMask - 1 : 1), 66),
                Significand(rng));
        case 8:  // near the double range's ends, for the narrowing
            return Pattern(
                sign | Near(rng, rng() % 2 ? kExponentBias + 1024 : kExponentBias - 1022 - 53, 60),
                Significand(rng));
        case 9:  // integers and halves around the 64-bit range
            return Pattern(sign | Near(rng, kExponentBias + 62, 64), Significand(rng));
        case 10:  // small integers and simple values
            return Pattern(sign | Near(rng, kExponentBias, 8), SparseSignificand(rng));
        default:
            return Pattern(sign | static_cast<unsigned>(1 + rng() % (kExponentMask - 1)),
                           Significand(rng));
    }
}

}  // namespace borvanto::differential
