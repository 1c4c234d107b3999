/*
 * Passes the exit code to the platform's own call for ending a process.
 */
#include "window/platform/ExitProcess.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace borvanto::platform {

void ExitProcess(int exitCode) {
#ifdef _WIN32
    ::ExitProcess(static_cast<UINT>(exitCode));
#else
    // A waiting parent normally sees only the low eight bits: 256 reads as 0.
    _exit(exitCode);
#endif
}

}  // namespace borvanto::platform
