// Every text a user pastes into a single-line field, by any of the ways to
// paste (Ctrl+V, Shift+Insert, the context menu's paste command, the middle
// mouse button), is first offered to a handler; what it does not take, the
// field pastes as usual.
#pragma once

#include <QString>
#include <functional>

class QLineEdit;
class QObject;

namespace borvanto::platform {

// Returns whether it took the text. An error it raises is reported in the
// error box, and the text counts as taken.
using PasteHandler = std::function<bool(QObject* sender, const QString& text)>;

void OnPaste(QLineEdit* field, PasteHandler handler);

}  // namespace borvanto::platform
