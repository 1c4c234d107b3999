/*
 * Finds a control's start text by a linear scan and copies the first match.
 */
#include "Unit1Form.h"

namespace borvanto {

std::string FormDefaultText(std::string_view controlName) {
    for (const form::ControlDesc& c : form::Form1Controls()) {
        if (c.name == controlName) return std::string(c.text);
    }
    return {};
}

}  // namespace borvanto
