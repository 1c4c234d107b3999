// The x87 unit's own operations on long double, each followed by a read of
// the exception flags it raised (kFlagInvalid, kFlagZeroDivide,
// kFlagOverflow). The x87 implementation of Extended is built on them, and
// the differential test compares them with the software emulation.
//
// The empty asm statements pin the operands into x87 registers after the flags
// are cleared and the result before they are read. Without them the optimiser
// is free to move the arithmetic across the flag access (GCC at -O2 sinks a
// multiplication below the test, clang hoists it above the clear).
#pragma once

#if !(defined(__x86_64__) || defined(__i386__))
#error "the x87 operations need an x86 processor"
#endif

#include <cstdint>
#include <limits>

#include "numbers/ExtendedBits.h"

namespace borvanto::x87 {

static_assert(std::numeric_limits<long double>::digits == 64, "long double is the x87 format");

inline unsigned short StatusWord() {
    unsigned short sw;
    asm volatile("fnstsw %0" : "=am"(sw));
    return sw;
}

// Only the three tested flags must be clear before an operation. Clearing
// unconditionally is slow: fnclex after an inexact result costs about 70 ns,
// and almost every reading is inexact.
inline void ClearFlags() {
    if (StatusWord() & kCheckedFlags) asm volatile("fnclex");
}

inline void Pin(long double& x) {
    asm volatile("" : "+t"(x));
}
inline void Pin(double& x) {
    asm volatile("" : "+m"(x));
}

// The tested flags the last operation raised.
inline unsigned Flags() {
    return StatusWord() & kCheckedFlags;
}

template <typename Operation>
inline long double Binary(long double a, long double b, unsigned& flags, Operation operation) {
    ClearFlags();
    Pin(a);
    Pin(b);
    long double r = operation(a, b);
    Pin(r);
    flags = Flags();
    return r;
}

inline long double Add(long double a, long double b, unsigned& flags) {
    return Binary(a, b, flags, [](long double x, long double y) { return x + y; });
}
inline long double Sub(long double a, long double b, unsigned& flags) {
    return Binary(a, b, flags, [](long double x, long double y) { return x - y; });
}
inline long double Mul(long double a, long double b, unsigned& flags) {
    return Binary(a, b, flags, [](long double x, long double y) { return x * y; });
}
inline long double Div(long double a, long double b, unsigned& flags) {
    return Binary(a, b, flags, [](long double x, long double y) { return x / y; });
}

// Correctly rounded square root (fsqrt).
inline long double Sqrt(long double a, unsigned& flags) {
    ClearFlags();
    Pin(a);
    long double r;
    asm volatile("fsqrt" : "=t"(r) : "0"(a));
    Pin(r);
    flags = Flags();
    return r;
}

// fstp m64: rounded once to a double.
inline double ToDouble(long double a, unsigned& flags) {
    ClearFlags();
    Pin(a);
    double r = static_cast<double>(a);
    Pin(r);
    flags = Flags();
    return r;
}

// fld m64.
inline long double FromDouble(double d, unsigned& flags) {
    ClearFlags();
    Pin(d);
    long double r = d;
    Pin(r);
    flags = Flags();
    return r;
}

// fild: exact, no flag can arise.
inline long double FromInt(std::int64_t i) {
    volatile std::int64_t v = i;
    return static_cast<long double>(v);
}

// frndint: the nearest integer value, ties to even.
inline long double RoundToIntegral(long double a, unsigned& flags) {
    ClearFlags();
    Pin(a);
    long double r;
    asm volatile("frndint" : "=t"(r) : "0"(a));
    Pin(r);
    flags = Flags();
    return r;
}

// fistp m64: the nearest integer, ties to even, or the integer indefinite
// with the invalid flag.
inline std::int64_t ToInt64(long double a, unsigned& flags) {
    std::int64_t result;
    ClearFlags();
    Pin(a);
    asm volatile("fistpll %0" : "=m"(result) : "t"(a) : "st");
    flags = Flags();
    return result;
}

// fucomi: quiet comparison.
inline Order Compare(long double a, long double b) {
    if (a < b) return Order::Less;
    if (a > b) return Order::Greater;
    if (a == b) return Order::Equal;
    return Order::Unordered;
}

}  // namespace borvanto::x87
