#pragma once
// The failure of an input/output operation: a file or device that could not be read or written,
// or too little room on it.
#include <string>

#include "engine/base/Exceptions.h"

namespace Engine {

class IOException : public Exception {
 public:
  explicit IOException(std::string message = "I/O error occurred.", std::exception_ptr inner = nullptr)
      : Exception(std::move(message), std::move(inner)) {}
};

}  // namespace Engine
