#include "form/Unit1Form.h"

#include <cstddef>

namespace borvanto {

namespace {

// The index in Form1 of the control of that name, or the number of controls
// when there is none.
std::size_t Form1ControlIndex(std::string_view controlName) {
    const auto controls = form::Form1Controls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (controls[i].name == controlName) return i;
    }
    return controls.size();
}

}  // namespace

std::string FormDefaultText(std::string_view controlName) {
    const std::size_t index = Form1ControlIndex(controlName);
    if (index == form::Form1Controls().size()) return {};
    return std::string(form::Form1Controls()[index].text);
}

}  // namespace borvanto
