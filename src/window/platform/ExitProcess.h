// Ending the process at once: no window is closed, no destructor and no exit
// handler runs, nothing is flushed.
#pragma once

namespace borvanto::platform {

[[noreturn]] void ExitProcess(int exitCode);

}  // namespace borvanto::platform
