#include <gtest/gtest.h>

#include <limits>
#include <optional>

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
        {2.5, 2},
        {3.5, 4},
        {-2.5, -2},
        {0.5, 0},
        {1.5, 2},
        {-3.5, -4},
        {-0.5, 0},
        {ScanReal("2.4999999999").value, 2},
        {FromUnsigned(INT64_MAX), INT64_MAX},
        {-0x1p63, INT64_MIN},
    };
    for (const auto& c : cases) EXPECT_EQ(RoundHalfEven(c.x), c.rounded) << FormatNumber(c.x);
}

TEST(RoundHalfEven, OutsideTheRangeIsAnInvalidOperation) {
    ResetFloatingPoint();
    for (Extended x : std::initializer_list<Extended>{
             Sub(0x1p63, 0.5), 0x1p63, -FromUnsigned((std::uint64_t{1} << 63) + 1), 1e19,
             std::numeric_limits<Extended>::infinity(), -std::numeric_limits<Extended>::infinity(),
             std::numeric_limits<Extended>::quiet_NaN()}) {
        EXPECT_THROW(RoundHalfEven(x), EInvalidOp) << FormatNumber(x);
    }
    EXPECT_EQ(RoundHalfEven(7.0), 7);  // and the next one works again
}

// Ties are decided on the rounded product, not on the decimal text.
TEST(RoundToDecimals, Table) {
    ResetFloatingPoint();
    SetDecimalPoint('.');
    const struct {
        const char* x;
        Extended factor, divisor;
        std::optional<Extended> product;  // the rounded product, where it decides a tie
        const char* shown;
    } cases[] = {
        {"2.5e-7", 1e7, 1e7, 2.5, "2E-7"},
        {"3.5e-7", 1e7, 1e7, 3.5, "4E-7"},
        {"1.15e-6", 1e7, 1e7, 11.5, "1.2E-6"},
        {"1.234e-5", 1e7, 1e7, std::nullopt, "1.23E-5"},
        {"4e-8", 1e7, 1e7, std::nullopt, "0"},
        {"0.318", 1e7, 1e4, std::nullopt, "318"},
        {"0.53", 1e7, 1e4, std::nullopt, "530"},
        {"0.0156249999", 1e5, 1e5, std::nullopt, "0.01562"},
        {"0.015625", 1e5, 1e5, 1562.5, "0.01562"},
        {"0.046875", 1e5, 1e5, 4687.5, "0.04688"},
    };
    for (const auto& c : cases) {
        const Extended x = ScanReal(c.x).value;
        if (c.product) {
            EXPECT_EQ(Mul(x, c.factor), *c.product) << c.x;
        }
        EXPECT_EQ(FormatNumber(RoundToDecimals(x, c.factor, c.divisor)), c.shown) << c.x;
    }
    EXPECT_THROW(RoundToDecimals(1e12, 1e7, 1e7), EInvalidOp);
}

}  // namespace
}  // namespace borvanto
