// Message boxes wide enough for their caption. Qt sizes a box by its text and
// buttons only: a box with a short text is then narrower than the window
// manager's title bar needs for the caption, which it cuts ("Qarve…rvanto").
#pragma once

class QMessageBox;

namespace borvanto::platform {

// Widens the box, if need be, to show its caption whole in a title bar: the
// caption in a bold face a little larger than the box's font, beside the
// window icon and three title-bar buttons. Call once the box has its caption,
// icon and buttons.
void KeepCaptionReadable(QMessageBox& box);

}  // namespace borvanto::platform
