#pragma once
// The errors a game-server request raises to its caller (besides the transport error of the HTTP
// client and the unauthorized-access error).
#include <optional>
#include <string>

#include "engine/base/Exceptions.h"

namespace Orvex::Core {

// The server refused a request with a reason to show: `errorCode` names the entry of the string
// table "api-errors" (the code itself is shown when the table lacks it).
class ApiValidationException : public Engine::Exception {
 public:
  explicit ApiValidationException(std::optional<std::string> errorCode)
      : Engine::Exception("Exception of type 'Orvex.Core.ApiValidationException' was thrown."),
        errorCode_(std::move(errorCode)) {}
  const std::optional<std::string>& errorCode() const noexcept { return errorCode_; }

 private:
  std::optional<std::string> errorCode_;
};

// A grant the server refused as unknown ("authentication-invalidgrant"): what it was made with
// (a refresh token the server no longer knows) is worthless. Otherwise as every other refusal.
class ApiInvalidGrantException : public ApiValidationException {
 public:
  ApiInvalidGrantException() : ApiValidationException(std::string("api-generic")) {}
};

// The server answered 404 and the caller asked for an error in that case.
class NotFoundException : public Engine::Exception {
 public:
  NotFoundException() : Engine::Exception("Exception of type 'Orvex.Core.NotFoundException' was thrown.") {}
};

// Declared for an expired token; never raised.
class TokenExpiredException : public Engine::Exception {
 public:
  TokenExpiredException() : Engine::Exception("Exception of type 'Orvex.Core.TokenExpiredException' was thrown.") {}
};

}  // namespace Orvex::Core
