// Turning field texts into numbers: the strict readers, the validity test and
// the locale-aware reader.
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
IntegerScan ScanInteger(std::string_view text);
bool IsIntegerText(std::string_view text);

// A decimal real with point and exponent; nothing may follow. Raises EOverflow
// when the value exceeds the extended range.
RealScan ScanReal(std::string_view text);
bool IsFloatText(std::string_view text);
Extended TextToNumber(std::string_view text);

// True for a text that is a positive number a calculation can use. Hexadecimal
// integers and texts read as +infinity are refused: the calculations read them
// as 0 or compute with infinity. Raises EOverflow for a finite value beyond
// the double range.
bool IsPositiveNumber(std::string_view text);

// Reads with DecimalPoint as the separator, spaces allowed on both sides and
// exponents up to 4999; raises EConvertError for anything else, and for a
// value beyond the extended range.
Extended LocaleTextToNumber(std::string_view text);

}  // namespace borvanto
