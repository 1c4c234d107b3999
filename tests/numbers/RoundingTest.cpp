#include <gtest/gtest.h>

#include <limits>

#include "numbers/CheckedOps.h"
#include "numbers/DecimalPoint.h"
#include "numbers/FloatSettings.h"
#include "numbers/Readers.h"
#include "numbers/Writers.h"

namespace borvanto {
namespace {

TEST(RoundHalfEven, TiesGoToTheEvenInteger) {
    ResetFloatingPoint();
    const struct {
        Extended x;
        std::int64_t rounded;
    } cases[] = {
        {2.5L, 2},
        {3.5L, 4},
        {-2.5L, -2},
        {0.5L, 0},
        {1.5L, 2},
        {-3.5L, -4},
        {-0.5L, 0},
        {2.4999999999L, 2},
        {0x1p63L - 1, INT64_MAX},
        {-0x1p63L, INT64_MIN},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RoundHalfEven(c.x), c.rounded) << static_cast<double>(c.x);
}

TEST(RoundHalfEven, OutsideTheRangeIsAnInvalidOperation) {
    ResetFloatingPoint();
    for (Extended x :
         {0x1p63L - 0.5L, 0x1p63L, -0x1p63L - 1, 1e19L, std::numeric_limits<Extended>::infinity(),
          -std::numeric_limits<Extended>::infinity(), std::numeric_limits<Extended>::quiet_NaN()}) {
        EXPECT_THROW(RoundHalfEven(x), EInvalidOp) << static_cast<double>(x);
    }
    EXPECT_EQ(RoundHalfEven(7.0L), 7);  // and the next one works again
}

// Ties are decided on the rounded product, not on the decimal text.
TEST(RoundToDecimals, Table) {
    ResetFloatingPoint();
    SetDecimalPoint('.');
    const struct {
        const char* x;
        Extended factor, divisor;
        Extended product;  // 0: not checked
        const char* shown;
    } cases[] = {
        {"2.5e-7", 1e7L, 1e7L, 2.5L, "2E-7"},
        {"3.5e-7", 1e7L, 1e7L, 3.5L, "4E-7"},
        {"1.15e-6", 1e7L, 1e7L, 11.5L, "1.2E-6"},
        {"1.234e-5", 1e7L, 1e7L, 0, "1.23E-5"},
        {"4e-8", 1e7L, 1e7L, 0, "0"},
        {"0.318", 1e7L, 1e4L, 0, "318"},
        {"0.53", 1e7L, 1e4L, 0, "530"},
        {"0.0156249999", 1e5L, 1e5L, 0, "0.01562"},
        {"0.015625", 1e5L, 1e5L, 1562.5L, "0.01562"},
        {"0.046875", 1e5L, 1e5L, 4687.5L, "0.04688"},
    };
    for (const auto& c : cases) {
        const Extended x = ScanReal(c.x).value;
        if (c.product != 0) {
            EXPECT_EQ(Mul(x, c.factor), c.product) << c.x;
        }
        EXPECT_EQ(FormatNumber(RoundToDecimals(x, c.factor, c.divisor)), c.shown) << c.x;
    }
    EXPECT_THROW(RoundToDecimals(1e12L, 1e7L, 1e7L), EInvalidOp);
}

}  // namespace
}  // namespace borvanto
