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

// How often a long column's reading lets the front end show it is busy.
constexpr std::size_t kLinesBetweenWorking = 2048;

// The page as a column paste finds it, to take the paste back by.
ListPasteUndo BeforePaste(const ListEditorView& view, const ListEditState& state) {
    ListPasteUndo before{.count = view.Count(),
                         .selected = view.Selected(),
                         .field = view.Field(),
                         .fieldSelected = view.FieldSelected(),
                         .warning = view.WarningShown(),
                         .editing = state.Editing,
                         .editIndex = state.EditIndex};
    if (state.Editing) before.replaced.emplace(state.EditIndex, view.Item(state.EditIndex));
    return before;
}

}  // namespace

void ListEnter(ListEditorView& view, ListEditState& state) {
    state.PasteUndo.reset();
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
    state.PasteUndo.reset();
    state.Editing = true;
    view.SetField(view.Item(selected));
    state.EditIndex = selected;
}

void ListDelete(ListEditorView& view, ListEditState& state) {
    const int selected = view.Selected();
    if (selected < 0) return;
    state.PasteUndo.reset();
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
    state.PasteUndo.reset();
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
    // Blank lines alone change nothing, so an earlier paste stays the last change.
    if (lines.empty()) return;
    ListPasteUndo before = BeforePaste(view, state);
    state.PasteUndo.reset();
    view.ShowWarning(false);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i % kLinesBetweenWorking == kLinesBetweenWorking - 1) view.Working();
        const std::string& line = lines[i];
        bool valid = false;
        try {
            valid = IsPositiveNumber(line);
        } catch (...) {
            // The error box reports it; the line stays in sight, like any
            // other refused line, for the user to mend.
            view.SetField(line);
            view.SelectField();
            state.PasteUndo = std::move(before);
            throw;
        }
        if (!valid) {
            view.SetField(line);
            view.SelectField();
            view.ShowWarning(true);
            state.PasteUndo = std::move(before);
            return;
        }
    }
    // A running edit is completed by the first line. In the adding state the
    // field's text has not been taken yet and comes back, unless it was
    // selected whole (a refused line shown for mending, say), which a paste
    // replaces as it would in any field.
    const std::string typed = state.Editing || before.fieldSelected ? "" : before.field;
    // Each line is stored as Enter stores a typed one, but without passing
    // through the field, and the appended ones at once: a list that pays for
    // each change on its own (a field set, a row laid out and scrolled to)
    // makes a long column cost far more than its length. The field and the
    // focus end as after the last Enter.
    std::span<const std::string> appended(lines);
    if (state.Editing) {
        Store(view, state, lines.front());
        appended = appended.subspan(1);
    }
    if (!appended.empty()) view.AppendAll(appended);
    view.SetField(typed);
    view.FocusField();
    state.PasteUndo = std::move(before);
}

bool ListUndoPaste(ListEditorView& view, ListEditState& state) {
    if (!state.PasteUndo) return false;
    const ListPasteUndo before = std::move(*state.PasteUndo);
    state.PasteUndo.reset();
    if (view.Count() > before.count) view.DeleteFrom(before.count);
    if (before.replaced) view.Replace(before.replaced->first, before.replaced->second);
    view.Select(before.selected);
    view.SetField(before.field);
    if (before.fieldSelected) view.SelectField();
    view.ShowWarning(before.warning);
    state.Editing = before.editing;
    state.EditIndex = before.editIndex;
    return true;
}

void ListFieldEdited(ListEditState& state) {
    state.PasteUndo.reset();
}

}  // namespace borvanto
