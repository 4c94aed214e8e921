#pragma once
// A reference from one component to another (a target graphic, a scroll area's content) that does
// not keep it alive and answers null once it is destroyed or freed, so a control never touches a
// component that went before it. When Instantiate copies a tree, a reference to an object of that
// tree is pointed at the object's copy (see CloneRemap).
//
//   ComponentRef<Graphic> target;  target = graphic;  if (Graphic* g = target.get()) …
#include <memory>

#include "engine/core/CloneRemap.h"
#include "engine/core/Object.h"

namespace Engine {

template <class T>
class ComponentRef {
 public:
  ComponentRef() = default;
  ComponentRef(T* component) { *this = component; }  // NOLINT: assigned like a pointer
  ComponentRef(const ComponentRef& other) : pointer_(other.pointer_), object_(other.object_), owner_(other.owner_) {
    Copied();
  }
  ComponentRef(ComponentRef&& other) noexcept
      : pointer_(other.pointer_), object_(other.object_), owner_(std::move(other.owner_)) {
    Copied();
  }
  ComponentRef& operator=(const ComponentRef& other) {
    pointer_ = other.pointer_;
    object_ = other.object_;
    owner_ = other.owner_;
    Copied();
    return *this;
  }
  ComponentRef& operator=(ComponentRef&& other) noexcept {
    pointer_ = other.pointer_;
    object_ = other.object_;
    owner_ = std::move(other.owner_);
    Copied();
    return *this;
  }
  ~ComponentRef() {
    if (CloneRemap::Recording()) CloneRemap::Forget(this);
  }
  ComponentRef& operator=(T* component) {
    pointer_ = component;
    object_ = component;
    owner_ = component ? std::weak_ptr<const Object>(component->shared_from_this()) : std::weak_ptr<const Object>();
    return *this;
  }

  // The weak reference only tells whether the target is still alive; the kept pointer then reads
  // it. Cheaper than locking, which controls would do on every query of every frame.
  T* get() const { return object_ != nullptr && !owner_.expired() && !object_->IsDestroyed() ? pointer_ : nullptr; }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  void Copied() {
    if (CloneRemap::Recording()) CloneRemap::Record(this, &Repoint);
  }
  static void Repoint(void* reference) {
    auto& self = *static_cast<ComponentRef*>(reference);
    // A freed target's address may have been reused inside the tree: only live targets are re-pointed.
    const auto owner = self.owner_.lock();
    if (!owner || owner->IsDestroyed() || self.pointer_ == nullptr) return;
    Object* copy = CloneRemap::CopyOf(owner.get());
    if (copy == nullptr) return;
    // The copy has the target's own type (a component copies itself), so T sits at the same offset
    // from its Object; working from the offset keeps T incomplete here, as forward-declared targets are.
    const auto offset = reinterpret_cast<const char*>(self.pointer_) - reinterpret_cast<const char*>(owner.get());
    self.pointer_ = reinterpret_cast<T*>(reinterpret_cast<char*>(copy) + offset);
    self.object_ = copy;
    self.owner_ = copy->weak_from_this();
  }

  T* pointer_ = nullptr;
  const Object* object_ = nullptr;  // the target as an Object, read only while owner_ has not expired
  std::weak_ptr<const Object> owner_;
};

}  // namespace Engine
