// The window's handlers without a window: each control's event runs the
// handler the form description binds to it, as the window and the page run it
// (RunHandler, an escaped error in the error box), on a MemoryFormView. The
// expected lines and box texts are those the window shows for the same input.
#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ListContract.h"
#include "Version.h"
#include "form/MemoryFormView.h"
#include "form/RunHandler.h"
#include "form/Unit1Form.h"
#include "form/Unit1Handlers.h"
#include "numbers/DecimalPoint.h"
#include "numbers/FloatSettings.h"

namespace borvanto {
namespace {

namespace ref = form::ref;
using Lines = std::vector<std::string>;
using Fields = std::vector<std::pair<form::FieldRef, std::string>>;

// A field by its name, checked while compiling.
consteval form::FieldRef Field(std::string_view name) {
    return form::Form1Control<form::ControlClass::Edit>(name);
}

// A control of any class by its name, checked while compiling.
consteval std::size_t Control(std::string_view name) {
    return form::detail::IndexOf(form::detail::kControls, name);
}

// A front end of plain values: the view the handlers reach, and the error
// boxes it showed.
struct Front {
    // The handler bound to the control's event, run as a front end runs it.
    void Run(std::size_t control, form::Event event, char& key) {
        const handlers::Binding* b = handlers::BindingOf(control, event);
        if (b == nullptr) {
            ADD_FAILURE() << form::Form1Controls()[control].name << " has no such event";
            return;
        }
        Do([&](MemoryFormView& formView) {
            if (event == form::Event::OnClick) {
                b->handler->click(formView);
            } else {
                b->handler->keyPress(formView, key);
            }
        });
    }
    void Click(std::size_t control) {
        char none = 0;
        Run(control, form::Event::OnClick, none);
    }
    // The character typed in the control; what the control then types.
    char Type(std::size_t control, char key) {
        Run(control, form::Event::OnKeyPress, key);
        return key;
    }
    // An action on the view, run as a front end runs a handler: a bound
    // event above, or one of the list's own actions (its keys, its menu, a
    // paste).
    template <class Action>
    void Do(Action&& action) {
        RunHandler([&] { action(view); },
                   [&](const std::string& text) { errorBoxes.push_back(text); });
    }

    MemoryFormView view;
    Lines errorBoxes;
};

class HandlersTest : public ::testing::Test {
  protected:
    void SetUp() override {
        handlers::ForgetRecords();
        handlers::ListState() = {};
        ResetFloatingPoint();
        SetDecimalPoint('.');
    }
    void TearDown() override {
        handlers::ForgetRecords();
        handlers::ListState() = {};
        SetDecimalPoint('.');
    }
};

ShownBox InvalidValue(const std::string& designation) {
    return {"Fehler!", "Der eingegebene Wert für " + designation + " ist ungültig!", BoxIcon::Stop};
}

// A calculation's button: its page's result box emptied and written, the
// other pages' boxes left alone, and the box it ends with.
TEST_F(HandlersTest, CalculationButtonsWriteTheirPagesResultBox) {
    const Lines kOld = {"vom letzten Mal"};
    const struct {
        const char* name;
        std::size_t button;
        Fields fields;
        Lines values;  // the list's
        form::MemoRef memo;
        Lines lines;
        std::vector<ShownBox> boxes;
        Lines errorBoxes;
    } cases[] = {
        {"volume, the default values",
         Control("Button1"),
         {},
         {},
         ref::Memo1,
         {"c(Titrand-min)  = 0.0160377 Mol / Liter", "V(Titrator-min) = 0.00802 Liter für Probe",
          "---", "c(Titrand-max)  = 0.0283019 Mol / Liter",
          "V(Titrator-max) = 0.01415 Liter für Probe", "---",
          "Es werden für die Titration von 25ml Na2CO3 zwischen 8.02ml und 14.15ml HCl "
          "benötigt!"},
         {},
         {}},
        {"volume, a comma in the minimal mass",
         Control("Button1"),
         {{Field("Edit1"), "0,5"}},
         {},
         ref::Memo1,
         {},
         {InvalidValue("die minimale Masse")},
         {}},
        {"volume, the maximal mass no number",
         Control("Button1"),
         {{Field("Edit2"), "abc"}},
         {},
         ref::Memo1,
         {},
         {InvalidValue("die maximale Masse")},
         {}},
        {"volume, the first of two invalid fields named",
         Control("Button1"),
         {{Field("Edit3"), "0"}, {Field("Edit5"), ""}},
         {},
         ref::Memo1,
         {},
         {InvalidValue("das Stoffenmengenverhältnis")},
         {}},
        {"volume, the sample's volume no number",
         Control("Button1"),
         {{Field("Edit8"), "abc"}},
         {},
         ref::Memo1,
         {},
         {InvalidValue("das Volument der Probe")},
         {}},
        {"volume, an overflow in the validity test",
         Control("Button1"),
         {{Field("Edit2"), "1e400"}},
         {},
         ref::Memo1,
         {},
         {},
         {"Gleitkommaüberlauf."}},
        {"volume, rounding c(min) out of range",
         Control("Button1"),
         {{Field("Edit1"), "1E12"}, {Field("Edit4"), "1"}, {Field("Edit7"), "1"}},
         {},
         ref::Memo1,
         {},
         {},
         {"Ungültige Gleitkommaoperation."}},
        {"volume, rounding c(max) out of range after three lines",
         Control("Button1"),
         {{Field("Edit4"), "1"}, {Field("Edit7"), "1"}, {Field("Edit2"), "1E12"}},
         {},
         ref::Memo1,
         {"c(Titrand-min)  = 0.17 Mol / Liter", "V(Titrator-min) = 0.085 Liter für Probe", "---"},
         {},
         {"Ungültige Gleitkommaoperation."}},
        {"mass, the default values",
         Control("Button6"),
         {},
         {},
         ref::Memo3,
         {"n(Titrand) = 0.00075 Mol", "c(Titrand) = 0.03 Mol / Liter",
          "Gesamt m(Titrand) = 0.318 Gramm ", "---", "Es ergibt sich eine Masse von 318mg Na2CO3"},
         {},
         {}},
        {"mass, the first of two invalid fields named",
         Control("Button6"),
         {{Field("Edit14"), ""}, {Field("Edit17"), "0"}},
         {},
         ref::Memo3,
         {},
         {InvalidValue("die Molasse")},
         {}},
        {"mass, the total volume no number",
         Control("Button6"),
         {{Field("Edit13"), "abc"}},
         {},
         ref::Memo3,
         {},
         {InvalidValue("das Gesamtvolumen der Probe")},
         {}},
        {"mass, an overflow in the validity test",
         Control("Button6"),
         {{Field("Edit14"), "-1e400"}},
         {},
         ref::Memo3,
         {},
         {},
         {"Gleitkommaüberlauf."}},
        {"deviation of three values",
         Control("Button5"),
         {},
         {"0.170", "0.171", "0.169"},
         ref::Memo2,
         {"Mittelwert: 0.17", "Standardabweichung: 0.001"},
         {},
         {}},
        {"deviation of one value",
         Control("Button5"),
         {},
         {"7"},
         ref::Memo2,
         {"Bitte Werte eintragen!"},
         {},
         {}},
        {"deviation of none",
         Control("Button5"),
         {},
         {},
         ref::Memo2,
         {"Bitte Werte eintragen!"},
         {},
         {}},
        {"deviation with an infinite value",
         Control("Button5"),
         {},
         {"1", "1e9999"},
         ref::Memo2,
         {},
         {},
         {"Ungültige Gleitkommaoperation."}},
        {"deviation overflowing",
         Control("Button5"),
         {},
         {"1", "1e400"},
         ref::Memo2,
         {},
         {},
         {"Gleitkommaüberlauf."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Front front;
        for (const auto& [field, text] : c.fields) front.view.SetField(field, text);
        front.view.list.items = c.values;
        for (form::MemoRef memo : {ref::Memo1, ref::Memo3, ref::Memo2}) {
            for (const std::string& line : kOld) front.view.AppendLine(memo, line);
        }
        front.Click(c.button);
        EXPECT_EQ(front.view.Lines(c.memo), c.lines);
        for (form::MemoRef memo : {ref::Memo1, ref::Memo3, ref::Memo2}) {
            if (memo.Index() != c.memo.Index()) {
                EXPECT_EQ(front.view.Lines(memo), kOld);
            }
        }
        EXPECT_EQ(front.view.boxes, c.boxes);
        EXPECT_EQ(front.errorBoxes, c.errorBoxes);
        // The list is read, never changed.
        EXPECT_EQ(front.view.list.items, c.values);
    }
}

// The volume page writes with the point whatever the symbol was, and the
// other pages keep it until the decimal symbol is read again.
TEST_F(HandlersTest, VolumeSetsThePointForTheOtherPages) {
    Front front;
    front.view.list.items = {"1.5", "3.5"};
    SetDecimalPoint(',');
    front.Click(Control("Button5"));
    EXPECT_EQ(front.view.Lines(ref::Memo2).front(), "Mittelwert: 2,5");
    front.Click(Control("Button1"));
    front.Click(Control("Button5"));
    EXPECT_EQ(front.view.Lines(ref::Memo2).front(), "Mittelwert: 2.5");
}

// The list page as the list's contract table drives it, each of the list
// editor's steps through what the user reaches it by: Enter as Edit11's key
// press, "Bearbeiten", "Löschen" and "Alles löschen" as their buttons'
// clicks, the list's Enter, paste and copy commands. An error reaches the
// table as it escapes the handler (the table counts an overflow); the error
// box it ends in is held by ListPageHandlersEditTheList.
class HandlersPage : public listcontract::Page {
  public:
    ListEditorView& View() override { return view_.list; }
    ListEditState& State() override { return handlers::ListState(); }
    void Select(int index) override { view_.list.selected = index; }
    bool WarningShown() const override { return view_.list.warning; }
    void FocusElsewhere() override { view_.list.fieldFocused = false; }
    bool FieldFocused() const override { return view_.list.fieldFocused; }

    void Enter() override {
        char key = 13;
        Bound(Control("Edit11"), form::Event::OnKeyPress).keyPress(view_, key);
        EXPECT_EQ(key, 13) << "Edit11 types another key for Enter";
    }
    void Edit() override { Bound(Control("Button4"), form::Event::OnClick).click(view_); }
    void Delete() override { Bound(Control("Button2"), form::Event::OnClick).click(view_); }
    void Clear() override { Bound(Control("Button3"), form::Event::OnClick).click(view_); }
    void Open() override { handlers::OpenListItem(view_); }
    void Paste(std::string_view text) override { handlers::PasteOntoList(view_, text); }
    void Type(const std::string& text) override {
        view_.list.SetField(text);
        handlers::Edit11Edited(view_);
    }
    void Undo() override { handlers::UndoListPaste(view_); }
    void UndoOnList() override {
        FocusElsewhere();
        handlers::UndoListPaste(view_);
    }
    std::optional<std::string> CopyValue() override {
        return Copied(handlers::CanCopyListValue, handlers::CopyListValue);
    }
    std::optional<std::string> CopyAll() override {
        return Copied(handlers::CanCopyAllListValues, handlers::CopyAllListValues);
    }

  private:
    static const handlers::Handler& Bound(std::size_t control, form::Event event) {
        const handlers::Binding* b = handlers::BindingOf(control, event);
        if (b == nullptr) {
            throw std::logic_error(std::string(form::Form1Controls()[control].name) +
                                   " has no such event");
        }
        return *b->handler;
    }
    // A copy command, run only while its test says it is on, as the menus
    // offer it; what it put on the clipboard, if anything.
    std::optional<std::string> Copied(handlers::EnabledTest enabled, handlers::ClickHandler copy) {
        static constexpr const char* kUntouched = "(the clipboard as it was)";
        if (!enabled(view_)) return std::nullopt;
        view_.clipboard = kUntouched;
        copy(view_);
        if (view_.clipboard == kUntouched) return std::nullopt;
        return view_.clipboard;
    }

    MemoryFormView view_;
};

// Every case of the list's contract table, through the handlers. But one:
// with an empty list "Alle Werte kopieren" is off and copies nothing, where
// the list editor's text of it is empty (ListPageHandlersEditTheList holds
// the command's answer).
TEST_F(HandlersTest, ListContractHoldsThroughTheHandlers) {
    const std::string kOff = "Alle Werte kopieren of an empty list copies an empty text";
    bool skipped = false;
    for (const listcontract::Case& c : listcontract::Cases()) {
        if (c.name == kOff) {
            skipped = true;
            continue;
        }
        SCOPED_TRACE(c.name);
        handlers::ListState() = {};
        HandlersPage page;
        const std::string differences = listcontract::Run(page, c);
        EXPECT_TRUE(differences.empty()) << differences;
    }
    EXPECT_TRUE(skipped) << "the table has no case \"" << kOff << "\" any more";
}

// The list page's handlers where they do more than the list's contract table
// asks of them (ListContractHoldsThroughTheHandlers runs that): Edit11's other
// keys, the error box, the list's Delete key, pastes into the fields, and the
// copy commands while they are off.
TEST_F(HandlersTest, ListPageHandlersEditTheList) {
    // The list, its field, the warning and the editing state, before and
    // after, as the list's contract table holds them.
    using State = listcontract::Start;
    const struct {
        const char* name;
        State start;
        void (*act)(Front& front);
        State end;
        std::string clipboard{};  // empty: what it held before
        Lines errorBoxes{};
    } cases[] = {
        {"another key in Edit11 is typed as it is",
         {.items = {"1"}, .field = "3"},
         [](Front& f) { EXPECT_EQ(f.Type(Control("Edit11"), 'a'), 'a'); },
         {.items = {"1"}, .field = "3"}},
        {"Enter in Edit11 overflowing ends in the error box",
         {.items = {"3"}, .field = "1e400"},
         [](Front& f) { f.Type(Control("Edit11"), 13); },
         {.items = {"3"}, .field = "1e400"},
         {},
         {"Gleitkommaüberlauf."}},
        {"Delete on the list deletes as Loeschen does",
         {.items = {"1", "2", "3"}, .selected = 0},
         [](Front& f) { f.Do(handlers::DeleteListItem); },
         {.items = {"2", "3"}}},
        {"a column pasted into Edit11 is taken line by line",
         {.items = {"1"}},
         [](Front& f) {
             EXPECT_EQ(handlers::PasteIntoField(f.view, ref::Edit11.Index(), "4\r\n5\n"),
                       std::nullopt);
         },
         {.items = {"1", "4", "5"}}},
        {"a single value pasted into Edit11 is left to the field",
         {.items = {"1"}},
         [](Front& f) {
             EXPECT_EQ(handlers::PasteIntoField(f.view, ref::Edit11.Index(), "4.5"), "4.5");
         },
         {.items = {"1"}}},
        {"a column pasted into another field leaves it its first line",
         {.items = {"1"}},
         [](Front& f) {
             EXPECT_EQ(handlers::PasteIntoField(f.view, ref::Edit1.Index(), "0.5\n2"), "0.5");
         },
         {.items = {"1"}}},
        {"Wert kopieren without a selection copies nothing",
         {.items = {"1"}},
         [](Front& f) {
             EXPECT_FALSE(handlers::CanCopyListValue(f.view));
             f.Do(handlers::CopyListValue);
         },
         {.items = {"1"}},
         "vorher"},
        {"Alle Werte kopieren of an empty list copies nothing",
         {},
         [](Front& f) {
             EXPECT_FALSE(handlers::CanCopyAllListValues(f.view));
             f.Do(handlers::CopyAllListValues);
         },
         {},
         "vorher"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        handlers::ListState() = {.Editing = c.start.editing, .EditIndex = c.start.editIndex};
        Front front;
        MemoryListEditorView& list = front.view.list;
        list.items = c.start.items;
        list.selected = c.start.selected;
        list.field = c.start.field;
        list.fieldSelected = c.start.fieldSelected;
        list.warning = c.start.warning;
        front.view.clipboard = "vorher";
        c.act(front);
        EXPECT_EQ(list.items, c.end.items);
        EXPECT_EQ(list.selected, c.end.selected);
        EXPECT_EQ(list.field, c.end.field);
        EXPECT_EQ(list.fieldSelected, c.end.fieldSelected);
        EXPECT_EQ(list.warning, c.end.warning);
        EXPECT_EQ(handlers::ListState().Editing, c.end.editing);
        if (c.end.editing) {
            EXPECT_EQ(handlers::ListState().EditIndex, c.end.editIndex);
        }
        EXPECT_EQ(front.view.clipboard, c.clipboard.empty() ? "vorher" : c.clipboard);
        EXPECT_EQ(front.errorBoxes, c.errorBoxes);
        // No result box is written and no other box shown.
        EXPECT_TRUE(front.view.memos.empty());
        EXPECT_TRUE(front.view.boxes.empty());
    }
}

// The menu's commands apart from the record's (CalculationRecordTest holds
// those): "Info über..." shows the About box without an owner, "Beenden" ends
// the process and does nothing else.
TEST_F(HandlersTest, MenuCommands) {
    const struct {
        const char* name;
        std::size_t command;
        std::vector<ShownBox> boxes;
        bool ended;
    } cases[] = {
        {"Info über...",
         Control("Infober1"),
         {{"Über Qarvel BorVanto...",
           "Qarvel BorVanto v" BORVANTO_VERSION "\n\n(c) 2026 Qarvel Laborsoftware, alle Rechte "
           "vorbehalten.\n\nhttps://www.qarvel.example",
           BoxIcon::Information}},
         false},
        {"Beenden", Control("Beenden1"), {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Front front;
        front.Click(c.command);
        EXPECT_EQ(front.view.boxes, c.boxes);
        EXPECT_EQ(front.view.ended, c.ended);
        EXPECT_TRUE(front.errorBoxes.empty());
        EXPECT_TRUE(front.view.memos.empty());
        EXPECT_TRUE(front.view.printed.empty());
        EXPECT_TRUE(front.view.clipboard.empty());
    }
}

}  // namespace
}  // namespace borvanto
