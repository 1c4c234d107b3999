#include <gtest/gtest.h>

#include "CalcTestSupport.h"
#include "calc/CalculateDeviation.h"
#include "numbers/DecimalPoint.h"
#include "numbers/FloatSettings.h"

namespace borvanto {
namespace {

using testing::DeviationLines;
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
        EXPECT_EQ(DeviationLines(c.items),
                  (Texts{std::string("Mittelwert: ") + c.mean,
                         std::string("Standardabweichung: ") + c.deviation}));
    }
}

TEST_F(CalculateDeviationTest, FewerThanTwoValues) {
    EXPECT_EQ(DeviationLines({}), Texts{"Bitte Werte eintragen!"});
    EXPECT_EQ(DeviationLines({"7"}), Texts{"Bitte Werte eintragen!"});
}

TEST_F(CalculateDeviationTest, WritesTheCurrentDecimalPoint) {
    SetDecimalPoint(',');
    EXPECT_EQ(DeviationLines({"1.5", "3.5"}),
              (Texts{"Mittelwert: 2,5", "Standardabweichung: 1,4142135623731"}));
    EXPECT_EQ(DeviationLines({"1", "3"})[0], "Mittelwert: 2");
}

// An error ends the run with no line appended, also one that arises after
// the mean is known: infinity passes the first pass and fails the second.
TEST_F(CalculateDeviationTest, FloatingPointErrorsEndWithoutLines) {
    const struct {
        const char* name;
        Texts items;
        const char* error;
    } cases[] = {
        {"infinity as a value", {"1", "1e9999"}, "EInvalidOp"},
        {"beyond the double range", {"1", "1e400"}, "EOverflow"},
        {"beyond the extended range", {"1", "1e5000"}, "EOverflow"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const testing::Outcome out = testing::Run(c.items, CalculateDeviation);
        EXPECT_EQ(out.error, c.error);
        EXPECT_TRUE(out.lines.empty());
    }
    // After an error the next run is normal again.
    EXPECT_EQ(DeviationLines({"1", "3"})[1], "Standardabweichung: 1.4142135623731");
}

}  // namespace
}  // namespace borvanto
