#include "platform/ExitProcess.h"

#include <unistd.h>

namespace borvanto::platform {

void ExitProcess(int exitCode) {
    _exit(exitCode);
}

}  // namespace borvanto::platform
