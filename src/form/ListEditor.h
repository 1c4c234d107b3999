// Editing the list of measured values: Enter adds or stores the field's value,
// "Bearbeiten" takes the selected item into the field, "Löschen" and "Alles
// löschen" delete; a pasted column of values is taken line by line, as if
// each line had been typed and Enter pressed, and Ctrl+Z right after it takes
// it back whole. Window-free: the window and the driver each supply a view.
// The entry points that test a value establish the floating-point settings
// themselves, as the calculations do.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace borvanto {

// What the editor needs of the list, the field and the warning label.
class ListEditorView {
  public:
    virtual ~ListEditorView() = default;
    virtual int Count() const = 0;
    virtual std::string Item(int index) const = 0;
    virtual int Selected() const = 0;  // -1 when none
    virtual void Append(const std::string& text) = 0;
    // Appends the texts in order, as Append would each; a list that pays for
    // every change on its own takes them at once.
    virtual void AppendAll(std::span<const std::string> texts) {
        for (const std::string& text : texts) Append(text);
    }
    // Replaces the text at index; the selection and the other items stay.
    virtual void Replace(int index, const std::string& text) = 0;
    // Deletes the item at index; a deleted selected item leaves none selected.
    virtual void Delete(int index) = 0;
    virtual void Clear() = 0;
    // Deletes every item from index on, as Delete would each from the last.
    virtual void DeleteFrom(int index) {
        while (Count() > index) Delete(Count() - 1);
    }
    // Selects the item, or none for -1, as the user's click would.
    virtual void Select(int index) = 0;
    virtual std::string Field() const = 0;
    virtual void SetField(const std::string& text) = 0;
    // Selects the field's whole text, so that typing replaces it.
    virtual void SelectField() = 0;
    // Whether the field's whole text, not empty, is selected.
    virtual bool FieldSelected() const = 0;
    virtual void ShowWarning(bool visible) = 0;
    virtual bool WarningShown() const = 0;
    virtual void FocusField() = 0;
    // Called now and then while a long column is read, before anything has
    // changed: a front end may show that it is busy and repaint, but must
    // change neither the list nor the field.
    virtual void Working() {}
};

// What a column paste changed, kept until the next change so that Ctrl+Z
// can take the paste back whole.
struct ListPasteUndo {
    int count = 0;  // the items before the paste; the pasted ones follow them
    int selected = -1;
    // The edited item that the first line replaced, and its text before.
    std::optional<std::pair<std::int32_t, std::string>> replaced{};
    std::string field{};
    bool fieldSelected = false;
    bool warning = false;
    bool editing = false;
    std::int32_t editIndex = 0;
};

struct ListEditState {
    bool Editing = false;
    std::int32_t EditIndex = 0;
    // The last change when it was a column paste; every other change ends it.
    std::optional<ListPasteUndo> PasteUndo{};
};

// Enter in the field. A refused value shows the warning; an EOverflow from the
// validity test propagates with nothing changed but the warning hidden.
void ListEnter(ListEditorView& view, ListEditState& state);
// "Bearbeiten"
void ListEdit(ListEditorView& view, ListEditState& state);
// "Löschen": an item deleted before the edited one moves EditIndex down; the
// edited item itself ends the editing state, so an edit never lands elsewhere.
void ListDelete(ListEditorView& view, ListEditState& state);
// "Alles löschen": ends the editing state.
void ListClear(ListEditorView& view, ListEditState& state);
// Enter or a double-click on an item: "Bearbeiten", then the field takes the
// focus with the value selected, so that typing replaces it and Enter stores
// it. Nothing happens without a selected item.
void ListOpenItem(ListEditorView& view, ListEditState& state);

// What "Wert kopieren" copies: the selected item, or nothing.
std::optional<std::string> SelectedItemText(const ListEditorView& view);
// What "Alle Werte kopieren" copies: every item, one a line in list order,
// each line ending in a line break, as a spreadsheet column is copied.
std::string AllItemsText(const ListEditorView& view);

// Whether a pasted text is a column of values: it holds a line break (LF,
// CR LF or CR). A text without one is pasted into the field as it stands.
bool IsPastedColumn(std::string_view text);
// The column's lines in order, without their line breaks and without the
// spaces and tabs around them (spreadsheet cells bring them), each as a
// pasted number enters (PastedNumberText: "0,5" from a sheet with a decimal
// comma as "0.5"); lines of nothing but spaces or tabs are left out.
std::vector<std::string> ColumnLines(std::string_view text);
// A pasted column: every line is tested first; if all pass, each is taken as
// Enter takes a typed value, in order (so a running edit takes the first
// line), and a text typed into the field and not yet taken is there again
// afterwards, unless it was selected whole: a paste replaces a selection. Otherwise none is: the
// field holds the first refused line, selected, and the warning shows. An EOverflow from the test
// propagates with the overflowing line selected in the field, the warning hidden and the list
// unchanged. Whichever the outcome, the page before it is kept for ListUndoPaste; a column of
// blank lines changes nothing and keeps what was kept.
void ListPasteColumn(ListEditorView& view, ListEditState& state, std::string_view text);

// Ctrl+Z: when the last change was a column paste, taken or refused, the
// list (items and selection), the field (text, selection, warning) and the
// editing state are as before it, and the answer is true; the focus stays.
// Otherwise nothing changes and Ctrl+Z is the field's own undo. Only one
// paste is kept: a second Ctrl+Z is the field's own again.
bool ListUndoPaste(ListEditorView& view, ListEditState& state);
// A change the user made to the field itself (a typed key, a cut, a text
// inserted, the field's own undo): a paste before it is no longer the last
// change. Every other entry point above ends it by itself.
void ListFieldEdited(ListEditState& state);

}  // namespace borvanto
