/*
 * Parses a field text in one left-to-right pass: spaces, sign, mantissa, exponent, spaces. The
 * digits collect in a Mantissa, and a single scaling by the exponent less the fraction digits
 * gives the value. Malformed texts and arithmetic errors both end in Reject, which throws
 * EConvertError quoting the whole text.
 */
#include "numbers/DecimalPoint.h"
#include "numbers/Mantissa.h"
#include "numbers/PowersOfTen.h"
#include "numbers/Readers.h"

namespace borvanto {

namespace {

constexpr std::int64_t kLargestExponent = 4999;

[[noreturn]] void Reject(std::string_view text) {
    throw EConvertError("'" + std::string(text) + "' ist kein gültiger Gleitkommawert");
}

}  // namespace

Extended LocaleTextToNumber(std::string_view text) {
    const char separator = DecimalPoint();
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n && text[i] == ' ') ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

    // Overflow of the mantissa or of the scaling rejects the text instead of
    // raising a floating-point error.
    try {
        Mantissa a;
        bool mantissaSeen = false;
        std::int64_t fractionDigits = 0;
        for (; i < n && IsDigit(text[i]); ++i, mantissaSeen = true) a.Push(text[i] - '0');
        if (i < n && text[i] == separator) {
            ++i;
            mantissaSeen = true;
            for (; i < n && IsDigit(text[i]); ++i, ++fractionDigits) a.Push(text[i] - '0');
        }
        if (!mantissaSeen) Reject(text);

        std::int64_t exponent = 0;
        if (i < n && (text[i] == 'e' || text[i] == 'E')) {
            ++i;
            bool negativeExponent = false;
            if (i < n && (text[i] == '+' || text[i] == '-')) negativeExponent = text[i++] == '-';
            while (i < n && IsDigit(text[i]))
                exponent = PushExponentDigit(exponent, text[i++] - '0');
            // Tested before the sign is applied, so 1e-5000 is refused just as 1e5000 is.
            if (exponent > kLargestExponent) Reject(text);
            if (negativeExponent) exponent = -exponent;
        }
        while (i < n && text[i] == ' ') ++i;
        if (i != n) Reject(text);

        // With a comma as separator, 1,25e3 leaves digits 125, two fraction digits and exponent 3,
        // so 125 is scaled by 10^1 to 1250.
        Extended v = ScaleByPowerOfTen(a.Value(), exponent - fractionDigits);
        return negative ? -v : v;
    } catch (const EMathError&) {
        Reject(text);
    }
}

}  // namespace borvanto
