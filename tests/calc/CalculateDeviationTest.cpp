#include <gtest/gtest.h>

#include "calc/CalculateDeviation.h"
#include "numbers/DecimalPoint.h"
#include "numbers/Errors.h"
#include "numbers/FloatSettings.h"

namespace borvanto {
namespace {

using Texts = std::vector<std::string>;

class CalculateDeviationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetFloatingPoint();
        SetDecimalPoint('.');
    }
};

TEST_F(CalculateDeviationTest, MeanAndSampleDeviation) {
    const struct {
        Texts items;
        const char* mean;
        const char* deviation;
    } cases[] = {
        {{"1", "2", "3"}, "2", "1"},
        {{"1.5", "2.5", "3.5"}, "2.5", "1"},
        {{"2", "4", "6"}, "4", "2"},  // divisor n - 1
        {{"5", "5"}, "5", "0"},
        {{"0.1", "0.1"}, "0.1", "0"},
        {{"0.1", "0.2", "0.3"}, "0.2", "0.1"},
        // Texts that are no numbers count with the value the strict reader gives.
        {{"2", "abc", "4"}, "2", "2"},
        {{"$1A", "2"}, "1", "1.4142135623731"},
        {{"12.5x", "12.5"}, "68.75", "79.5495128834866"},
        {{"-1", "1"}, "0", "1.4142135623731"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CalculateDeviation(c.items),
                  (Texts{std::string("Mittelwert: ") + c.mean,
                         std::string("Standardabweichung: ") + c.deviation}));
    }
}

TEST_F(CalculateDeviationTest, FewerThanTwoValues) {
    EXPECT_EQ(CalculateDeviation({}), Texts{"Bitte Werte eintragen!"});
    EXPECT_EQ(CalculateDeviation({"7"}), Texts{"Bitte Werte eintragen!"});
}

TEST_F(CalculateDeviationTest, WritesTheCurrentDecimalPoint) {
    SetDecimalPoint(',');
    EXPECT_EQ(CalculateDeviation({"1.5", "3.5"}),
              (Texts{"Mittelwert: 2,5", "Standardabweichung: 1,4142135623731"}));
    EXPECT_EQ(CalculateDeviation({"1", "3"})[0], "Mittelwert: 2");
}

TEST_F(CalculateDeviationTest, FloatingPointErrorsEndWithoutLines) {
    EXPECT_THROW(CalculateDeviation({"1", "1e9999"}), EInvalidOp);
    EXPECT_THROW(CalculateDeviation({"1", "1e400"}), EOverflow);
    EXPECT_THROW(CalculateDeviation({"1", "1e5000"}), EOverflow);
    EXPECT_EQ(CalculateDeviation({"1", "3"})[1], "Standardabweichung: 1.4142135623731");
}

}  // namespace
}  // namespace borvanto
