#include "AnswerLine.h"

#include <new>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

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

std::string BadRequestLine(const std::string& message) {
    return Dump({{"error", {{"class", "BadRequest"}, {"message", message}}}});
}

// Builds the parsed line into a value of ours, so that a parse that runs out
// of memory leaves its part-built value where it can be released. Every value
// joins the tree before the next allocation.
class RequestBuilder {
  public:
    explicit RequestBuilder(json& root) : root_(root) {}

    bool null() { return Add(nullptr); }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(json::number_integer_t value) { return Add(value); }
    bool number_unsigned(json::number_unsigned_t value) { return Add(value); }
    bool number_float(json::number_float_t value, const json::string_t&) { return Add(value); }
    bool string(json::string_t& value) { return Add(std::move(value)); }
    bool binary(json::binary_t& value) { return Add(json::binary(std::move(value))); }
    bool start_object(std::size_t) { return Open(json::object()); }
    // A repeated key keeps the last value.
    bool key(json::string_t& name) {
        member_ = &(*open_.back())[name];
        return true;
    }
    bool end_object() { return Close(); }
    bool start_array(std::size_t) { return Open(json::array()); }
    bool end_array() { return Close(); }
    bool parse_error(std::size_t, const std::string&, const json::exception& e) {
        fault = e.what();
        return false;
    }

    std::string fault;

  private:
    json& Place(json value) {
        if (open_.empty()) return root_ = std::move(value);
        json& container = *open_.back();
        if (!container.is_array()) return *member_ = std::move(value);
        container.push_back(std::move(value));
        return container.back();
    }
    bool Add(json value) {
        Place(std::move(value));
        return true;
    }
    bool Open(json container) {
        open_.push_back(&Place(std::move(container)));
        return true;
    }
    bool Close() {
        open_.pop_back();
        return true;
    }

    json& root_;
    std::vector<json*> open_;  // the arrays and objects being filled, innermost last
    json* member_ = nullptr;   // where the object's value after its key goes
};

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
    if (auto fault = CheckLine(line)) return BadRequestLine(*fault);
    json request;
    ReleasedAtExit releaseRequest(request);
    RequestBuilder builder(request);
    // Not expected after CheckLine, but a line is never left unanswered.
    if (!json::sax_parse(line, &builder)) return BadRequestLine(builder.fault);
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
        return BadRequestLine(e.what());
    }
}

}  // namespace borvanto::driver
