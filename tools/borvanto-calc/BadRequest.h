// A request the driver does not understand: bad JSON, an unknown op, a missing
// or ill-typed argument.
#pragma once

#include <stdexcept>

namespace borvanto::driver {

struct BadRequest : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace borvanto::driver
