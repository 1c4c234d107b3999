#include "ListEditor.h"

#include "numbers/Readers.h"

namespace borvanto {

void ListEnter(ListView& view, ListEditState& state) {
    view.ShowWarning(false);
    const std::string text = view.Field();
    if (!IsPositiveNumber(text)) {
        view.ShowWarning(true);
        return;
    }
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
