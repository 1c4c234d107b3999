#include <fcntl.h>
#include <io.h>

#include <cstdio>

#include "BinaryStreams.h"

namespace borvanto::driver {

void UseBinaryStreams() {
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
}

}  // namespace borvanto::driver
