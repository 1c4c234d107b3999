// The 80-bit extended pattern, the interchange between both implementations
// of Extended, the driver and the tests.
#pragma once

#include <array>
#include <bit>
#include <cfloat>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace borvanto {

// std::bit_cast, or the compiler's builtin behind it where the standard
// library lacks it (libc++ 13, which Emscripten ships).
template <class To, class From>
constexpr To BitCast(const From& from) noexcept {
#ifdef __cpp_lib_bit_cast
    return std::bit_cast<To>(from);
#else
    return __builtin_bit_cast(To, from);
#endif
}

// Sign and biased exponent, and the significand with its explicit integer bit.
struct ExtendedBits {
    std::uint16_t signExponent;
    std::uint64_t significand;

    friend constexpr bool operator==(ExtendedBits, ExtendedBits) = default;
};

constexpr std::uint16_t kSignMask = 0x8000;
// The exponent field's bits; all of them set is the field of infinities and
// NaNs.
constexpr std::uint16_t kExponentMask = 0x7FFF;
constexpr int kExponentBias = 16383;
constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 62;

constexpr int ExponentField(ExtendedBits bits) {
    return bits.signExponent & kExponentMask;
}

constexpr bool SignBit(ExtendedBits bits) {
    return (bits.signExponent & kSignMask) != 0;
}

// The sign and exponent half for an exponent field (in 0 to kExponentMask).
constexpr std::uint16_t SignExponent(bool negative, int field) {
    return static_cast<std::uint16_t>((negative ? kSignMask : 0) | field);
}

// The 10 bytes of the pattern as the x87 unit stores it (fstp m80): the
// significand, then sign and exponent, each little-endian.
constexpr std::size_t kPatternBytes = 10;
using PatternBytes = std::array<unsigned char, kPatternBytes>;

constexpr PatternBytes BytesOf(ExtendedBits bits) {
    PatternBytes bytes{};
    for (std::size_t i = 0; i < 8; ++i)
        bytes[i] = static_cast<unsigned char>(bits.significand >> (8 * i));
    bytes[8] = static_cast<unsigned char>(bits.signExponent);
    bytes[9] = static_cast<unsigned char>(bits.signExponent >> 8);
    return bytes;
}

// From the first kPatternBytes bytes at p.
constexpr ExtendedBits BitsOfBytes(const unsigned char* p) {
    ExtendedBits bits{0, 0};
    for (std::size_t i = 0; i < 8; ++i) bits.significand |= std::uint64_t{p[i]} << (8 * i);
    bits.signExponent = static_cast<std::uint16_t>(p[8] | p[9] << 8);
    return bits;
}

#if LDBL_MANT_DIG == 64 && FLT_RADIX == 2
// long double in the x87 format (x86): its value from the pattern and back;
// the bytes beyond the pattern are padding.
constexpr long double NativeOfBits(ExtendedBits bits) {
    std::array<unsigned char, sizeof(long double)> raw{};
    const PatternBytes bytes = BytesOf(bits);
    for (std::size_t i = 0; i < kPatternBytes; ++i) raw[i] = bytes[i];
    return BitCast<long double>(raw);
}

inline ExtendedBits BitsOfNative(long double v) {
    const auto raw = BitCast<std::array<unsigned char, sizeof(long double)>>(v);
    return BitsOfBytes(raw.data());
}
#endif

// The pattern in hexadecimal: sign and exponent in 4 digits, separator, the
// significand in 16.
inline std::string HexOf(ExtendedBits bits, const char* separator = "") {
    char text[32];
    std::snprintf(text, sizeof text, "%04x%s%016llx", unsigned{bits.signExponent}, separator,
                  static_cast<unsigned long long>(bits.significand));
    return text;
}

// Exact, as fild does.
constexpr ExtendedBits BitsOfUnsigned(std::uint64_t u, bool negative = false) {
    if (u == 0) return {SignExponent(negative, 0), 0};
    const int shift = std::countl_zero(u);
    return {SignExponent(negative, kExponentBias + 63 - shift), u << shift};
}

// Exact widening of a double, as fld m64 does (a signalling NaN comes out
// quiet).
constexpr ExtendedBits BitsOfDouble(double d) {
    const auto raw = BitCast<std::uint64_t>(d);
    const bool negative = (raw >> 63) != 0;
    const int field = static_cast<int>((raw >> 52) & 0x7FF);
    const std::uint64_t fraction = raw & ((std::uint64_t{1} << 52) - 1);
    if (field == 0x7FF) {
        if (fraction == 0) return {SignExponent(negative, kExponentMask), kIntegerBit};
        return {SignExponent(negative, kExponentMask), kIntegerBit | kQuietBit | fraction << 11};
    }
    if (field == 0) {
        // Zero or a subnormal double, which is a normal extended value.
        if (fraction == 0) return {SignExponent(negative, 0), 0};
        const int shift = std::countl_zero(fraction);
        return {SignExponent(negative, kExponentBias - 1074 + 63 - shift), fraction << shift};
    }
    return {SignExponent(negative, field - 1023 + kExponentBias), kIntegerBit | fraction << 11};
}

// The error flags a checked operation can report, with the x87 status word's
// bit values: invalid operation, division by zero, overflow.
constexpr unsigned kFlagInvalid = 0x01;
constexpr unsigned kFlagZeroDivide = 0x04;
constexpr unsigned kFlagOverflow = 0x08;
constexpr unsigned kCheckedFlags = kFlagInvalid | kFlagZeroDivide | kFlagOverflow;

// Order of two values; NaNs and unsupported patterns are unordered.
enum class Order { Less, Equal, Greater, Unordered };

}  // namespace borvanto
