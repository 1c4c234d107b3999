// Message boxes without an owner window; the error box (ErrorBox.h) is the
// one the application owns.
#pragma once

#include <QString>

#include "form/FormView.h"

namespace borvanto::platform {

using borvanto::BoxIcon;

// A box with no owner is a top-level window of its own and modal to nothing:
// the other windows stay usable. The call returns when the user has closed
// it; meanwhile events, and so other handlers, go on running.
void ShowOwnerlessBox(const QString& caption, const QString& text, BoxIcon icon);

}  // namespace borvanto::platform
