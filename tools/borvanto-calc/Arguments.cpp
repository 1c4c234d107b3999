/*
 * Turns the members of a JSON request into checked C++ values, throwing BadRequest at the first
 * fault. The typed readers fetch their member through Arg, which returns a reference into the
 * request rather than a copy, and test its JSON type before converting it.
 */
#include "Arguments.h"

#include "AnswerLine.h"

namespace borvanto::driver {

using json = nlohmann::json;

const json& Arg(const json& request, const char* name) {
    auto it = request.find(name);
    if (it == request.end()) throw BadRequest(std::string("missing argument \"") + name + "\"");
    return *it;
}

std::string TextArg(const json& request, const char* name) {
    const json& value = Arg(request, name);
    if (!value.is_string()) throw BadRequest(std::string("\"") + name + "\" must be a string");
    return value.get<std::string>();
}

std::int64_t IntegerArg(const json& request, const char* name, std::int64_t min, std::int64_t max) {
    const json& value = Arg(request, name);
    if (!value.is_number_integer())
        throw BadRequest(std::string("\"") + name + "\" must be an integer");
    // Compared before any conversion, so that 2^64 - 1 is not taken as -1.
    bool inRange;
    if (value.is_number_unsigned()) {
        const std::uint64_t n = value.get<std::uint64_t>();
        // The test of max comes first: a max of -1 cast to unsigned would be 2^64 - 1 and admit
        // every n. Once n <= max holds, n fits the signed type and can be compared with min.
        inRange =
            max >= 0 && n <= static_cast<std::uint64_t>(max) && static_cast<std::int64_t>(n) >= min;
    } else {
        const std::int64_t n = value.get<std::int64_t>();
        inRange = n >= min && n <= max;
    }
    if (!inRange)
        throw BadRequest(std::string("\"") + name + "\" is out of range (" + std::to_string(min) +
                         " to " + std::to_string(max) + "): " + value.dump());
    return value.get<std::int64_t>();
}

char DecimalPointArg(const json& request) {
    // Only a missing member gives the default; a null one goes on to TextArg and is refused.
    if (!request.contains("decimalPoint")) return '.';
    const std::string text = TextArg(request, "decimalPoint");
    // The size counts bytes, so a character that takes two in UTF-8 is refused.
    if (text.size() != 1) throw BadRequest("\"decimalPoint\" must be one character");
    return text[0];
}

std::vector<std::string> ItemsArg(const json& request) {
    const json& items = Arg(request, "items");
    if (!items.is_array()) throw BadRequest("\"items\" must be an array");
    std::vector<std::string> texts;
    texts.reserve(items.size());
    for (const json& item : items) {
        if (!item.is_string()) throw BadRequest("every item must be a string");
        EndIfOutOfMemory();
        texts.push_back(item.get<std::string>());
    }
    return texts;
}

}  // namespace borvanto::driver
