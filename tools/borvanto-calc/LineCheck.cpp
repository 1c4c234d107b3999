#include "LineCheck.h"

#include <nlohmann/json.hpp>

namespace borvanto::driver {

namespace {

using json = nlohmann::json;

// A parse without a value: counts the depth and looks at every number, and
// stops at the first fault.
class CheckingSax {
  public:
    bool null() { return true; }
    bool boolean(bool) { return true; }
    bool number_integer(json::number_integer_t) { return true; }
    bool number_unsigned(json::number_unsigned_t) { return true; }
    bool number_float(json::number_float_t, const json::string_t& text) {
        // An integer literal arrives here only when it does not fit in 64
        // bits; as a double it would silently lose digits.
        if (text.find_first_of(".eE") == std::string::npos) {
            fault = "integer too long for 64 bits: " + text;
            return false;
        }
        return true;
    }
    bool string(json::string_t&) { return true; }
    bool binary(json::binary_t&) { return true; }
    bool key(json::string_t&) { return true; }
    bool start_object(std::size_t) { return Enter(); }
    bool start_array(std::size_t) { return Enter(); }
    bool end_object() { return Leave(); }
    bool end_array() { return Leave(); }
    bool parse_error(std::size_t, const std::string&, const json::exception& e) {
        // Bad JSON, and a number beyond a double's range.
        fault = e.what();
        return false;
    }

    std::optional<std::string> fault;

  private:
    bool Enter() {
        if (++depth_ <= kMaxNesting) return true;
        fault = "arrays and objects nested deeper than " + std::to_string(kMaxNesting) + " levels";
        return false;
    }
    bool Leave() {
        --depth_;
        return true;
    }
    int depth_ = 0;
};

}  // namespace

std::optional<std::string> CheckLine(std::string_view line) {
    CheckingSax sax;
    if (!json::sax_parse(line, &sax) && !sax.fault) sax.fault = "the line is no JSON value";
    return sax.fault;
}

}  // namespace borvanto::driver
