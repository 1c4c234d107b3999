// The title that captions the error box, on the desktop and in the page alike.
#pragma once

namespace borvanto {

// The program's established caption, "Qarvel Borvanto" with its small v,
// kept as it is: it is not to be corrected.
inline constexpr const char* kApplicationTitle = "Qarvel Borvanto";

}  // namespace borvanto
