// The x87 unit and the software emulation, operation by operation on the same
// operands: result bits and raised flags must agree everywhere.
#include <gtest/gtest.h>

#include <vector>

#include "BothImplementations.h"
#include "Operands.h"
#include "numbers/Extended.h"
#include "numbers/FloatSettings.h"
#include "numbers/PowersOfTen.h"

namespace borvanto::differential {
namespace {

class Differential : public ::testing::Test {
  protected:
    void SetUp() override { ResetFloatingPoint(); }

    // Compares one operation; keeps the first few differences for the report.
    void Check(Op op, ExtendedBits a, ExtendedBits b = {}) {
        Outcome hard, soft;
        differential::Run(op, a, b, hard, soft);
        ++count_;
        if (hard == soft) return;
        ++differences_;
        if (shown_.size() < 20) shown_.push_back(Describe(op, a, b, hard, soft));
    }

    void Report() {
        for (const std::string& s : shown_) ADD_FAILURE() << s;
        EXPECT_EQ(differences_, 0u) << "of " << count_ << " operations";
    }

    std::uint64_t count_ = 0;
    std::uint64_t differences_ = 0;
    std::vector<std::string> shown_;
};

TEST_F(Differential, EveryOperationOnEdgeClassesAndRandomPatterns) {
    Rng rng(20261216);
    constexpr int kRounds = 1'000'000;
    for (int i = 0; i < kRounds; ++i) {
        const ExtendedBits a = Operand(rng, kEdges[rng() % kEdges.size()]);
        const ExtendedBits b = Operand(rng, a);
        Check(Op::Add, a, b);
        Check(Op::Sub, a, b);
        Check(Op::Mul, a, b);
        Check(Op::Div, a, b);
        Check(Op::Div, b, a);
        Check(Op::Sqrt, a);
        Check(Op::ToDouble, b);
        Check(Op::RoundToIntegral, a);
        Check(Op::ToInt64, b);
        Check(Op::Compare, a, b);
        Check(Op::FromDouble, {0, rng() % 2 ? rng() : a.significand});
    }
    // Every pair of edges, both ways.
    for (const ExtendedBits& a : kEdges) {
        for (const ExtendedBits& b : kEdges) {
            for (Op op : {Op::Add, Op::Sub, Op::Mul, Op::Div, Op::Compare}) Check(op, a, b);
        }
        for (Op op : {Op::Sqrt, Op::ToDouble, Op::RoundToIntegral, Op::ToInt64}) Check(op, a);
    }
    Report();
}

// The values the readers and the format reach: decimal mantissas scaled by the
// power tables in up to three steps, then the format's scaling, rounding to an
// integer value and division by ten.
TEST_F(Differential, ReaderAndFormatChains) {
    Rng rng(4711);
    for (int i = 0; i < 200'000; ++i) {
        // A mantissa of 1 to 19 digits (or one beyond 2^64, a rounded one).
        std::uint64_t digits = rng();
        digits >>= rng() % 64;
        ExtendedBits v = BitsOfUnsigned(digits);
        if (rng() % 4 == 0) {
            unsigned f = 0;
            v = soft::Add(soft::Mul(v, BitsOf(Extended(10)), f),
                          soft::FromInt(static_cast<std::int64_t>(rng() % 10)), f);
        }
        const auto n = static_cast<std::size_t>(rng() % 5200);
        const bool up = rng() % 2 != 0;
        const Op step = up ? Op::Mul : Op::Div;
        const ExtendedBits powers[3] = {BitsOf(kPowersOfTen1[n % 32]),
                                        BitsOf(kPowersOfTen2[(n / 32) % 16]),
                                        BitsOf(kPowersOfTen3[std::min(n / 512, std::size_t{9})])};
        for (int k = 0; k < 3; ++k) {
            if (k > 0 && powers[k].significand == 0) continue;
            Check(step, v, powers[k]);
            unsigned f = 0;
            v = BitsOfNative(up ? x87::Mul(NativeOfBits(v), NativeOfBits(powers[k]), f)
                                : x87::Div(NativeOfBits(v), NativeOfBits(powers[k]), f));
        }
        // The format: × or ÷ a power of ten, frndint, ÷ 10, frndint.
        const ExtendedBits p = BitsOf(kPowersOfTen1[rng() % 32]);
        Check(Op::Mul, v, p);
        Check(Op::Div, v, p);
        unsigned f = 0;
        const ExtendedBits m = BitsOfNative(x87::Mul(NativeOfBits(v), NativeOfBits(p), f));
        Check(Op::RoundToIntegral, m);
        Check(Op::Div, m, BitsOf(Extended(10)));
        Check(Op::ToInt64, m);
        Check(Op::ToDouble, v);
        Check(Op::Sqrt, v);
    }
    Report();
}

}  // namespace
}  // namespace borvanto::differential
