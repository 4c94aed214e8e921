#pragma once
// A reference-counted holder of an engine object (a sprite over a downloaded texture): every user
// that receives the holder owns one reference and gives it back with Release(false); the object is
// destroyed when the last reference goes. Plain counts, main thread only.
//
//   auto holder = std::make_shared<RefSprite>(sprite, false);   // count 1
//   holder->Share();                                            // count 2
//   holder->Release(false);                                     // count 1, still alive
//   holder->Release(false);                                     // count 0: destroyed
//
// A locked holder never destroys its object. A forced release destroys the object at once without
// touching the count, so IsValid stays true: only counting releases make a holder destroying.
#include <memory>
#include <string>

#include "framework/core/foundation/Guid.h"

namespace Orvex::Services {

template <class T>
class RefCount {
 public:
  RefCount(std::shared_ptr<T> obj, bool locked) : refObject(std::move(obj)), _locked(locked) {}
  virtual ~RefCount() = default;
  RefCount(const RefCount&) = delete;
  RefCount& operator=(const RefCount&) = delete;

  virtual void Release(bool forceRelease) {
    if (!refObject || refObject->IsDestroyed()) return;
    if (_locked) return;
    if (forceRelease) {
      refObject->Destroy();
      return;
    }
    if (Count()) refObject->Destroy();
  }
  virtual bool IsValid() const { return !_isDestroying; }

  void Share() { ++_refCount; }
  bool ShouldRelease(bool forceRelease) {
    if (_locked) return false;
    if (forceRelease) return true;
    return Count();
  }

  const std::shared_ptr<T>& RefObject() const noexcept { return refObject; }
  const std::string& Guid() const noexcept { return guid; }
  void SetGuid(std::string value) { guid = std::move(value); }
  int RefCountValue() const noexcept { return _refCount; }
  bool IsLocked() const noexcept { return _locked; }

 protected:
  const std::shared_ptr<T> refObject;

 private:
  // One counting release: the holder turns destroying once the count falls below 1, for good.
  bool Count() {
    --_refCount;
    _isDestroying = _isDestroying || _refCount < 1;
    return _isDestroying;
  }

  std::string guid = Core::NewGuidText();
  int _refCount = 1;
  bool _locked;
  bool _isDestroying = false;
};

}  // namespace Orvex::Services
