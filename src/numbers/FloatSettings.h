// The floating-point settings every calculation runs under: extended
// precision, round to nearest (ties to even), all exceptions masked. Errors
// are found by testing the exception flags after each operation (see
// CheckedOps.h), never by traps.
#pragma once

namespace borvanto {

// Establishes the settings and clears pending flags; called at start-up and
// again after every floating-point error.
void ResetFloatingPoint();

}  // namespace borvanto
