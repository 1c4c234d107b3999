// Answers one request object of the driver's JSON Lines protocol.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>

namespace borvanto::driver {

// The response to a request, its "id" aside (AnswerLine echoes that): a
// request that is not understood is answered with a BadRequest error, an
// error of the operation with its class and message. Throws nothing but
// std::bad_alloc, which AnswerLine answers once the request is released (the
// out-of-memory rule in AnswerLine.h).
nlohmann::json Answer(const nlohmann::json& request);

// The argument called name; a BadRequest when it is missing.
const nlohmann::json& Arg(const nlohmann::json& request, const char* name);

// An integer argument from min to max; anything else, also a number that
// would wrap or be cut when converted, is a BadRequest.
std::int64_t IntegerArg(const nlohmann::json& request, const char* name, std::int64_t min,
                        std::int64_t max);

}  // namespace borvanto::driver
