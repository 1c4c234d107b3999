// One input line of the driver in, one response line out (without its line
// feed). Never throws, and leaves nothing behind that changes the answer to a
// later line.
//
// Memory running out: a request that cannot be answered because memory runs
// out is answered {"error":{"class":"OutOfMemory","message":...}}, and the
// driver goes on with the next line as if that request had not been made.
// That takes:
// - A line too long to hold is read past, up to its line feed, and answered so
//   (LineReader).
// - std::bad_alloc, wherever it arises while a line is answered, ends that
//   request and is answered by AnswerLine once the request's memory is given
//   back; nothing else catches it.
// - No allocation may fail in a destructor: that ends the process. The JSON
//   library's destructor allocates as much as a non-empty array or object
//   holds, so a value that grows with the request (the request itself, built
//   into a value of ours as it is parsed; a response; the list editor's
//   errors) is never copied and is emptied from its leaves before it goes,
//   which allocates nothing (ReleaseJson). The small values that go the
//   ordinary way are served by 1 MiB kept back: the first allocation that
//   fails, wherever it is, takes it and succeeds, and the request ends at its
//   next EndIfOutOfMemory, leaving the rest for the way out.
#pragma once

#include <string>
#include <string_view>

namespace borvanto::driver {

// True for a line the driver skips: empty or only spaces, tabs and CRs.
bool IsBlankLine(std::string_view line);

std::string AnswerLine(std::string_view line);

// The response to a line that could not be read whole because memory ran out.
std::string OutOfMemoryLine(const char* what);

// Ends the request with std::bad_alloc once an allocation has failed and
// taken the reserve. Called between the steps of whatever grows with the
// request: each parsed value, each list action, each item.
void EndIfOutOfMemory();

}  // namespace borvanto::driver
