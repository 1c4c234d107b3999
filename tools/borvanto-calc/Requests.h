// Answers one request object of the driver's JSON Lines protocol.
#pragma once

#include <nlohmann/json.hpp>

namespace borvanto::driver {

// Never throws: a request that is not understood is answered with a
// BadRequest error, an error of the operation with its class and message.
nlohmann::json Answer(const nlohmann::json& request);

}  // namespace borvanto::driver
