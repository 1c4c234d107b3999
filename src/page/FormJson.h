// The form description as JSON, for the page to build its controls from the
// same table the desktop window is built from.
#pragma once

#include <string>

namespace borvanto::page {

std::string FormJson();

}  // namespace borvanto::page
