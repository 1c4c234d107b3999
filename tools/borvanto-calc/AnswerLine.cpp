#include "AnswerLine.h"

#include <new>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "ReleaseJson.h"
#include "Requests.h"
#include "numbers/FloatSettings.h"

namespace borvanto::driver {

namespace {

using json = nlohmann::json;

// Deeper values are refused: releasing a value (ReleaseJson) and writing it
// out recurse once per level.
constexpr std::size_t kMaxNesting = 64;

std::string Dump(const json& response) {
    return response.dump(-1, ' ', false, json::error_handler_t::replace);
}

std::string BadRequestLine(const std::string& message) {
    return Dump({{"error", {{"class", "BadRequest"}, {"message", message}}}});
}

// Builds the line into a value of ours as it is parsed, every value joining
// the tree before the next allocation, so that a parse that runs out of memory
// leaves what it built where it can be released. Stops at the first thing the
// JSON layer cannot hold: a number beyond a double's range (the parser's
// error), an integer too long for 64 bits, nesting deeper than kMaxNesting.
class RequestBuilder {
  public:
    explicit RequestBuilder(json& root) : root_(root) {}

    bool null() { return Add(nullptr); }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(json::number_integer_t value) { return Add(value); }
    bool number_unsigned(json::number_unsigned_t value) { return Add(value); }
    bool number_float(json::number_float_t value, const json::string_t& text) {
        // An integer literal arrives here only when it does not fit in 64
        // bits; as a double it would silently lose digits.
        if (text.find_first_of(".eE") == std::string::npos) {
            fault = "integer too long for 64 bits: " + text;
            return false;
        }
        return Add(value);
    }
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
    bool parse_error(std::size_t position, const std::string&, const json::exception& e) {
        // Bad JSON, and a number beyond a double's range.
        fault = e.what();
        faultPosition = position;
        return false;
    }

    std::string fault;
    // The bytes the parser had read when it found bad JSON; 0 for a fault of
    // ours.
    std::size_t faultPosition = 0;

  private:
    json& Place(json value) {
        if (open_.empty()) return root_ = std::move(value);
        json& container = *open_.back();
        if (!container.is_array()) return *member_ = std::move(value);
        container.push_back(std::move(value));
        return container.back();
    }
    bool Add(json value) {
        EndIfOutOfMemory();
        Place(std::move(value));
        return true;
    }
    bool Open(json container) {
        EndIfOutOfMemory();
        if (open_.size() == kMaxNesting) {
            fault =
                "arrays and objects nested deeper than " + std::to_string(kMaxNesting) + " levels";
            return false;
        }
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

// The memory kept back for a request that runs out of it.
char* reserve = nullptr;
bool reserveTaken = false;

// The new-handler while the reserve is held. The allocation that failed may
// be one a destructor makes, where a failure would end the process, so it is
// given the reserve; the request ends at its next check instead.
void TakeReserve() {
    delete[] reserve;
    reserve = nullptr;
    reserveTaken = true;
    std::set_new_handler(nullptr);
}

void RefillReserve() {
    reserveTaken = false;
    if (reserve != nullptr) return;
    reserve = new (std::nothrow) char[std::size_t{1} << 20];
    if (reserve != nullptr) std::set_new_handler(TakeReserve);
}

// Where the line's first NUL byte stands when it is outside a string; npos
// when the line has none, or when it stands inside a string, where the
// parser refuses it as an unescaped control character.
std::size_t NulOutsideString(std::string_view line) {
    bool inString = false;
    bool escaped = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '\0') return inString ? std::string_view::npos : i;
        if (escaped) {
            escaped = false;
        } else if (inString && c == '\\') {
            escaped = true;
        } else if (c == '"') {
            inString = !inString;
        }
    }
    return std::string_view::npos;
}

std::string AnswerChecked(std::string_view line) {
    json request;
    ReleasedAtExit releaseRequest(request);
    RequestBuilder builder(request);
    const bool parsed = json::sax_parse(line, &builder);
    // The parser takes a NUL byte outside a string for the end of the input,
    // so a line would be answered as if it ended there. The NUL is the fault
    // unless the parser found another before reaching it.
    if (const std::size_t nul = NulOutsideString(line);
        nul != std::string_view::npos && (parsed || builder.faultPosition > nul)) {
        return BadRequestLine("NUL byte outside a string at column " + std::to_string(nul + 1));
    }
    if (!parsed) return BadRequestLine(builder.fault);
    json response = Answer(request);
    ReleasedAtExit releaseResponse(response);
    if (request.is_object()) {
        // Moved, not copied: a large id would need as much memory again.
        if (auto id = request.find("id"); id != request.end()) response["id"] = std::move(*id);
    }
    return Dump(response);
}

}  // namespace

void EndIfOutOfMemory() {
    if (reserveTaken) throw std::bad_alloc();
}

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
        // Not expected: Answer answers the JSON layer's errors itself. But a
        // line is never left unanswered.
        return BadRequestLine(e.what());
    }
}

}  // namespace borvanto::driver
