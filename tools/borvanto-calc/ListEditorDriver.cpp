#include "ListEditorDriver.h"

#include <string>
#include <vector>

#include "BadRequest.h"
#include "ListEditor.h"
#include "MemoryListView.h"
#include "numbers/Errors.h"
#include "numbers/FloatSettings.h"

namespace borvanto::driver {

namespace {

using json = nlohmann::json;

void Perform(const json& action, MemoryListView& view, ListEditState& state) {
    if (action.is_string()) {
        const std::string name = action.get<std::string>();
        if (name == "enter") return ListEnter(view, state);
        if (name == "edit") return ListEdit(view, state);
        if (name == "delete") return ListDelete(view, state);
        if (name == "clear") return ListClear(view, state);
        throw BadRequest("unknown action \"" + name + "\"");
    }
    if (action.is_object() && action.size() == 1 && action.contains("type")) {
        if (!action["type"].is_string()) throw BadRequest("\"type\" must be a string");
        view.field = action["type"].get<std::string>();
        return;
    }
    if (action.is_object() && action.size() == 1 && action.contains("select")) {
        const json& index = action["select"];
        if (!index.is_number_integer()) throw BadRequest("\"select\" must be an integer");
        const auto n = index.get<std::int64_t>();
        if (n < -1 || n >= view.Count()) throw BadRequest("\"select\" is not an item");
        view.selected = static_cast<int>(n);
        return;
    }
    throw BadRequest("unknown action " + action.dump());
}

}  // namespace

json EditListRequest(const json& request) {
    auto it = request.find("actions");
    if (it == request.end() || !it->is_array()) throw BadRequest("\"actions\" must be an array");

    MemoryListView view;
    ListEditState state;
    json errors = json::array();
    int step = 0;
    for (const json& action : *it) {
        try {
            Perform(action, view, state);
        } catch (const Exception& e) {
            ResetFloatingPoint();
            errors.push_back({{"step", step}, {"class", e.ClassName()}, {"message", e.Message()}});
        }
        ++step;
    }
    return {{"items", view.items},     {"selected", view.selected}, {"field", view.field},
            {"warning", view.warning}, {"editing", state.Editing},  {"editIndex", state.EditIndex},
            {"errors", errors}};
}

}  // namespace borvanto::driver
