// What the JSON layer must refuse before a line becomes a value: numbers it
// cannot hold and nesting deeper than the driver's limit. Values are copied
// and written out recursively, so depth is checked without building one.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace borvanto::driver {

inline constexpr int kMaxNesting = 64;

// Nothing for a line that parses into a value the driver can hold; otherwise
// what is wrong with it (bad JSON included).
std::optional<std::string> CheckLine(std::string_view line);

}  // namespace borvanto::driver
