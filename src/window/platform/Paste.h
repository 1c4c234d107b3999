// Every text a user pastes or drops into a single-line field, by any of the
// ways to paste (Ctrl+V, Shift+Insert, the context menu's paste command, the
// middle mouse button) or by drag and drop, is first offered to a handler,
// which decides what the field inserts: at the cursor, over a selection, or
// where the text is dropped, as an undoable edit.
#pragma once

#include <QString>
#include <functional>
#include <optional>

class QLineEdit;
class QObject;

namespace borvanto::platform {

// Returns the text the field inserts, or nothing when the handler took the
// text itself. `kept` is how much of the field's text stays beside the
// insertion (its length less a selection the paste replaces). An error the
// handler raises is reported in the error box, and the text counts as taken.
using PasteHandler =
    std::function<std::optional<QString>(QObject* sender, const QString& text, qsizetype kept)>;

void OnPaste(QLineEdit* field, PasteHandler handler);

}  // namespace borvanto::platform
