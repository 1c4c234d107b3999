/*
 * Reads a real in one pass that stops at the first character fitting no part of a number, then
 * scales the digits once. A refusal is reported in the result, while overflow in the mantissa or
 * the scaling leaves as an exception. IsFloatText and TextToNumber each return one half of that
 * result.
 */
#include <limits>

#include "numbers/Mantissa.h"
#include "numbers/PowersOfTen.h"
#include "numbers/Readers.h"

namespace borvanto {

RealScan ScanReal(std::string_view text) {
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n && text[i] == ' ') ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    if (i == n) return {false, 0};

    Mantissa a;
    std::int64_t fractionDigits = 0;
    while (i < n && IsDigit(text[i])) a.Push(text[i++] - '0');
    if (i < n && text[i] == '.') {
        ++i;
        for (; i < n && IsDigit(text[i]); ++i, ++fractionDigits) a.Push(text[i] - '0');
    }

    std::int64_t exponent = 0;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) negativeExponent = text[i++] == '-';
        if (i == n || !IsDigit(text[i])) return {false, a.Value()};
        while (i < n && IsDigit(text[i])) exponent = PushExponentDigit(exponent, text[i++] - '0');
        if (negativeExponent) exponent = -exponent;
    }
    // A refused text returns its digits without sign or scale: -12.5x gives 125, not -12.5.
    if (i != n) return {false, a.Value()};

    Extended v = ScaleByPowerOfTen(a.Value(), exponent - fractionDigits);
    return {true, negative ? -v : v};
}

bool IsFloatText(std::string_view text) {
    return ScanReal(text).accepted;
}

Extended TextToNumber(std::string_view text) {
    return ScanReal(text).value;
}

}  // namespace borvanto
