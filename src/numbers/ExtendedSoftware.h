// Extended in software: the 80-bit pattern itself; the arithmetic is the
// emulation in SoftFloat80.
#pragma once

#include <concepts>
#include <cstdint>

#include "numbers/ExtendedBits.h"
#include "numbers/SoftFloat80.h"

namespace borvanto {

// A value is its bit pattern, so copying, negation and Abs work on bits without rounding. Doubles
// and integers are widened exactly on construction, while FromPattern and Pattern let the checked
// operations pass raw patterns in and out. Comparisons all go through Is, which settles how
// unordered operands behave.
class Extended {
  public:
    Extended() = default;
    // Exact widenings.
    constexpr Extended(double d) : bits_(BitsOfDouble(d)) {}
    template <std::integral I>
    constexpr Extended(I i) : bits_(FromInteger(i)) {}
    // long double is the x87 format only on x86; a literal of it would read
    // differently elsewhere.
    Extended(long double) = delete;

    static constexpr Extended FromPattern(ExtendedBits bits) {
        Extended x;
        x.bits_ = bits;
        return x;
    }
    constexpr ExtendedBits Pattern() const { return bits_; }

    friend constexpr Extended operator-(Extended x) { return FromPattern(soft::Negate(x.bits_)); }
    // The magnitude: the sign bit cleared.
    friend constexpr Extended Abs(Extended x) {
        x.bits_.signExponent &= kExponentMask;
        return x;
    }
    friend bool operator==(Extended a, Extended b) { return Is(a, b, Order::Equal); }
    // Negates the equality test instead of asking for Less or Greater, so a NaN is unequal to
    // everything, itself included.
    friend bool operator!=(Extended a, Extended b) { return !Is(a, b, Order::Equal); }
    friend bool operator<(Extended a, Extended b) { return Is(a, b, Order::Less); }
    friend bool operator<=(Extended a, Extended b) { return Is(a, b, Order::Less, Order::Equal); }
    friend bool operator>(Extended a, Extended b) { return Is(a, b, Order::Greater); }
    friend bool operator>=(Extended a, Extended b) {
        return Is(a, b, Order::Greater, Order::Equal);
    }

  private:
    template <std::integral I>
    static constexpr ExtendedBits FromInteger(I i) {
        if constexpr (std::is_signed_v<I>) {
            const bool negative = i < 0;
            const auto u = static_cast<std::uint64_t>(static_cast<std::int64_t>(i));
            // Negating in unsigned arithmetic avoids signed overflow at the lowest value: for
            // -2^63, u is 2^63 and ~u + 1 is 2^63 again, the right magnitude. For -5 it gives 5.
            return BitsOfUnsigned(negative ? ~u + 1 : u, negative);
        } else {
            return BitsOfUnsigned(static_cast<std::uint64_t>(i));
        }
    }
    // True if the order is o1 or o2. The default o2 adds no match, since unordered operands are
    // rejected first; that makes <= and >= false for a NaN.
    static bool Is(Extended a, Extended b, Order o1, Order o2 = Order::Unordered) {
        const Order o = soft::Compare(a.bits_, b.bits_);
        return o != Order::Unordered && (o == o1 || o == o2);
    }

    ExtendedBits bits_;
};

constexpr ExtendedBits BitsOf(Extended x) {
    return x.Pattern();
}

constexpr Extended FromBits(ExtendedBits bits) {
    return Extended::FromPattern(bits);
}

}  // namespace borvanto
