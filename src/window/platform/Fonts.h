// Fonts as the form description names them. A negative designed height is
// the character height without internal leading, i.e. Qt's pixel size; pixel
// sizes are device-independent, so the text scales with the display.
#pragma once

#include <QFont>

#include "form/FormDescription.h"

namespace borvanto::platform {

// The designed faces do not exist on Linux. Each is mapped to a named face
// from a named Debian package (the proportional face to DejaVu Sans from
// fonts-dejavu-core, the fixed face to Liberation Mono from fonts-liberation)
// instead of to whatever fontconfig offers first, which on a machine with
// only Liberation installed is a monospaced face even for "sans-serif". The
// application's own font (menus, boxes, context menus) takes the proportional
// face too. On Windows the forms' faces are Windows' own (see Fonts.cpp), and
// the Linux packages play no part. Called once, when the application object
// is made.
void UseNamedFaces();

QFont MakeFont(const form::FontDesc& desc);

}  // namespace borvanto::platform
