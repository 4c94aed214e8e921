#pragma once

namespace Orvex::Core {

// Something that owns a resource to release; the container disposes its singletons on ClearAll.
class IDisposable {
 public:
  virtual ~IDisposable() = default;
  virtual void Dispose() = 0;
};

}  // namespace Orvex::Core
