#include "LineReader.h"

#include <algorithm>
#include <new>

#include "StreamIo.h"

namespace borvanto::driver {

LineReader::Status LineReader::Next(std::string& line) {
    line.clear();
    bool tooLong = false;
    bool any = false;
    for (;;) {
        if (begin_ == end_) {
            const long n = ReadSome(fd_, buffer_.data(), buffer_.size());
            if (n < 0) return Status::kError;
            if (n == 0) {
                // A last line without a line feed is a line too.
                if (!any) return Status::kEnd;
                return tooLong ? Status::kTooLong : Status::kLine;
            }
            begin_ = 0;
            end_ = static_cast<std::size_t>(n);
        }
        any = true;
        const char* first = buffer_.data() + begin_;
        const char* last = buffer_.data() + end_;
        const char* feed = std::find(first, last, '\n');
        if (!tooLong) {
            try {
                line.append(first, feed);
            } catch (const std::bad_alloc&) {
                tooLong = true;
                std::string().swap(line);
            }
        }
        begin_ = static_cast<std::size_t>(feed - buffer_.data());
        if (feed != last) {
            ++begin_;
            return tooLong ? Status::kTooLong : Status::kLine;
        }
    }
}

}  // namespace borvanto::driver
