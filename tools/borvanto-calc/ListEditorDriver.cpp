#include "ListEditorDriver.h"

#include <string>
#include <vector>

#include "AnswerLine.h"
#include "Arguments.h"
#include "BadRequest.h"
#include "ReleaseJson.h"
#include "form/ListEditor.h"
#include "form/MemoryListEditorView.h"
#include "numbers/Errors.h"
#include "numbers/FloatSettings.h"

namespace borvanto::driver {

namespace {

using json = nlohmann::json;

void Perform(const json& action, MemoryListEditorView& view, ListEditState& state) {
    if (action.is_string()) {
        const std::string name = action.get<std::string>();
        if (name == "enter") return ListEnter(view, state);
        if (name == "edit") return ListEdit(view, state);
        if (name == "delete") return ListDelete(view, state);
        if (name == "clear") return ListClear(view, state);
        throw BadRequest("unknown action \"" + name + "\"");
    }
    if (action.is_object() && action.size() == 1 && action.contains("type")) {
        const json& text = action["type"];
        if (!text.is_string()) throw BadRequest("\"type\" must be a string");
        view.field = text.get<std::string>();
        return;
    }
    if (action.is_object() && action.size() == 1 && action.contains("select")) {
        view.selected = static_cast<int>(IntegerArg(action, "select", -1, view.Count() - 1));
        return;
    }
    throw BadRequest("unknown action " +
                     action.dump(-1, ' ', false, json::error_handler_t::replace));
}

}  // namespace

json EditListRequest(const json& request) {
    auto it = request.find("actions");
    if (it == request.end() || !it->is_array()) throw BadRequest("\"actions\" must be an array");

    MemoryListEditorView view;
    ListEditState state;
    json errors = json::array();
    ReleasedAtExit releaseErrors(errors);
    int step = 0;
    for (const json& action : *it) {
        EndIfOutOfMemory();
        try {
            Perform(action, view, state);
        } catch (const Exception& e) {
            ResetFloatingPoint();
            errors.push_back({{"step", step}, {"class", e.ClassName()}, {"message", e.Message()}});
        }
        ++step;
    }
    // Filled in place: a large temporary would need memory again to be freed.
    json response = json::object();
    try {
        json& items = response["items"] = json::array();
        for (std::string& item : view.items) items.push_back(std::move(item));
        response["selected"] = view.selected;
        response["field"] = view.field;
        response["warning"] = view.warning;
        response["editing"] = state.Editing;
        response["editIndex"] = state.EditIndex;
        response["errors"] = std::move(errors);
    } catch (...) {
        ReleaseJson(response);
        throw;
    }
    return response;
}

}  // namespace borvanto::driver
