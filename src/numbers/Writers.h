// Turning numbers into text and rounding them for display.
#pragma once

#include <cstdint>
#include <string>

#include "numbers/Extended.h"

namespace borvanto {

// At most 15 significant digits, half up on an 18-digit expansion; plain
// notation from 1E-4 to below 1E15, exponent notation outside; DecimalPoint as
// the separator. Never fails.
std::string FormatNumber(Extended x);

// Nearest signed 64-bit integer, ties to even; EInvalidOp outside that range
// or for an infinity or NaN.
std::int64_t RoundHalfEven(Extended x);

// RoundHalfEven(x × factor) ÷ divisor, each step one extended operation.
Extended RoundToDecimals(Extended x, Extended factor, Extended divisor);

}  // namespace borvanto
