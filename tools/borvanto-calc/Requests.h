// Answers one request object of the driver's JSON Lines protocol.
#pragma once

#include <nlohmann/json.hpp>

namespace borvanto::driver {

// The response to a request, its "id" aside (AnswerLine echoes that): a
// request that is not understood is answered with a BadRequest error, an
// error of the operation with its class and message. Throws nothing but
// std::bad_alloc, which AnswerLine answers once the request is released (the
// out-of-memory rule in AnswerLine.h).
nlohmann::json Answer(const nlohmann::json& request);

}  // namespace borvanto::driver
