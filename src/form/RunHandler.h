// How every front end runs an event handler, so that an error ends the same
// way on the desktop and in the page: neither Qt's event loop nor the page's
// script may see one.
#pragma once

#include <exception>
#include <string>
#include <utility>

#include "form/ErrorBoxText.h"
#include "numbers/FloatSettings.h"

namespace borvanto {

// Runs `handler`. An error that escapes it stops here: the floating-point
// state is reset, `showErrorBox` is given the error box's text, and the
// program goes on with the next user action. Nothing more can be reported
// if even the box fails (out of memory), so an error from it is dropped.
template <class Handler, class ShowErrorBox>
void RunHandler(Handler&& handler, ShowErrorBox&& showErrorBox) noexcept {
    try {
        std::forward<Handler>(handler)();
    } catch (...) {
        ResetFloatingPoint();
        try {
            std::forward<ShowErrorBox>(showErrorBox)(
                ErrorBoxText(ErrorMessage(std::current_exception())));
        } catch (...) {
        }
    }
}

}  // namespace borvanto
