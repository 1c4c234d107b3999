// An exact emulation of the x87 80-bit arithmetic on MPFR, operating on bit
// patterns: 64-bit significand, the format's exponent range with gradual
// underflow, round to nearest with ties to even, and the x87's treatment of
// NaNs, unsupported patterns (unnormals, pseudo-NaNs, pseudo-infinities) and
// pseudo-denormals, as under the control word the program establishes (all
// exceptions masked, 64-bit precision, round to nearest).
//
// Each operation ORs the flags it raises (kFlagInvalid, kFlagZeroDivide,
// kFlagOverflow) into flags; underflow, denormal operands and inexact results
// are not reported, as the program never tests them.
#pragma once

#include <cstdint>

#include "numbers/ExtendedBits.h"

namespace borvanto::soft {

ExtendedBits Add(ExtendedBits a, ExtendedBits b, unsigned& flags);
ExtendedBits Sub(ExtendedBits a, ExtendedBits b, unsigned& flags);
ExtendedBits Mul(ExtendedBits a, ExtendedBits b, unsigned& flags);
ExtendedBits Div(ExtendedBits a, ExtendedBits b, unsigned& flags);
ExtendedBits Sqrt(ExtendedBits a, unsigned& flags);

// Rounded once to a double (subnormal doubles included), as fstp m64 does.
double ToDouble(ExtendedBits a, unsigned& flags);
// Exact widening, as fld m64 does (a signalling NaN is quieted and flagged).
ExtendedBits FromDouble(double d, unsigned& flags);
// Exact.
ExtendedBits FromInt(std::int64_t i);

// Nearest integer value, ties to even (frndint).
ExtendedBits RoundToIntegral(ExtendedBits a, unsigned& flags);
// Nearest 64-bit integer, ties to even (fistp m64); INT64_MIN, the integer
// indefinite, with kFlagInvalid outside the range or for a NaN or infinity.
std::int64_t ToInt64(ExtendedBits a, unsigned& flags);

// Quiet comparison; NaNs and unsupported patterns are unordered.
inline Order Compare(ExtendedBits a, ExtendedBits b) {
    // Magnitude key (field, significand): a pseudo-denormal (field 0, integer
    // bit set) has the value of field 1; all zeros are equal.
    struct Key {
        int field;
        std::uint64_t significand;
        bool number;
        bool zero() const { return field == 0 && significand == 0; }
        bool operator<(const Key& o) const {
            return field != o.field ? field < o.field : significand < o.significand;
        }
        bool operator==(const Key& o) const {
            return field == o.field && significand == o.significand;
        }
    };
    const auto key = [](ExtendedBits x) {
        int field = ExponentField(x);
        const bool integerBit = (x.significand & kIntegerBit) != 0;
        const bool number =
            field == 0 || (integerBit && (field != kExponentMask || (x.significand << 1) == 0));
        if (field == 0 && integerBit) field = 1;
        return Key{field, x.significand, number};
    };
    const Key ka = key(a);
    const Key kb = key(b);
    if (!ka.number || !kb.number) return Order::Unordered;
    if (ka.zero() && kb.zero()) return Order::Equal;
    const bool negativeA = SignBit(a) && !ka.zero();
    const bool negativeB = SignBit(b) && !kb.zero();
    if (negativeA != negativeB) return negativeA ? Order::Less : Order::Greater;
    if (ka == kb) return Order::Equal;
    return (ka < kb) != negativeA ? Order::Less : Order::Greater;
}

constexpr ExtendedBits Negate(ExtendedBits a) {
    a.signExponent ^= kSignMask;
    return a;
}

}  // namespace borvanto::soft
