/*
 * Moves values between an entry field and a list, both reached through a ListView. ListEdit notes
 * an item in the ListEditState, and the next accepted ListEnter replaces that item instead of
 * appending. ListDelete and ListClear keep the note in step with the list, and ListPasteColumn
 * sends the lines from ColumnLines through ListEnter.
 */
#include "ListEditor.h"

#include "numbers/FloatSettings.h"
#include "numbers/Readers.h"

namespace borvanto {

void ListEnter(ListView& view, ListEditState& state) {
    EnsureFloatSettings();
    view.ShowWarning(false);
    const std::string text = view.Field();
    if (!IsPositiveNumber(text)) {
        view.ShowWarning(true);
        return;
    }
    // Refused text has returned by now, so a pending edit survives it and the corrected value
    // still replaces the item.
    const bool wasEditing = state.Editing;
    state.Editing = false;
    if (wasEditing) {
        view.Replace(state.EditIndex, text);
    } else {
        view.Append(text);
    }
    view.SetField("");
    view.FocusField();
}

void ListEdit(ListView& view, ListEditState& state) {
    const int selected = view.Selected();
    if (selected < 0) return;
    state.Editing = true;
    view.SetField(view.Item(selected));
    state.EditIndex = selected;
}

void ListDelete(ListView& view, ListEditState& state) {
    const int selected = view.Selected();
    if (selected < 0) return;
    view.Delete(selected);
    // Keep EditIndex on the item taken for editing, so Enter replaces that
    // value and no other.
    if (state.Editing) {
        // With item 4 being edited, deleting item 1 makes the index 3, deleting 6 leaves it, and
        // deleting 4 ends the edit.
        if (selected < state.EditIndex) {
            --state.EditIndex;
        } else if (selected == state.EditIndex) {
            state.Editing = false;
        }
    }
}

void ListClear(ListView& view, ListEditState& state) {
    view.Clear();
    state.Editing = false;
}

}  // namespace borvanto

namespace borvanto {

bool IsPastedColumn(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

std::vector<std::string> ColumnLines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t end = text.find_first_of("\r\n");
        // Without a further break end is npos, and substr takes the whole rest.
        const std::string_view line = text.substr(0, end);
        if (line.find_first_not_of(" \t") != std::string_view::npos) lines.emplace_back(line);
        if (end == std::string_view::npos) break;
        // CR LF is one line break.
        const std::size_t next = text.compare(end, 2, "\r\n") == 0 ? end + 2 : end + 1;
        text.remove_prefix(next);
    }
    return lines;
}

void ListPasteColumn(ListView& view, ListEditState& state, std::string_view text) {
    EnsureFloatSettings();
    const std::vector<std::string> lines = ColumnLines(text);
    if (lines.empty()) return;
    view.ShowWarning(false);
    // Every line is checked before one is stored, so a bad line leaves the list unchanged.
    for (const std::string& line : lines) {
        if (!IsPositiveNumber(line)) {
            view.SetField(line);
            view.SelectField();
            view.ShowWarning(true);
            return;
        }
    }
    // During an edit the first line replaces the edited item and the others are appended.
    for (const std::string& line : lines) {
        view.SetField(line);
        ListEnter(view, state);
    }
}

}  // namespace borvanto
