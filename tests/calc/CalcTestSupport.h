// The titration pages' default texts, and running a calculation into a list
// of lines that keeps what was appended before an error.
#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "calc/CalculateDeviation.h"
#include "calc/CalculateMass.h"
#include "calc/CalculateVolume.h"
#include "numbers/Errors.h"
#include "numbers/FloatSettings.h"

namespace borvanto::testing {

struct Outcome {
    std::vector<std::string> lines;
    std::optional<std::string> invalid;
    std::string error;  // class of the error that ended the run, or empty
    std::string message;
};

// The form's default texts.
inline VolumeFields VolumeDefaults() {
    return {.smallestMass = "0.170",
            .largestMass = "0.300",
            .amountRatio = "0.5",
            .molarMass = "106",
            .titratorConcentration = "0.1",
            .titer = "1.0000",
            .totalVolume = "0.100",
            .sampleVolume = "0.025",
            .titrandName = "Na2CO3",
            .titratorName = "HCl"};
}

inline MassFields MassDefaults() {
    return {.titrandName = "Na2CO3",
            .totalVolume = "0.100",
            .molarMass = "106",
            .sampleVolume = "0.025",
            .titratorConcentration = "0.1",
            .titer = "1.0000",
            .amountRatio = "0.5",
            .titratorVolume = "0.015"};
}

// Any of the three calculations, run on its input; only the titration pages
// name an invalid field.
template <typename Input, typename Calculate>
Outcome Run(const Input& input, Calculate calculate) {
    Outcome out;
    const LineSink sink = [&](const std::string& line) { out.lines.push_back(line); };
    try {
        if constexpr (std::is_void_v<
                          std::invoke_result_t<Calculate, const Input&, const LineSink&>>)
            calculate(input, sink);
        else
            out.invalid = calculate(input, sink);
    } catch (const Exception& e) {
        ResetFloatingPoint();
        out.error = e.ClassName();
        out.message = e.Message();
    }
    return out;
}

// The deviation's lines; an error propagates.
inline std::vector<std::string> DeviationLines(const std::vector<std::string>& texts) {
    std::vector<std::string> lines;
    CalculateDeviation(texts, [&](const std::string& line) { lines.push_back(line); });
    return lines;
}

}  // namespace borvanto::testing
