/*
 * Judges by environment variables and command-line arguments alone, without trying to connect to a
 * display.
 */
#include "window/platform/Display.h"

#include <cstdlib>
#include <cstring>

namespace borvanto::platform {

namespace {

// A variable that is set but empty counts as not set.
bool IsSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

}  // namespace

bool DisplayConfigured(int argc, char** argv) {
    if (IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY") || IsSet("QT_QPA_PLATFORM")) return true;
    // argv[0] is the program's name, so the search starts at 1.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) {
            return true;
        }
    }
    return false;
}

}  // namespace borvanto::platform
