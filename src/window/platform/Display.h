// Whether a window system can be reached, judged before Qt tries to open one
// (Qt's own failure is a long toolkit message followed by an abort).
#pragma once

namespace borvanto::platform {

// True when DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM is set, or a
// -platform option is given.
bool DisplayConfigured(int argc, char** argv);

}  // namespace borvanto::platform
