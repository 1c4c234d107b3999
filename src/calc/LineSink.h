// Where a calculation appends its result lines, one at a time, in order.
#pragma once

#include <functional>
#include <string>

namespace borvanto {

using LineSink = std::function<void(const std::string& line)>;

}  // namespace borvanto
