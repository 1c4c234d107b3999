// Writes the list editor's case table as JSON on standard output, so that the
// page's browser tests (tests/web/list-contract.test.mjs) run the very cases
// the window-free and the window tests run, and a case added here reaches
// the page without being written twice.
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>

#include "ListContract.h"

namespace {

using borvanto::listcontract::Case;
using borvanto::listcontract::Step;
using json = nlohmann::ordered_json;

// The step's kind as the page's test names it.
const char* KindName(Step::Kind kind) {
    // These words are what the browser test receives, so a change to one must be made there as
    // well. A new kind needs its branch here and in Run.
    switch (kind) {
        case Step::Kind::Type:
            return "type";
        case Step::Kind::Select:
            return "select";
        case Step::Kind::Enter:
            return "enter";
        case Step::Kind::Edit:
            return "edit";
        case Step::Kind::Delete:
            return "delete";
        case Step::Kind::Clear:
            return "clear";
        case Step::Kind::Open:
            return "open";
        case Step::Kind::Paste:
            return "paste";
        case Step::Kind::CopyValue:
            return "copyValue";
        case Step::Kind::CopyAll:
            return "copyAll";
        case Step::Kind::PasteCopied:
            return "pasteCopied";
        case Step::Kind::Undo:
            return "undo";
        case Step::Kind::UndoOnList:
            return "undoOnList";
    }
    // Reached only by a kind without a branch above; the word then goes into the output and
    // nothing fails here.
    return "unknown";
}

// Only the kinds that use text or index write them: Select(3) gives kind "select" and index 3,
// Enter() its kind alone.
json StepJson(const Step& step) {
    json s = {{"kind", KindName(step.kind)}};
    if (step.kind == Step::Kind::Type || step.kind == Step::Kind::Paste) s["text"] = step.text;
    if (step.kind == Step::Kind::Select) s["index"] = step.index;
    return s;
}

json CaseJson(const Case& c) {
    // Made an array from the start, so a case without steps gives [] and not null.
    json steps = json::array();
    for (const Step& step : c.steps) steps.push_back(StepJson(step));
    const auto& s = c.start;
    const auto& e = c.end;
    // Keys keep this order because the json type is the ordered one. A copy that is absent becomes
    // null and an empty one "", which a reader must tell apart. The editIndex is written even when
    // no edit runs, where Run does not compare it.
    return {{"name", c.name},
            {"start",
             {{"items", s.items},
              {"selected", s.selected},
              {"field", s.field},
              {"fieldSelected", s.fieldSelected},
              {"warning", s.warning},
              {"editing", s.editing},
              {"editIndex", s.editIndex}}},
            {"steps", steps},
            {"end",
             {{"items", e.items},
              {"selected", e.selected},
              {"field", e.field},
              {"fieldSelected", e.fieldSelected},
              {"warning", e.warning},
              {"editing", e.editing},
              {"editIndex", e.editIndex},
              {"focused", e.focused},
              {"copied", e.copied ? json(*e.copied) : json(nullptr)},
              {"overflow", e.overflow}}}};
}

}  // namespace

int main() {
    json cases = json::array();
    for (const Case& c : borvanto::listcontract::Cases()) cases.push_back(CaseJson(c));
    // The whole table goes out as one line. By default dump throws on text that is not valid
    // UTF-8.
    std::cout << cases.dump() << "\n";
    // A write error the stream has noted by now becomes exit code 1.
    return std::cout.good() ? 0 : 1;
}
