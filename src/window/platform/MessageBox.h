// Message boxes without an owner window; the error box (ErrorBox.h) is the
// one the application owns.
#pragma once

#include <QString>

class QWidget;

#include "form/FormView.h"

namespace borvanto::platform {

using borvanto::BoxIcon;

// A box with no owner is a top-level window of its own and modal to nothing:
// the other windows stay usable. The call returns when the user has closed
// it; meanwhile events, and so other handlers, go on running.
void ShowOwnerlessBox(const QString& caption, const QString& text, BoxIcon icon);

// A question with "Ja" and "Nein" that blocks `owner` until it is answered;
// "Nein" is the default, so that an Enter in passing does not say yes. True
// for "Ja".
bool AskYesNo(QWidget* owner, const QString& caption, const QString& text);

}  // namespace borvanto::platform
