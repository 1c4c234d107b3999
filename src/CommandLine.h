// The program's command line: --help and --version are answered on the
// terminal before any window system is needed; --quit-after-start lets a
// script check that an installed program starts and shows its window.
#pragma once

#include <optional>

namespace borvanto {

struct StartOptions {
    bool quitAfterStart = false;
};

// Before the application object exists: answers --help and --version and
// returns the exit code, or returns nothing when the program is to start.
std::optional<int> AnswerInformationOptions(int argc, char** argv);

// After the application object has taken Qt's own options (-platform and
// the like): the program's options, or the exit code of a bad command line,
// reported on standard error.
std::optional<int> ReadStartOptions(StartOptions& options);

}  // namespace borvanto
