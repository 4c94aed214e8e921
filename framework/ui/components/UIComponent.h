#pragma once
// The base of the framework's own UI behaviour components, and the one place that states the
// hook order of every framework UI base (the engine's order, engine/core/Component.h, holds
// underneath):
//
//   Awake      the engine's wake handling first; then, for BaseView, BaseComponent and
//              BaseNavigationBarItem, method injection (the type's Constructor methods run with
//              services from the container); then the subclass's own wake code. A subclass that
//              overrides Awake calls its base's Awake first, so it wakes with its collaborators.
//   OnDestroy  the engine's destroy handling first, then isNullOrDestroyed() becomes true. A
//              subclass that overrides OnDestroy calls the base's OnDestroy.
//
// Deferred callbacks and asynchronous continuations test isNullOrDestroyed() before touching a
// component whose screen may already be gone:
//
//   auto weak = std::weak_ptr(self);
//   co_await task;
//   if (auto view = weak.lock(); !view || view->isNullOrDestroyed()) co_return;
//
// Main thread only.
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBehaviour.h"

namespace Orvex::UI {

namespace internal {
// The object's transform as a rect transform; an object without one is a programming error.
Engine::RectTransform& RequireRectTransform(const Engine::Component& component);
}  // namespace internal

class UIComponent : public Engine::UIBehaviour {
 public:
  // Looked up on every access, never cached; InvalidCastException when the object has none.
  Engine::RectTransform& rectTransform() const { return internal::RequireRectTransform(*this); }
  // True once the component's destroy handling has run; false for a live one, active or not.
  bool isNullOrDestroyed() const noexcept { return isNullOrDestroyed_; }

 protected:
  void OnDestroy() override;

 private:
  bool isNullOrDestroyed_ = false;
};

}  // namespace Orvex::UI
