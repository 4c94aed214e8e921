/*
 * Keeps the object tree, its activity and its sibling order consistent while objects are created,
 * moved, cloned and destroyed. Linking an object to a parent or a scene goes through Lifecycle.
 * Activity changes are ordered around the edit: a subtree about to become inactive is deactivated
 * before flags or links change, and one that became active is woken afterwards, unless it is still
 * being built. Destroy queues its target in the runtime, while DestroyImmediate acts within the
 * call.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/async/ThreadCheck.h"
#include "engine/core/CloneRemap.h"
#include "engine/core/ListSnapshot.h"
#include "engine/core/RuntimeImpl.h"

namespace Engine {

namespace {
SceneRegistry& Scenes() { return Runtime::Current().impl().scenes; }
}  // namespace

GameObject::GameObject(std::string name) : Object(std::move(name)) {}

GameObject::~GameObject() = default;

std::shared_ptr<GameObject> GameObject::Create(std::string name) {
  return CreateInScene(std::move(name), SceneManager::GetActiveScene());
}

std::shared_ptr<GameObject> GameObject::Create(std::string name, GameObject* parent) {
  VNT_EXPECT_MAIN_THREAD("GameObject::Create");
  if (!parent) return Create(std::move(name));
  auto object = internal::MakeShared<GameObject>(std::move(name));
  Lifecycle::AddChild(*parent, object);
  return object;
}

std::shared_ptr<GameObject> GameObject::CreateInScene(std::string name, Scene& scene) {
  VNT_EXPECT_MAIN_THREAD("GameObject::Create");
  auto object = internal::MakeShared<GameObject>(std::move(name));
  Lifecycle::AddRoot(scene, object);
  return object;
}

void GameObject::SetActive(bool active) {
  VNT_EXPECT_MAIN_THREAD("GameObject::SetActive");
  if (activeSelf_ == active || IsDestroyed()) return;
  const bool was = ActiveInHierarchy();
  // Runs while activeSelf_ is still true, so the subtree is still marked active as its
  // deactivation begins. Under an inactive ancestor `was` is false: the flag changes, but nothing
  // is deactivated or woken.
  if (was && !active && !Lifecycle::IsBuilding(*this)) Lifecycle::DeactivateTree(*this);
  activeSelf_ = active;
  Lifecycle::RefreshActive(*this);
  if (!was && ActiveInHierarchy() && !Lifecycle::IsBuilding(*this)) Lifecycle::WakeTree(*this);
}

void GameObject::DetachFromParentOrScene() {
  if (auto parent = parent_.lock()) {
    // Drops the parent's owning reference, so the caller must hold its own, as SetParent does with
    // `self`.
    std::erase_if(parent->children_, [this](const std::shared_ptr<GameObject>& c) { return c.get() == this; });
    parent_.reset();
    Lifecycle::RefreshActive(*this);
    Lifecycle::MarkRunListsStale();
    Lifecycle::NotifyChildrenChanged(*parent);
  } else if (scene_) {
    Lifecycle::RemoveRoot(*scene_, *this);
  }
}

void GameObject::SetParent(GameObject* parent) {
  VNT_EXPECT_MAIN_THREAD("GameObject::SetParent");
  if (parent == Parent() || IsDestroyed()) return;
  // IsChildOf counts the object itself, so this also refuses making an object its own parent.
  if (parent && parent->IsChildOf(this))
    throw InvalidOperationException("Cannot make '" + Name() + "' a child of its own descendant '" + parent->Name() + "'.");
  auto self = SharedAs<GameObject>();
  const bool was = ActiveInHierarchy();
  if (was && parent && !parent->ActiveInHierarchy() && !Lifecycle::IsBuilding(*this)) Lifecycle::DeactivateTree(*this);
  // Read before the detach: with a null parent the object goes to the roots of the scene it was
  // in.
  Scene* scene = parent ? parent->scene_ : scene_;
  DetachFromParentOrScene();
  if (parent) {
    Lifecycle::AddChild(*parent, self);
  } else if (scene) {
    Lifecycle::AddRoot(*scene, self);
  }
  Lifecycle::NotifyParentChanged(*this);
  // A move between two active places neither deactivates nor wakes; only a change of activity
  // does.
  if (!was && ActiveInHierarchy() && !Lifecycle::IsBuilding(*this)) Lifecycle::WakeTree(*this);
}

GameObject* GameObject::GetChild(size_t index) const {
  if (index >= children_.size()) throw ArgumentOutOfRangeException("index", std::to_string(index));
  return children_[index].get();
}

namespace {
template <class List>
size_t IndexIn(const List& list, const GameObject* object) {
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == object) return i;
  // An object that is not in the list also answers 0, the same as the first slot.
  return 0;
}
}  // namespace

size_t GameObject::GetSiblingIndex() const {
  if (auto parent = parent_.lock()) return IndexIn(parent->children_, this);
  return scene_ ? IndexIn(scene_->GetRootGameObjects(), this) : 0;
}

void GameObject::SetSiblingIndex(size_t index) {
  VNT_EXPECT_MAIN_THREAD("GameObject::SetSiblingIndex");
  auto parent = parent_.lock();
  if (!parent) scene_->GetRootGameObjects();  // closes the holes, so slots are list positions
  auto& list = parent ? parent->children_ : scene_->roots_;
  const size_t from = GetSiblingIndex();
  auto self = list[from];
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(from));
  // Clamped after the removal, so the index is the final position: moving A to 2 in [A, B, C, D]
  // gives [B, C, A, D].
  index = std::min(index, list.size());
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), self);
  // The stored slot of every root is rewritten, since a move shifts the roots between the old and
  // the new position.
  if (!parent)
    for (size_t i = 0; i < list.size(); ++i) Lifecycle::RootIndex(*list[i]) = i;
  Lifecycle::MarkRunListsStale();
  if (parent) Lifecycle::NotifyChildrenChanged(*parent);
}

void GameObject::SetAsLastSibling() {
  auto parent = parent_.lock();
  // The count is one past the last slot; SetSiblingIndex clamps it once the object is taken out.
  SetSiblingIndex(parent ? parent->children_.size() : scene_->RootCount());
}

GameObject* GameObject::Root() {
  GameObject* o = this;
  while (GameObject* p = o->Parent()) o = p;
  return o;
}

bool GameObject::IsChildOf(const GameObject* ancestor) const {
  for (const GameObject* o = this; o; o = o->Parent())
    if (o == ancestor) return true;
  return false;
}

bool GameObject::VisitDepthFirst(bool includeInactive, const std::function<bool(GameObject&)>& visit) {
  if (IsDestroyed() || (!includeInactive && !ActiveInHierarchy())) return false;
  if (visit(*this)) return true;
  internal::ListSnapshot children(children_);  // a visit may reparent
  for (auto& child : children) {
    // A quick skip on the child's own flag. The recursive call tests full activity and destruction
    // again, which catches a child that an earlier visit destroyed.
    if (!includeInactive && !child->activeSelf_) continue;
    if (child->VisitDepthFirst(includeInactive, visit)) return true;
  }
  return false;
}

void GameObject::AttachComponent(const std::shared_ptr<Component>& component, Component::Cloner cloner,
                                 internal::ComponentHooks hooks) {
  VNT_EXPECT_MAIN_THREAD("GameObject::AddComponent");
  // Owner, cloner and hooks are set before the component is listed or woken, so code run by the
  // wake can already reach its object.
  component->gameObject_ = SharedAs<GameObject>();
  component->owner_ = this;
  component->cloner_ = cloner;
  component->hooks_ = hooks;
  // Most objects hold a transform and one to three parts: room for four at the first spares the
  // list's growth by doubling (a screen built in code makes hundreds of objects at once).
  if (components_.capacity() == 0) components_.reserve(kFirstListCapacity);
  components_.push_back(component);
  // The first transform type wins; later ones are ordinary list entries.
  if (hooks.transform && !transform_) transform_ = component.get();
  Lifecycle::HierarchyChanged();
  if (ActiveInHierarchy() && !Lifecycle::IsBuilding(*this)) Lifecycle::WakeComponent(*component);
}

// ---- Creation and destruction -----------------------------------------------------------------

std::shared_ptr<GameObject> Instantiate(const GameObject& original, GameObject* parent) {
  VNT_EXPECT_MAIN_THREAD("Instantiate");
  if (original.IsDestroyed()) throw ArgumentException("The object you want to instantiate is null.", "original");
  Scene* scene = parent ? parent->GetScene() : &SceneManager::GetActiveScene();
  CloneRemap remap;
  // The whole tree is copied before the remap is applied, and the copy joins its parent or scene
  // before it wakes, so the wake meets a complete, placed object.
  auto copy = Lifecycle::CloneTree(original, scene, remap);
  remap.Apply();
  copy->SetName(original.Name() + "(Clone)");
  if (parent) Lifecycle::AddChild(*parent, copy);
  else Lifecycle::AddRoot(*scene, copy);
  if (copy->ActiveInHierarchy() && !Lifecycle::IsBuilding(*copy)) Lifecycle::WakeTree(*copy);
  return copy;
}

void Destroy(GameObject* object) {
  VNT_EXPECT_MAIN_THREAD("Destroy");
  if (IsNullOrDestroyed(object) || Lifecycle::PendingDestroy(*object)) return;
  // The mark makes a repeated Destroy return early, so the object is queued once.
  Lifecycle::PendingDestroy(*object) = true;
  Runtime::Current().impl().pendingDestroyObjects.push_back(object->SharedAs<GameObject>());
}

void Destroy(Component* component) {
  VNT_EXPECT_MAIN_THREAD("Destroy");
  if (IsNullOrDestroyed(component) || Lifecycle::PendingDestroy(*component)) return;
  Lifecycle::PendingDestroy(*component) = true;
  Runtime::Current().impl().pendingDestroyComponents.push_back(component->SharedAs<Component>());
}

void DestroyImmediate(GameObject* object) {
  VNT_EXPECT_MAIN_THREAD("DestroyImmediate");
  if (!IsNullOrDestroyed(object)) Lifecycle::DestroyNow(*object);
}

void DestroyImmediate(Component* component) {
  VNT_EXPECT_MAIN_THREAD("DestroyImmediate");
  if (!IsNullOrDestroyed(component)) Lifecycle::DestroyNow(*component);
}

void DontDestroyOnLoad(GameObject& object) {
  VNT_EXPECT_MAIN_THREAD("DontDestroyOnLoad");
  // Scenes list only roots, so the whole tree moves even when a child is passed.
  GameObject* root = object.Root();
  auto& kept = Scenes().Kept();
  if (root->GetScene() == &kept) return;
  // Holds the root alive between leaving one scene's list and entering the other.
  auto self = root->SharedAs<GameObject>();
  if (root->GetScene()) Lifecycle::RemoveRoot(*root->GetScene(), *root);
  Lifecycle::AddRoot(kept, self);
}

}  // namespace Engine
