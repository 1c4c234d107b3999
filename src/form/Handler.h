// What a handler is, for any form: the function types an event runs, a
// handler by the name a form description binds, and one binding of a
// control's event to it. Form1's own handlers and their bindings are in
// Unit1Handlers.h; a front end that builds a window from bindings needs only
// these types.
#pragma once

#include <cstddef>
#include <string_view>

#include "form/FormDescription.h"
#include "form/FormView.h"

namespace borvanto::handlers {

using ClickHandler = void (*)(FormView&);
using KeyPressHandler = void (*)(FormView&, char&);
// Whether a command can run now; a front end shows it off when not.
using EnabledTest = bool (*)(FormView&);

// A handler by the name the form description binds to an event.
struct Handler {
    consteval Handler(std::string_view n, ClickHandler h)
        : name(n), event(form::Event::OnClick), click(h) {}
    consteval Handler(std::string_view n, ClickHandler h, EnabledTest e)
        : name(n), event(form::Event::OnClick), click(h), enabled(e) {}
    consteval Handler(std::string_view n, KeyPressHandler h)
        : name(n), event(form::Event::OnKeyPress), keyPress(h) {}

    std::string_view name;
    form::Event event;
    ClickHandler click = nullptr;
    KeyPressHandler keyPress = nullptr;
    EnabledTest enabled = nullptr;  // null: always on
};

// A control's event, by the control's index in the form description, with
// the handler bound to it.
struct Binding {
    std::size_t control;
    const Handler* handler;
};

}  // namespace borvanto::handlers
