/*
 * Switches components on and off and runs the coroutines they own. A coroutine's record is shared
 * between the caller and routines_, and points back to its component without owning it, so the
 * destructor clears that link.
 */
#include "engine/core/Component.h"

#include "engine/async/ThreadCheck.h"
#include "engine/base/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/RuntimeImpl.h"

namespace Engine {

// Only the enabled flag is carried over; owner, wake state and routines start afresh in the copy.
Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

Component::~Component() {
  // Routines hold a raw pointer to their owner; make sure none outlives it.
  for (auto& r : routines_) {
    // The handle is emptied before the frame is destroyed, so a StopCoroutine call made during
    // that destruction finds nothing to stop.
    if (r->handle_) std::exchange(r->handle_, {}).destroy();
    r->owner_ = nullptr;
  }
}

bool Component::IsActiveAndEnabled() const noexcept {
  if (!enabled_ || IsDestroyed()) return false;
  const GameObject* owner = GetGameObject();
  return owner && owner->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
  VNT_EXPECT_MAIN_THREAD("Component::SetEnabled");
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  Lifecycle::MarkRunListsStale();
  auto owner = gameObject_.lock();
  // The flag is already stored, but the hooks run only for an awake component on an active, fully
  // built object.
  if (!owner || IsDestroyed() || !owner->ActiveInHierarchy() || Lifecycle::IsBuilding(*owner) || !awoken_) return;
  if (enabled) Lifecycle::EnableComponent(*this);
  else Lifecycle::DisableComponent(*this);
}

std::shared_ptr<Coroutine> Component::StartCoroutine(Routine routine) {
  VNT_EXPECT_MAIN_THREAD("Component::StartCoroutine");
  auto owner = gameObject_.lock();
  if (!owner || IsDestroyed() || !owner->ActiveInHierarchy()) {
    Console::LogError("Coroutine couldn't be started because the game object '" + (owner ? owner->Name() : Name()) +
                          "' is inactive!",
                      this);
    return nullptr;
  }
  auto record = std::make_shared<Coroutine>();
  auto handle = std::exchange(routine.handle_, {});
  handle.promise().record = record;
  record->handle_ = handle;
  record->owner_ = this;
  // Set before resume, as the first step may stop its own routine: StopCoroutine then only leaves
  // a request instead of destroying the executing frame.
  record->running_ = true;
  routines_.push_back(record);
  handle.resume();
  return record;
}

void Component::StopCoroutine(const std::shared_ptr<Coroutine>& coroutine) {
  if (!coroutine || coroutine->owner_ != this || !coroutine->handle_) return;
  if (coroutine->running_) coroutine->stopRequested_ = true;
  else Routine::StopNow(coroutine.get());
}

void Component::StopAllCoroutines() {
  // Iterates over a copy, so changes to routines_ while stopping cannot upset the loop.
  auto all = routines_;
  for (auto& r : all) StopCoroutine(r);
}

}  // namespace Engine
