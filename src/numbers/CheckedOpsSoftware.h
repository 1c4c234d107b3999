// The checked operations on the software emulation.
#pragma once

#include "numbers/SoftFloat80.h"

namespace borvanto {

namespace soft {

// Operands go to the emulation as 80-bit patterns, and it reports errors through a flag word.
// Checked throws on a nonzero word and otherwise wraps the pattern as an Extended, so a flagged
// result never reaches the caller. FromInt and RoundToIntegral skip that test.
inline Extended Checked(ExtendedBits r, unsigned flags) {
    if (flags) RaiseFloatError(flags);
    return Extended::FromPattern(r);
}

}  // namespace soft

inline Extended Add(Extended a, Extended b) {
    // Starts at zero because Checked throws on any nonzero word, so stray bits here would look
    // like an error.
    unsigned f = 0;
    const ExtendedBits r = soft::Add(a.Pattern(), b.Pattern(), f);
    return soft::Checked(r, f);
}
inline Extended Sub(Extended a, Extended b) {
    unsigned f = 0;
    const ExtendedBits r = soft::Sub(a.Pattern(), b.Pattern(), f);
    return soft::Checked(r, f);
}
inline Extended Mul(Extended a, Extended b) {
    unsigned f = 0;
    const ExtendedBits r = soft::Mul(a.Pattern(), b.Pattern(), f);
    return soft::Checked(r, f);
}
inline Extended Div(Extended a, Extended b) {
    unsigned f = 0;
    const ExtendedBits r = soft::Div(a.Pattern(), b.Pattern(), f);
    return soft::Checked(r, f);
}
inline Extended Sqrt(Extended a) {
    unsigned f = 0;
    const ExtendedBits r = soft::Sqrt(a.Pattern(), f);
    return soft::Checked(r, f);
}
inline double ToDouble(Extended a) {
    unsigned f = 0;
    const double r = soft::ToDouble(a.Pattern(), f);
    // Tested here because Checked takes an extended pattern, not a double.
    if (f) RaiseFloatError(f);
    return r;
}
inline Extended FromInt(std::int64_t i) {
    // Needs no flags: the 64-bit significand holds every int64_t magnitude, even the 2^63 of the
    // lowest value.
    return Extended::FromPattern(soft::FromInt(i));
}
// Unchecked, as on the x87 (only NaN operands raise).
inline Extended RoundToIntegral(Extended a) {
    unsigned ignored = 0;
    return Extended::FromPattern(soft::RoundToIntegral(a.Pattern(), ignored));
}
inline std::int64_t ToInt64(Extended a) {
    unsigned f = 0;
    const std::int64_t r = soft::ToInt64(a.Pattern(), f);
    if (f) RaiseFloatError(f);
    return r;
}

}  // namespace borvanto
