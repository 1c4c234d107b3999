// Ctrl+Z in a single-line field first offered to a handler, which may take
// back a change the program made on the user's behalf; what it leaves is the
// field's own undo.
#pragma once

#include <functional>

class QLineEdit;

namespace borvanto::platform {

// undo() runs as an event handler (Application::Invoke) and answers whether
// it took the key; an error it raises counts as taken.
void OnUndo(QLineEdit* field, std::function<bool()> undo);

}  // namespace borvanto::platform
