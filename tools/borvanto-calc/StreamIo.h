// Reading and writing the driver's standard streams as the same bytes, with
// the same failures, on every platform: a stream that another program left
// non-blocking is waited on rather than taken as failed, and under node a
// standard stream the process was started without fails as a closed one
// does natively.
#pragma once

#include <cstddef>
#include <string_view>

namespace borvanto::driver {

// Reads up to size bytes of fd, waiting until there are some or the input
// ends; the count read (0 at the end), or -1 with the cause in errno.
long ReadSome(int fd, char* buffer, std::size_t size);

// Writes all of text to fd; false with the cause in errno.
bool WriteAll(int fd, std::string_view text);

}  // namespace borvanto::driver
