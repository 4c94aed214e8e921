#pragma once
// Where the client finds a phone service: the native class of a service is "installed" when the
// platform provides it (here: when a host or a test installs an implementation, usually a fake).
// Nothing installed stands for a class the platform does not have, which callers must handle.
// Thread-safe: native callbacks and the client may ask from any thread.
#include <memory>
#include <mutex>
#include <utility>

namespace Engine {

template <class T>
class PlatformServiceSlot {
 public:
  void Install(std::shared_ptr<T> service) {
    std::lock_guard lock(mutex_);
    service_ = std::move(service);
  }
  std::shared_ptr<T> Installed() const {
    std::lock_guard lock(mutex_);
    return service_;
  }

 private:
  mutable std::mutex mutex_;
  std::shared_ptr<T> service_;
};

}  // namespace Engine
