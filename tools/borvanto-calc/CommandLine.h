// borvanto-calc's command line: --help and --version are answered before any
// input is read; the driver itself takes no other argument.
#pragma once

#include <optional>

namespace borvanto::driver {

// The exit code when the command line is all the driver has to answer (help,
// version, or a bad argument reported on standard error); nothing when it is
// to read requests.
std::optional<int> AnswerCommandLine(int argc, char** argv);

// One line on standard error: the output could not be written, or the input
// could not be read, and why (`error` is an errno value).
void ReportWriteError(int error);
void ReportReadError(int error);

}  // namespace borvanto::driver
