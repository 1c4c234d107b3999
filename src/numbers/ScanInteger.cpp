#include <cstdint>

#include "numbers/Readers.h"

namespace borvanto {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads one or more hex digits up to the end; the value must fit in 32 bits,
// leading zeros aside.
bool ReadHex(std::string_view digits, std::uint32_t& value) {
    if (digits.empty()) return false;
    std::uint32_t v = 0;
    int significant = 0;
    for (char c : digits) {
        int d = HexDigit(c);
        if (d < 0) return false;
        if (significant > 0 || d != 0) {
            if (++significant > 8) return false;
        }
        v = (v << 4) | static_cast<std::uint32_t>(d);
    }
    value = v;
    return true;
}

// Reads one or more decimal digits up to the end; saturates far beyond the
// 32-bit range so that any length is judged in one pass.
bool ReadDecimal(std::string_view digits, std::int64_t& value) {
    if (digits.empty()) return false;
    std::int64_t v = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return false;
        if (v < (std::int64_t{1} << 40)) v = v * 10 + (c - '0');
    }
    value = v;
    return true;
}

}  // namespace

IntegerScan ScanInteger(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    std::string_view rest = text.substr(i);

    std::string_view hex;
    bool isHex = true;
    if (!rest.empty() && (rest[0] == '$' || rest[0] == 'x' || rest[0] == 'X')) {
        hex = rest.substr(1);
    } else if (rest.size() >= 2 && rest[0] == '0' && (rest[1] == 'x' || rest[1] == 'X')) {
        hex = rest.substr(2);
    } else {
        isHex = false;
    }

    if (isHex) {
        std::uint32_t bits = 0;
        if (!ReadHex(hex, bits)) return {false, 0, true};
        if (negative) bits = 0u - bits;  // negation modulo 2^32
        return {true, static_cast<std::int32_t>(bits), true};
    }
    std::int64_t magnitude = 0;
    if (!ReadDecimal(rest, magnitude)) return {false, 0, false};
    std::int64_t value = negative ? -magnitude : magnitude;
    if (value < INT32_MIN || value > INT32_MAX) return {false, 0, false};
    return {true, static_cast<std::int32_t>(value), false};
}

bool IsIntegerText(std::string_view text) {
    return ScanInteger(text).accepted;
}

}  // namespace borvanto
