// The system's reason for an errno value, for the programs' German messages
// on the terminal.
#pragma once

#include <string>

namespace borvanto {

// In the user's language (LC_MESSAGES) and character set (LC_CTYPE) where the
// C library has its words in it (glibc), else in the library's own words.
std::string SystemReason(int error);

}  // namespace borvanto
