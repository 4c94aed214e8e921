#pragma once
// A reference from one component to another (a target graphic, a scroll area's content) that does
// not keep it alive and answers null once it is destroyed or freed, so a control never touches a
// component that went before it.
//
//   ComponentRef<Graphic> target;  target = graphic;  if (Graphic* g = target.get()) …
#include <memory>

#include "engine/core/Object.h"

namespace Engine {

template <class T>
class ComponentRef {
 public:
  ComponentRef() = default;
  ComponentRef(T* component) { *this = component; }  // NOLINT: assigned like a pointer
  ComponentRef& operator=(T* component) {
    pointer_ = component;
    owner_ = component ? std::weak_ptr<const Object>(component->shared_from_this()) : std::weak_ptr<const Object>();
    return *this;
  }

  T* get() const {
    const auto owner = owner_.lock();
    return owner && !owner->IsDestroyed() ? pointer_ : nullptr;
  }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  T* pointer_ = nullptr;
  std::weak_ptr<const Object> owner_;
};

}  // namespace Engine
