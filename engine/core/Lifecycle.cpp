/*
 * Carries objects and components through attachment, waking, enabling, disabling, destruction and
 * cloning, calling their hooks along the way. Attaching an object sets its scene and refreshes the
 * active flags below it; waking is a separate step, which runs Awake and OnEnable and queues the
 * start that Runtime::Step performs later. Walks that run hooks go over copies of the lists,
 * because a hook may change the originals. Structural changes mark the run lists stale, so the
 * frame loop rebuilds them or rechecks their entries.
 */
#include <algorithm>

#include "engine/base/Console.h"
#include "engine/base/TypeName.h"
#include "engine/core/CloneRemap.h"
#include "engine/core/ListSnapshot.h"
#include "engine/core/Routine.h"
#include "engine/core/RuntimeImpl.h"

namespace Engine {

namespace {
// Engine callbacks never let a component's failure escape into the engine: it is logged with the
// component as context, and the engine goes on with the next one.
template <class F>
void Guard(Component& c, F&& f) {
  try {
    f();
  } catch (...) {
    Console::LogException(std::current_exception(), &c);
  }
}
}  // namespace

void Lifecycle::Guarded(Component& c, void (*hook)(Component&)) {
  Guard(c, [&] { hook(c); });
}

namespace {
std::uint64_t g_hierarchyVersion = 1;
}  // namespace

void Lifecycle::HierarchyChanged() noexcept { ++g_hierarchyVersion; }

std::uint64_t GameObject::HierarchyVersion() noexcept { return g_hierarchyVersion; }

// Takes the first live match in list order, so when a transform is destroyed the next one on the
// object, if there is one, replaces it.
Component* Lifecycle::FindTransform(const GameObject& object) noexcept {
  for (const auto& c : object.components_)
    if (c->hooks_.transform && !c->IsDestroyed()) return c.get();
  return nullptr;
}

bool Lifecycle::IsBuilding(const GameObject& object) { return object.scene_ && object.scene_->building_; }

void Lifecycle::SetScene(GameObject& object, Scene* scene) {
  object.scene_ = scene;
  for (auto& child : object.children_) SetScene(*child, scene);
}

namespace {
void RefreshActiveUnder(GameObject& object, bool parentActive) {
  // The parent's flag is stored before the children are visited, since each child combines it with
  // its own: under an inactive parent a child with ActiveSelf true still gets false.
  Lifecycle::ActiveInHierarchyFlag(object) = parentActive && object.ActiveSelf();
  for (auto& child : object.Children()) RefreshActiveUnder(*child, Lifecycle::ActiveInHierarchyFlag(object));
}
}  // namespace

void Lifecycle::RefreshActive(GameObject& object) {
  auto parent = object.parent_.lock();
  // An object without a parent is a root, which depends on its own flag alone.
  RefreshActiveUnder(object, parent ? parent->activeInHierarchy_ : true);
  MarkRunListsStale();
}

void Lifecycle::AddRoot(Scene& scene, const std::shared_ptr<GameObject>& object) {
  object->parent_.reset();
  SetScene(*object, &scene);
  // Must be read before the push: with three slots in the list the new root gets index 3, the slot
  // it is about to fill.
  object->rootIndex_ = scene.roots_.size();
  scene.roots_.push_back(object);
  RefreshActive(*object);
  MarkRunListsStale();
}

void Lifecycle::AddChild(GameObject& parent, const std::shared_ptr<GameObject>& child) {
  child->parent_ = parent.SharedAs<GameObject>();
  SetScene(*child, parent.scene_);
  if (parent.children_.capacity() == 0) parent.children_.reserve(GameObject::kFirstListCapacity);
  parent.children_.push_back(child);
  RefreshActive(*child);
  MarkRunListsStale();
  // Comes last, so the hooks already see the child's scene, parent and active state.
  NotifyChildrenChanged(parent);
}

void Lifecycle::RemoveRoot(Scene& scene, const GameObject& object) {
  MarkRunListsStale();
  const size_t slot = object.rootIndex_;
  // The stored index is only a hint, so the pointer is compared too. Emptying the slot keeps the
  // other indexes right: removing B from A, B, C leaves A, null, C, with C still at 2. The
  // fallback search does shift later roots, whose old indexes then fail this comparison.
  if (slot < scene.roots_.size() && scene.roots_[slot].get() == &object) {
    scene.roots_[slot].reset();
    ++scene.holes_;
  } else {
    std::erase_if(scene.roots_, [&object](const std::shared_ptr<GameObject>& r) { return r.get() == &object; });
  }
  HierarchyChanged();
}

void Lifecycle::QueueStart(Component& component) {
  // A component enabled, disabled and enabled again before its start is queued twice; Step skips
  // the second entry because the first has marked it started.
  if (!component.started_) Runtime::Current().impl().pendingStarts.push_back(component.SharedAs<Component>());
}

void Lifecycle::EnableComponent(Component& component) {
  if (component.enabledCalled_) return;
  // Set before the hook, so a nested enable returns at once, and an OnEnable that throws is still
  // matched by a later OnDisable.
  component.enabledCalled_ = true;
  Guard(component, [&] { component.OnEnable(); });
  QueueStart(component);
}

void Lifecycle::DisableComponent(Component& component) {
  if (!component.enabledCalled_) return;
  component.enabledCalled_ = false;
  Guard(component, [&] { component.OnDisable(); });
}

void Lifecycle::WakeComponent(Component& component) {
  if (component.IsDestroyed()) return;
  if (!component.awoken_) {
    component.awoken_ = true;
    Guard(component, [&] { component.Awake(); });
  }
  // Tested after Awake, which may have disabled the component or deactivated its object; in that
  // case OnEnable waits for a later wake.
  if (component.IsActiveAndEnabled()) EnableComponent(component);
}

void Lifecycle::WakeTree(GameObject& object) {
  object.VisitDepthFirst(false, [](GameObject& o) {
    internal::ListSnapshot components(o.components_);
    for (auto& c : components) {
      if (!o.ActiveInHierarchy()) break;  // a wake may deactivate its own object
      WakeComponent(*c);
    }
    return false;
  });
}

void Lifecycle::StopRoutines(Component& component) { component.StopAllCoroutines(); }

void Lifecycle::DeactivateTree(GameObject& object) {
  object.VisitDepthFirst(false, [](GameObject& o) {
    internal::ListSnapshot components(o.components_);
    for (auto& c : components) {
      DisableComponent(*c);
      // Called for components that DisableComponent skipped as well, since being disabled does not
      // by itself end a routine.
      StopRoutines(*c);
    }
    return false;
  });
}

namespace {
// Destroys an object's own components before going down, but lists the object after its children:
// A with children B and C yields B, C, A. The inner block gives its snapshot buffer back before
// the recursion, so deeper levels can reuse it.
void DestroyTree(GameObject& object, std::vector<std::shared_ptr<GameObject>>& done) {
  {
    internal::ListSnapshot components(object.Components());
    for (auto& c : components) {
      if (c->IsDestroyed()) continue;
      Lifecycle::DestroyNow(*c);
    }
  }
  internal::ListSnapshot children(object.Children());
  for (auto& child : children) DestroyTree(*child, done);
  done.push_back(object.SharedAs<GameObject>());
}
}  // namespace

// A hook run by a destruction (OnDisable, OnDestroy, a handler they call) may destroy the same
// component or object again; that call returns, so the hooks run once and the walk never recurses.
void Lifecycle::DestroyNow(Component& component) {
  if (component.IsDestroyed() || component.destroying_) return;
  component.destroying_ = true;
  MarkRunListsStale();
  DisableComponent(component);
  StopRoutines(component);
  // Awake and OnDestroy are paired: a component that never woke gets no OnDestroy.
  if (component.awoken_) Guard(component, [&] { component.OnDestroy(); });
  component.MarkDestroyed();
  if (auto owner = component.gameObject_.lock()) {
    // The list may hold the last reference, so from here on only the component's address is used.
    std::erase_if(owner->components_, [&component](const std::shared_ptr<Component>& c) { return c.get() == &component; });
    if (owner->transform_ == &component) owner->transform_ = FindTransform(*owner);
  }
  HierarchyChanged();
}

void Lifecycle::DestroyNow(GameObject& object) {
  if (object.IsDestroyed() || object.destroying_) return;
  object.destroying_ = true;
  MarkRunListsStale();
  auto keep = object.SharedAs<GameObject>();
  // Disables across the tree before the first OnDestroy runs. Where this is skipped, DestroyNow
  // still disables each enabled component just before destroying it.
  if (object.ActiveInHierarchy() && !IsBuilding(object)) DeactivateTree(object);
  std::vector<std::shared_ptr<GameObject>> done;
  DestroyTree(object, done);
  object.DetachFromParentOrScene();
  // Marking waits until all hooks have run, so during them the tree's objects do not yet count as
  // destroyed. The references in done keep the objects alive while the child lists are cleared.
  for (auto& o : done) {
    o->MarkDestroyed();
    o->children_.clear();
  }
  HierarchyChanged();
}

void Lifecycle::NotifyParentChanged(GameObject& object) {
  object.VisitDepthFirst(true, [](GameObject& o) {
    internal::ListSnapshot components(o.components_);
    for (auto& c : components) Guard(*c, [&] { c->OnTransformParentChanged(); });
    return false;
  });
}

void Lifecycle::NotifyChildrenChanged(GameObject& object) {
  if (IsBuilding(object)) return;
  internal::ListSnapshot components(object.components_);
  for (auto& c : components) Guard(*c, [&] { c->OnTransformChildrenChanged(); });
}

void Lifecycle::DispatchToAll(const std::function<void(Component&)>& call) {
  for (Scene* scene : internal::ScenesForSearch()) {
    // Iterates over a copy of the roots, as a called hook may add or remove some.
    for (auto& root : std::vector(scene->GetRootGameObjects())) {
      root->VisitDepthFirst(false, [&](GameObject& o) {
        internal::ListSnapshot components(o.components_);
        for (auto& c : components)
          if (c->IsActiveAndEnabled()) Guard(*c, [&] { call(*c); });
        return false;
      });
    }
  }
}

// Copies depth first without running wake or enable hooks, recording each original with its copy
// in remap. The top copy is returned without a parent and is not in the scene's root list; the
// caller has to attach it. One component that cannot be copied fails the whole clone.
std::shared_ptr<GameObject> Lifecycle::CloneTree(const GameObject& original, Scene* scene, CloneRemap& remap) {
  auto copy = internal::MakeShared<GameObject>(original.Name());
  remap.Map(&original, copy.get());
  copy->activeSelf_ = original.activeSelf_;
  copy->scene_ = scene;
  copy->components_.reserve(original.components_.size());
  copy->children_.reserve(original.children_.size());
  for (const auto& c : original.components_) {
    if (c->IsDestroyed()) continue;
    auto cloned = c->cloner_ ? c->cloner_(*c) : nullptr;
    if (!cloned)
      throw InvalidOperationException("Cannot instantiate '" + original.Name() + "': component " +
                                      TypeOfDynamic(*c)->FullName() + " cannot be copied.");
    cloned->gameObject_ = copy;
    cloned->owner_ = copy.get();
    cloned->cloner_ = c->cloner_;
    // CollectRunning and FindTransform read these flags, so they must be in place before the
    // transform lookup below.
    cloned->hooks_ = c->hooks_;
    remap.Map(c.get(), cloned.get());
    copy->components_.push_back(cloned);
  }
  copy->transform_ = FindTransform(*copy);
  for (const auto& child : original.children_) {
    if (child->IsDestroyed()) continue;
    auto childCopy = CloneTree(*child, scene, remap);
    childCopy->parent_ = copy;
    copy->children_.push_back(childCopy);
  }
  return copy;
}

}  // namespace Engine
