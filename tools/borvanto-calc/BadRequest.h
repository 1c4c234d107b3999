// A request the driver does not understand: bad JSON, an unknown op, a missing
// or ill-typed argument, a value out of range.
#pragma once

#include <exception>
#include <string>
#include <utility>

namespace borvanto::driver {

class BadRequest : public std::exception {
  public:
    explicit BadRequest(std::string message) : message_(std::move(message)) {}
    // The whole message, also where a name quoted in it holds a NUL byte.
    const std::string& Message() const { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

  private:
    std::string message_;
};

}  // namespace borvanto::driver
