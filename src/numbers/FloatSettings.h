// The floating-point settings every calculation runs under: extended
// precision, round to nearest (ties to even), all exceptions masked. Errors
// are found by testing the exception flags after each operation (see
// CheckedOps.h), never by traps.
#pragma once

namespace borvanto {

// Establishes the settings and clears pending flags; called at start-up and
// again after every floating-point error.
void ResetFloatingPoint();

// Makes sure the settings are in force, without trusting that nothing changed
// them since: a library or plug-in may lower the precision or change the
// rounding. Reads the control word and sets it only when it differs, so every
// calculation entry can afford it. Nothing to do for the software
// implementation, which depends on no processor state.
void EnsureFloatSettings();

}  // namespace borvanto
