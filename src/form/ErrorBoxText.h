// The text of the error box, which shows an error that escaped a handler: the
// window's and the browser page's, and the driver's ErrorBoxText request.
#pragma once

#include <exception>
#include <string>

namespace borvanto {

// The message, with a full stop appended when its last character sorts after
// ".".
std::string ErrorBoxText(const std::string& message);
// The message of an error that escaped a handler, whatever its kind.
std::string ErrorMessage(std::exception_ptr error);

}  // namespace borvanto
