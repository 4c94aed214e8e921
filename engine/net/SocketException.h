#pragma once
// A failure of the network socket itself (refused, reset, unreachable), apart from the HTTP client's
// transport error. Callers that treat network trouble as expected test for both.
#include <string>

#include "engine/base/Exceptions.h"

namespace Engine {

class SocketException : public Exception {
 public:
  explicit SocketException(std::string message = "A socket operation failed.", std::exception_ptr inner = nullptr)
      : Exception(std::move(message), std::move(inner)) {}
};

}  // namespace Engine
