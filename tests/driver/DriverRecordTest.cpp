// Records made and checked by borvanto-calc: a record the driver makes is,
// byte for byte, the one the handlers make for the same inputs and time,
// and holds when the core checks it; a record's check answers what the
// core's check says, for records changed in every way a verdict tells.
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "DriverProcess.h"
#include "Version.h"
#include "form/CalculationRecord.h"
#include "form/LocalTime.h"
#include "form/MemoryFormView.h"
#include "form/RecordCheck.h"
#include "form/Unit1Form.h"
#include "form/Unit1Handlers.h"
#include "numbers/DecimalPoint.h"

namespace borvanto {
namespace {

using json = nlohmann::json;
using test::RunDriver;

// One answer line a request, in order.
std::vector<json> Answers(const std::vector<json>& requests) {
    // A record's text holds line ends, but dump() without an indent writes them as \n inside the
    // string, so each request stays on one line of the input.
    std::string input;
    for (const json& request : requests) input += request.dump() + "\n";
    std::vector<json> answers;
    for (const std::string& line : RunDriver(input)) answers.push_back(json::parse(line));
    // An expectation and not an assertion, as ASSERT_EQ needs a function that returns void. The
    // resize after it fills up with null where the driver gave too few lines, so callers can still
    // index the answers by request number.
    EXPECT_EQ(answers.size(), requests.size());
    answers.resize(requests.size());
    return answers;
}

json VerifyRequest(const std::string& text) {
    return {{"op", "VerifyRecord"}, {"text", text}};
}

json RecordRequest(const json& calculation, const std::string& time) {
    return {{"op", "Record"}, {"calculation", calculation}, {"time", time}};
}

// The check as VerifyRecord must answer it.
json CheckAnswer(const RecordCheck& check) {
    // Starts as an empty array, so that a check without differences compares equal to [] and not
    // to null.
    json differences = json::array();
    for (const RecordDifference& d : check.differences) {
        differences.push_back(
            {{"line", d.line}, {"recorded", d.recorded}, {"computed", d.computed}});
    }
    // Both arms of the conditional are json, so an absent ID or version becomes null. The tests
    // compare this object whole: a key the driver adds, leaves out or fills otherwise fails them.
    return {{"verdict", VerdictName(check.verdict)},
            {"id", check.id ? json(*check.id) : json(nullptr)},
            {"version", check.version ? json(*check.version) : json(nullptr)},
            {"markHolds", check.markHolds},
            {"differences", differences},
            {"message", check.message}};
}

// Gives the control's position in Form1Controls, the number FieldRef is built from.
std::size_t ControlIndex(std::string_view name) {
    const auto controls = form::Form1Controls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (controls[i].name == name) return i;
    }
    // ADD_FAILURE marks the test as failed but does not leave the function, so an index must still
    // be returned; the caller then fills control 0 in a test that has already failed.
    ADD_FAILURE() << "no control " << name;
    return 0;
}

// The record the handlers make when the user has entered the calculation's
// fields, or its list, with the decimal separator it names in effect, and
// clicks the page's button at the time given.
std::string HandlersRecord(const json& calculation, const std::string& time) {
    handlers::ForgetRecords();
    MemoryFormView view;
    // Dereferenced without a check, so a case's time must be one that ParseIso8601 accepts.
    view.now = *ParseIso8601(time);
    const std::string op = calculation["op"];
    std::function<void(FormView&)> click;
    // The operation picks the page and the button together. The deviation page takes the items in
    // their order into the list; of the other two, whatever is not CalculateVolume is run as the
    // mass page.
    if (op == "CalculateDeviation") {
        view.Show(form::ref::TabSheet2);
        for (const json& item : calculation["items"]) view.list.items.push_back(item);
        click = handlers::Button5Click;
    } else {
        const bool volume = op == "CalculateVolume";
        view.Show(volume ? form::ref::TabSheet1 : form::ref::TabSheet3);
        // Fields the calculation doesn't name keep what the new view holds, so a case with empty
        // fields is the form as it starts. An empty text is set like any other: "Edit12": ""
        // clears that field.
        for (const auto& [name, text] : calculation["fields"].items())
            view.SetField(form::FieldRef(ControlIndex(name)), text);
        click = volume ? handlers::Button1Click : handlers::Button6Click;
    }
    // Without a separator of its own the calculation uses a dot. The first character is taken, so
    // the text must not be empty.
    const std::string point = calculation.value("decimalPoint", ".");
    // The separator belongs to no view: it stays in effect for later code in the process. It is
    // therefore put back to a dot below, and since the catch swallows what the click throws, that
    // line is reached after an error too.
    SetDecimalPoint(point[0]);
    try {
        click(view);
    } catch (...) {
        // The error a calculation ends with goes on to the front end, which
        // shows its box; the record holds its text.
    }
    SetDecimalPoint('.');
    const auto text = handlers::ActiveRecordText(view);
    // A missing record fails here, and the empty text returned for it then differs from any record
    // the driver makes, so the case stays visible in the comparison as well.
    EXPECT_TRUE(text.has_value());
    return text.value_or("");
}

// Where two records part: the first line that differs, as each has it.
std::string FirstDifference(const std::string& made, const std::string& expected) {
    std::size_t line = 1;
    std::size_t at = 0;
    while (at < made.size() && at < expected.size() && made[at] == expected[at]) {
        if (made[at] == '\n') ++line;
        ++at;
    }
    const auto lineOf = [&](const std::string& text) {
        // The search backwards starts one byte before the difference, since the difference may
        // itself be a line end. For "ab\n" and "abc" it is at byte 2: searching from byte 1 finds
        // no line end, so both lines start at 0 and read "ab" and "abc".
        const std::size_t begin = text.rfind('\n', at == 0 ? 0 : at - 1);
        const std::size_t from = begin == std::string::npos || at == 0 ? 0 : begin + 1;
        // On a last line find gives npos; the length is then larger than what is left, and substr
        // stops at the end of the text.
        return text.substr(from, text.find('\n', from) - from);
    };
    return "line " + std::to_string(line) + ":\n  driver:   " + lineOf(made) +
           "\n  handlers: " + lineOf(expected);
}

// Item i is 1 + i % 97, a dot and i % 13: item 0 is "1.0", item 96 is "97.5", item 97 is "1.6".
// The texts repeat after 97 * 13 = 1261 items, so 60 are all different and 10000 are not. The dot
// is written even for the case whose separator is a comma.
std::vector<std::string> Numbered(std::size_t count) {
    std::vector<std::string> items;
    for (std::size_t i = 0; i < count; ++i) {
        items.push_back(std::to_string(1 + i % 97) + "." + std::to_string(i % 13));
    }
    return items;
}

// One input for both sides: the calculation and the time go unchanged to HandlersRecord and into
// the driver's request.
struct MadeCase {
    const char* name;
    json calculation;
    const char* time;
};

// The times are written in different ways on purpose of comparison: with a space or a T, with Z,
// with +0100 and +01:00, with a negative and a half-hour offset, at a year's end and on a leap
// day. Cases with an invalid field or ended by an error must give a record as well, as the test
// asks for a text in each answer.
std::vector<MadeCase> MadeCases() {
    return {
        {"volume page as the form starts",
         {{"op", "CalculateVolume"}, {"fields", json::object()}},
         "2027-01-04 19:59:45 +01:00"},
        {"volume page with a comma, every field given",
         {{"op", "CalculateVolume"},
          {"fields",
           {{"Edit9", "Natriumcarbonat (wasserfrei)"},
            {"Edit1", "0,2"},
            {"Edit2", "0,35"},
            {"Edit4", "105,99"},
            {"Edit7", "0,25"},
            {"Edit8", "0,02"},
            {"Edit10", "Salzsäure"},
            {"Edit5", "0,1"},
            {"Edit6", "0,998"},
            {"Edit3", "0,5"}}},
          {"decimalPoint", ","}},
         "2027-01-04T18:59:45Z"},
        {"volume page with an invalid field",
         {{"op", "CalculateVolume"}, {"fields", {{"Edit4", "abc"}}}},
         "2027-01-04 19:59:45 +0100"},
        {"volume page ended by an error",
         {{"op", "CalculateVolume"}, {"fields", {{"Edit5", "1e4000"}}}},
         "1999-12-31 23:59:59 -08:00"},
        {"mass page as the form starts",
         {{"op", "CalculateMass"}, {"fields", json::object()}},
         "2027-01-04 19:59:45 +01:00"},
        {"mass page with the titrator's name and a comma",
         {{"op", "CalculateMass"},
          {"fields", {{"Edit16", "Natronlauge  "}, {"Edit17", "0,1"}, {"Edit20", "0,0125"}}},
          {"decimalPoint", ","}},
         "2028-02-29 00:00:00 +05:30"},
        {"mass page with an invalid field",
         {{"op", "CalculateMass"}, {"fields", {{"Edit15", "0"}}}},
         "2027-01-04 19:59:45 +01:00"},
        {"mass page ended by an error after its first lines",
         {{"op", "CalculateMass"},
          {"fields", {{"Edit17", "1e300"}, {"Edit18", "1e300"}, {"Edit20", "1e300"}}}},
         "2027-01-04 19:59:45 +01:00"},
        {"mass page with empty fields",
         {{"op", "CalculateMass"}, {"fields", {{"Edit12", ""}, {"Edit16", ""}}}},
         "2027-01-04 19:59:45 +01:00"},
        {"list without values",
         {{"op", "CalculateDeviation"}, {"items", json::array()}},
         "2027-01-04 19:59:45 +01:00"},
        {"list of one value",
         {{"op", "CalculateDeviation"}, {"items", {"0.1013"}}},
         "2027-01-04 19:59:45 +01:00"},
        {"list of two values with a comma",
         {{"op", "CalculateDeviation"}, {"items", {"1.5", "2.5"}}, {"decimalPoint", ","}},
         "2027-01-04 19:59:45 +01:00"},
        {"list of 60 values",
         {{"op", "CalculateDeviation"}, {"items", Numbered(60)}},
         "2027-01-04 19:59:45 +01:00"},
        {"list of 10^4 values with a comma",
         {{"op", "CalculateDeviation"}, {"items", Numbered(10000)}, {"decimalPoint", ","}},
         "2027-01-04 19:59:45 +01:00"},
        {"list ended by an error",
         {{"op", "CalculateDeviation"}, {"items", {"1", "1e400"}}},
         "2027-01-04 19:59:45 +01:00"},
    };
}

// The handlers' records are made first, in this process. One run of the driver then gets all
// record requests followed by all checks, so with n cases answer i is the record made for case i
// and answer n + i the check of the handlers' record for it: with 15 cases, the first case has
// answers 0 and 15.
TEST(DriverRecord, SameAsTheHandlersAndHolds) {
    const std::vector<MadeCase> cases = MadeCases();
    std::vector<std::string> expected;
    std::vector<json> requests;
    for (const MadeCase& c : cases) {
        expected.push_back(HandlersRecord(c.calculation, c.time));
        requests.push_back(RecordRequest(c.calculation, c.time));
    }
    // The handlers' own records checked by the driver, in the same run.
    for (const std::string& text : expected) requests.push_back(VerifyRequest(text));
    const std::vector<json> answers = Answers(requests);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        const json& made = answers[i];
        // An assertion, since the lines below read the text; an error answer or a null one has
        // none, and is printed instead.
        ASSERT_TRUE(made.contains("text")) << made.dump();
        const std::string text = made["text"];
        // EXPECT_TRUE on the comparison, so that a failure prints the first line that differs
        // rather than two whole records, one of which lists 10000 values.
        EXPECT_TRUE(text == expected[i]) << FirstDifference(text, expected[i]);
        // The mark's line is the last one and has no line end after it. The mark is computed over
        // all that stands before that line, including the line end that closes the line above it.
        const std::size_t markLine = text.rfind('\n') + 1;
        EXPECT_EQ(made["mark"], RecordMark(text.substr(0, markLine)));
        EXPECT_EQ("Prüfsumme: " + made["mark"].get<std::string>(), text.substr(markLine));
        // std::get throws if the text was not read as a record, which fails the test.
        EXPECT_EQ(made["id"], std::get<ReadRecord>(ReadRecordText(text)).id);
        EXPECT_TRUE(made["id"].get<std::string>().starts_with("BV-"));

        // The checks go crosswise: the core checks the record the driver made, and the driver's
        // answer about the handlers' record is compared with the core's.
        const RecordCheck check = CheckRecord(text);
        EXPECT_EQ(check.verdict, RecordVerdict::Holds) << check.message;
        EXPECT_EQ(answers[cases.size() + i], CheckAnswer(CheckRecord(expected[i])));
    }
}

// Two records of one second differ in their ID where their content does.
TEST(DriverRecord, IdFollowsTimeAndContent) {
    const json volume = {{"op", "CalculateVolume"}, {"fields", json::object()}};
    const json changed = {{"op", "CalculateVolume"}, {"fields", {{"Edit9", "NaHCO3"}}}};
    const std::vector<json> answers = Answers({RecordRequest(volume, "2027-01-04 19:59:45 +01:00"),
                                               RecordRequest(changed, "2027-01-04 19:59:45 +01:00"),
                                               RecordRequest(volume, "2027-01-04T19:59:45+0100")});
    // Same second, other content in Edit9: the IDs must differ. As the next lines find their first
    // 19 characters equal, the difference lies in what follows these.
    EXPECT_NE(answers[0]["id"], answers[1]["id"]);
    // 19 characters are "BV-", eight digits of the date, a dash, six of the time and a dash. The
    // time is the local one of the request, 19:59:45, not 18:59:45 in UTC.
    EXPECT_EQ(answers[0]["id"].get<std::string>().substr(0, 19), "BV-20270104-195945-");
    EXPECT_EQ(answers[1]["id"].get<std::string>().substr(0, 19), "BV-20270104-195945-");
    // The same time written another way is the same record.
    EXPECT_EQ(answers[0], answers[2]);
}

// Changes the first place where the text is found. Without the expectation, a pattern that no
// longer occurs in the record would hand back the record unchanged, and the case would not test
// its change.
std::string Replaced(std::string text, std::string_view from, std::string_view to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << "no " << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

struct ChangeCase {
    const char* name;
    std::function<std::string(const std::string&)> change;
    RecordVerdict verdict;
};

// The default volume record changed once each: the verdict each change must
// get, and the check's whole answer as the core gives it.
TEST(DriverRecord, ChangedRecordsAnsweredAsTheCoreChecksThem) {
    const json volume = {{"op", "CalculateVolume"}, {"fields", json::object()}};
    const std::string original =
        Answers({RecordRequest(volume, "2027-01-04 19:59:45 +01:00")})[0]["text"];
    using V = RecordVerdict;
    // Each change starts from the same original. An input or result altered so that computing
    // again gives other results is ResultsDiffer, although the mark no longer fits either.
    // TextChanged is left for changes the results don't show, such as 0.170 written as 0.1700.
    // NotARecord is for texts that lack a part needed to read them.
    const std::vector<ChangeCase> cases = {
        {"unchanged", [](const std::string& t) { return t; }, V::Holds},
        {"CR LF line ends and a byte-order mark",
         [](std::string t) {
             // Inserting the CR moves the line end one place on, so the search goes on two places
             // later: in "a\nb" it is found at 1, becomes "a\r\nb", and the next search starts at
             // 3. With a smaller step the same line end would be found again without end.
             for (std::size_t at = 0; (at = t.find('\n', at)) != std::string::npos; at += 2)
                 t.insert(at, "\r");
             // The original has no line end after the mark; here one is added, and the record must
             // still hold.
             return "\xEF\xBB\xBF" + t + "\r\n";
         },
         V::Holds},
        {"a digit of an input",
         [](const std::string& t) { return Replaced(t, "m(min) = 0.170", "m(min) = 0.171"); },
         V::ResultsDiffer},
        {"an input written otherwise, same value",
         [](const std::string& t) { return Replaced(t, "m(min) = 0.170", "m(min) = 0.1700"); },
         V::TextChanged},
        {"a digit of a result",
         [](const std::string& t) { return Replaced(t, "0.0160377", "0.0160378"); },
         V::ResultsDiffer},
        {"a result line removed", [](const std::string& t) { return Replaced(t, "---\n", ""); },
         V::ResultsDiffer},
        {"a label", [](const std::string& t) { return Replaced(t, "Titer f =", "Titer g ="); },
         V::TextChanged},
        {"a line removed", [](const std::string& t) { return Replaced(t, "Datum:\n", ""); },
         V::TextChanged},
        {"a line added",
         [](const std::string& t) { return Replaced(t, "Geprüft:\n", "Geprüft:\nBemerkung:\n"); },
         V::TextChanged},
        {"a digit of the mark",
         [](const std::string& t) {
             std::string changed = t;
             // The last character of the record is the last of the mark. A 0 becomes 1 and
             // anything else becomes 0, so the character changes whatever the mark is.
             char& last = changed.back();
             last = last == '0' ? '1' : '0';
             return changed;
         },
         V::TextChanged},
        {"the ID",
         [](const std::string& t) {
             return Replaced(t, "BV-20270104-195945-", "BV-20270104-195946-");
         },
         V::TextChanged},
        {"the version",
         [](const std::string& t) { return Replaced(t, " v" BORVANTO_VERSION, " v9.9"); },
         V::TextChanged},
        {"the mark's line cut off", [](const std::string& t) { return t.substr(0, t.rfind('\n')); },
         V::NotARecord},
        {"cut short in the middle", [](const std::string& t) { return t.substr(0, t.size() / 2); },
         V::NotARecord},
        {"the decimal symbol's line removed",
         [](const std::string& t) {
             return Replaced(t, "Dezimaltrennzeichen der Ergebnisse: Punkt\n", "");
         },
         V::NotARecord},
        {"no record at all", [](const std::string&) { return std::string("Hallo\nWelt"); },
         V::NotARecord},
        {"empty", [](const std::string&) { return std::string(); }, V::NotARecord},
    };
    std::vector<json> requests;
    std::vector<std::string> texts;
    for (const ChangeCase& c : cases) {
        texts.push_back(c.change(original));
        requests.push_back(VerifyRequest(texts.back()));
    }
    const std::vector<json> answers = Answers(requests);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        // The table fixes the verdict the core must reach, and the core's check then fixes the
        // rest of the driver's answer. The same text goes to both, which is why the changed texts
        // are kept.
        const RecordCheck check = CheckRecord(texts[i]);
        EXPECT_EQ(check.verdict, cases[i].verdict) << check.message;
        EXPECT_EQ(answers[i], CheckAnswer(check));
        if (cases[i].verdict == V::NotARecord) {
            EXPECT_TRUE(answers[i]["id"].is_null());
            EXPECT_TRUE(answers[i]["version"].is_null());
        }
    }
}

// A calculation that is refused alone is refused in a record request with
// the same answer.
TEST(DriverRecord, RefusedCalculationAnsweredAsAlone) {
    // Covers missing, wrongly typed and misplaced parts: Edit16 is a field of the mass page, given
    // here to the volume page. The case with Edit99 has several causes for refusal at once, so
    // equal answers also need the same one to be reported.
    const std::vector<json> refused = {
        {{"op", "CalculateVolume"}},
        {{"op", "CalculateVolume"}, {"fields", {{"Edit1", 1}}}},
        {{"op", "CalculateVolume"}, {"fields", {{"Edit16", "HCl"}}}},
        {{"op", "CalculateVolume"},
         {"fields", {{"Edit99", "1"}, {"Edit1", 2}}},
         {"decimalPoint", ""}},
        {{"op", "CalculateMass"}, {"fields", json::array()}},
        {{"op", "CalculateMass"}, {"fields", json::object()}, {"decimalPoint", ".."}},
        {{"op", "CalculateDeviation"}, {"items", {"1", 2}}},
        {{"op", "CalculateDeviation"}, {"items", "1"}},
        {{"op", "CalculateDeviation"}, {"items", {"1"}}, {"decimalPoint", 7}},
        {{"op", 5}},
        {{"text", "1"}},
    };
    // The requests go in pairs: calculation i alone is request 2i, the same one inside a record
    // request is 2i + 1. The last of the 11 calculations thus has answers 20 and 21.
    std::vector<json> requests;
    for (const json& calculation : refused) {
        requests.push_back(calculation);
        requests.push_back(RecordRequest(calculation, "2027-01-04 19:59:45 +01:00"));
    }
    const std::vector<json> answers = Answers(requests);
    for (std::size_t i = 0; i < refused.size(); ++i) {
        SCOPED_TRACE(refused[i].dump());
        EXPECT_EQ(answers[2 * i]["error"]["class"], "BadRequest");
        // The whole answers are compared, so the wording of the message must agree too, not just
        // the class.
        EXPECT_EQ(answers[2 * i + 1], answers[2 * i]);
    }
}

}  // namespace
}  // namespace borvanto
