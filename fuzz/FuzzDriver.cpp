// libFuzzer target for borvanto-calc's request handling: one input line of
// bytes in, one response line out.
//
// Checked besides the sanitizers: the response is one line of JSON holding an
// object; the same line is answered the same way again; and requests that
// depend on the process state (the decimal separator, the floating-point
// settings) are answered afterwards as in a fresh process.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "AnswerLine.h"
#include "FuzzChecks.h"
#include "numbers/FloatSettings.h"

namespace {

// Answers that a request left behind in the process would change.
const char* const kProbes[] = {
    R"({"op":"FormatNumber","value":"3fffc000000000000000"})",
    R"({"op":"LocaleTextToNumber","text":"1.5"})",
    R"({"op":"ScanReal","text":"0.1"})",
    R"({"op":"CalculateDeviation","items":["0.1","0.2","0.4"]})",
};
std::vector<std::string> probeAnswers;

// libFuzzer keeps the line itself; the report shows its length and the answer.
[[noreturn]] void FailLine(const char* what, std::string_view line, const std::string& response) {
    borvanto::fuzz::Fail(what, [&] {
        std::fprintf(stderr, "response: %s\n", response.c_str());
        std::fprintf(stderr, "line (%zu bytes)\n", line.size());
    });
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    borvanto::ResetFloatingPoint();
    for (const char* probe : kProbes) probeAnswers.push_back(borvanto::driver::AnswerLine(probe));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view line(reinterpret_cast<const char*>(data), size);
    // The program splits its input at line feeds; one line is one request.
    line = line.substr(0, line.find('\n'));
    if (borvanto::driver::IsBlankLine(line)) return 0;

    const std::string response = borvanto::driver::AnswerLine(line);
    if (response.find('\n') != std::string::npos)
        FailLine("a line feed in the response", line, response);
    nlohmann::json parsed = nlohmann::json::parse(response, nullptr, false);
    if (!parsed.is_object()) FailLine("the response is no JSON object", line, response);
    if (parsed.contains("error") && parsed["error"].is_object() &&
        parsed["error"].value("class", "") == "BadRequest" &&
        parsed["error"].value("message", "").empty())
        FailLine("a BadRequest without a message", line, response);

    if (borvanto::driver::AnswerLine(line) != response)
        FailLine("the same line is answered differently the second time", line, response);
    for (std::size_t i = 0; i < probeAnswers.size(); ++i)
        if (borvanto::driver::AnswerLine(kProbes[i]) != probeAnswers[i])
            FailLine("a later request is answered differently", line, response);
    return 0;
}
