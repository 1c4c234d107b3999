// The program's command line, read before anything else: --help and
// --version are answered and a bad command line is refused on the terminal,
// without a window system; --quit-after-start lets a script check that an
// installed program starts and shows its window. Qt's own options
// (-platform and the like) are accepted and left to Qt.
#pragma once

#include <optional>

namespace borvanto {

struct StartOptions {
    bool quitAfterStart = false;
};

// Returns the exit code when the program is to end at once (0 after --help
// and --version, 1 when their answer cannot be written, 2 for a bad command
// line; failures reported on standard error), or nothing when it is to start
// with `options`.
std::optional<int> ReadCommandLine(int argc, char** argv, StartOptions& options);

}  // namespace borvanto
