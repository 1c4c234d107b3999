// The character a key press types, delivered to a handler before the control
// handles the key itself; and the numeric keypad's decimal key made to type
// one character whatever the keyboard layout gives.
#pragma once

#include <functional>

class QObject;

namespace borvanto::platform {

// seeTyped(key) sees each character typed in the control (Enter as 13,
// Escape as 27, Backspace as 8) as an event handler (Application::Invoke);
// setting key to 0 swallows it.
void OnKeyPress(QObject* control, std::function<void(char& key)> seeTyped);

// The keypad's decimal key types `typed` in the control, to the control and
// to its other key handlers alike; the comma or point keys of the main
// keyboard type what they always do.
void KeypadDecimalTypes(QObject* control, char typed);

}  // namespace borvanto::platform
