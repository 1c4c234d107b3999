// The page's entry points: the form description for the page to build
// itself from, and the events it forwards to the same handlers the desktop
// window runs. Every error ends in the error box, as on the desktop; none
// reaches the page's script.
#include <emscripten.h>

#include <cstddef>
#include <exception>
#include <new>
#include <string>
#include <string_view>
#include <utility>

#include "ErrorBoxText.h"
#include "FieldTexts.h"
#include "Program.h"
#include "Unit1Handlers.h"
#include "numbers/DecimalPoint.h"
#include "numbers/FloatSettings.h"
#include "wasm/FormJson.h"
#include "wasm/PageView.h"

namespace {

borvanto::wasm::PageView& View() {
    static borvanto::wasm::PageView view;
    return view;
}

// Runs one event handler as the desktop's application object does.
template <class Handler>
void Invoke(Handler&& handler) noexcept {
    try {
        handler();
    } catch (...) {
        borvanto::ResetFloatingPoint();
        try {
            borvanto::wasm::ShowPageErrorBox(
                borvanto::kApplicationTitle,
                borvanto::ErrorBoxText(borvanto::ErrorMessage(std::current_exception())));
        } catch (...) {
            // Nothing more can be reported if even the box fails.
        }
    }
}

// The binding of the control the page names (its element's id, which is
// the control's name) for an event, or null.
const borvanto::handlers::Binding* BindingOf(std::string_view control,
                                             borvanto::form::Event event) {
    for (const borvanto::handlers::Binding& b : borvanto::handlers::kBindings) {
        if (borvanto::form::Form1().controls[b.control].name == control &&
            b.handler->event == event)
            return &b;
    }
    return nullptr;
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* borvanto_form_json() {
    static const std::string json = borvanto::wasm::FormJson();
    return json.c_str();
}

// Texts come as UTF-8 with their length (see PageView.cpp), so that a NUL is
// part of the text and a text of any length fits.
EMSCRIPTEN_KEEPALIVE void borvanto_click(const char* control, std::size_t length) {
    const auto* binding = BindingOf({control, length}, borvanto::form::Event::OnClick);
    if (binding == nullptr) return;
    Invoke([binding] { binding->handler->click(View()); });
}

EMSCRIPTEN_KEEPALIVE int borvanto_key_press(const char* control, std::size_t length, int key) {
    char typed = static_cast<char>(key);
    const auto* binding = BindingOf({control, length}, borvanto::form::Event::OnKeyPress);
    if (binding != nullptr) Invoke([&] { binding->handler->keyPress(View(), typed); });
    return static_cast<unsigned char>(typed);
}

EMSCRIPTEN_KEEPALIVE void borvanto_list_open() {
    Invoke([] { borvanto::handlers::OpenListItem(View()); });
}

EMSCRIPTEN_KEEPALIVE void borvanto_list_delete() {
    Invoke([] { borvanto::handlers::DeleteListItem(View()); });
}

EMSCRIPTEN_KEEPALIVE int borvanto_paste(const char* control, std::size_t controlLength,
                                        const char* text, std::size_t length) {
    if (std::string_view(control, controlLength) != "Edit11") return 0;
    bool taken = true;
    Invoke([&] {
        taken = !borvanto::handlers::PasteIntoField(View(), borvanto::form::ref::Edit11.Index(),
                                                    std::string_view(text, length));
    });
    return taken ? 1 : 0;
}

// The page found no room on the heap for a text it was to hand over: the
// error box says so as it says it for the module's own allocations.
EMSCRIPTEN_KEEPALIVE void borvanto_out_of_memory() {
    Invoke([] { throw std::bad_alloc(); });
}

EMSCRIPTEN_KEEPALIVE void borvanto_copy(int all) {
    Invoke([all] {
        if (all != 0) {
            borvanto::handlers::CopyAllListValues(View());
        } else {
            borvanto::handlers::CopyListValue(View());
        }
    });
}

EMSCRIPTEN_KEEPALIVE int borvanto_can_copy(int all) {
    bool can = false;
    Invoke([&] {
        can = all != 0 ? borvanto::handlers::CanCopyAllListValues(View())
                       : borvanto::handlers::CanCopyListValue(View());
    });
    return can ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void borvanto_set_decimal_point(int symbol) {
    borvanto::SetDecimalPoint(symbol > 0 && symbol < 128 ? static_cast<char>(symbol) : '.');
}

EMSCRIPTEN_KEEPALIVE int borvanto_decimal_point() {
    return static_cast<unsigned char>(borvanto::DecimalPoint());
}

}  // extern "C"

// The texts at a field's edges: what a single-line field takes of a pasted or
// dropped text, and the blank-separated word a double-click in a result box
// selects. The rules are the core's; the page only inserts and selects.
namespace {

// The index in Form1 of the control the page names, or the table's size.
std::size_t ControlIndex(std::string_view control) {
    const auto controls = borvanto::form::Form1Controls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (controls[i].name == control) return i;
    }
    return controls.size();
}

// The page's texts arrive as UTF-8; positions in them are the page's, in
// UTF-16 code units. A malformed byte counts as one unit, as the page would
// have seen it replaced by one.
std::u16string Utf16(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        if (i + length > text.size() || (lead >= 0x80 && lead < 0xC0)) {
            out.push_back(u'\uFFFD');
            ++i;
            continue;
        }
        char32_t code = length == 1   ? lead
                        : length == 2 ? lead & 0x1Fu
                        : length == 3 ? lead & 0x0Fu
                                      : lead & 0x07u;
        for (std::size_t k = 1; k < length; ++k)
            code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3Fu);
        if (code >= 0x10000) {
            code -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(code));
        }
        i += length;
    }
    return out;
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

// A text pasted or dropped into a field: 1 when the module took it (Edit11's
// column, or an error box), 0 when the field inserts borvanto_pasted_text().
EMSCRIPTEN_KEEPALIVE int borvanto_paste_field(const char* control, std::size_t controlLength,
                                              const char* data, std::size_t length) {
    const std::size_t index = ControlIndex({control, controlLength});
    const std::string_view text(data, length);
    bool taken = true;
    if (index >= borvanto::form::Form1Controls().size()) {
        PastedText() = text;
        return 0;
    }
    PastedText().clear();
    Invoke([&] {
        auto inserted = borvanto::handlers::PasteIntoField(View(), index, text);
        taken = !inserted.has_value();
        if (inserted) PastedText() = std::move(*inserted);
    });
    return taken ? 1 : 0;
}

// The text with its length (borvanto_pasted_text_length), which a NUL
// inside does not end.
EMSCRIPTEN_KEEPALIVE const char* borvanto_pasted_text() {
    return PastedText().data();
}

EMSCRIPTEN_KEEPALIVE std::size_t borvanto_pasted_text_length() {
    return PastedText().size();
}

// A text pasted onto the list: taken as a column, as Edit11 takes one.
EMSCRIPTEN_KEEPALIVE void borvanto_paste_list(const char* data, std::size_t length) {
    Invoke([=] { borvanto::handlers::PasteOntoList(View(), std::string_view(data, length)); });
}

// The blank-separated word of a result box's text at a position (UTF-16
// units): its start; borvanto_blank_word_end() gives its end.
EMSCRIPTEN_KEEPALIVE int borvanto_blank_word(const char* text, std::size_t length, int position) {
    const std::u16string units = Utf16({text, length});
    LastWord() =
        borvanto::BlankWordAt(units, position < 0 ? 0 : static_cast<std::size_t>(position));
    return static_cast<int>(LastWord().begin);
}

EMSCRIPTEN_KEEPALIVE int borvanto_blank_word_end() {
    return static_cast<int>(LastWord().end);
}

}  // extern "C"
