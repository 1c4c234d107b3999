// Mean and sample standard deviation of the measured values.
#pragma once

#include <string>
#include <vector>

#include "calc/LineSink.h"

namespace borvanto {

// Appends "Bitte Werte eintragen!" for fewer than two texts, else the mean and
// the standard deviation lines. Raises EOverflow or EInvalidOp with no line
// appended.
void CalculateDeviation(const std::vector<std::string>& texts, const LineSink& sink);

}  // namespace borvanto
