#include "Requests.h"

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include "Arguments.h"
#include "BadRequest.h"
#include "Hex.h"
#include "ListEditorDriver.h"
#include "RecordRequests.h"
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

// Both an error inside a calculation and one that ends an operation are given this shape, so a
// client reads "class" and "message" the same way in either case.
json ErrorObject(const Exception& e) {
    return {{"class", e.ClassName()}, {"message", e.Message()}};
}

// The number travels as a hexadecimal string, not as a JSON number, because the JSON library would
// parse a fraction to a double and could lose bits. A plain 1.5 therefore already fails in
// TextArg.
Extended ValueArg(const json& request, const char* name) {
    const std::string text = TextArg(request, name);
    auto value = FromHex(text);
    if (!value) throw BadRequest(std::string("\"") + name + "\" must be 20 hexadecimal digits");
    return *value;
}

// Runs a calculation into "lines" and "error": the lines it appended, and the
// error that ended it, with the lines appended before it kept.
json RunCalculation(const std::function<void(const LineSink&)>& calculate) {
    json lines = json::array();
    json error = nullptr;
    try {
        calculate([&](const std::string& line) { lines.push_back(line); });
    } catch (const Exception& e) {
        // The error is caught here, so Answer sees an ordinary response and its own reset after an
        // Exception does not run. This one takes its place.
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
    // Stays null when the calculation throws, since the assignment in the callback is then not
    // reached: such a response has "error" set and "invalid" null.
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
    const std::vector<std::string> texts = ItemsArg(request);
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
        {"Record", RecordRequest},
        {"VerifyRecord", VerifyRecordRequest},
    };
    return handlers;
}

// Uses the same "error" layout as a failed operation, with a fixed class name by which a client
// can tell the two apart.
json BadRequestAnswer(const std::string& message) {
    return {{"error", {{"class", "BadRequest"}, {"message", message}}}};
}

}  // namespace

json Answer(const json& request) {
    // Every request starts from the same process state: the separator it
    // does not name is ".", and no flag is left from an earlier request.
    SetDecimalPoint('.');
    ResetFloatingPoint();
    json response;
    // The outer try also covers the steps before a handler is known: the object check, reading
    // "op" and the lookup. The inner one covers only the settings check and the handler, whose
    // Exception is reported under its own class name.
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
