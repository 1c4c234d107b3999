// The window's behaviour: the nine handlers that the form description binds
// to its controls' events, and what the list's own keys, its context menu and
// a paste into Edit11 do. Window-free: each speaks to a FormView, which the
// desktop window and the browser page both implement, so an action does the
// same on every front end.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "form/FormView.h"
#include "form/Handler.h"
#include "form/ListEditor.h"
#include "form/Unit1Form.h"

namespace borvanto::handlers {

void Button1Click(FormView& form);  // "Ergebnis berechnen", volume page
void Button6Click(FormView& form);  // "Ergebnis berechnen", mass page
void Button5Click(FormView& form);  // "Berechnen", list page
void Edit11KeyPress(FormView& form, char& key);
void Button4Click(FormView& form);              // "Bearbeiten"
void Button2Click(FormView& form);              // "Löschen"
void Button3Click(FormView& form);              // "Alles löschen"
void Protokollkopieren1Click(FormView& form);   // the active page's record to the clipboard
void Drucken1Click(FormView& form);             // the active page's record printed
void Protokollspeichern1Click(FormView& form);  // the active page's record saved as a text file
void Protokollffnen1Click(FormView& form);      // a record file opened: its page restored
void Protokollprfen1Click(FormView& form);      // a record's text checked
void Beenden1Click(FormView& form);
void Infober1Click(FormView& form);

// Whether the active page has a record: only a calculation makes one, so on
// a page not yet calculated "Protokoll kopieren" and "Drucken…" are off.
bool HasRecord(FormView& form);
// The active page's record as text, if it has one.
std::optional<std::string> ActiveRecordText(FormView& form);
// The records forgotten, as at start; for tests.
void ForgetRecords();

// A record's text opened (from a file chosen, or dropped on the window):
// its page's fields, or the list, restored exactly as recorded, the
// decimal symbol its results were written with taken, the page shown and
// calculated again, and the check's verdict shown in a box. A text that
// is no record changes nothing and says what is missing.
void OpenRecord(FormView& form, std::string_view text);
// A record file opened as OpenRecord opens its text; one that could not be
// read is said in a box, and nothing changes.
void OpenRecordFile(FormView& form, const OpenedFile& file);
// A record's text checked, the verdict in a box; nothing else changes.
void CheckRecordText(FormView& form, std::string_view text);
// The file a record is saved as: its ID and ".txt".
std::string RecordFileName(std::string_view recordText);

inline constexpr const char* kSaveRecordCaption = "Protokoll speichern";
inline constexpr const char* kOpenRecordCaption = "Protokoll öffnen";
inline constexpr const char* kCheckRecordCaption = "Protokoll prüfen";

// Enter or a double-click on a list item: "Bearbeiten", and the field takes
// the focus with the value selected, so that typing replaces it.
void OpenListItem(FormView& form);
// Delete on the list: "Löschen".
void DeleteListItem(FormView& form);
// A text pasted or dropped into a single-line field (the control's index in
// Form1): Edit11 takes a column into the list by the list editor's rules,
// leaving nothing for the field; otherwise the field inserts what this
// returns, the text up to its first line break, in a number field as a
// pasted number enters (PastedNumberText). `kept` is what the field keeps
// of its text beside the insertion (UTF-16 code units): a line that would
// make the field longer than kFieldLengthLimit shows a box instead and
// leaves nothing to insert.
std::optional<std::string> PasteIntoField(FormView& form, std::size_t control,
                                          std::string_view text, std::size_t kept = 0);
// A text pasted onto the list: taken as a column, as Edit11 takes one, a
// single value included.
void PasteOntoList(FormView& form, std::string_view text);
// Ctrl+Z in Edit11 or on the list: takes back a column paste that was the
// last change and answers true; false leaves Ctrl+Z to the field's own undo.
bool UndoListPaste(FormView& form);
// A change the user made in Edit11 itself (a key typed, a cut, the field's
// own undo): a column paste before it can no longer be taken back.
void Edit11Edited(FormView& form);
// "Wert kopieren" (the selected value) and "Alle Werte kopieren" (every
// value, one a line); whether each has something to copy.
void CopyListValue(FormView& form);
void CopyAllListValues(FormView& form);
bool CanCopyListValue(FormView& form);
bool CanCopyAllListValues(FormView& form);
// "Werte exportieren…": every value into a CSV file of the regional
// settings' convention (ValuesCsv.h); a file that cannot be written is said
// in a box, and the list stays as it is. Off while the list is empty.
void ExportListValues(FormView& form);
bool CanExportListValues(FormView& form);
// The caption of the export's save dialog and of its box.
inline constexpr const char* kExportCaption = "Werte exportieren";

// The list editor's unit-level state (Editing, EditIndex, and the last column
// paste while Ctrl+Z can take it back); tests start from a known state
// through it.
ListEditState& ListState();

// A row of kHandlers: the name is the function's own, so the two cannot
// differ.
#define BORVANTO_HANDLER(function) ::borvanto::handlers::Handler(#function, &function)
#define BORVANTO_COMMAND(function, enabled) \
    ::borvanto::handlers::Handler(#function, &function, &enabled)

inline constexpr Handler kHandlers[] = {
    BORVANTO_HANDLER(Button1Click),
    BORVANTO_HANDLER(Button6Click),
    BORVANTO_HANDLER(Button5Click),
    BORVANTO_HANDLER(Edit11KeyPress),
    BORVANTO_HANDLER(Button4Click),
    BORVANTO_HANDLER(Button2Click),
    BORVANTO_HANDLER(Button3Click),
    BORVANTO_HANDLER(Beenden1Click),
    BORVANTO_HANDLER(Infober1Click),
    BORVANTO_COMMAND(Protokollkopieren1Click, HasRecord),
    BORVANTO_COMMAND(Drucken1Click, HasRecord),
    BORVANTO_COMMAND(Protokollspeichern1Click, HasRecord),
    BORVANTO_HANDLER(Protokollffnen1Click),
    BORVANTO_HANDLER(Protokollprfen1Click),
};

#undef BORVANTO_COMMAND
#undef BORVANTO_HANDLER

namespace detail {

constexpr bool IsBound(const form::ControlDesc& c) {
    return c.event != form::Event::None;
}

// Evaluated only while compiling: a name missing from kHandlers, or one whose
// handler does not fit the event, is no constant expression, and the build
// stops here.
consteval const Handler& BoundHandler(const form::ControlDesc& c) {
    for (const Handler& h : kHandlers) {
        if (h.name == c.handler && h.event == c.event) return h;
    }
    throw "the form description binds an event to a handler that does not exist";
}

// Plain loops: the C library of the WebAssembly build (libc++ 13) has no
// range algorithms yet.
consteval auto ResolveBindings() {
    constexpr std::span<const form::ControlDesc> controls = form::Form1().controls;
    constexpr std::size_t kCount = [controls] {
        std::size_t n = 0;
        for (const form::ControlDesc& c : controls)
            if (IsBound(c)) ++n;
        return n;
    }();
    std::array<Binding, kCount> bindings{};
    std::size_t n = 0;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (IsBound(controls[i])) bindings[n++] = {i, &BoundHandler(controls[i])};
    }
    // A handler that no event is bound to is a fault of the description too.
    for (const Handler& h : kHandlers) {
        bool bound = false;
        for (const Binding& b : bindings) bound = bound || b.handler == &h;
        if (!bound) throw "a handler that the form description binds to no event";
    }
    return bindings;
}

}  // namespace detail

// Every event binding of the form description, resolved while compiling.
inline constexpr auto kBindings = detail::ResolveBindings();

// The binding of a control's event (the control by its index in Form1), or
// null when the description binds none: how a front end that learns of an
// event by the control's index finds its handler.
constexpr const Binding* BindingOf(std::size_t control, form::Event event) {
    for (const Binding& b : kBindings) {
        if (b.control == control && b.handler->event == event) return &b;
    }
    return nullptr;
}

}  // namespace borvanto::handlers
