// Helpers for comparing extended values bit for bit in tests.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "numbers/Extended.h"

namespace borvanto::testing {

inline std::string Hex(Extended x) {
    return HexOf(BitsOf(x), ":");
}

// SameBits, with both patterns in the failure message.
inline ::testing::AssertionResult SameBitsFormat(const char* expectedText, const char* actualText,
                                                 Extended expected, Extended actual) {
    if (SameBits(expected, actual)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actualText << " is " << Hex(actual) << ", not "
                                         << Hex(expected) << " (" << expectedText << ")";
}

// Same bits, so +0 and -0 differ and the last significand bit counts.
#define EXPECT_SAME_BITS(expected, actual) \
    EXPECT_PRED_FORMAT2(::borvanto::testing::SameBitsFormat, expected, actual)

}  // namespace borvanto::testing
