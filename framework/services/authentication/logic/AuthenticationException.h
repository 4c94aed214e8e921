#pragma once
// A sign-in or link attempt failed. The message is shown to the player unchanged, so it is the
// underlying failure's own readable message.
#include <string>

#include "engine/base/Exceptions.h"

namespace Orvex::Authentication {

class AuthenticationException : public Engine::Exception {
 public:
  explicit AuthenticationException(std::string message, std::exception_ptr inner = nullptr)
      : Engine::Exception(std::move(message), std::move(inner)) {}
};

}  // namespace Orvex::Authentication
