// The invalid-value box, which the titration pages' handlers show for the
// first invalid field a calculation names.
#pragma once

#include <string>

namespace borvanto {

inline constexpr const char* kInvalidValueCaption = "Fehler!";

inline std::string InvalidValueMessage(const std::string& designation) {
    return "Der eingegebene Wert für " + designation + " ist ungültig!";
}

}  // namespace borvanto
