// Extended on the x87 unit: a long double, nothing more.
#pragma once

#include <concepts>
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
    return BitsOfNative(x.Native());
}

constexpr Extended FromBits(ExtendedBits bits) {
    return Extended::FromNative(NativeOfBits(bits));
}

}  // namespace borvanto
