// Answers one request object of the driver's JSON Lines protocol.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>

namespace borvanto::driver {

// Never throws: a request that is not understood is answered with a
// BadRequest error, an error of the operation with its class and message.
nlohmann::json Answer(const nlohmann::json& request);

// The argument called name; a BadRequest when it is missing.
const nlohmann::json& Arg(const nlohmann::json& request, const char* name);

// An integer argument from min to max; anything else, also a number that
// would wrap or be cut when converted, is a BadRequest.
std::int64_t IntegerArg(const nlohmann::json& request, const char* name, std::int64_t min,
                        std::int64_t max);

}  // namespace borvanto::driver
