// Data on which a careless formula loses the deviation, and a long list. The
// expected texts come from exact rational arithmetic in derive_expected.py.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "CalcTestSupport.h"
#include "calc/CalculateDeviation.h"
#include "numbers/DecimalPoint.h"
#include "numbers/FloatSettings.h"
#include "numbers/Writers.h"

namespace borvanto {
namespace {

TEST(ReferenceAccuracy, TwoPassesKeepASmallSpreadBesideALargeOffset) {
    ResetFloatingPoint();
    SetDecimalPoint('.');
    // 10^8 + k/8 with k = i mod 7: every value is exact both as text and as a
    // double, so nothing but the arithmetic can lose digits.
    static const char* const kFractions[] = {"", ".125", ".25", ".375", ".5", ".625", ".75"};
    const int n = 1000;
    std::vector<std::string> texts;
    std::vector<double> values;
    for (int i = 0; i < n; ++i) {
        texts.push_back(std::string("100000000") + kFractions[i % 7]);
        values.push_back(1e8 + (i % 7) / 8.0);
    }

    // Exactly: mean 800000002997/8000 = 100000000.374625, variance
    // 3994991/63936000, deviation 0.24996843519451329636...
    const std::vector<std::string> expected = {"Mittelwert: 100000000.374625",
                                               "Standardabweichung: 0.249968435194513"};
    EXPECT_EQ(testing::DeviationLines(texts), expected);

    // The one-pass formula in double: the squares add up to about 10^19, where
    // doubles lie 2048 apart, while the squared deviations add up to about 62.4.
    // The difference of the two large sums is rounding noise; here it is even
    // negative. (In extended precision one pass still gets 0.028 for the true
    // variance 0.0625.)
    double sum = 0;
    double squares = 0;
    for (double x : values) {
        sum += x;
        squares += x * x;
    }
    const double variance = (squares - sum * sum / n) / (n - 1);
    const std::string naive = variance >= 0
                                  ? "Standardabweichung: " + FormatNumber(std::sqrt(variance))
                                  : "no deviation, the variance is negative";
    EXPECT_NE(naive, expected[1]);
}

TEST(ReferenceScale, MillionItems) {
    ResetFloatingPoint();
    SetDecimalPoint('.');
    // 1, 3, 1, 3, ...: mean 2, every deviation 1 in magnitude, so the squares
    // sum to n exactly and the variance is n/(n - 1). Its root,
    // 1.000000500000375000312..., has 5, 0, 0 as 16th to 18th digits and
    // rounds up; the extended root (1.000000500000375000336...) does the same.
    const std::size_t n = 1000000;
    std::vector<std::string> texts(n);
    for (std::size_t i = 0; i < n; ++i) texts[i] = i % 2 == 0 ? "1" : "3";

    const std::vector<std::string> expected = {"Mittelwert: 2",
                                               "Standardabweichung: 1.00000050000038"};
    EXPECT_EQ(testing::DeviationLines(texts), expected);
}

}  // namespace
}  // namespace borvanto
