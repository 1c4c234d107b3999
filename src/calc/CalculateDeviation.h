// Mean and sample standard deviation of the measured values.
#pragma once

#include <string>
#include <vector>

namespace borvanto {

// "Bitte Werte eintragen!" for fewer than two texts, else the mean and the
// standard deviation lines. Raises EOverflow or EInvalidOp, with no line.
std::vector<std::string> CalculateDeviation(const std::vector<std::string>& texts);

}  // namespace borvanto
