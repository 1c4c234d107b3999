#include "AnswerLine.h"

#include <new>
#include <nlohmann/json.hpp>

#include "LineCheck.h"
#include "ReleaseJson.h"
#include "Requests.h"
#include "numbers/FloatSettings.h"

namespace borvanto::driver {

namespace {

using json = nlohmann::json;

std::string Dump(const json& response) {
    return response.dump(-1, ' ', false, json::error_handler_t::replace);
}

// A little memory kept back for the small allocations made while a request
// that ran out of memory is unwound; taken back after every request.
char* reserve = nullptr;

void UseReserve() {
    delete[] reserve;
    reserve = nullptr;
    std::set_new_handler(nullptr);
}

void RefillReserve() {
    if (reserve != nullptr) return;
    reserve = new (std::nothrow) char[std::size_t{1} << 20];
    if (reserve != nullptr) std::set_new_handler(UseReserve);
}

std::string AnswerChecked(std::string_view line) {
    if (auto fault = CheckLine(line))
        return Dump({{"error", {{"class", "BadRequest"}, {"message", *fault}}}});
    json request;
    ReleasedAtExit releaseRequest(request);
    // Parsed into a value of ours, so that a parse that runs out of memory
    // leaves its part-built value where it can be released.
    nlohmann::detail::json_sax_dom_parser<json> builder(request, true);
    json::sax_parse(line, &builder);
    json response = Answer(request);
    ReleasedAtExit releaseResponse(response);
    return Dump(response);
}

}  // namespace

bool IsBlankLine(std::string_view line) {
    return line.find_first_not_of(" \t\r") == std::string_view::npos;
}

std::string OutOfMemoryLine(const char* what) {
    return R"({"error":{"class":"OutOfMemory","message":")" + std::string(what) + R"("}})";
}

std::string AnswerLine(std::string_view line) {
    RefillReserve();
    try {
        return AnswerChecked(line);
    } catch (const std::bad_alloc&) {
        // The request's values are gone by now; what is left is enough for a
        // short answer.
        ResetFloatingPoint();
        return OutOfMemoryLine("out of memory while answering the request");
    } catch (const json::exception& e) {
        // Not expected after CheckLine, but a line is never left unanswered.
        return Dump({{"error", {{"class", "BadRequest"}, {"message", e.what()}}}});
    }
}

}  // namespace borvanto::driver
