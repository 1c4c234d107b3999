// The readers accumulate long mantissas in integer arithmetic; the result must
// be the bits of the checked extended operations a = a × 10 + d, digit by
// digit, including the digit at which the value overflows.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "ExtendedTestSupport.h"
#include "numbers/CheckedOps.h"
#include "numbers/Errors.h"
#include "numbers/FloatSettings.h"
#include "numbers/Mantissa.h"

namespace borvanto {
namespace {

// The accumulation as plain checked operations: exact in a 64-bit integer
// while it fits, then one rounded multiplication and one rounded addition per
// digit.
class CheckedMantissa {
  public:
    void Push(int digit) {
        const auto d = static_cast<std::uint64_t>(digit);
        if (!extended_) {
            if (small_ <= (UINT64_MAX - d) / 10) {
                small_ = small_ * 10 + d;
                return;
            }
            large_ = Exact(small_);
            extended_ = true;
        }
        large_ = Add(Mul(large_, FromInt(10)), FromInt(digit));
    }
    Extended Value() const { return extended_ ? large_ : Exact(small_); }

  private:
    static Extended Exact(std::uint64_t x) {
        const auto high = static_cast<std::int64_t>(x >> 32);
        const auto low = static_cast<std::int64_t>(x & 0xFFFFFFFF);
        return Add(Mul(FromInt(high), FromInt(std::int64_t{1} << 32)), FromInt(low));
    }

    std::uint64_t small_ = 0;
    Extended large_ = FromInt(0);
    bool extended_ = false;
};

// Feeds the digits to both and compares the value after every digit, and the
// digit at which either overflows.
void ExpectSameAccumulation(const std::string& digits) {
    Mantissa fast;
    CheckedMantissa checked;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        const int d = digits[i] - '0';
        bool checkedOverflows = false;
        try {
            checked.Push(d);
        } catch (const EOverflow&) {
            checkedOverflows = true;
        }
        if (checkedOverflows) {
            EXPECT_THROW(fast.Push(d), EOverflow) << "digit " << i << " of " << digits;
            return;
        }
        ASSERT_NO_THROW(fast.Push(d)) << "digit " << i << " of " << digits;
        ASSERT_EQ(testing::Hex(checked.Value()), testing::Hex(fast.Value()))
            << "after digit " << i << " of " << digits.substr(0, 80);
    }
}

class MantissaTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetFloatingPoint(); }
    std::mt19937_64 random_{20261216};

    std::string RandomDigits(std::size_t n) {
        std::string s;
        for (std::size_t i = 0; i < n; ++i) s += static_cast<char>('0' + random_() % 10);
        return s;
    }
};

TEST_F(MantissaTest, RandomLongMantissas) {
    for (int i = 0; i < 5000; ++i) {
        ExpectSameAccumulation(RandomDigits(19 + random_() % 60));
    }
}

// Around 2^64, where the integer accumulation hands over: the first rounded
// steps, with ties between two neighbours.
TEST_F(MantissaTest, AroundTwoToThe64) {
    for (const char* digits :
         {"18446744073709551615", "18446744073709551616", "18446744073709551617",
          "18446744073709551618", "18446744073709551619", "184467440737095516150",
          "184467440737095516159", "184467440737095516168", "36893488147419103233",
          "36893488147419103235", "1844674407370955161", "18446744073709551609",
          "18446744073709551610", "99999999999999999999", "10000000000000000000"}) {
        ExpectSameAccumulation(digits);
        ExpectSameAccumulation(std::string(digits) + "55555");
    }
}

// The decimal digits of x × 2^shift.
std::string Decimal(unsigned __int128 x, int shift) {
    std::string value = "0";
    auto doubleAndAdd = [&value](int add) {
        int carry = add;
        for (auto it = value.rbegin(); it != value.rend(); ++it) {
            const int v = (*it - '0') * 2 + carry;
            *it = static_cast<char>('0' + v % 10);
            carry = v / 10;
        }
        if (carry > 0) value.insert(value.begin(), '1');
    };
    for (int bit = 127; bit >= 0; --bit) doubleAndAdd(static_cast<int>((x >> bit) & 1));
    for (int k = 0; k < shift; ++k) doubleAndAdd(0);
    return value;
}

// Values exactly halfway between two extended neighbours q × 2^s and
// (q + 1) × 2^s, for odd and even q, and the values a little below and above.
TEST_F(MantissaTest, Ties) {
    for (int s = 1; s <= 80; ++s) {
        for (int i = 0; i < 40; ++i) {
            const std::uint64_t q = random_() | (std::uint64_t{1} << 63);
            const std::string tie = Decimal((static_cast<unsigned __int128>(q) << 1) + 1, s - 1);
            ExpectSameAccumulation(tie);
            for (int offset : {-1, 1}) {
                std::string near = tie;
                const int last = near.back() - '0' + offset;
                if (last < 0 || last > 9) continue;
                near.back() = static_cast<char>('0' + last);
                ExpectSameAccumulation(near);
            }
        }
    }
}

// Nines carry at every rounding; the run goes on until both overflow.
TEST_F(MantissaTest, NinesUpToOverflow) {
    ExpectSameAccumulation(std::string(5000, '9'));
    ExpectSameAccumulation("1" + std::string(5000, '0'));
    ExpectSameAccumulation(std::string(5000, '5'));
    ExpectSameAccumulation("1" + std::string(5000, '9'));
}

// Random texts of the length at which the value leaves the extended range.
TEST_F(MantissaTest, NearOverflow) {
    for (int i = 0; i < 40; ++i) {
        ExpectSameAccumulation(RandomDigits(4925 + random_() % 15));
    }
    // The largest values below the threshold: 1.18973149535723176502e4932 is
    // the largest finite extended value.
    ExpectSameAccumulation("11897314953572317650" + std::string(4913, '0'));
    ExpectSameAccumulation("11897314953572317650" + std::string(4913, '9'));
    ExpectSameAccumulation("11897314953572317651" + std::string(4913, '0'));
}

}  // namespace
}  // namespace borvanto
