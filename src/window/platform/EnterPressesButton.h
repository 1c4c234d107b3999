// Enter (Return or the keypad's Enter) presses the push button that has the
// input focus, as Space does. Qt's buttons outside a dialog answer Return
// only when they are auto-default, which changes how some styles draw and
// size them; this leaves their look alone.
#pragma once

class QAbstractButton;

namespace borvanto::platform {

void EnterPressesButton(QAbstractButton* button);

}  // namespace borvanto::platform
