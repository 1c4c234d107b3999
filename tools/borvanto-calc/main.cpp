// borvanto-calc: runs the number operations, the calculations and the list
// editor without a window, one JSON request per input line, one response per
// output line.
#include <iostream>
#include <string>

#include "CommandLine.h"
#include "Requests.h"
#include "numbers/FloatSettings.h"

int main(int argc, char** argv) {
    if (const auto code = borvanto::driver::AnswerCommandLine(argc, argv)) return *code;
    borvanto::ResetFloatingPoint();
    std::ios::sync_with_stdio(false);
    std::string line;
    while (std::getline(std::cin, line)) {
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        nlohmann::json response;
        try {
            response = borvanto::driver::Answer(nlohmann::json::parse(line));
        } catch (const nlohmann::json::parse_error& e) {
            response = {{"error", {{"class", "BadRequest"}, {"message", e.what()}}}};
        }
        std::cout << response.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n'
                  << std::flush;
    }
    return 0;
}
