// Extended on the x87 unit: a long double, nothing more.
#pragma once

#include <bit>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <limits>

#include "numbers/ExtendedBits.h"

namespace borvanto {

static_assert(std::numeric_limits<long double>::digits == 64,
              "the x87 implementation needs long double in the x87 80-bit format");

class Extended {
  public:
    Extended() = default;
    // Exact widenings.
    constexpr Extended(double d) : value_(d) {}
    template <std::integral I>
    constexpr Extended(I i) : value_(static_cast<long double>(i)) {}
    // long double is the x87 format only on x86; a literal of it would read
    // differently elsewhere.
    Extended(long double) = delete;

    static constexpr Extended FromNative(long double v) {
        Extended x;
        x.value_ = v;
        return x;
    }
    constexpr long double Native() const { return value_; }
    long double& NativeRef() { return value_; }

    friend constexpr Extended operator-(Extended x) { return FromNative(-x.value_); }
    // The magnitude (fabs): as an x87 operation, so the copy stays in x87
    // registers and stores.
    friend constexpr Extended Abs(Extended x) {
        return FromNative(x.value_ < 0 ? -x.value_ : x.value_);
    }
    friend constexpr bool operator==(Extended a, Extended b) { return a.value_ == b.value_; }
    friend constexpr bool operator!=(Extended a, Extended b) { return a.value_ != b.value_; }
    friend constexpr bool operator<(Extended a, Extended b) { return a.value_ < b.value_; }
    friend constexpr bool operator<=(Extended a, Extended b) { return a.value_ <= b.value_; }
    friend constexpr bool operator>(Extended a, Extended b) { return a.value_ > b.value_; }
    friend constexpr bool operator>=(Extended a, Extended b) { return a.value_ >= b.value_; }

  private:
    long double value_;
};

inline ExtendedBits BitsOf(Extended x) {
    const long double v = x.Native();
    unsigned char raw[sizeof v] = {};
    std::memcpy(raw, &v, sizeof v);
    ExtendedBits bits{};
    std::memcpy(&bits.significand, raw, 8);
    std::memcpy(&bits.signExponent, raw + 8, 2);
    return bits;
}

constexpr Extended FromBits(ExtendedBits bits) {
    struct Raw {
        std::uint64_t significand;
        std::uint16_t signExponent;
        std::uint16_t padding[(sizeof(long double) - 10) / 2];
    };
    return Extended::FromNative(
        std::bit_cast<long double>(Raw{bits.significand, bits.signExponent, {}}));
}

}  // namespace borvanto
