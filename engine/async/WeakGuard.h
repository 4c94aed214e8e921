#pragma once
// WeakGuard: the one way for a member coroutine or a callback to hold its object across a wait
// without keeping it alive, and to stop when the object is gone.
//
// A coroutine frame outlives nothing on purpose: after a `co_await` it may resume when the object
// whose member it is has been freed (a component destroyed with its scene, a presenter closed while
// its request was in flight). `this` alone cannot tell. Take a guard before the first wait, and
// after every wait lock it and stop when it answers null:
//
//   Task<void> Avatar::LoadAsync(std::string url) {     // by value: the frame owns its inputs
//     WeakGuard guard(this);
//     auto texture = co_await api_->GetTexture2DAsync(std::move(url));
//     auto self = guard.Lock();
//     if (!self) co_return;                            // gone meanwhile: touch nothing of it
//     self->texture_ = std::move(texture);
//   }
//
// A callback that runs later captures the guard by value instead of `this`:
//
//   HTTPCache::BeginClear([guard = WeakGuard(this)] { if (auto self = guard.Lock()) self->Done(); });
//
// Lock() answers null when the last owner let go of the object, and also when the object says it
// was destroyed (engine objects: `IsDestroyed()`, the IsNullOrDestroyed test) — a destroyed engine
// object may stay in memory while something else holds it, so both tests are needed, and the
// weak pointer is what makes the second one safe to ask. The object must be owned by a
// std::shared_ptr and derive from std::enable_shared_from_this (engine objects do); a guard of an
// object that is not so owned is empty from the start. Holding the locked pointer keeps the object
// alive until the next wait; do not keep it across one.
//
// Threading: a guard may be copied and locked on any thread; what may then be done with the object
// is the object's own rule (engine objects and client services: the main thread).
#include <memory>

namespace Engine {

template <class T>
class WeakGuard {
 public:
  WeakGuard() = default;
  explicit WeakGuard(T* object) : object_(object) {
    if (object) weak_ = object->weak_from_this();
  }

  // The object while it lives and is not destroyed; null otherwise.
  std::shared_ptr<T> Lock() const {
    auto owner = weak_.lock();
    if (!owner) return nullptr;
    if constexpr (requires(const T& t) { t.IsDestroyed(); }) {
      if (object_->IsDestroyed()) return nullptr;
    }
    return std::shared_ptr<T>(std::move(owner), object_);
  }
  bool IsGone() const { return Lock() == nullptr; }

 private:
  T* object_ = nullptr;
  std::weak_ptr<const void> weak_;
};

template <class T>
WeakGuard(T*) -> WeakGuard<T>;

}  // namespace Engine
