// Turning field texts into numbers: the strict readers, the validity test and
// the locale-aware reader.
//
// In the examples a value is its 80-bit pattern, sign and exponent before the
// colon and the significand after it, then FormatNumber's text for it with a
// point.
#pragma once

#include <cstdint>
#include <string_view>

#include "numbers/Extended.h"

namespace borvanto {

struct IntegerScan {
    bool accepted;
    std::int32_t value;  // meaningful only when accepted
    bool hexadecimal;    // written in one of the hexadecimal forms
};

struct RealScan {
    bool accepted;
    Extended value;  // for a rejected text: the mantissa digits read up to the fault
};

// A 32-bit integer, decimal or hexadecimal ($, x, X, 0x, 0X), with leading
// spaces and a sign; nothing may follow.
//
//   "  -42"         -42
//   "$FF", "x0000000FF"   255, hexadecimal
//   "$FFFFFFFF"     -1: hexadecimal digits are the 32 bits, a sign negates
//                   them modulo 2^32 ("-$80000000" is -2147483648)
//   "2147483648"    refused: beyond the 32-bit range
//   "$100000000"    refused: more than 8 significant hexadecimal digits
//   "42 ", "0x"     refused
//
// Limits: only spaces lead (no tabs); decimal texts of any length, leading
// zeros allowed.
IntegerScan ScanInteger(std::string_view text);
bool IsIntegerText(std::string_view text);

// A decimal real with point and exponent; nothing may follow. Raises EOverflow
// when the value exceeds the extended range.
//
//   " -2.5e3"   c00a:9c40000000000000   "-2500"
//   "0.1"       3ffb:cccccccccccccccd   "0.1"
//   ".5", "5."  0.5 and 5; "." alone is 0
//   "1e400"     452f:da763fc8cb9ff9e5   "1E400" (beyond double, within extended)
//   "1e4933", "1e5119"   EOverflow
//   "1e5120", "1e6000"   7fff:8000000000000000   "INF"
//   "1e-4950"   0000:0000000000000003   "0" (a subnormal)
//   "12.5x"     refused, value 125: the digits read, unscaled
//   "1,5", "1.5 ", "- 2", "1e", "$10"   refused
//
// Limits: only spaces lead, and only before the sign; the exponent takes a
// sign and needs a digit. Texts of any length, each digit read once. The value
// is the mantissa's digits scaled by ScaleByPowerOfTen (PowersOfTen.h), so a
// decimal exponent, less the fraction digits, of 5120 or more reads as
// infinity and one of -5120 or less as 0 (a zero mantissa stays 0); in
// between, a value beyond the largest finite one (about 1.19e4932) raises
// EOverflow, as do mantissa digits that alone exceed it (4933 nines), whatever
// exponent follows.
RealScan ScanReal(std::string_view text);
bool IsFloatText(std::string_view text);
// ScanReal's value, also for a rejected text ("12.5x" gives 125).
Extended TextToNumber(std::string_view text);

// True for a text that is a positive number a calculation can use. Hexadecimal
// integers and texts read as +infinity are refused: the calculations read them
// as 0 or compute with infinity. Raises EOverflow for a finite value beyond
// the double range.
//
//   "1.5", " 7", "+3", "2.5e-324"   true
//   "0", "-1", "$10", "1,5", "7 ", "1e6000", "1e-324"   false ("1e-324" is 0
//                                   as a double)
//   "1e309", "1e400"                EOverflow
bool IsPositiveNumber(std::string_view text);

// Reads with DecimalPoint as the separator, spaces allowed on both sides and
// exponents up to 4999; raises EConvertError for anything else, and for a
// value beyond the extended range.
//
//   " 1,5 " with ','   3fff:c000000000000000   "1,5"
//   ",5", "5," with ','   0.5 and 5; "," alone is 0
//   "1e" with '.'      1: the exponent's digits may be missing
//   "1e-4999"          0
//   "1.5" with ','     EConvertError "'1.5' ist kein gültiger Gleitkommawert"
//   "1e4933", "1e4999", "1e-5000", "$10", "e5", "\t1"   EConvertError
//
// Limits: the same mantissa as ScanReal's and the same scaling, so a text both
// accept reads to the same bits; never a floating-point error.
Extended LocaleTextToNumber(std::string_view text);

}  // namespace borvanto
