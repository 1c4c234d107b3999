// The checked operations on the x87 unit.
#pragma once

#include "numbers/X87Float80.h"

namespace borvanto {

namespace x87 {

// The operations run on native long double values, and each x87 call hands back its result
// together with the error flags. Checked throws if a flag is set and otherwise passes the result
// through unchanged. It is a template because results may be long double, double or a 64-bit
// integer.
template <typename Result>
inline Result Checked(Result r, unsigned flags) {
    if (flags) RaiseFloatError(flags);
    return r;
}

}  // namespace x87

inline Extended Add(Extended a, Extended b) {
    // Has no initial value, so x87::Add must write it before Checked reads it.
    unsigned f;
    const long double r = x87::Add(a.Native(), b.Native(), f);
    return Extended::FromNative(x87::Checked(r, f));
}
inline Extended Sub(Extended a, Extended b) {
    unsigned f;
    const long double r = x87::Sub(a.Native(), b.Native(), f);
    return Extended::FromNative(x87::Checked(r, f));
}
inline Extended Mul(Extended a, Extended b) {
    unsigned f;
    const long double r = x87::Mul(a.Native(), b.Native(), f);
    return Extended::FromNative(x87::Checked(r, f));
}
inline Extended Div(Extended a, Extended b) {
    unsigned f;
    const long double r = x87::Div(a.Native(), b.Native(), f);
    return Extended::FromNative(x87::Checked(r, f));
}
inline Extended Sqrt(Extended a) {
    unsigned f;
    const long double r = x87::Sqrt(a.Native(), f);
    return Extended::FromNative(x87::Checked(r, f));
}
inline double ToDouble(Extended a) {
    unsigned f;
    const double r = x87::ToDouble(a.Native(), f);
    return x87::Checked(r, f);
}
inline Extended FromInt(std::int64_t i) {
    return Extended::FromNative(x87::FromInt(i));
}
// Unchecked: frndint raises only for NaN operands, and the flag test would
// cost the number format a tenth of its time.
inline Extended RoundToIntegral(Extended a) {
    long double r;
    // Operand and result share the top of the x87 stack, so the value is rounded in place. The
    // control word sets the rounding: under round to nearest, 2.5 gives 2 and 3.5 gives 4.
    asm volatile("frndint" : "=t"(r) : "0"(a.Native()));
    return Extended::FromNative(r);
}
inline std::int64_t ToInt64(Extended a) {
    unsigned f;
    const std::int64_t r = x87::ToInt64(a.Native(), f);
    return x87::Checked(r, f);
}

}  // namespace borvanto
