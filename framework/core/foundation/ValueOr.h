#pragma once
#include <memory>
#include <string_view>

#include "engine/base/Exceptions.h"
#include "framework/core/foundation/Value.h"

namespace Orvex::Core {

// The dictionary's value at `key` as `T`, or `fallback` without a dictionary, without the key or
// with a value of another kind (a route's optional parameters read so).
template <class T>
T ValueOr(const std::shared_ptr<Dictionary>& dictionary, std::string_view key, T fallback) {
  Value value;
  if (!dictionary || !dictionary->TryGetValue(key, value)) return fallback;
  try {
    return value.As<T>();
  } catch (const Engine::InvalidCastException&) {
    return fallback;
  }
}

}  // namespace Orvex::Core
