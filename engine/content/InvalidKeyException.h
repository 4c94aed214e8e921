#pragma once
// The failure of an operation whose key no asset location answers.
#include <string>

#include "engine/base/Exceptions.h"

namespace Engine {

class InvalidKeyException : public Exception {
 public:
  InvalidKeyException(std::string key, std::string type)
      : Exception("No asset location for key '" + key + "'" + (type.empty() ? "" : " and type " + type) + "."),
        key_(std::move(key)),
        type_(std::move(type)) {}
  const std::string& Key() const noexcept { return key_; }
  const std::string& Type() const noexcept { return type_; }

 private:
  std::string key_;
  std::string type_;
};

}  // namespace Engine
