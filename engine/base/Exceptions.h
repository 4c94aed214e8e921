/*
 * Defines a tree of throwable types under Exception, so a handler can catch one precise kind, a
 * group such as ArgumentException, or everything through std::exception. Each constructor passes
 * its message up to Exception, which stores it for both Message() and what(). The kinds without
 * extra fields come from one macro.
 */
#pragma once
// The failure kinds the client raises and tests for. Each carries the message text exactly as
// the system shows it (Message()) and an optional inner failure, mirroring the managed runtime the
// client was designed for, so that "fails with an argument error" means one precise type here.
#include <cstdint>
#include <exception>
#include <string>

namespace Engine {

class Exception : public std::exception {
 public:
  explicit Exception(std::string message = {}, std::exception_ptr inner = nullptr)
      : message_(std::move(message)), inner_(std::move(inner)) {}

  const std::string& Message() const noexcept { return message_; }
  const std::exception_ptr& InnerException() const noexcept { return inner_; }
  // The pointer refers to message_, so it is valid only while this exception lives and is not
  // assigned to.
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  std::string message_;
  std::exception_ptr inner_;
};

// Takes no inner failure, so InnerException() is null for this type and the two derived from it.
// The name is kept apart and is not added to Message().
class ArgumentException : public Exception {
 public:
  explicit ArgumentException(std::string message = {}, std::string paramName = {})
      : Exception(std::move(message)), paramName_(std::move(paramName)) {}
  const std::string& ParamName() const noexcept { return paramName_; }

 private:
  std::string paramName_;
};

class ArgumentNullException : public ArgumentException {
 public:
  // The name comes first here, the reverse of the base: ArgumentNullException("path") sets
  // ParamName(), whereas ArgumentException("path") sets the message.
  explicit ArgumentNullException(std::string paramName, std::string message = "Value cannot be null.")
      : ArgumentException(std::move(message), std::move(paramName)) {}
};

class ArgumentOutOfRangeException : public ArgumentException {
 public:
  explicit ArgumentOutOfRangeException(std::string paramName, std::string actualValue = {},
                                       std::string message = "Specified argument was out of the range of valid values.")
      : ArgumentException(std::move(message), std::move(paramName)), actualValue_(std::move(actualValue)) {}
  // Text supplied by the thrower; empty when none was given.
  const std::string& ActualValue() const noexcept { return actualValue_; }

 private:
  std::string actualValue_;
};

// Base must accept a message and an inner failure, which rules out ArgumentException, whose second
// parameter is a string.
#define ENGINE_SIMPLE_EXCEPTION(Name, Base, DefaultText)                                   \
  class Name : public Base {                                                               \
   public:                                                                                 \
    explicit Name(std::string message = DefaultText, std::exception_ptr inner = nullptr)   \
        : Base(std::move(message), std::move(inner)) {}                                    \
  };

// The default text applies only when the argument is omitted; an empty string passed in stays
// empty.
ENGINE_SIMPLE_EXCEPTION(InvalidOperationException, Exception, "Operation is not valid due to the current state of the object.")
ENGINE_SIMPLE_EXCEPTION(InvalidCastException, Exception, "Specified cast is not valid.")
ENGINE_SIMPLE_EXCEPTION(FormatException, Exception, "Input string was not in a correct format.")
ENGINE_SIMPLE_EXCEPTION(OverflowException, Exception, "Arithmetic operation resulted in an overflow.")
ENGINE_SIMPLE_EXCEPTION(KeyNotFoundException, Exception, "The given key was not present in the dictionary.")
ENGINE_SIMPLE_EXCEPTION(NotImplementedException, Exception, "The method or operation is not implemented.")
ENGINE_SIMPLE_EXCEPTION(OperationCanceledException, Exception, "The operation was canceled.")
ENGINE_SIMPLE_EXCEPTION(UnauthorizedAccessException, Exception, "Attempted to perform an unauthorized operation.")
ENGINE_SIMPLE_EXCEPTION(TimeoutException, Exception, "The operation has timed out.")

#undef ENGINE_SIMPLE_EXCEPTION

// The message of any failure: Message() for ours, what() for the standard library's.
std::string DescribeException(const std::exception_ptr& failure);

}  // namespace Engine
