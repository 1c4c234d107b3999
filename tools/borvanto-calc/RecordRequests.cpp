#include "RecordRequests.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "AnswerLine.h"
#include "Arguments.h"
#include "BadRequest.h"
#include "calc/CalculateMass.h"
#include "calc/CalculateVolume.h"
#include "form/CalculationRecord.h"
#include "form/LocalTime.h"
#include "form/RecordCheck.h"
#include "form/Unit1Form.h"

namespace borvanto::driver {

namespace {

using json = nlohmann::json;

bool HoldsLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

// Every field of the page, in the form's order, as the front ends record
// it: the text the request gives, or the form's default. A field the
// calculation does not read (the titrator's name on the mass page) is
// recorded all the same, so it must be a text too.
void ReadPageFields(const json& calculation, std::size_t page, CalculationRecord& record) {
    const json& fields = calculation.at("fields");
    const auto controls = form::Form1Controls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (controls[i].cls != form::ControlClass::Edit ||
            form::PageOf(form::detail::kControls, form::detail::kForm1Links, i) != page)
            continue;
        const std::string name(controls[i].name);
        const auto given = fields.find(name);
        if (given != fields.end() && !given->is_string())
            throw BadRequest("field \"" + name + "\" must be a string");
        std::string text =
            given != fields.end() ? given->get<std::string>() : FormDefaultText(name);
        if (HoldsLineBreak(text))
            throw BadRequest("field \"" + name +
                             "\" holds a line break, which a record's line cannot hold");
        record.fields.emplace_back(i, std::move(text));
    }
}

// The inputs of a calculation request as its record holds them. The
// request's own arguments are read first and as its own handler reads them,
// so that a request that is refused alone is refused here with the same
// message; then what only a record asks of them.
CalculationRecord RecordInputs(const json& calculation) {
    if (!calculation.is_object()) throw BadRequest("\"calculation\" must be a request object");
    const std::string op = TextArg(calculation, "op");
    CalculationRecord record;
    if (op == "CalculateVolume") {
        FieldsArg(calculation, kVolumeFieldTable);
        record.decimalPoint = DecimalPointArg(calculation);
        record.page = form::ref::TabSheet1.Index();
        ReadPageFields(calculation, record.page, record);
    } else if (op == "CalculateMass") {
        FieldsArg(calculation, kMassFieldTable, {"Edit16"});
        record.decimalPoint = DecimalPointArg(calculation);
        record.page = form::ref::TabSheet3.Index();
        ReadPageFields(calculation, record.page, record);
    } else if (op == "CalculateDeviation") {
        record.values = ItemsArg(calculation);
        record.decimalPoint = DecimalPointArg(calculation);
        record.page = form::ref::TabSheet2.Index();
        for (std::size_t i = 0; i < record.values.size(); ++i) {
            if (HoldsLineBreak(record.values[i]))
                throw BadRequest("item " + std::to_string(i) +
                                 " holds a line break, which a record's line cannot hold");
        }
    } else {
        throw BadRequest(
            "\"calculation\" must be a CalculateVolume, CalculateMass or CalculateDeviation "
            "request, not \"" +
            op + "\"");
    }
    // The record names the symbol its results are written with.
    if (HoldsLineBreak(std::string_view(&record.decimalPoint, 1)))
        throw BadRequest("\"decimalPoint\" is a line break, which a record's line cannot hold");
    return record;
}

LocalTime TimeArg(const json& request) {
    const std::string text = TextArg(request, "time");
    const auto time = ParseIso8601(text);
    if (!time)
        throw BadRequest(
            "\"time\" must be a date and time with its offset from UTC "
            "(\"2027-01-04 19:59:45 +01:00\", \"2027-01-04T18:59:45Z\"): \"" +
            text + "\"");
    return *time;
}

}  // namespace

json RecordRequest(const json& request) {
    CalculationRecord inputs = RecordInputs(Arg(request, "calculation"));
    inputs.time = TimeArg(request);
    const CalculationRecord record = RecalculatedRecord(inputs);
    // The calculation run again records whatever ended it as its box's text,
    // memory running out too; that ends the request here instead.
    EndIfOutOfMemory();
    std::string text = RecordText(record);
    std::string id = RecordId(record);
    // The mark's line is the last.
    std::string mark = text.substr(text.rfind('\n') + 1 + kMarkLabel.size());
    return {{"text", std::move(text)}, {"id", std::move(id)}, {"mark", std::move(mark)}};
}

json VerifyRecordRequest(const json& request) {
    const RecordCheck check = CheckRecord(TextArg(request, "text"));
    EndIfOutOfMemory();
    json differences = json::array();
    for (const RecordDifference& d : check.differences) {
        differences.push_back(
            {{"line", d.line}, {"recorded", d.recorded}, {"computed", d.computed}});
    }
    json id = check.id ? json(*check.id) : json(nullptr);
    json version = check.version ? json(*check.version) : json(nullptr);
    return {{"verdict", VerdictName(check.verdict)}, {"id", std::move(id)},
            {"version", std::move(version)},         {"markHolds", check.markHolds},
            {"differences", std::move(differences)}, {"message", check.message}};
}

}  // namespace borvanto::driver
