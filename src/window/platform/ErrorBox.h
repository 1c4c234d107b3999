// The application-modal error box: captioned with the application title, a
// stop icon and one OK button. Every window of the program is disabled while
// it is open.
#pragma once

#include <QString>

namespace borvanto::platform {

void ShowErrorBox(const QString& text);

}  // namespace borvanto::platform
