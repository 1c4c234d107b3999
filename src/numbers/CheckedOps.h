// One extended operation each, rounded once to nearest, followed by a test of
// the x87 exception flags: invalid operation, division by zero and overflow
// raise their errors; underflow, denormal operands and inexact results pass.
//
// The empty asm statements pin the operands into x87 registers after the flags
// are cleared and the result before they are read. Without them the optimiser
// is free to move the arithmetic across the flag access (GCC at -O2 sinks a
// multiplication below the test, clang hoists it above the clear).
#pragma once

#include <cstdint>

#include "numbers/Errors.h"
#include "numbers/Extended.h"

namespace borvanto {

namespace x87 {

constexpr unsigned short kInvalid = 0x01;
constexpr unsigned short kZeroDivide = 0x04;
constexpr unsigned short kOverflow = 0x08;

inline unsigned short StatusWord() {
    unsigned short sw;
    asm volatile("fnstsw %0" : "=am"(sw));
    return sw;
}

// Only the three tested flags must be clear before an operation. Clearing
// unconditionally is slow: fnclex after an inexact result costs about 70 ns,
// and almost every reading is inexact.
inline void ClearFlags() {
    if (StatusWord() & (kInvalid | kZeroDivide | kOverflow)) asm volatile("fnclex");
}

inline void Pin(Extended& x) {
    asm volatile("" : "+t"(x));
}
inline void Pin(double& x) {
    asm volatile("" : "+m"(x));
}

[[noreturn]] void Raise(unsigned short status);

inline void Check() {
    unsigned short sw = StatusWord();
    if (sw & (kInvalid | kZeroDivide | kOverflow)) Raise(sw);
}

}  // namespace x87

// Runs one binary operation between the flag clear and the flag test.
template <typename Operation>
inline Extended Checked(Extended a, Extended b, Operation operation) {
    x87::ClearFlags();
    x87::Pin(a);
    x87::Pin(b);
    Extended r = operation(a, b);
    x87::Pin(r);
    x87::Check();
    return r;
}

inline Extended Add(Extended a, Extended b) {
    return Checked(a, b, [](Extended x, Extended y) { return x + y; });
}
inline Extended Sub(Extended a, Extended b) {
    return Checked(a, b, [](Extended x, Extended y) { return x - y; });
}
inline Extended Mul(Extended a, Extended b) {
    return Checked(a, b, [](Extended x, Extended y) { return x * y; });
}
inline Extended Div(Extended a, Extended b) {
    return Checked(a, b, [](Extended x, Extended y) { return x / y; });
}

// Correctly rounded square root (fsqrt); a negative operand is invalid.
inline Extended Sqrt(Extended a) {
    x87::ClearFlags();
    x87::Pin(a);
    Extended r;
    asm volatile("fsqrt" : "=t"(r) : "0"(a));
    x87::Pin(r);
    x87::Check();
    return r;
}

// Narrowing to a 64-bit double, rounded to nearest; a finite value beyond the
// double range overflows.
inline double ToDouble(Extended a) {
    x87::ClearFlags();
    x87::Pin(a);
    double r = static_cast<double>(a);
    x87::Pin(r);
    x87::Check();
    return r;
}

// Integers up to 64 bits convert exactly; no flag can arise.
inline Extended FromInt(std::int64_t i) {
    volatile std::int64_t v = i;
    return static_cast<Extended>(v);
}

}  // namespace borvanto
