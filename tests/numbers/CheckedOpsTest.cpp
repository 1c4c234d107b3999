// The flag test after each operation must see exactly that operation's
// conditions, also in the optimised build the suite runs in.
#include <gtest/gtest.h>

#include <limits>

#include "ExtendedTestSupport.h"
#include "numbers/CheckedOps.h"
#include "numbers/FloatSettings.h"
#include "numbers/Readers.h"

namespace borvanto {
namespace {

constexpr Extended kInf = std::numeric_limits<Extended>::infinity();
constexpr Extended kMax = std::numeric_limits<Extended>::max();
constexpr Extended kTiny = std::numeric_limits<Extended>::denorm_min();

// Values the compiler cannot see through, so every operation runs at run time.
[[gnu::noinline]] Extended Opaque(Extended x) {
    asm volatile("" : : "r"(&x) : "memory");
    return x;
}

TEST(CheckedOps, ConditionsRaiseTheirErrors) {
    ResetFloatingPoint();
    EXPECT_THROW(Mul(Opaque(kMax), Opaque(2)), EOverflow);
    EXPECT_THROW(Add(Opaque(kMax), Opaque(kMax)), EOverflow);
    EXPECT_THROW(Div(Opaque(1), Opaque(0)), EZeroDivide);
    EXPECT_THROW(Div(Opaque(-1), Opaque(0)), EZeroDivide);
    EXPECT_THROW(Div(Opaque(0), Opaque(0)), EInvalidOp);
    EXPECT_THROW(Sub(Opaque(kInf), Opaque(kInf)), EInvalidOp);
    EXPECT_THROW(Mul(Opaque(0), Opaque(kInf)), EInvalidOp);
    EXPECT_THROW(Div(Opaque(kInf), Opaque(kInf)), EInvalidOp);
    EXPECT_THROW(Sqrt(Opaque(-1)), EInvalidOp);
    EXPECT_THROW(ToDouble(Opaque(ScanReal("1e309").value)), EOverflow);
    EXPECT_THROW(ToDouble(Opaque(ScanReal("-1e309").value)), EOverflow);
}

TEST(CheckedOps, DefinedResultsPassSilently) {
    ResetFloatingPoint();
    EXPECT_EQ(Mul(Opaque(kInf), Opaque(2)), kInf);
    EXPECT_EQ(Div(Opaque(kInf), Opaque(0)), kInf);
    EXPECT_EQ(Div(Opaque(1), Opaque(kInf)), 0);
    EXPECT_EQ(Add(Opaque(kInf), Opaque(1)), kInf);
    EXPECT_EQ(ToDouble(Opaque(kInf)), std::numeric_limits<double>::infinity());
    // Underflow, denormal operands and inexact results are no errors.
    EXPECT_EQ(Mul(Opaque(kTiny), Opaque(0.5)), 0);
    EXPECT_EQ(Div(Opaque(kTiny), Opaque(3)), 0);
    EXPECT_EQ(ToDouble(Opaque(ScanReal("1e-400").value)), 0.0);
    EXPECT_NO_THROW(Div(Opaque(1), Opaque(3)));
}

TEST(CheckedOps, EveryStepRoundsOnceToNearestEven) {
    ResetFloatingPoint();
    // 1 + 2^-64 is halfway between 1 and its successor: ties go to the even 1.
    EXPECT_EQ(Add(Opaque(1), Opaque(0x1p-64)), 1.0);
    EXPECT_EQ(Add(Opaque(1), Opaque(0x3p-64)), FromBits({0x3FFF, 0x8000000000000002}));
    // Narrowing to double rounds 1 + 2^-53 (a tie) to 1.
    EXPECT_EQ(ToDouble(Opaque(FromBits({0x3FFF, 0x8000000000000400}))), 1.0);
    EXPECT_EQ(Sqrt(Opaque(4)), 2.0);
    EXPECT_EQ(FromInt(INT64_MIN), -0x1p63);
    // The square root of 2 rounded once, and its square one unit below 2.
    const Extended root2 = Sqrt(Opaque(2));
    EXPECT_SAME_BITS(FromBits({0x3FFF, 0xB504F333F9DE6484}), root2);
    EXPECT_SAME_BITS(FromBits({0x3FFF, 0xFFFFFFFFFFFFFFFF}), Mul(root2, root2));
}

// A failed operation leaves no flag behind that the next one would report.
TEST(CheckedOps, NextOperationAfterAnErrorIsClean) {
    ResetFloatingPoint();
    EXPECT_THROW(Mul(Opaque(kMax), Opaque(kMax)), EOverflow);
    EXPECT_EQ(Mul(Opaque(3), Opaque(4)), 12);
    EXPECT_THROW(Div(Opaque(0), Opaque(0)), EInvalidOp);
    EXPECT_EQ(Div(Opaque(1), Opaque(4)), 0.25);
}

// The error kinds carry their fixed messages and belong to one family.
TEST(CheckedOps, ErrorKindsAndMessages) {
    EXPECT_EQ(EInvalidOp().Message(), "Ungültige Gleitkommaoperation");
    EXPECT_EQ(EZeroDivide().Message(), "Gleitkommadivision durch Null");
    EXPECT_EQ(EOverflow().Message(), "Gleitkommaüberlauf");
    EXPECT_STREQ(EOverflow().ClassName(), "EOverflow");
    try {
        Div(Opaque(1), Opaque(0));
        FAIL();
    } catch (const EMathError& e) {
        EXPECT_STREQ(e.ClassName(), "EZeroDivide");
    }
}

}  // namespace
}  // namespace borvanto
