// The message boxes the window tests find, read and answer: Qt's message
// boxes, or on Windows the system's own (dialogs of the class "#32770"). A
// box is named by an opaque handle, valid while the box is open.
#pragma once

#include <QList>
#include <QString>

#include "GuiTest.h"

namespace guitest::boxes {

using Box = void*;

// The boxes open now, in no particular order.
QList<Box> Open();
bool StillOpen(Box box);
QString Caption(Box box);
// Text, icon, buttons, modality and whether the caption fits its title bar.
void Read(Box box, QWidget* mainWindow, SeenBox& seen);
void PressOk(Box box);
// A question's answer: QMessageBox::Yes or QMessageBox::No.
void Press(Box box, QMessageBox::StandardButton button);

}  // namespace guitest::boxes
