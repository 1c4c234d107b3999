// Accumulates the digits of a decimal mantissa as a = a × 10 + d, each step
// one extended operation. While a stays below 2^64 every step is exact, so
// those steps run on a 64-bit integer; from then on they run in extended and
// may round.
#pragma once

#include <cstdint>

#include "numbers/CheckedOps.h"
#include "numbers/Extended.h"

namespace borvanto {

class Mantissa {
  public:
    // Raises EOverflow when a exceeds the extended range.
    void Push(int digit) {
        if (!extended_) {
            const auto d = static_cast<std::uint64_t>(digit);
            if (small_ <= (UINT64_MAX - d) / 10) {
                small_ = small_ * 10 + d;
                return;
            }
            large_ = FromUnsigned(small_);
            extended_ = true;
        }
        large_ = Add(Mul(large_, 10), digit);
    }

    Extended Value() const { return extended_ ? large_ : FromUnsigned(small_); }

  private:
    std::uint64_t small_ = 0;
    Extended large_ = 0;
    bool extended_ = false;
};

// Exponent digits are accumulated with saturation: any exponent beyond this
// bound already scales to infinity or zero, whatever the number of fraction
// digits.
inline constexpr std::int64_t kExponentBound = 1'000'000'000'000'000;

inline std::int64_t PushExponentDigit(std::int64_t x, int digit) {
    return x < kExponentBound ? x * 10 + digit : x;
}

inline bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace borvanto
