#pragma once
// A validator's refusal with a reason: its message is shown to the user unchanged (it is already
// localized). See also ValidationReasonException.
#include <string>

#include "engine/base/Exceptions.h"

namespace Orvex::Actions {

class ValidationException : public Engine::Exception {
 public:
  explicit ValidationException(std::string message) : Engine::Exception(std::move(message)) {}
};

}  // namespace Orvex::Actions
