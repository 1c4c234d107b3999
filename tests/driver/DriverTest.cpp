// Runs borvanto-calc as a separate process over a table of request/response
// cases, as scripts use it.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "DriverProcess.h"

namespace {

using borvanto::test::RunDriver;
using json = nlohmann::json;

// Every key the case expects must be there with that value; keys it leaves
// out (a BadRequest's wording) are not checked.
bool Matches(const json& expected, const json& actual) {
    if (!expected.is_object()) return expected == actual;
    if (!actual.is_object()) return false;
    for (const auto& [key, value] : expected.items()) {
        if (!actual.contains(key) || !Matches(value, actual[key])) return false;
    }
    return true;
}

TEST(Driver, CaseTable) {
    std::ifstream file(DRIVER_CASES);
    std::vector<json> cases;
    std::string input;
    for (std::string line; std::getline(file, line);) {
        if (line.empty()) continue;
        cases.push_back(json::parse(line));
        input += cases.back()["request"].dump() + "\n";
    }
    ASSERT_FALSE(cases.empty());
    const std::vector<std::string> output = RunDriver(input);
    ASSERT_EQ(output.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const json response = json::parse(output[i]);
        EXPECT_TRUE(Matches(cases[i]["expect"], response))
            << cases[i]["name"] << "\n  got " << response.dump();
    }
}

// Blank lines are skipped, bad JSON is answered and the driver goes on.
TEST(Driver, LineHandling) {
    const std::vector<std::string> output = RunDriver(
        "\n   \n{not json\n{\"op\":\"ScanInteger\",\"text\":\"7\"}\n[1]\n"
        "{\"op\":\"ScanInteger\",\"text\":\"8\",\"id\":\"a\"}");
    ASSERT_EQ(output.size(), 4u);
    EXPECT_EQ(json::parse(output[0])["error"]["class"], "BadRequest");
    EXPECT_EQ(json::parse(output[1]), json::parse(R"({"accepted":true,"value":7})"));
    EXPECT_EQ(json::parse(output[2])["error"]["class"], "BadRequest");
    EXPECT_EQ(json::parse(output[3]), json::parse(R"({"accepted":true,"value":8,"id":"a"})"));
}

// Texts are worked on as bytes; invalid UTF-8 in a message still gives valid
// JSON out.
TEST(Driver, NonAsciiTexts) {
    const std::vector<std::string> output =
        RunDriver(R"({"op":"LocaleTextToNumber","text":"1\u00a05"})"
                  "\n");
    ASSERT_EQ(output.size(), 1u);
    const json response = json::parse(output[0]);
    EXPECT_EQ(response["error"]["class"], "EConvertError");
    EXPECT_EQ(response["error"]["message"], "'1\u00a05' ist kein gültiger Gleitkommawert");
}

}  // namespace
