// Turning numbers into text and rounding them for display.
#pragma once

#include <cstdint>
#include <string>

#include "numbers/Extended.h"

namespace borvanto {

// At most 15 significant digits, half up on an 18-digit expansion; plain
// notation from 1E-4 to below 1E15, exponent notation outside; DecimalPoint as
// the separator. Never fails.
//
// A value as its 80-bit pattern (sign and exponent before the colon, the
// significand after it) and as a text that reads to it, then what is written:
//
//   3fff:c000000000000000   1.5       "1.5", with ',' "1,5"
//   3ffb:cccccccccccccccd   0.1       "0.1"
//   3ffd:aaaaaaaaaaaaaaaa   0.333333333333333333333   "0.333333333333333"
//   4005:c800000000000000   100       "100"
//   3ff2:81725b672ee3425a   0.00012345   "0.00012345"
//   3fee:a7c5ac471b478423   0.00001   "1E-5"
//   402d:b5e620f480000000   1e14      "100000000000000"
//   4030:e35fa931a0000000   1e15      "1E15"
//   4030:e35fa9319fffe000   999999999999999.5   "1E15"
//   4037:db4da5d31879a700   123456789012345678   "1.23456789012346E17"
//   3fff:800000000000b41c   1.000000000000004999   "1.00000000000001": the
//                           expansion's last digits, 499|9..., round to 500,
//                           and that half rounds up
//   452f:da763fc8cb9ff9e5   1e400     "1E400"
//
// Limits: no trailing zeros after the separator and no "+" in the exponent.
// Zero of either sign is "0", and so is every subnormal (exponent field 0);
// the infinities are "INF" and "-INF"; NaNs and the patterns the x87 unit
// takes for no number (the integer bit clear) are "NAN".
std::string FormatNumber(Extended x);

// Nearest signed 64-bit integer, ties to even; EInvalidOp outside that range
// or for an infinity or NaN.
std::int64_t RoundHalfEven(Extended x);

// RoundHalfEven(x × factor) ÷ divisor, each step one extended operation.
Extended RoundToDecimals(Extended x, Extended factor, Extended divisor);

}  // namespace borvanto
