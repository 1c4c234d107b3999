#include <cstdint>

#include "numbers/CheckedOps.h"
#include "numbers/DecimalPoint.h"
#include "numbers/PowersOfTen.h"
#include "numbers/Writers.h"

namespace borvanto {

namespace {

constexpr int kExpandedDigits = 18;
constexpr int kShownDigits = 15;

// |x| × 10^(18 - e) rounded to an integer of 18 digits, with e adjusted when
// the first estimate of the decimal exponent was one off.
std::uint64_t ExpandDigits(Extended magnitude, int& e) {
    constexpr Extended kLower = 1e17;
    constexpr Extended kUpper = 1e18;
    for (int pass = 0;; ++pass) {
        // Nearest integer, ties to even, kept as an extended value (all
        // integers below 2^64 are exact there).
        Extended m = RoundToIntegral(ScaleByPowerOfTen(magnitude, kExpandedDigits - e));
        while (m >= kUpper) {
            m = RoundToIntegral(Div(m, 10));
            ++e;
        }
        if (m < kLower && pass == 0) {
            --e;
            continue;
        }
        return static_cast<std::uint64_t>(ToInt64(m));
    }
}

}  // namespace

std::string FormatNumber(Extended x) {
    const ExtendedBits bits = BitsOf(x);
    const int field = ExponentField(bits);
    const bool negative = SignBit(bits);
    const bool integerBit = (bits.significand & kIntegerBit) != 0;
    if (field == 0) return "0";
    if (field == kExponentMask) {
        if (bits.significand == kIntegerBit) return negative ? "-INF" : "INF";
        return "NAN";
    }
    // Unnormal patterns are no numbers to the x87 either.
    if (!integerBit) return "NAN";

    // Decimal exponent estimate: floor((field - bias) × log10(2) in 16.16) + 1.
    int e = ((field - kExponentBias) * 19728 >> 16) + 1;
    const std::uint64_t m = ExpandDigits(Abs(x), e);

    char d[kExpandedDigits];
    std::uint64_t rest = m;
    for (int k = kExpandedDigits - 1; k >= 0; --k, rest /= 10) d[k] = char('0' + rest % 10);

    // Half up on the 16th digit of the expansion.
    int length = kShownDigits;
    if (d[kShownDigits] >= '5') {
        int k = kShownDigits - 1;
        while (k >= 0 && d[k] == '9') --k;
        if (k < 0) {
            d[0] = '1';
            length = 1;
            ++e;
        } else {
            ++d[k];
            length = k + 1;
        }
    }
    while (length > 1 && d[length - 1] == '0') --length;
    const std::string s(d, static_cast<std::size_t>(length));

    std::string text = negative ? "-" : "";
    const char point = DecimalPoint();
    if (e >= -3 && e <= 0) {
        text += '0';
        text += point;
        text.append(static_cast<std::size_t>(-e), '0');
        text += s;
    } else if (e >= 1 && e <= kShownDigits) {
        if (length <= e) {
            text += s;
            text.append(static_cast<std::size_t>(e - length), '0');
        } else {
            text += s.substr(0, static_cast<std::size_t>(e));
            text += point;
            text += s.substr(static_cast<std::size_t>(e));
        }
    } else {
        text += s[0];
        if (length > 1) {
            text += point;
            text += s.substr(1);
        }
        text += 'E';
        text += std::to_string(e - 1);
    }
    return text;
}

}  // namespace borvanto
