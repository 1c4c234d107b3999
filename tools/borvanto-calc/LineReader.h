// Reads standard input line by line without trusting a line to fit in
// memory: a line that does not is skipped up to its line feed and reported,
// so the driver can answer it and go on.
#pragma once

#include <string>
#include <vector>

namespace borvanto::driver {

class LineReader {
  public:
    enum class Status { kLine, kTooLong, kEnd, kError };

    explicit LineReader(int fd) : fd_(fd), buffer_(1 << 16) {}
    // The next line without its line feed; kError leaves the cause in errno.
    Status Next(std::string& line);

  private:
    int fd_;
    std::vector<char> buffer_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
};

}  // namespace borvanto::driver
