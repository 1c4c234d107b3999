#include "StreamIo.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#elif !defined(_WIN32)
#include <poll.h>
#endif

namespace borvanto::driver {

namespace {

#ifdef __EMSCRIPTEN__
// Node opens /dev/null, for reading and writing, in place of a standard
// stream that the process was started without, so the driver would read an
// empty input and write into nothing. A shell opens /dev/null for one
// direction only; just `<>/dev/null` looks the same, and is taken for a
// missing stream too.
// clang-format off
EM_JS(int, borvanto_node_stand_in, (int fd), {
    try {
        var fs = require('fs');
        var stat = fs.fstatSync(fd);
        if (!stat.isCharacterDevice() || stat.rdev !== fs.statSync('/dev/null').rdev) return 0;
        var info = fs.readFileSync('/proc/self/fdinfo/' + fd, 'utf8').split('\n');
        for (var i = 0; i < info.length; ++i) {
            if (info[i].indexOf('flags:') === 0) return (parseInt(info[i].slice(6), 8) & 3) === 2;
        }
    } catch (e) {
    }
    return 0;
});

// Node's synchronous reads and writes cannot wait for a stream: a short
// sleep before the next try stands in.
EM_JS(void, borvanto_node_sleep, (int milliseconds), {
    Atomics.wait(new Int32Array(new SharedArrayBuffer(4)), 0, 0, milliseconds);
});
// clang-format on

bool StartedWithout(int fd) {
    static const bool closed[2] = {borvanto_node_stand_in(0) != 0, borvanto_node_stand_in(1) != 0};
    return fd >= 0 && fd < 2 && closed[fd];
}

// Waits a little longer after the first few tries, so that a long wait costs
// next to no processor time.
bool WaitFor(int, bool, int& tries) {
    borvanto_node_sleep(tries < 5 ? 1 : 20);
    ++tries;
    return true;
}
#else
bool StartedWithout(int) {
    return false;
}

#ifdef _WIN32
// Windows' standard streams have no non-blocking state to wait out: the
// failure stands.
bool WaitFor(int, bool, int&) {
    return false;
}
#else
bool WaitFor(int fd, bool forWriting, int&) {
    pollfd ready = {fd, static_cast<short>(forWriting ? POLLOUT : POLLIN), 0};
    // A failed wait leaves the next read or write to report the fault.
    while (::poll(&ready, 1, -1) < 0 && errno == EINTR) {
    }
    return true;
}
#endif
#endif

#ifdef _WIN32
// Windows' C runtime counts a read or a write in an unsigned int: a larger
// count is cut, and WriteAll writes the rest in its next round.
unsigned Count(std::size_t size) {
    return static_cast<unsigned>(std::min<std::size_t>(size, INT_MAX));
}
#else
std::size_t Count(std::size_t size) {
    return size;
}
#endif

// The stream is non-blocking and not ready yet.
bool NotReady() {
#if EAGAIN != EWOULDBLOCK
    if (errno == EWOULDBLOCK) return true;
#endif
    return errno == EAGAIN;
}

}  // namespace

long ReadSome(int fd, char* buffer, std::size_t size) {
    if (StartedWithout(fd)) {
        errno = EBADF;
        return -1;
    }
    int tries = 0;
    for (;;) {
        const auto n = ::read(fd, buffer, Count(size));
        if (n >= 0) return static_cast<long>(n);
        if (errno == EINTR) continue;
        if (!NotReady() || !WaitFor(fd, false, tries)) return -1;
    }
}

bool WriteAll(int fd, std::string_view text) {
    if (StartedWithout(fd)) {
        errno = EBADF;
        return false;
    }
    int tries = 0;
    while (!text.empty()) {
        const auto n = ::write(fd, text.data(), Count(text.size()));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && NotReady() && WaitFor(fd, true, tries)) continue;
        if (n < 0) return false;
        text.remove_prefix(static_cast<std::size_t>(n));
        tries = 0;
    }
    return true;
}

}  // namespace borvanto::driver
