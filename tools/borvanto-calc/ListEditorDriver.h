// The EditList request: the list editor run from its start state through a
// sequence of user actions.
#pragma once

#include <nlohmann/json.hpp>

namespace borvanto::driver {

nlohmann::json EditListRequest(const nlohmann::json& request);

}  // namespace borvanto::driver
