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

#include "ErrorBoxText.h"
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
