#include "Requests.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include "AnswerLine.h"
#include "BadRequest.h"
#include "Hex.h"
#include "ListEditorDriver.h"
#include "calc/CalculateDeviation.h"
#include "calc/CalculateMass.h"
#include "calc/CalculateVolume.h"
#include "form/ErrorBoxText.h"
#include "form/Unit1Form.h"
#include "numbers/DecimalPoint.h"
#include "numbers/Errors.h"
#include "numbers/FloatSettings.h"
#include "numbers/PowersOfTen.h"
#include "numbers/Readers.h"
#include "numbers/Writers.h"

namespace borvanto::driver {

namespace {

using json = nlohmann::json;

json ErrorObject(const Exception& e) {
    return {{"class", e.ClassName()}, {"message", e.Message()}};
}

}  // namespace

const json& Arg(const json& request, const char* name) {
    auto it = request.find(name);
    if (it == request.end()) throw BadRequest(std::string("missing argument \"") + name + "\"");
    return *it;
}

namespace {

std::string TextArg(const json& request, const char* name) {
    const json& value = Arg(request, name);
    if (!value.is_string()) throw BadRequest(std::string("\"") + name + "\" must be a string");
    return value.get<std::string>();
}

Extended ValueArg(const json& request, const char* name) {
    const std::string text = TextArg(request, name);
    auto value = FromHex(text);
    if (!value) throw BadRequest(std::string("\"") + name + "\" must be 20 hexadecimal digits");
    return *value;
}

// The separator for this request; "." when left out. Read after the
// request's other arguments, as it stands last in every request.
char DecimalPointArg(const json& request) {
    if (!request.contains("decimalPoint")) return '.';
    const std::string text = TextArg(request, "decimalPoint");
    if (text.size() != 1) throw BadRequest("\"decimalPoint\" must be one character");
    return text[0];
}

// The calculation's field texts: given ones, the form's defaults for the rest.
// "fields" holds the calculation's own fields and the unused ones named; any
// other key is an unknown field.
template <class Fields, std::size_t N>
Fields FieldsArg(const json& request, const FieldTable<Fields, N>& table,
                 std::initializer_list<std::string_view> unused = {}) {
    const json& fields = Arg(request, "fields");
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

// Runs a calculation into "lines" and "error": the lines it appended, and the
// error that ended it, with the lines appended before it kept.
json RunCalculation(const std::function<void(const LineSink&)>& calculate) {
    json lines = json::array();
    json error = nullptr;
    try {
        calculate([&](const std::string& line) { lines.push_back(line); });
    } catch (const Exception& e) {
        ResetFloatingPoint();
        error = ErrorObject(e);
    }
    return {{"lines", lines}, {"error", error}};
}

// A titration page's calculation adds "invalid": the designation of the first
// invalid field, or null.
template <class Fields>
json RunPageCalculation(const Fields& fields,
                        std::optional<std::string> (*calculate)(const Fields&, const LineSink&)) {
    json invalid = nullptr;
    json response = RunCalculation([&](const LineSink& sink) {
        if (auto designation = calculate(fields, sink)) invalid = *designation;
    });
    response["invalid"] = invalid;
    return response;
}

json CalculateVolumeRequest(const json& request) {
    const auto fields = FieldsArg(request, kVolumeFieldTable);
    SetDecimalPoint(DecimalPointArg(request));
    json response = RunPageCalculation(fields, CalculateVolume);
    response["decimalPoint"] = std::string(1, DecimalPoint());
    return response;
}

json CalculateMassRequest(const json& request) {
    // The mass request's fields are the mass page's, Edit12 to Edit20, so a
    // script may send the page whole: Edit16, the titrator's name, is accepted
    // and not used, as the calculation does not name the titrator.
    const auto fields = FieldsArg(request, kMassFieldTable, {"Edit16"});
    SetDecimalPoint(DecimalPointArg(request));
    return RunPageCalculation(fields, CalculateMass);
}

json CalculateDeviationRequest(const json& request) {
    const json& items = Arg(request, "items");
    if (!items.is_array()) throw BadRequest("\"items\" must be an array");
    std::vector<std::string> texts;
    texts.reserve(items.size());
    for (const json& item : items) {
        if (!item.is_string()) throw BadRequest("every item must be a string");
        EndIfOutOfMemory();
        texts.push_back(item.get<std::string>());
    }
    SetDecimalPoint(DecimalPointArg(request));
    return RunCalculation([&](const LineSink& sink) { CalculateDeviation(texts, sink); });
}

// Every handler reads its arguments one statement at a time, in the order a
// request writes them (the decimal point last), so that a request with
// several faults names the same one first in every build.
using Handler = std::function<json(const json&)>;

const std::map<std::string, Handler>& Handlers() {
    static const std::map<std::string, Handler> handlers = {
        {"ScanInteger",
         [](const json& r) {
             const IntegerScan scan = ScanInteger(TextArg(r, "text"));
             json response = {{"accepted", scan.accepted}};
             if (scan.accepted) response["value"] = scan.value;
             return response;
         }},
        {"ScanReal",
         [](const json& r) {
             const RealScan scan = ScanReal(TextArg(r, "text"));
             return json{{"accepted", scan.accepted}, {"value", ToHex(scan.value)}};
         }},
        {"IsPositiveNumber",
         [](const json& r) {
             return json{{"result", IsPositiveNumber(TextArg(r, "text"))}};
         }},
        {"TextToNumber",
         [](const json& r) {
             return json{{"value", ToHex(TextToNumber(TextArg(r, "text")))}};
         }},
        {"LocaleTextToNumber",
         [](const json& r) {
             const std::string text = TextArg(r, "text");
             SetDecimalPoint(DecimalPointArg(r));
             return json{{"value", ToHex(LocaleTextToNumber(text))}};
         }},
        {"ScaleByPowerOfTen",
         [](const json& r) {
             // Not as the arguments of one call: those are read in whatever
             // order the compiler picks.
             const Extended x = ValueArg(r, "value");
             const std::int64_t exponent = IntegerArg(r, "exponent", INT64_MIN, INT64_MAX);
             return json{{"value", ToHex(ScaleByPowerOfTen(x, exponent))}};
         }},
        {"FormatNumber",
         [](const json& r) {
             const Extended x = ValueArg(r, "value");
             SetDecimalPoint(DecimalPointArg(r));
             return json{{"text", FormatNumber(x)}};
         }},
        {"RoundHalfEven",
         [](const json& r) {
             return json{{"value", RoundHalfEven(ValueArg(r, "value"))}};
         }},
        {"RoundToDecimals",
         [](const json& r) {
             const Extended x = ValueArg(r, "value");
             const Extended factor =
                 static_cast<Extended>(IntegerArg(r, "factor", INT64_MIN, INT64_MAX));
             const Extended divisor =
                 static_cast<Extended>(IntegerArg(r, "divisor", INT64_MIN, INT64_MAX));
             return json{{"value", ToHex(RoundToDecimals(x, factor, divisor))}};
         }},
        {"ErrorBoxText",
         [](const json& r) {
             return json{{"text", ErrorBoxText(TextArg(r, "message"))}};
         }},
        {"CalculateVolume", CalculateVolumeRequest},
        {"CalculateMass", CalculateMassRequest},
        {"CalculateDeviation", CalculateDeviationRequest},
        {"EditList", EditListRequest},
    };
    return handlers;
}

json BadRequestAnswer(const std::string& message) {
    return {{"error", {{"class", "BadRequest"}, {"message", message}}}};
}

}  // namespace

std::int64_t IntegerArg(const json& request, const char* name, std::int64_t min, std::int64_t max) {
    const json& value = Arg(request, name);
    if (!value.is_number_integer())
        throw BadRequest(std::string("\"") + name + "\" must be an integer");
    // Compared before any conversion, so that 2^64 - 1 is not taken as -1.
    bool inRange;
    if (value.is_number_unsigned()) {
        const std::uint64_t n = value.get<std::uint64_t>();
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

json Answer(const json& request) {
    // Every request starts from the same process state: the separator it
    // does not name is ".", and no flag is left from an earlier request.
    SetDecimalPoint('.');
    ResetFloatingPoint();
    json response;
    try {
        if (!request.is_object()) throw BadRequest("a request must be a JSON object");
        const std::string op = TextArg(request, "op");
        auto handler = Handlers().find(op);
        if (handler == Handlers().end()) throw BadRequest("unknown op \"" + op + "\"");
        try {
            // Outside code may have changed the settings since the last request.
            EnsureFloatSettings();
            response = handler->second(request);
        } catch (const Exception& e) {
            ResetFloatingPoint();
            response = {{"error", ErrorObject(e)}};
        }
    } catch (const BadRequest& e) {
        response = BadRequestAnswer(e.Message());
    } catch (const json::exception& e) {
        response = BadRequestAnswer(e.what());
    }
    return response;
}

}  // namespace borvanto::driver
