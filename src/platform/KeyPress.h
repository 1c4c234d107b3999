// The character a key press types, delivered to a handler before the control
// handles the key itself.
#pragma once

#include <functional>

class QObject;

namespace borvanto::platform {

// handler(sender, key) sees each typed character (Enter as 13, Escape as 27,
// Backspace as 8); setting key to 0 swallows it.
using KeyPressHandler = std::function<void(QObject* sender, char& key)>;

void OnKeyPress(QObject* control, KeyPressHandler handler);

}  // namespace borvanto::platform
