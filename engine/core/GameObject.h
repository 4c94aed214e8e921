#pragma once
// Scene objects: a tree of named objects, each with an ordered list of components.
//
// Ownership: a scene owns its root objects, an object owns its children and its components (all
// by shared_ptr). Parents and owners are referred to weakly, so code that still holds a destroyed
// object can ask about it safely.
//
// Activity: ActiveSelf is the object's own flag; ActiveInHierarchy also needs every ancestor
// active. Searches ("InChildren", "InParent") walk depth first in sibling order, the object itself
// first, and skip inactive objects unless asked to include them.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/async/BlockCache.h"
#include "engine/base/Exceptions.h"
#include "engine/core/Component.h"

namespace Engine {

class Scene;

class GameObject final : public Object {
 public:
  // A new active root object of the active scene.
  static std::shared_ptr<GameObject> Create(std::string name = "GameObject");
  // A new active object under `parent` (last sibling), or a root of `scene`.
  static std::shared_ptr<GameObject> Create(std::string name, GameObject* parent);
  static std::shared_ptr<GameObject> CreateInScene(std::string name, Scene& scene);

  explicit GameObject(std::string name);
  ~GameObject() override;

  // ---- Activity -------------------------------------------------------------------------------
  bool ActiveSelf() const noexcept { return activeSelf_; }
  // Kept up to date when this object or an ancestor is activated, deactivated or moved.
  bool ActiveInHierarchy() const noexcept { return activeInHierarchy_ && !IsDestroyed(); }
  void SetActive(bool active);

  // ---- Hierarchy ------------------------------------------------------------------------------
  GameObject* Parent() const noexcept { return parent_.lock().get(); }
  // Moves the object under `parent` as its last child, or to the roots of its scene for null.
  void SetParent(GameObject* parent);
  size_t ChildCount() const noexcept { return children_.size(); }
  GameObject* GetChild(size_t index) const;
  const std::vector<std::shared_ptr<GameObject>>& Children() const noexcept { return children_; }
  size_t GetSiblingIndex() const;
  void SetSiblingIndex(size_t index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  GameObject* Root();
  Scene* GetScene() const noexcept { return scene_; }
  // True when `ancestor` is this object or one of its ancestors.
  bool IsChildOf(const GameObject* ancestor) const;

  // ---- Components -----------------------------------------------------------------------------
  template <class T, class... Args>
  std::shared_ptr<T> AddComponent(Args&&... args);

  const std::vector<std::shared_ptr<Component>>& Components() const noexcept { return components_; }
  // The object's transform: its first live component whose type declares
  // `static constexpr bool kIsObjectTransform = true` (engine/ui's RectTransform), or null. Kept as
  // components are added, copied and destroyed, so geometry code finds it without a search.
  Component* TransformComponent() const noexcept { return transform_; }

  // A number that changes after every change of the scene structure: objects added, moved,
  // reordered, activated, deactivated or destroyed, components added, enabled, disabled or
  // destroyed. Whatever is derived from the hierarchy may be kept while it stays the same.
  static std::uint64_t HierarchyVersion() noexcept;

  template <class T>
  std::shared_ptr<T> GetComponent() const {
    for (const auto& c : components_)
      if (auto t = std::dynamic_pointer_cast<T>(c); t && !c->IsDestroyed()) return t;
    return nullptr;
  }
  template <class T>
  std::vector<std::shared_ptr<T>> GetComponents() const {
    std::vector<std::shared_ptr<T>> out;
    for (const auto& c : components_)
      if (auto t = std::dynamic_pointer_cast<T>(c); t && !c->IsDestroyed()) out.push_back(std::move(t));
    return out;
  }
  template <class T>
  std::shared_ptr<T> GetComponentInChildren(bool includeInactive = false) const {
    std::shared_ptr<T> found;
    const_cast<GameObject*>(this)->VisitDepthFirst(includeInactive, [&](GameObject& o) {
      found = o.GetComponent<T>();
      return found != nullptr;
    });
    return found;
  }
  template <class T>
  std::vector<std::shared_ptr<T>> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<std::shared_ptr<T>> out;
    const_cast<GameObject*>(this)->VisitDepthFirst(includeInactive, [&](GameObject& o) {
      for (auto& t : o.GetComponents<T>()) out.push_back(std::move(t));
      return false;
    });
    return out;
  }
  template <class T>
  std::shared_ptr<T> GetComponentInParent(bool includeInactive = false) const {
    for (const GameObject* o = this; o; o = o->Parent()) {
      if (!includeInactive && !o->ActiveInHierarchy()) continue;
      if (auto t = o->GetComponent<T>()) return t;
    }
    return nullptr;
  }

  // Calls `visit` on this object and its descendants, depth first in sibling order, until it
  // answers true (returns whether it did). Inactive objects and their subtrees are skipped unless
  // `includeInactive`.
  bool VisitDepthFirst(bool includeInactive, const std::function<bool(GameObject&)>& visit);

 private:
  friend struct Lifecycle;
  // The room a component or child list takes at its first entry.
  static constexpr size_t kFirstListCapacity = 4;
  friend class Scene;

  void AttachComponent(const std::shared_ptr<Component>& component, Component::Cloner cloner,
                       internal::ComponentHooks hooks);
  void DetachFromParentOrScene();

  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;  // activeSelf_ of this object and of every ancestor
  Component* transform_ = nullptr;  // beside the activity flags: a hit test reads both
  size_t rootIndex_ = 0;           // the slot in the scene's root list, while a root
  bool pendingDestroy_ = false;
  bool destroying_ = false;  // its destruction runs: a hook destroying it again returns at once
  std::weak_ptr<GameObject> parent_;
  Scene* scene_ = nullptr;
  std::vector<std::shared_ptr<GameObject>> children_;
  std::vector<std::shared_ptr<Component>> components_;
};

namespace internal {
// Which per-frame hooks a component type overrides, read from the type at AddComponent: the type
// of &T::Update names the class that declares the Update T inherits, so it is Component's own
// empty hook exactly when no class on the way down overrides it. Final types are read the same way
// (a friend of Component may name its protected hooks through any derived class). A type whose
// hook name is overloaded cannot be looked into and counts as overriding it.
struct HookAccess {
  template <class T>
  static constexpr ComponentHooks Of() {
    ComponentHooks hooks;
    if constexpr (requires { &T::Update; })
      hooks.update = !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
    if constexpr (requires { &T::LateUpdate; })
      hooks.lateUpdate = !std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
    if constexpr (requires { T::kIsObjectTransform; }) hooks.transform = T::kIsObjectTransform;
    return hooks;
  }
};
template <class T>
constexpr ComponentHooks HooksOf() {
  return HookAccess::Of<T>();
}

// Objects and components come from the per-thread block cache: a screen made from a template and
// destroyed again reuses the blocks of the last one instead of going to the heap for each part.
// Lifetimes are those of make_shared (sanitizer builds take every block from the heap).
template <class T, class... Args>
std::shared_ptr<T> MakeShared(Args&&... args) {
  return std::allocate_shared<T>(BlockAllocator<T>(), std::forward<Args>(args)...);
}

template <class T>
std::shared_ptr<Component> CloneComponent(const Component& source) {
  if constexpr (std::is_copy_constructible_v<T>) {
    return MakeShared<T>(static_cast<const T&>(source));
  } else {
    return nullptr;
  }
}
}  // namespace internal

template <class T, class... Args>
std::shared_ptr<T> GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
  if (IsDestroyed()) throw InvalidOperationException("Cannot add a component to a destroyed object '" + Name() + "'.");
  auto component = internal::MakeShared<T>(std::forward<Args>(args)...);
  AttachComponent(component, &internal::CloneComponent<T>, internal::HooksOf<T>());
  return component;
}

template <class T>
std::shared_ptr<T> Component::GetComponent() const {
  auto owner = gameObject_.lock();
  return owner ? owner->GetComponent<T>() : nullptr;
}

// ---- Creation and destruction -----------------------------------------------------------------
// A deep copy of `original` (components copy themselves), named "<name>(Clone)", under `parent`
// or a root of the active scene. The copy wakes once it is complete.
std::shared_ptr<GameObject> Instantiate(const GameObject& original, GameObject* parent = nullptr);
// Destroys at the end of the current frame.
void Destroy(GameObject* object);
void Destroy(Component* component);
// Destroys now: OnDisable and OnDestroy run before the call returns.
void DestroyImmediate(GameObject* object);
void DestroyImmediate(Component* component);
// Keeps a root object alive across single-mode scene loads.
void DontDestroyOnLoad(GameObject& object);

// The first active component of T in any loaded scene (active scene first), or null.
template <class T>
std::shared_ptr<T> FindObjectOfType();

}  // namespace Engine
