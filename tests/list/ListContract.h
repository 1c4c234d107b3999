// The list editor's rules as one table of named cases, each a start, the
// steps a user takes and the end the page must show, held against every view
// of the list: the window-free MemoryListEditorView, the handlers on a
// MemoryFormView (HandlersTest), the window's list page and, written out as
// JSON (ListContractJson.cpp), the browser page's list.
// A view that stores, selects, shows or focuses differently from the others
// fails here, whichever of them it is.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "form/ListEditor.h"

namespace borvanto::listcontract {

using Items = std::vector<std::string>;

// A list page as the cases drive and read it: the view the list editor
// speaks to, the editing state the page's handlers keep, and what the user
// does and sees beside the editor.
class Page {
  public:
    virtual ~Page() = default;
    virtual ListEditorView& View() = 0;
    virtual ListEditState& State() = 0;
    // The user picks an item; -1 picks none.
    virtual void Select(int index) = 0;
    virtual bool WarningShown() const = 0;
    // The input focus on something other than the field.
    virtual void FocusElsewhere() = 0;
    virtual bool FieldFocused() const = 0;

    // The list editor's entry points as the user reaches them: by default
    // the editor's own functions on View() and State(); a page that runs
    // them as its controls' handlers do takes them there instead.
    // The field's text replaced by typing.
    virtual void Type(const std::string& text);
    virtual void Enter();   // Enter in the field
    virtual void Edit();    // "Bearbeiten"
    virtual void Delete();  // "Löschen"
    virtual void Clear();   // "Alles löschen"
    virtual void Open();    // Enter or a double-click on an item
    virtual void Paste(std::string_view text);
    virtual void Undo();        // Ctrl+Z in the field
    virtual void UndoOnList();  // Ctrl+Z with the focus moved to the list
    // What "Wert kopieren" and "Alle Werte kopieren" copy, if anything.
    virtual std::optional<std::string> CopyValue();
    virtual std::optional<std::string> CopyAll();
};

// One thing the user does. Type replaces the field's text as typing does;
// the others are the list editor's entry points: Enter in the field, the
// three buttons, Enter or a double-click on an item, a pasted column and the
// two copy commands. PasteCopied pastes what the last copy copied; Undo is
// Ctrl+Z in the field, UndoOnList Ctrl+Z on the list, which takes the focus.
struct Step {
    enum class Kind {
        Type,
        Select,
        Enter,
        Edit,
        Delete,
        Clear,
        Open,
        Paste,
        CopyValue,
        CopyAll,
        PasteCopied,
        Undo,
        UndoOnList
    };
    Kind kind;
    std::string text{};  // Type, Paste
    int index = -1;      // Select
};

Step Type(std::string text);
Step Select(int index);
Step Enter();
Step Edit();    // "Bearbeiten"
Step Delete();  // "Löschen"
Step Clear();   // "Alles löschen"
Step Open();
Step Paste(std::string text);
Step CopyValue();  // "Wert kopieren"
Step CopyAll();    // "Alle Werte kopieren"
Step PasteCopied();
Step Undo();  // Ctrl+Z
Step UndoOnList();

// The page before the steps. The focus is elsewhere than in the field.
struct Start {
    Items items{};
    int selected = -1;
    std::string field{};
    bool fieldSelected = false;  // the field's whole text selected
    bool warning = false;
    bool editing = false;
    int editIndex = 0;
};

// The page after the steps, every part of it compared.
struct End {
    Items items{};
    int selected = -1;
    std::string field{};
    bool fieldSelected = false;
    bool warning = false;
    bool editing = false;
    int editIndex = 0;                    // compared while editing
    bool focused = false;                 // the field has taken the focus
    std::optional<std::string> copied{};  // what the last copy copied, if any
    bool overflow = false;                // a test of a value overflowed
};

struct Case {
    std::string name{};
    Start start{};
    std::vector<Step> steps{};
    End end{};
};

const std::vector<Case>& Cases();

// Brings a fresh page (an empty list) to the case's start, takes its steps
// and reads its end; the answer says how that end differs from the case's,
// one part a line, and is empty when the case holds.
std::string Run(Page& page, const Case& c);

}  // namespace borvanto::listcontract
