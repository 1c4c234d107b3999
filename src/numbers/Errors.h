// Error objects that travel up to the application's error box.
#pragma once

#include <stdexcept>
#include <string>

namespace borvanto {

// Base of every error the program raises; ClassName is the kind shown by the
// driver and used by tests.
class Exception : public std::runtime_error {
  public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
    virtual const char* ClassName() const { return "Exception"; }
    std::string Message() const { return what(); }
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

// The error box's text: the message, with a full stop appended when its last
// character sorts after ".".
std::string ErrorBoxText(const std::string& message);

}  // namespace borvanto
