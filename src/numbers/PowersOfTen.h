// Scaling by a power of ten with three tables of rounded powers; shared by
// both real readers and the number format, it fixes the last bits of every
// value read.
#pragma once

#include <array>
#include <cstdint>

#include "numbers/Extended.h"

namespace borvanto {

// P1[k] = 10^k (k = 0..31), P2[k] = 10^(32k) (k = 1..15), P3[k] = 10^(512k)
// (k = 1..9), each the extended value nearest to the exact power; index 0 of
// P2 and P3 is unused.
extern const std::array<Extended, 32> kPowersOfTen1;
extern const std::array<Extended, 16> kPowersOfTen2;
extern const std::array<Extended, 10> kPowersOfTen3;

// v × 10^E (v ÷ 10^-E for E < 0) in up to three rounded steps. E >= 5120 gives
// +infinity (a zero stays zero), E <= -5120 gives +0. A product beyond the
// extended range raises EOverflow.
Extended ScaleByPowerOfTen(const Extended& value, std::int64_t e);

}  // namespace borvanto
