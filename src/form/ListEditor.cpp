#include "form/ListEditor.h"

#include "form/DecimalComma.h"
#include "numbers/FloatSettings.h"
#include "numbers/Readers.h"

namespace borvanto {

namespace {

// A value Enter takes: it completes a running edit or is added at the end.
void Store(ListEditorView& view, ListEditState& state, const std::string& text) {
    const bool wasEditing = state.Editing;
    state.Editing = false;
    if (wasEditing) {
        view.Replace(state.EditIndex, text);
    } else {
        view.Append(text);
    }
}

}  // namespace

void ListEnter(ListEditorView& view, ListEditState& state) {
    EnsureFloatSettings();
    view.ShowWarning(false);
    const std::string text = view.Field();
    if (!IsPositiveNumber(text)) {
        view.ShowWarning(true);
        return;
    }
    Store(view, state, text);
    view.SetField("");
    view.FocusField();
}

void ListEdit(ListEditorView& view, ListEditState& state) {
    const int selected = view.Selected();
    if (selected < 0) return;
    state.Editing = true;
    view.SetField(view.Item(selected));
    state.EditIndex = selected;
}

void ListDelete(ListEditorView& view, ListEditState& state) {
    const int selected = view.Selected();
    if (selected < 0) return;
    view.Delete(selected);
    // Keep EditIndex on the item taken for editing, so Enter replaces that
    // value and no other.
    if (state.Editing) {
        if (selected < state.EditIndex) {
            --state.EditIndex;
        } else if (selected == state.EditIndex) {
            state.Editing = false;
        }
    }
}

void ListClear(ListEditorView& view, ListEditState& state) {
    view.Clear();
    state.Editing = false;
}

void ListOpenItem(ListEditorView& view, ListEditState& state) {
    if (view.Selected() < 0) return;
    ListEdit(view, state);
    view.FocusField();
    view.SelectField();
}

std::optional<std::string> SelectedItemText(const ListEditorView& view) {
    const int selected = view.Selected();
    if (selected < 0) return std::nullopt;
    return view.Item(selected);
}

std::string AllItemsText(const ListEditorView& view) {
    std::string text;
    for (int i = 0; i < view.Count(); ++i) {
        text += view.Item(i);
        text += '\n';
    }
    return text;
}

bool IsPastedColumn(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

std::vector<std::string> ColumnLines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t end = text.find_first_of("\r\n");
        const std::string_view line = text.substr(0, end);
        const std::size_t first = line.find_first_not_of(" \t");
        if (first != std::string_view::npos) {
            lines.push_back(
                PastedNumberText(line.substr(first, line.find_last_not_of(" \t") + 1 - first)));
        }
        if (end == std::string_view::npos) break;
        // CR LF is one line break.
        const std::size_t next = text.compare(end, 2, "\r\n") == 0 ? end + 2 : end + 1;
        text.remove_prefix(next);
    }
    return lines;
}

void ListPasteColumn(ListEditorView& view, ListEditState& state, std::string_view text) {
    EnsureFloatSettings();
    const std::vector<std::string> lines = ColumnLines(text);
    if (lines.empty()) return;
    view.ShowWarning(false);
    for (const std::string& line : lines) {
        bool valid = false;
        try {
            valid = IsPositiveNumber(line);
        } catch (...) {
            // The error box reports it; the line stays in sight, like any
            // other refused line, for the user to mend.
            view.SetField(line);
            view.SelectField();
            throw;
        }
        if (!valid) {
            view.SetField(line);
            view.SelectField();
            view.ShowWarning(true);
            return;
        }
    }
    // A running edit is completed by the first line. In the adding state the
    // field's text has not been taken yet and comes back, unless it was
    // selected whole (a refused line shown for mending, say), which a paste
    // replaces as it would in any field.
    const std::string typed = state.Editing || view.FieldSelected() ? "" : view.Field();
    // Each line is stored as Enter stores a typed one, but without passing
    // through the field: a field set per line makes a long column cost far
    // more than its length in a browser. The field and the focus end as after
    // the last Enter.
    for (const std::string& line : lines) Store(view, state, line);
    view.SetField(typed);
    view.FocusField();
}

}  // namespace borvanto
