// The nine NIST StRD univariate data sets through the deviation calculation,
// compared with their certified mean and sample standard deviation.
//
// The certified values are the statistics of the decimal data. The calculation
// narrows every value to the nearest double, which changes it by up to about
// one part in 10^16. Where the spread is small against the values, that shift
// reaches the printed digits of the deviation: in Mavro and Michelso from the
// 14th digit on, in NumAcc3 from the 11th, in NumAcc4 from the 10th. For those
// sets the table gives the text that the narrowed values really give: the
// exact mean and deviation of the doubles, computed with rational arithmetic
// and written with 15 digits, half up, by derive_expected.py next to this
// file. For every text here the reader's extended value narrowed to double is
// the correctly rounded double (the script checks each one, so no double
// rounding hides in the narrowing), and replaying every extended step of the
// calculation gives the same texts, so neither the roundings of the sums nor
// the writing shows.
#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "CalcTestSupport.h"
#include "calc/CalculateDeviation.h"
#include "numbers/DecimalPoint.h"
#include "numbers/FloatSettings.h"

namespace borvanto {
namespace {

const std::string kDataDir = BORVANTO_NIST_DIR;

struct NistCase {
    const char* name;
    // The printed text where it differs from the certified value; none where
    // the certified value is printed, without its trailing zeros.
    std::optional<std::string_view> mean;
    std::optional<std::string_view> sd;
};

void PrintTo(const NistCase& c, std::ostream* os) {
    *os << c.name;
}

constexpr NistCase kCases[] = {
    {"PiDigits", {}, {}},
    {"Lottery", {}, {}},
    {"Lew", {}, {}},
    // Certified 0.000429123454003053: 13 digits shared.
    {"Mavro", {}, "0.000429123454003085"},
    // Certified 0.0790105478190518: 13 digits shared.
    {"Michelso", {}, "0.0790105478190507"},
    {"NumAcc1", {}, {}},
    {"NumAcc2", {}, {}},
    // Certified 0.1 for both: 10 and 9 digits shared.
    {"NumAcc3", {}, "0.100000000034925"},
    {"NumAcc4", {}, "0.100000000558794"},
};

std::vector<std::string> ReadValues(const std::string& name) {
    std::ifstream in(kDataDir + "/" + name + ".txt");
    std::vector<std::string> texts;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty()) texts.push_back(line);
    }
    return texts;
}

const nlohmann::json& Certified() {
    static const nlohmann::json certified = [] {
        std::ifstream in(kDataDir + "/certified.json");
        return nlohmann::json::parse(in);
    }();
    return certified;
}

// A certified value as the calculator writes it: no trailing zeros after the
// point, no point without digits after it.
std::string Written(std::string text) {
    if (text.find('.') == std::string::npos) return text;
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

class NistReference : public ::testing::TestWithParam<NistCase> {};

TEST_P(NistReference, MeanAndDeviationKeepTheirDigits) {
    ResetFloatingPoint();
    SetDecimalPoint('.');
    const NistCase& c = GetParam();
    const std::vector<std::string> texts = ReadValues(c.name);
    const nlohmann::json& certified = Certified().at(c.name);
    ASSERT_EQ(texts.size(), certified.at("n").get<std::size_t>());
    const std::string certifiedMean = Written(certified.at("mean").get<std::string>());
    const std::string certifiedSd = Written(certified.at("sd").get<std::string>());

    const std::vector<std::string> lines = testing::DeviationLines(texts);

    const std::vector<std::string> expected = {
        "Mittelwert: " + std::string(c.mean.value_or(certifiedMean)),
        "Standardabweichung: " + std::string(c.sd.value_or(certifiedSd))};
    EXPECT_EQ(lines, expected);
}

INSTANTIATE_TEST_SUITE_P(StRD, NistReference, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<NistCase>& row) {
                             return std::string(row.param.name);
                         });

}  // namespace
}  // namespace borvanto
