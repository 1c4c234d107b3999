// Extended values on the wire: the 80-bit pattern as 20 hexadecimal digits,
// sign and exponent first.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "numbers/Extended.h"

namespace borvanto::driver {

std::string ToHex(Extended x);
std::optional<Extended> FromHex(std::string_view hex);

}  // namespace borvanto::driver
