// A request's arguments read one at a time: each missing or ill-typed one is
// a BadRequest that names it. Every request that takes a calculation's
// inputs reads them here, so a faulty one is refused alike wherever it
// stands.
#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "BadRequest.h"
#include "calc/FieldTable.h"
#include "form/Unit1Form.h"

namespace borvanto::driver {

// The argument called name; a BadRequest when it is missing.
const nlohmann::json& Arg(const nlohmann::json& request, const char* name);

// A string argument.
std::string TextArg(const nlohmann::json& request, const char* name);

// An integer argument from min to max; anything else, also a number that
// would wrap or be cut when converted, is a BadRequest.
std::int64_t IntegerArg(const nlohmann::json& request, const char* name, std::int64_t min,
                        std::int64_t max);

// The separator for this request; "." when left out. Read after the
// request's other arguments, as it stands last in every request.
char DecimalPointArg(const nlohmann::json& request);

// "items": the list's values, every one a string.
std::vector<std::string> ItemsArg(const nlohmann::json& request);

// The calculation's field texts: given ones, the form's defaults for the rest.
// "fields" holds the calculation's own fields and the unused ones named; any
// other key is an unknown field.
template <class Fields, std::size_t N>
Fields FieldsArg(const nlohmann::json& request, const FieldTable<Fields, N>& table,
                 std::initializer_list<std::string_view> unused = {}) {
    const nlohmann::json& fields = Arg(request, "fields");
    if (!fields.is_object()) throw BadRequest("\"fields\" must be an object");
    for (const auto& [key, value] : fields.items()) {
        bool found = std::find(unused.begin(), unused.end(), key) != unused.end();
        for (const NamedField<Fields>& field : table) found = found || key == field.name;
        if (!found) throw BadRequest("unknown field \"" + key + "\"");
    }
    return ReadFields(table, [&fields](std::string_view name) {
        const std::string key(name);
        auto it = fields.find(key);
        if (it == fields.end()) return FormDefaultText(name);
        if (!it->is_string()) throw BadRequest("field \"" + key + "\" must be a string");
        return it->get<std::string>();
    });
}

}  // namespace borvanto::driver
