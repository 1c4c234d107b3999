#include "CommandLine.h"

#include <cstdio>
#include <cstring>

#include "Version.h"

namespace borvanto::driver {

namespace {

const char* const kHelp =
    "Usage: borvanto-calc [--help | --version]\n"
    "\n"
    "Runs Qarvel BorVanto's number operations, calculations and measured-values\n"
    "list without a window. Reads one JSON request per line from standard input\n"
    "and writes one JSON response per line to standard output, until the end of\n"
    "input.\n"
    "\n"
    "  echo '{\"op\":\"CalculateDeviation\",\"items\":[\"1.5\",\"2.5\",\"3.5\"]}' | borvanto-calc\n"
    "\n"
    "Options:\n"
    "  -h, --help     show this help and exit\n"
    "  -v, --version  show the version and exit\n"
    "\n"
    "The requests and responses are described in borvanto-calc(1).\n";

bool Is(const char* argument, const char* shortName, const char* longName) {
    return std::strcmp(argument, shortName) == 0 || std::strcmp(argument, longName) == 0;
}

}  // namespace

std::optional<int> AnswerCommandLine(int argc, char** argv) {
    if (argc < 2) return std::nullopt;
    const char* argument = argv[1];
    if (argc == 2 && Is(argument, "-h", "--help")) {
        std::fputs(kHelp, stdout);
        return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
    }
    if (argc == 2 && Is(argument, "-v", "--version")) {
        std::fputs("borvanto-calc " BORVANTO_VERSION "\n", stdout);
        return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
    }
    if (argc > 2 && (Is(argument, "-h", "--help") || Is(argument, "-v", "--version"))) {
        argument = argv[2];
    }
    std::fprintf(stderr, "borvanto-calc: unexpected argument '%s'\nTry 'borvanto-calc --help'.\n",
                 argument);
    return 2;
}

}  // namespace borvanto::driver
