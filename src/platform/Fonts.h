// Fonts as the form description names them. A negative designed height is
// the character height without internal leading, i.e. Qt's pixel size; pixel
// sizes are device-independent, so the text scales with the display.
#pragma once

#include <QFont>

#include "FormDescription.h"

namespace borvanto::platform {

QFont MakeFont(const form::FontDesc& desc);

}  // namespace borvanto::platform
