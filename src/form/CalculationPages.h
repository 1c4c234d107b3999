// The two calculations' field tables bound to their pages: what the
// handlers read a page with, and what a record read back is run again from.
#pragma once

#include "calc/CalculateMass.h"
#include "calc/CalculateVolume.h"
#include "form/PageFields.h"

namespace borvanto {

inline constexpr auto kVolumePage = FieldsOnPage(kVolumeFieldTable, "TabSheet1");
inline constexpr auto kMassPage = FieldsOnPage(kMassFieldTable, "TabSheet3");

}  // namespace borvanto
