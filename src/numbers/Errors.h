// Error objects that travel up to the application's error box.
#pragma once

#include <exception>
#include <string>
#include <utility>

namespace borvanto {

// Base of every error the program raises; ClassName is the kind shown by the
// driver and used by tests.
class Exception : public std::exception {
  public:
    explicit Exception(std::string message) : message_(std::move(message)) {}
    virtual const char* ClassName() const { return "Exception"; }
    // The whole message, also where a text quoted in it holds a NUL byte.
    const std::string& Message() const { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

  private:
    std::string message_;
};

class EMathError : public Exception {
  public:
    using Exception::Exception;
    const char* ClassName() const override { return "EMathError"; }
};

class EInvalidOp : public EMathError {
  public:
    EInvalidOp() : EMathError("Ungültige Gleitkommaoperation") {}
    const char* ClassName() const override { return "EInvalidOp"; }
};

class EZeroDivide : public EMathError {
  public:
    EZeroDivide() : EMathError("Gleitkommadivision durch Null") {}
    const char* ClassName() const override { return "EZeroDivide"; }
};

class EOverflow : public EMathError {
  public:
    EOverflow() : EMathError("Gleitkommaüberlauf") {}
    const char* ClassName() const override { return "EOverflow"; }
};

class EConvertError : public Exception {
  public:
    using Exception::Exception;
    const char* ClassName() const override { return "EConvertError"; }
};

}  // namespace borvanto
