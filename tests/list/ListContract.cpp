#include "ListContract.h"

#include <exception>
#include <sstream>
#include <utility>

#include "numbers/Errors.h"
#include "numbers/FloatSettings.h"

namespace borvanto::listcontract {

Step Type(std::string text) {
    return {Step::Kind::Type, std::move(text)};
}
Step Select(int index) {
    return {Step::Kind::Select, {}, index};
}
Step Enter() {
    return {Step::Kind::Enter};
}
Step Edit() {
    return {Step::Kind::Edit};
}
Step Delete() {
    return {Step::Kind::Delete};
}
Step Clear() {
    return {Step::Kind::Clear};
}
Step Open() {
    return {Step::Kind::Open};
}
Step Paste(std::string text) {
    return {Step::Kind::Paste, std::move(text)};
}
Step CopyValue() {
    return {Step::Kind::CopyValue};
}
Step CopyAll() {
    return {Step::Kind::CopyAll};
}
Step PasteCopied() {
    return {Step::Kind::PasteCopied};
}
Step Undo() {
    return {Step::Kind::Undo};
}
Step UndoOnList() {
    return {Step::Kind::UndoOnList};
}

void Page::Type(const std::string& text) {
    View().SetField(text);
    ListFieldEdited(State());
}
void Page::Enter() {
    ListEnter(View(), State());
}
void Page::Edit() {
    ListEdit(View(), State());
}
void Page::Delete() {
    ListDelete(View(), State());
}
void Page::Clear() {
    ListClear(View(), State());
}
void Page::Open() {
    ListOpenItem(View(), State());
}
void Page::Paste(std::string_view text) {
    ListPasteColumn(View(), State(), text);
}
void Page::Undo() {
    ListUndoPaste(View(), State());
}
void Page::UndoOnList() {
    FocusElsewhere();
    ListUndoPaste(View(), State());
}
std::optional<std::string> Page::CopyValue() {
    return SelectedItemText(View());
}
std::optional<std::string> Page::CopyAll() {
    return AllItemsText(View());
}

namespace {

std::vector<Case> MakeCases() {
    std::vector<Case> cases = {
        // Enter in the field.
        {.name = "Enter appends values exactly as typed",
         .start = {},
         .steps = {Type("3"), Enter(), Type("4.5"), Enter(), Type("1e2"), Enter(), Type(" 007"),
                   Enter()},
         .end = {.items = {"3", "4.5", "1e2", " 007"}, .focused = true}},
        {.name = "Enter appends and leaves the selection where it is",
         .start = {.items = {"1", "2"}, .selected = 0, .field = "3"},
         .steps = {Enter()},
         .end = {.items = {"1", "2", "3"}, .selected = 0, .focused = true}},
        {.name = "Enter refuses a value while editing, and the edit goes on",
         .start = {.items = {"3"}, .field = "abc", .editing = true, .editIndex = 0},
         .steps = {Enter()},
         .end = {.items = {"3"}, .field = "abc", .warning = true, .editing = true, .editIndex = 0}},
        {.name = "Enter after a refused value hides the warning",
         .start = {.items = {"3"}, .field = "5", .warning = true},
         .steps = {Enter()},
         .end = {.items = {"3", "5"}, .focused = true}},
        {.name = "Enter completes an edit after a refused value, hiding the warning",
         .start = {.items = {"3"}, .field = "4", .warning = true, .editing = true, .editIndex = 0},
         .steps = {Enter()},
         .end = {.items = {"4"}, .focused = true}},
        {.name = "Enter overflowing hides the warning and changes nothing else",
         .start = {.items = {"2"}, .field = "1e400", .warning = true, .editing = true},
         .steps = {Enter()},
         .end = {.items = {"2"}, .field = "1e400", .editing = true, .overflow = true}},

        // "Bearbeiten" and Enter while editing.
        {.name = "Bearbeiten takes the selected item into the field",
         .start = {.items = {"1", "2", "3"}, .selected = 1, .field = "x"},
         .steps = {Edit()},
         .end = {.items = {"1", "2", "3"},
                 .selected = 1,
                 .field = "2",
                 .editing = true,
                 .editIndex = 1}},
        {.name = "Bearbeiten again takes the other item",
         .start = {.items = {"1", "2"}, .selected = 0},
         .steps = {Edit(), Select(1), Edit()},
         .end =
             {.items = {"1", "2"}, .selected = 1, .field = "2", .editing = true, .editIndex = 1}},
        {.name = "Enter stores the edited value in place",
         .start = {.items = {"1", "2", "3"},
                   .selected = 1,
                   .field = "7",
                   .editing = true,
                   .editIndex = 1},
         .steps = {Enter()},
         .end = {.items = {"1", "7", "3"}, .selected = 1, .focused = true}},
        {.name = "Enter stores where the edit was taken, not at the item selected since",
         .start = {.items = {"1", "2", "3"}, .selected = 1},
         .steps = {Edit(), Select(2), Type("9"), Enter()},
         .end = {.items = {"1", "9", "3"}, .selected = 2, .focused = true}},
        {.name = "Enter appends again after an edit was stored",
         .start = {.items = {"1", "2", "3"},
                   .selected = 1,
                   .field = "7",
                   .editing = true,
                   .editIndex = 1},
         .steps = {Enter(), Type("9"), Enter()},
         .end = {.items = {"1", "7", "3", "9"}, .selected = 1, .focused = true}},

        // The buttons without a selection, and the warning they leave alone.
        {.name = "Bearbeiten and Loeschen without a selection change nothing, not the warning",
         .start = {.items = {"1", "2"}, .field = "x", .warning = true},
         .steps = {Edit(), Delete()},
         .end = {.items = {"1", "2"}, .field = "x", .warning = true}},
        {.name = "Bearbeiten and Loeschen leave the warning as it is",
         .start = {.items = {"1", "2"}, .selected = 0, .field = "abc", .warning = true},
         .steps = {Edit(), Delete()},
         .end = {.items = {"2"}, .field = "1", .warning = true}},
        {.name = "Alles loeschen leaves the warning as it is",
         .start = {.items = {"1", "2"}, .selected = 1, .field = "abc", .warning = true},
         .steps = {Clear()},
         .end = {.field = "abc", .warning = true}},

        // "Löschen" and "Alles löschen".
        {.name = "Loeschen deletes the selected item and leaves none selected, so again does "
                 "nothing",
         .start = {.items = {"1", "2", "3"}, .selected = 1},
         .steps = {Delete(), Delete()},
         .end = {.items = {"1", "3"}}},
        {.name = "Loeschen before the edited item keeps the edit on it",
         .start = {.items = {"1", "2", "3"},
                   .selected = 0,
                   .field = "3",
                   .editing = true,
                   .editIndex = 2},
         .steps = {Delete()},
         .end = {.items = {"2", "3"}, .field = "3", .editing = true, .editIndex = 1}},
        {.name = "Loeschen before the edited item, then Enter stores on it",
         .start = {.items = {"1", "2", "3"},
                   .selected = 0,
                   .field = "3",
                   .editing = true,
                   .editIndex = 2},
         .steps = {Delete(), Type("8"), Enter()},
         .end = {.items = {"2", "8"}, .focused = true}},
        {.name = "Loeschen after the edited item, then Enter stores on it",
         .start = {.items = {"1", "2", "3"},
                   .selected = 2,
                   .field = "1",
                   .editing = true,
                   .editIndex = 0},
         .steps = {Delete(), Type("8"), Enter()},
         .end = {.items = {"8", "2"}, .focused = true}},
        {.name = "Loeschen of the edited item ends the edit, the field keeps its text",
         .start = {.items = {"1", "2", "3"},
                   .selected = 1,
                   .field = "2",
                   .editing = true,
                   .editIndex = 1},
         .steps = {Delete()},
         .end = {.items = {"1", "3"}, .field = "2"}},
        {.name = "Loeschen of the edited item, then Enter appends",
         .start = {.items = {"1", "2", "3"},
                   .selected = 1,
                   .field = "2",
                   .editing = true,
                   .editIndex = 1},
         .steps = {Delete(), Enter()},
         .end = {.items = {"1", "3", "2"}, .focused = true}},
        {.name = "Alles loeschen empties the list and leaves none selected",
         .start = {.items = {"1", "2"}, .selected = 1},
         .steps = {Clear()},
         .end = {}},
        {.name = "Alles loeschen of an empty list", .start = {}, .steps = {Clear()}, .end = {}},
        {.name = "Alles loeschen ends the edit, the field keeps its text",
         .start =
             {.items = {"1", "2"}, .selected = 0, .field = "1", .editing = true, .editIndex = 0},
         .steps = {Clear()},
         .end = {.field = "1"}},
        {.name = "Alles loeschen while editing, then Enter appends",
         .start =
             {.items = {"1", "2"}, .selected = 0, .field = "1", .editing = true, .editIndex = 0},
         .steps = {Clear(), Enter()},
         .end = {.items = {"1"}, .focused = true}},

        // Enter or a double-click on an item.
        {.name = "Opening an item edits it with the field focused and its text selected",
         .start = {.items = {"1", "2", "3"}, .selected = 1, .field = "x"},
         .steps = {Open()},
         .end = {.items = {"1", "2", "3"},
                 .selected = 1,
                 .field = "2",
                 .fieldSelected = true,
                 .editing = true,
                 .editIndex = 1,
                 .focused = true}},
        {.name = "Opening without a selection does nothing",
         .start = {.items = {"1"}, .field = "x"},
         .steps = {Open()},
         .end = {.items = {"1"}, .field = "x"}},
        {.name = "Opening leaves the warning as it is",
         .start = {.items = {"1"}, .selected = 0, .field = "abc", .warning = true},
         .steps = {Open()},
         .end = {.items = {"1"},
                 .selected = 0,
                 .field = "1",
                 .fieldSelected = true,
                 .warning = true,
                 .editing = true,
                 .editIndex = 0,
                 .focused = true}},
        {.name = "An opened item is replaced by what is typed and stored by Enter",
         .start = {.items = {"1", "2", "3"}, .selected = 1},
         .steps = {Open(), Type("7"), Enter()},
         .end = {.items = {"1", "7", "3"}, .selected = 1, .focused = true}},

        // A pasted column.
        {.name = "A pasted column is taken line by line",
         .start = {.items = {"1"}},
         .steps = {Paste("2\r\n3.5\r\n\r\n1e2\r\n")},
         .end = {.items = {"1", "2", "3.5", "1e2"}, .focused = true}},
        {.name = "A pasted column of spreadsheet cells is taken without tabs and spaces",
         .start = {},
         .steps = {Paste("\t1.5\t\r\n 2 \r\n3\t\r\n")},
         .end = {.items = {"1.5", "2", "3"}, .focused = true}},
        {.name = "A pasted column keeps what was typed and not yet taken",
         .start = {.items = {"1"}, .field = "4.2"},
         .steps = {Paste("2\n3\n")},
         .end = {.items = {"1", "2", "3"}, .field = "4.2", .focused = true}},
        {.name = "A pasted column replaces a running edit with its first line",
         .start = {.items = {"1", "2", "3"},
                   .selected = 1,
                   .field = "2",
                   .editing = true,
                   .editIndex = 1},
         .steps = {Paste("7\n8\n")},
         .end = {.items = {"1", "7", "3", "8"}, .selected = 1, .focused = true}},
        {.name = "A pasted column with a refused line takes none and shows that line selected",
         .start =
             {.items = {"1", "2"}, .selected = 0, .field = "1", .editing = true, .editIndex = 0},
         .steps = {Paste("5\n0\nabc\n6")},
         .end = {.items = {"1", "2"},
                 .selected = 0,
                 .field = "0",
                 .fieldSelected = true,
                 .warning = true,
                 .editing = true,
                 .editIndex = 0}},
        {.name = "A pasted column after a refused one hides the warning and completes the edit",
         .start = {.items = {"1", "2"},
                   .selected = 0,
                   .field = "0",
                   .fieldSelected = true,
                   .warning = true,
                   .editing = true,
                   .editIndex = 0},
         .steps = {Paste("9\n")},
         .end = {.items = {"9", "2"}, .selected = 0, .focused = true}},
        {.name = "A pasted column replaces a refused line shown selected",
         .start = {.field = "x", .fieldSelected = true, .warning = true},
         .steps = {Paste("2\n3\n")},
         .end = {.items = {"2", "3"}, .focused = true}},
        {.name = "A pasted column of blank lines changes nothing",
         .start = {.items = {"1"}, .field = "typed", .warning = true},
         .steps = {Paste(" \n\t\r\n")},
         .end = {.items = {"1"}, .field = "typed", .warning = true}},
        {.name = "A pasted column overflowing takes none and shows that line selected",
         .start = {.items = {"1"}, .field = "typed", .warning = true},
         .steps = {Paste("2\n1e400\n3")},
         .end = {.items = {"1"}, .field = "1e400", .fieldSelected = true, .overflow = true}},
        {.name = "A refused line is shown whole, however long",
         .start = {},
         .steps = {Paste("1\n1.5" + std::string(40000, 'x') + "\n")},
         .end = {.field = "1.5" + std::string(40000, 'x'), .fieldSelected = true, .warning = true}},

        // The copy commands.
        {.name = "Wert kopieren copies the selected value",
         .start = {.items = {"1.5", "2e3", " 4"}, .selected = 1},
         .steps = {CopyValue()},
         .end = {.items = {"1.5", "2e3", " 4"}, .selected = 1, .copied = "2e3"}},
        {.name = "Wert kopieren without a selection copies nothing",
         .start = {.items = {"1.5"}},
         .steps = {CopyValue()},
         .end = {.items = {"1.5"}}},
        {.name = "Alle Werte kopieren copies every value, each line ending in a line break",
         .start = {.items = {"1.5", "2e3", " 4"}},
         .steps = {CopyAll()},
         .end = {.items = {"1.5", "2e3", " 4"}, .copied = "1.5\n2e3\n 4\n"}},
        {.name = "Alle Werte kopieren of an empty list copies an empty text",
         .start = {},
         .steps = {CopyAll()},
         .end = {.copied = ""}},
        {.name = "A copied list pasted back gives the same values, without spaces around them",
         .start = {.items = {"1.5", "2e3", " 4"}},
         .steps = {CopyAll(), Clear(), PasteCopied()},
         .end = {.items = {"1.5", "2e3", "4"}, .focused = true, .copied = "1.5\n2e3\n 4\n"}},
    };

    // Ctrl+Z after a column paste.
    const std::vector<Case> undo = {
        {.name = "Ctrl+Z after a pasted column takes every line back, the typed text stays",
         .start = {.items = {"1"}, .field = "4.2"},
         .steps = {Paste("2\r\n3.5\r\n1e2\r\n"), Undo()},
         .end = {.items = {"1"}, .field = "4.2", .focused = true}},
        {.name = "Ctrl+Z after a paste that completed an edit brings back the item and the edit",
         .start = {.items = {"1", "2", "3"},
                   .selected = 1,
                   .field = "2",
                   .editing = true,
                   .editIndex = 1},
         .steps = {Paste("7\n8\n"), Undo(), Type("5"), Enter()},
         .end = {.items = {"1", "5", "3"}, .selected = 1, .focused = true}},
        {.name =
             "Ctrl+Z after a paste brings back the selection, also after a pasted item was picked",
         .start = {.items = {"1", "2"}, .selected = 0},
         .steps = {Paste("3\n4\n"), Select(3), Undo()},
         .end = {.items = {"1", "2"}, .selected = 0, .focused = true}},
        {.name = "Ctrl+Z after a paste brings back a refused line shown selected and the warning",
         .start = {.items = {"1"}, .field = "x", .fieldSelected = true, .warning = true},
         .steps = {Paste("2\n3\n"), Undo()},
         .end = {.items = {"1"},
                 .field = "x",
                 .fieldSelected = true,
                 .warning = true,
                 .focused = true}},
        {.name = "Ctrl+Z after a refused column brings back the field and hides the warning",
         .start = {.items = {"1"}, .field = "4.2"},
         .steps = {Paste("5\nabc\n"), Undo()},
         .end = {.items = {"1"}, .field = "4.2"}},
        {.name = "Ctrl+Z after an overflowing column brings back the field",
         .start = {.items = {"1"}, .field = "4.2", .warning = true},
         .steps = {Paste("2\n1e400\n"), Undo()},
         .end = {.items = {"1"}, .field = "4.2", .warning = true, .overflow = true}},
        {.name = "Ctrl+Z after a paste of blank lines takes back the paste before it",
         .start = {.items = {"1"}},
         .steps = {Paste("2\n3\n"), Paste(" \n\t\n"), Undo()},
         .end = {.items = {"1"}, .focused = true}},
        {.name = "Ctrl+Z takes back only the last of two pastes",
         .start = {.items = {"1"}},
         .steps = {Paste("2\n"), Paste("3\n4\n"), Undo()},
         .end = {.items = {"1", "2"}, .focused = true}},
        {.name = "Ctrl+Z on the list after a paste takes it back too",
         .start = {.items = {"1"}, .field = "4.2"},
         .steps = {Paste("2\n3\n"), UndoOnList()},
         .end = {.items = {"1"}, .field = "4.2"}},
        {.name = "Ctrl+Z without a paste changes nothing",
         .start = {.items = {"1"}, .selected = 0},
         .steps = {Undo()},
         .end = {.items = {"1"}, .selected = 0}},
    };
    cases.insert(cases.end(), undo.begin(), undo.end());

    // After any other change to the list or the field, Ctrl+Z no longer
    // takes the paste back: the page stays as that change left it. Pressed
    // on the list, which has no undo of its own, so that what a field's own
    // undo does (browsers differ) plays no part.
    const struct {
        const char* change;
        std::vector<Step> steps;
        End end;
    } laterChanges[] = {
        {"a typed value", {Type("4")}, {.items = {"1", "2", "3"}, .selected = 0, .field = "4"}},
        {"Enter of an empty field",
         {Enter()},
         {.items = {"1", "2", "3"}, .selected = 0, .warning = true}},
        {"Enter of a value", {Type("4"), Enter()}, {.items = {"1", "2", "3", "4"}, .selected = 0}},
        {"Bearbeiten",
         {Edit()},
         {.items = {"1", "2", "3"}, .selected = 0, .field = "1", .editing = true, .editIndex = 0}},
        {"Loeschen", {Delete()}, {.items = {"2", "3"}}},
        {"Alles loeschen", {Clear()}, {}},
    };
    for (const auto& [change, later, end] : laterChanges) {
        std::vector<Step> steps = {Paste("2\n3\n")};
        steps.insert(steps.end(), later.begin(), later.end());
        steps.push_back(UndoOnList());
        cases.push_back({.name = std::string("Ctrl+Z after a paste and then ") + change +
                                 " leaves the page as that left it",
                         .start = {.items = {"1"}, .selected = 0},
                         .steps = steps,
                         .end = end});
    }

    // Each refused value leaves the list, the field and the focus as they
    // were, and shows the warning.
    const std::pair<const char*, const char*> refused[] = {
        {"an empty field", ""},
        {"letters", "abc"},
        {"zero", "0"},
        {"a negative value", "-1"},
        {"a decimal comma", "1,5"},
        {"a space after the digits", "5 "},
        {"a hexadecimal value with $", "$1A"},
        {"a hexadecimal value with 0x", "0x10"},
        {"a value read as infinity", "1e9999"},
    };
    for (const auto& [what, text] : refused) {
        cases.push_back({.name = std::string("Enter refuses ") + what,
                         .start = {.items = {"3"}, .field = text},
                         .steps = {Enter()},
                         .end = {.items = {"3"}, .field = text, .warning = true}});
    }
    return cases;
}

std::string Shown(const Items& items) {
    std::string text = "[";
    for (std::size_t i = 0; i < items.size(); ++i) {
        text += (i == 0 ? "\"" : ", \"") + items[i] + "\"";
    }
    return text + "]";
}

std::string Shown(const std::string& text) {
    // A refused line may be long; its start and length say enough.
    if (text.size() > 60)
        return "\"" + text.substr(0, 40) + "...\" (" + std::to_string(text.size()) + " characters)";
    return "\"" + text + "\"";
}

std::string Shown(const std::optional<std::string>& text) {
    return text ? Shown(*text) : "nothing";
}

std::string Shown(bool value) {
    return value ? "true" : "false";
}

std::string Shown(int value) {
    return std::to_string(value);
}

template <class T>
void Compare(std::ostringstream& out, const char* part, const T& expected, const T& seen) {
    if (expected != seen) {
        out << part << ": expected " << Shown(expected) << ", seen " << Shown(seen) << "\n";
    }
}

}  // namespace

const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = MakeCases();
    return cases;
}

std::string Run(Page& page, const Case& c) {
    ListEditorView& view = page.View();
    ListEditState& state = page.State();
    page.FocusElsewhere();
    for (const std::string& item : c.start.items) view.Append(item);
    page.Select(c.start.selected);
    view.SetField(c.start.field);
    if (c.start.fieldSelected) view.SelectField();
    view.ShowWarning(c.start.warning);
    state.Editing = c.start.editing;
    state.EditIndex = c.start.editIndex;
    state.PasteUndo.reset();

    std::optional<std::string> copied;
    bool overflow = false;
    std::string broken;  // a step that threw anything but an overflow
    for (std::size_t i = 0; i < c.steps.size() && broken.empty(); ++i) {
        const Step& step = c.steps[i];
        try {
            switch (step.kind) {
                case Step::Kind::Type:
                    page.Type(step.text);
                    break;
                case Step::Kind::Select:
                    page.Select(step.index);
                    break;
                case Step::Kind::Enter:
                    page.Enter();
                    break;
                case Step::Kind::Edit:
                    page.Edit();
                    break;
                case Step::Kind::Delete:
                    page.Delete();
                    break;
                case Step::Kind::Clear:
                    page.Clear();
                    break;
                case Step::Kind::Open:
                    page.Open();
                    break;
                case Step::Kind::Paste:
                    page.Paste(step.text);
                    break;
                case Step::Kind::CopyValue:
                    copied = page.CopyValue();
                    break;
                case Step::Kind::CopyAll:
                    copied = page.CopyAll();
                    break;
                case Step::Kind::PasteCopied:
                    page.Paste(copied.value_or(""));
                    break;
                case Step::Kind::Undo:
                    page.Undo();
                    break;
                case Step::Kind::UndoOnList:
                    page.UndoOnList();
                    break;
            }
        } catch (const EOverflow&) {
            // The program reports it in a box and goes on.
            overflow = true;
            ResetFloatingPoint();
        } catch (const std::exception& e) {
            // An editor that asks the view for an item it does not hold, say;
            // the steps after it would tell nothing more.
            broken = "step " + std::to_string(i + 1) + " threw: " + e.what() + "\n";
        }
    }

    Items items;
    for (int i = 0; i < view.Count(); ++i) items.push_back(view.Item(i));
    const End& e = c.end;
    std::ostringstream out;
    out << broken;
    Compare(out, "items", e.items, items);
    Compare(out, "selected", e.selected, view.Selected());
    Compare(out, "field", e.field, view.Field());
    Compare(out, "field selected", e.fieldSelected, view.FieldSelected());
    Compare(out, "warning", e.warning, page.WarningShown());
    Compare(out, "editing", e.editing, state.Editing);
    if (e.editing && state.Editing) Compare(out, "edit index", e.editIndex, int{state.EditIndex});
    Compare(out, "field focused", e.focused, page.FieldFocused());
    Compare(out, "copied", e.copied, copied);
    Compare(out, "overflow", e.overflow, overflow);
    return out.str();
}

}  // namespace borvanto::listcontract
