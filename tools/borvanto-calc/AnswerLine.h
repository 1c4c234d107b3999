// One input line of the driver in, one response line out (without its line
// feed). Never throws, and leaves nothing behind that changes the answer to a
// later line.
#pragma once

#include <string>
#include <string_view>

namespace borvanto::driver {

// True for a line the driver skips: empty or only spaces, tabs and CRs.
bool IsBlankLine(std::string_view line);

std::string AnswerLine(std::string_view line);

// The response to a line that could not be read whole because memory ran out.
std::string OutOfMemoryLine(const char* what);

}  // namespace borvanto::driver
