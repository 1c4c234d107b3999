// Runs a calculation into a list of lines and keeps what was appended before
// an error.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "numbers/Errors.h"
#include "numbers/FloatSettings.h"

namespace borvanto::testing {

struct Outcome {
    std::vector<std::string> lines;
    std::optional<std::string> invalid;
    std::string error;  // class of the error that ended the run, or empty
};

template <typename Fields, typename Calculate>
Outcome Run(const Fields& fields, Calculate calculate) {
    Outcome out;
    try {
        out.invalid =
            calculate(fields, [&](const std::string& line) { out.lines.push_back(line); });
    } catch (const Exception& e) {
        ResetFloatingPoint();
        out.error = e.ClassName();
    }
    return out;
}

}  // namespace borvanto::testing
