// The page's entry points: the form description for the page to build
// itself from, and the events it forwards to the same handlers the desktop
// window runs. Every error ends in the error box, as on the desktop; none
// reaches the page's script.
#include <cstddef>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "PageCalls.h"
#include "form/ApplicationTitle.h"
#include "form/FieldTexts.h"
#include "form/FormView.h"
#include "form/PrintedRecord.h"
#include "form/RunHandler.h"
#include "form/Unit1Handlers.h"
#include "numbers/DecimalPoint.h"
#include "page/FormJson.h"
#include "page/PageView.h"

namespace {

borvanto::page::PageView& View() {
    static borvanto::page::PageView view;
    return view;
}

// Runs one event handler as every front end does (RunHandler): an error
// ends in the page's error box.
template <class Handler>
void Invoke(Handler&& handler) noexcept {
    borvanto::RunHandler(std::forward<Handler>(handler), [](const std::string& text) {
        borvanto::page::ShowPageErrorBox(borvanto::kApplicationTitle, text);
    });
}

// The binding of a control for an event, or null; the page names the
// control by its index in the form description.
const borvanto::handlers::Binding* BindingOf(int control, borvanto::form::Event event) {
    if (control < 0) return nullptr;
    return borvanto::handlers::BindingOf(static_cast<std::size_t>(control), event);
}

}  // namespace

extern "C" {

const char* borvanto_form_json() {
    static const std::string json = borvanto::page::FormJson();
    return json.c_str();
}

// Each function here is one of the table of the page's calls
// (web/page/page-calls.js), declared as it says in PageCalls.h and exported
// because the table lists it: one it lacks is not exported. Texts come as
// UTF-8 with their length (see PageView.cpp), so that a NUL is part of the
// text and a text of any length fits.
void borvanto_click(int control) {
    const auto* binding = BindingOf(control, borvanto::form::Event::OnClick);
    if (binding == nullptr) return;
    Invoke([binding] { binding->handler->click(View()); });
}

// Whether the command a control's click runs can run now, by the handler's
// own test; a control without one is always on. The page asks before it
// shows a menu and after anything that may change the answer.
int borvanto_enabled(int control) {
    const auto* binding = BindingOf(control, borvanto::form::Event::OnClick);
    if (binding == nullptr || binding->handler->enabled == nullptr) return 1;
    bool enabled = false;
    Invoke([&] { enabled = binding->handler->enabled(View()); });
    return enabled ? 1 : 0;
}

int borvanto_key_press(int control, int key) {
    char typed = static_cast<char>(key);
    const auto* binding = BindingOf(control, borvanto::form::Event::OnKeyPress);
    if (binding != nullptr) Invoke([&] { binding->handler->keyPress(View(), typed); });
    return static_cast<unsigned char>(typed);
}

void borvanto_list_open() {
    Invoke([] { borvanto::handlers::OpenListItem(View()); });
}

void borvanto_list_delete() {
    Invoke([] { borvanto::handlers::DeleteListItem(View()); });
}

// The page found no room on the heap for a text it was to hand over: the
// error box says so as it says it for the module's own allocations.
void borvanto_out_of_memory() {
    Invoke([] { throw std::bad_alloc(); });
}

void borvanto_copy(int all) {
    Invoke([all] {
        if (all != 0) {
            borvanto::handlers::CopyAllListValues(View());
        } else {
            borvanto::handlers::CopyListValue(View());
        }
    });
}

int borvanto_can_copy(int all) {
    bool can = false;
    Invoke([&] {
        can = all != 0 ? borvanto::handlers::CanCopyAllListValues(View())
                       : borvanto::handlers::CanCopyListValue(View());
    });
    return can ? 1 : 0;
}

void borvanto_export() {
    Invoke([] { borvanto::handlers::ExportListValues(View()); });
}

int borvanto_can_export() {
    bool can = false;
    Invoke([&] { can = borvanto::handlers::CanExportListValues(View()); });
    return can ? 1 : 0;
}

// The symbol of the browser's language, as the desktop reads its regional
// settings: the point results are written with and the regional symbol alike.
void borvanto_set_decimal_point(int symbol) {
    borvanto::TakeRegionalDecimalSymbol(symbol > 0 && symbol < 128 ? static_cast<char>(symbol)
                                                                   : '.');
}

int borvanto_decimal_point() {
    return static_cast<unsigned char>(borvanto::DecimalPoint());
}

}  // extern "C"

// The texts at a field's edges: what a single-line field takes of a pasted or
// dropped text, and the blank-separated word a double-click in a result box
// selects. The rules are the core's; the page only inserts and selects.
namespace {

std::string& RecordText() {
    static std::string text;
    return text;
}

std::string& RecordFeet() {
    static std::string feet;
    return feet;
}

std::size_t& RecordPages() {
    static std::size_t pages = 0;
    return pages;
}

std::string& PastedText() {
    static std::string text;
    return text;
}

borvanto::TextSpan& LastWord() {
    static borvanto::TextSpan word;
    return word;
}

}  // namespace

extern "C" {

// A text pasted or dropped into a field, Edit11 included, which keeps `kept`
// of its own text beside it: 1 when the module took it (Edit11's column, a
// box), 0 when the field inserts borvanto_pasted_text().
int borvanto_paste_field(int control, const char* data, std::size_t length, int kept) {
    const std::string_view text(data, length);
    bool taken = true;
    if (control < 0 ||
        static_cast<std::size_t>(control) >= borvanto::form::Form1Controls().size()) {
        PastedText() = text;
        return 0;
    }
    PastedText().clear();
    Invoke([&] {
        auto inserted =
            borvanto::handlers::PasteIntoField(View(), static_cast<std::size_t>(control), text,
                                               kept > 0 ? static_cast<std::size_t>(kept) : 0);
        taken = !inserted.has_value();
        if (inserted) PastedText() = std::move(*inserted);
    });
    return taken ? 1 : 0;
}

// The text with its length (borvanto_pasted_text_length), which a NUL
// inside does not end.
const char* borvanto_pasted_text() {
    return PastedText().data();
}

std::size_t borvanto_pasted_text_length() {
    return PastedText().size();
}

// The active page's record, which the page keeps ready for printing from the
// browser's own menu, cut into its printed lines (joined by line feeds) and
// pages (by form feeds) while it has at most the pages printed unasked: its
// length (0 when the page has none or it is longer), the text itself then
// from borvanto_record_text(), its number of pages from
// borvanto_record_pages() (0 without a record). A longer record is never
// held by the page at all, only counted.
std::size_t borvanto_record() {
    std::string().swap(RecordText());
    std::string().swap(RecordFeet());
    RecordPages() = 0;
    Invoke([] {
        auto text = borvanto::handlers::ActiveRecordText(View());
        if (!text) return;
        RecordPages() = borvanto::PrintedPageCount(*text, borvanto::page::kPagePrintedSize);
        if (RecordPages() <= borvanto::kPagesPrintedUnasked) {
            RecordText() = borvanto::PrintedPages(*text, borvanto::page::kPagePrintedSize);
            RecordFeet() = borvanto::page::PrintedFeet(*text, RecordPages());
        }
    });
    return RecordText().size();
}

const char* borvanto_record_text() {
    return RecordText().data();
}

// The feet of the pages borvanto_record() cut, joined by form feeds as the
// pages are: where they lie and their length.
const char* borvanto_record_feet() {
    return RecordFeet().data();
}

std::size_t borvanto_record_feet_length() {
    return RecordFeet().size();
}

std::size_t borvanto_record_pages() {
    return RecordPages();
}

// The answer to the question the module asked (Ja: true); what it asked about
// runs now.
void borvanto_answer(int yes) {
    Invoke([yes] { View().Answer(yes != 0); });
}

// What the user chose for the open picker or pasted into the check box
// (dropped: 0), or a file dropped on the page (dropped: 1): its name and its
// bytes as read, or, with a reason, why it was not read.
void borvanto_file_opened(int dropped, const char* name, std::size_t nameLength, const char* data,
                          std::size_t length, const char* reason, std::size_t reasonLength) {
    Invoke([=] {
        borvanto::OpenedFile file{std::string(name, nameLength), std::nullopt,
                                  std::string(reason, reasonLength)};
        if (reasonLength == 0) file.text.emplace(data, length);
        if (dropped != 0) {
            View().OpenDropped(file);
        } else {
            View().Opened(file);
        }
    });
}

// A file larger than this is not read: the page hands over
// borvanto_record_file_too_large() as the reason instead.
std::size_t borvanto_record_file_limit() {
    return borvanto::kRecordFileLimit;
}

const char* borvanto_record_file_too_large() {
    return borvanto::kRecordFileTooLarge;
}

// A text pasted onto the list: taken as a column, as Edit11 takes one.
void borvanto_paste_list(const char* data, std::size_t length) {
    Invoke([=] { borvanto::handlers::PasteOntoList(View(), std::string_view(data, length)); });
}

// Ctrl+Z in Edit11 or on the list: 1 when it took back a paste, 0 when the
// field's own undo is to run.
int borvanto_list_undo() {
    bool taken = false;
    Invoke([&] { taken = borvanto::handlers::UndoListPaste(View()); });
    return taken ? 1 : 0;
}

void borvanto_list_field_edited() {
    Invoke([] { borvanto::handlers::Edit11Edited(View()); });
}

// The blank-separated word of a result box's text at a position: its start;
// borvanto_blank_word_end() gives its end. The text comes as the page holds
// it, in UTF-16 code units, so positions need no translation.
int borvanto_blank_word(const char16_t* text, std::size_t length, int position) {
    LastWord() = borvanto::BlankWordAt({text, length},
                                       position < 0 ? 0 : static_cast<std::size_t>(position));
    return static_cast<int>(LastWord().begin);
}

int borvanto_blank_word_end() {
    return static_cast<int>(LastWord().end);
}

}  // extern "C"
