// The checked operations on Extended: each rounds once to nearest (ties to
// even) and then tests the error flags: invalid operation, division by zero
// and overflow raise EInvalidOp, EZeroDivide and EOverflow; underflow,
// denormal operands and inexact results pass.
//
//   Add Sub Mul Div Sqrt   arithmetic, correctly rounded
//   ToDouble               narrowing, rounded once (overflow beyond the double range)
//   FromInt                exact
//   RoundToIntegral        nearest integer value, ties to even; unchecked (only a
//                          NaN operand would raise, and none reaches it)
//   ToInt64                nearest 64-bit integer, ties to even; EInvalidOp outside
//                          the range and for an infinity or NaN
#pragma once

#include <cstdint>

#include "numbers/Errors.h"
#include "numbers/Extended.h"

namespace borvanto {

// Throws the error of the highest-priority flag raised (invalid operation,
// then division by zero, then overflow).
[[noreturn]] void RaiseFloatError(unsigned flags);

}  // namespace borvanto

#if BORVANTO_EXTENDED_SOFTWARE
#include "numbers/CheckedOpsSoftware.h"
#else
#include "numbers/CheckedOpsX87.h"
#endif
