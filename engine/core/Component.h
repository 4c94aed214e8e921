#pragma once
// Components: the behaviour attached to scene objects, and the one place that states their
// lifecycle. The engine calls these hooks, always on the main thread, in this order:
//
//   Awake      once, when the component is added to an object that is active in the hierarchy,
//              or else when its object first becomes active. Called even when disabled. While a
//              scene is being built, components wake after the whole scene exists, in scene order.
//   OnEnable   after Awake, and whenever the component becomes active and enabled again.
//   Start      once, before the component's first Update: in the "pending starts" step of the next
//              frame in which it is active and enabled.
//   Update     every frame while active and enabled (after Start).
//   LateUpdate every frame after all updates, routines and tweens.
//   OnDisable  when it stops being active and enabled (disabled, object deactivated, destroyed).
//   OnDestroy  once, when it is destroyed, if it ever woke.
//
// Destroy() takes effect at the end of the frame; DestroyImmediate() at once. A component's
// routines run their first step inside StartCoroutine and die with the component, or when its
// object is deactivated. Components must be created through GameObject::AddComponent.
#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace Engine {

class GameObject;
class Routine;
class Coroutine;
struct Lifecycle;

namespace internal {
// The per-frame hooks a component's type overrides: only those components join the frame's update
// and late-update lists.
struct ComponentHooks {
  bool update = true;
  bool lateUpdate = true;
  // The type is the object's transform (GameObject::TransformComponent).
  bool transform = false;
};
struct HookAccess;
}  // namespace internal

class Component : public Object {
 public:
  Component() = default;
  Component(const Component& other);
  ~Component() override;

  // The owning object; null once the object is gone. (Asked on every geometric query, so it reads
  // the kept pointer after checking the weak reference instead of locking it.)
  GameObject* GetGameObject() const noexcept { return gameObject_.expired() ? nullptr : owner_; }
  std::shared_ptr<GameObject> GameObjectPtr() const noexcept { return gameObject_.lock(); }

  bool Enabled() const noexcept { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const noexcept;
  bool HasAwoken() const noexcept { return awoken_; }
  bool HasStarted() const noexcept { return started_; }

  template <class T>
  std::shared_ptr<T> GetComponent() const;

  // ---- Routines ------------------------------------------------------------------------------
  // Runs `routine` up to its first wait now. Fails (error log, null result) when the object is
  // inactive, as starting a routine there is a programming error.
  std::shared_ptr<Coroutine> StartCoroutine(Routine routine);
  void StopCoroutine(const std::shared_ptr<Coroutine>& coroutine);
  void StopAllCoroutines();

 protected:
  // ---- Lifecycle hooks (see the order above) --------------------------------------------------
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // ---- Hierarchy and application notifications ----------------------------------------------
  virtual void OnRectTransformDimensionsChange() {}
  virtual void OnTransformParentChanged() {}
  virtual void OnTransformChildrenChanged() {}
  virtual void OnApplicationPause(bool paused) {}
  virtual void OnApplicationFocus(bool focused) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class GameObject;
  friend struct Lifecycle;
  friend class Routine;
  friend struct RoutineAccess;
  friend struct internal::HookAccess;
  using Cloner = std::shared_ptr<Component> (*)(const Component&);

  std::weak_ptr<GameObject> gameObject_;
  GameObject* owner_ = nullptr;  // gameObject_'s object, read only while gameObject_ has not expired
  Cloner cloner_ = nullptr;
  internal::ComponentHooks hooks_;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
  bool pendingDestroy_ = false;
  bool destroying_ = false;  // its destruction runs: a hook destroying it again returns at once
  std::vector<std::shared_ptr<Coroutine>> routines_;
};

}  // namespace Engine
