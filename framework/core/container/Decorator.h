#pragma once
#include <memory>
#include <utility>

#include "engine/base/Exceptions.h"

namespace Orvex::Core {

// The base of wrapper classes (the cached data sources wrap their API data sources).
template <class T>
class Decorator {
 protected:
  explicit Decorator(std::shared_ptr<T> innerComponent) : _innerComponent(std::move(innerComponent)) {
    if (!_innerComponent) throw Engine::ArgumentNullException("innerComponent");
  }
  std::shared_ptr<T> _innerComponent;
};

}  // namespace Orvex::Core
