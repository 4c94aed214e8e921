#pragma once
// The failure of the engine's on-device stores (stored preferences, protected credentials): a file
// that cannot be opened, created or written, or that holds something other than a store of ours.
// The message names the file and the cause; it never carries a stored value.
#include "engine/base/Exceptions.h"

namespace Engine {

class StorageException : public Exception {
 public:
  explicit StorageException(std::string message, std::exception_ptr inner = nullptr)
      : Exception(std::move(message), std::move(inner)) {}
};

}  // namespace Engine
