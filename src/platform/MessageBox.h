// Message boxes with and without an owner window.
#pragma once

#include <QString>

class QWidget;

namespace borvanto::platform {

enum class BoxIcon { Information, Stop };

// A box with no owner is a top-level window of its own and modal to nothing:
// the other windows stay usable. The call returns when the user has closed
// it; meanwhile events, and so other handlers, go on running.
void ShowOwnerlessBox(const QString& caption, const QString& text, BoxIcon icon);

// A box that disables its owner window until it is closed.
void ShowOwnedBox(QWidget* owner, const QString& caption, const QString& text, BoxIcon icon);

}  // namespace borvanto::platform
