// The form description of Form1: the main window's properties and every
// control in it (their types are in FormDescription.h). Window-free, so the
// driver and the tests can read the default texts without a display; the
// window builds itself from it.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "FormDescription.h"

namespace borvanto {

namespace form {

// Form1's font, and the one of its labels, result boxes and list.
inline constexpr FontDesc kWindowFont{"MS Sans Serif", -11};
inline constexpr FontDesc kFixedFont{"Courier New", -12};

const FormProperties& Form1Properties();

// Every control and menu item, parents before their children, siblings in
// the order in which they appear (tab sheets in tab order).
std::span<const ControlDesc> Form1Controls();

}  // namespace form

// The text a control holds at start: the default text of a field (empty for
// Edit11 and the result boxes), the caption of any other control; empty for
// an unknown name.
std::string FormDefaultText(std::string_view controlName);

}  // namespace borvanto
