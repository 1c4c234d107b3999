// Evaluating a titration: amount of titrand in the sample and its total mass.
#pragma once

#include <optional>
#include <string>

#include "calc/LineSink.h"

namespace borvanto {

struct MassFields {
    std::string Edit12;  // titrand name
    std::string Edit13;  // total volume, L
    std::string Edit14;  // molar mass, g/mol
    std::string Edit15;  // sample volume, L
    std::string Edit17;  // titrator concentration, mol/L
    std::string Edit18;  // titer
    std::string Edit19;  // ratio n(titrand) / n(titrator)
    std::string Edit20;  // titrator volume used, L
};

// Returns the designation of the first invalid field (nothing appended), or
// nothing after appending the five lines. Errors propagate with the lines
// appended before them kept in the sink.
std::optional<std::string> CalculateMass(const MassFields& fields, const LineSink& sink);

}  // namespace borvanto
