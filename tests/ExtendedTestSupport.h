// Helpers for comparing extended values bit for bit in tests.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "numbers/Extended.h"

namespace borvanto::testing {

inline std::string Hex(Extended x) {
    return HexOf(BitsOf(x), ":");
}

// Same bits, so +0 and -0 differ and the last significand bit counts.
#define EXPECT_SAME_BITS(expected, actual) \
    EXPECT_EQ(::borvanto::testing::Hex(expected), ::borvanto::testing::Hex(actual))

}  // namespace borvanto::testing
