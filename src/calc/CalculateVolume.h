// Planning a titration: titrand concentration and titrator volume for the
// smallest and the largest weighed mass, and a closing sentence.
#pragma once

#include <optional>
#include <string>

#include "calc/LineSink.h"

namespace borvanto {

struct VolumeFields {
    std::string Edit1;   // smallest mass, g
    std::string Edit2;   // largest mass, g
    std::string Edit3;   // ratio n(titrand) / n(titrator)
    std::string Edit4;   // molar mass, g/mol
    std::string Edit5;   // titrator concentration, mol/L
    std::string Edit6;   // titer
    std::string Edit7;   // total volume, L
    std::string Edit8;   // sample volume, L
    std::string Edit9;   // titrand name
    std::string Edit10;  // titrator name
};

// Sets DecimalPoint to "." first. Returns the designation of the first invalid
// field (nothing appended), or nothing after appending the seven lines. Errors
// propagate with the lines appended before them kept in the sink.
std::optional<std::string> CalculateVolume(const VolumeFields& fields, const LineSink& sink);

}  // namespace borvanto
