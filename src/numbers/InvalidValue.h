// The text of the invalid-value box that names the first invalid field.
#pragma once

#include <string>

namespace borvanto {

inline constexpr const char* kInvalidValueCaption = "Fehler!";

inline std::string InvalidValueMessage(const std::string& designation) {
    return "Der eingegebene Wert für " + designation + " ist ungültig!";
}

}  // namespace borvanto
