// borvanto-calc: runs the number operations, the calculations and the list
// editor without a window, one JSON request per input line, one response per
// output line.
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <string>

#include "AnswerLine.h"
#include "BinaryStreams.h"
#include "CommandLine.h"
#include "LineReader.h"
#include "StreamIo.h"
#include "numbers/FloatSettings.h"

int main(int argc, char** argv) {
    borvanto::driver::UseBinaryStreams();
    if (const auto code = borvanto::driver::AnswerCommandLine(argc, argv)) return *code;
#ifdef SIGPIPE
    // A closed reading end shows as EPIPE on the write, not as a signal.
    std::signal(SIGPIPE, SIG_IGN);
#endif
    borvanto::ResetFloatingPoint();
    borvanto::driver::LineReader reader(STDIN_FILENO);
    std::string line;
    for (;;) {
        std::string response;
        switch (reader.Next(line)) {
            case borvanto::driver::LineReader::Status::kEnd:
                return 0;
            case borvanto::driver::LineReader::Status::kError:
                borvanto::driver::ReportReadError(errno);
                return 1;
            case borvanto::driver::LineReader::Status::kTooLong:
                response =
                    borvanto::driver::OutOfMemoryLine("the request line does not fit in memory");
                break;
            case borvanto::driver::LineReader::Status::kLine:
                if (borvanto::driver::IsBlankLine(line)) continue;
                response = borvanto::driver::AnswerLine(line);
                break;
        }
        response += '\n';
        if (!borvanto::driver::WriteAll(STDOUT_FILENO, response)) {
            // Whoever reads the output has gone: nothing to tell anyone.
            if (errno == EPIPE) return 1;
            borvanto::driver::ReportWriteError(errno);
            return 1;
        }
    }
}
