#include "engine/ui/CanvasGroup.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/base/Console.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Recycler.h"

namespace Engine {

namespace {
// Visits the groups that apply to `object`, nearest first, until `visit` answers false.
template <class F>
void ForEachGroup(const GameObject* object, F&& visit) {
  for (const GameObject* o = object; o; o = o->Parent()) {
    if (!o->ActiveInHierarchy()) continue;
    bool stop = false;
    for (const auto& c : o->Components()) {
      auto* g = ComponentCast<CanvasGroup>(c.get());
      if (!g || c->IsDestroyed() || !g->Enabled()) continue;
      if (!visit(*g)) return;
      stop = stop || g->ignoreParentGroups();
    }
    if (stop) return;
  }
}
}  // namespace

float CanvasGroup::GetCombinedAlpha(const GameObject* object) {
  float alpha = 1;
  ForEachGroup(object, [&](const CanvasGroup& g) {
    alpha *= g.alpha();
    return true;
  });
  return alpha;
}

namespace {
// Advances with every change of a group's interactable, blocksRaycasts or ignoreParentGroups.
std::uint64_t g_groupSettings = 0;

// The object a notification walk is at, with its interactability worked out top-down; valid while
// neither the hierarchy nor any group setting has changed since.
struct WalkPoint {
  const GameObject* object;
  bool interactable;
  std::uint64_t hierarchy;
  std::uint64_t groups;
};
const WalkPoint* g_walkPoint = nullptr;

// `object`'s interactability from its parent's: its own groups, and the parent's unless one of
// them ignores parent groups (the rule ForEachGroup applies walking up).
bool InteractableBelow(const GameObject& object, bool parentInteractable) {
  bool all = true, ignoreParents = false;
  for (const auto& c : object.Components()) {
    auto* g = ComponentCast<CanvasGroup>(c.get());
    if (!g || c->IsDestroyed() || !g->Enabled()) continue;
    all = all && g->interactable();
    ignoreParents = ignoreParents || g->ignoreParentGroups();
  }
  return all && (ignoreParents || parentInteractable);
}
}  // namespace

bool CanvasGroup::IsInteractableInHierarchy(const GameObject* object) {
  if (const WalkPoint* w = g_walkPoint; w && w->object == object && w->hierarchy == GameObject::HierarchyVersion() &&
                                        w->groups == g_groupSettings)
    return w->interactable;
  bool result = true;
  ForEachGroup(object, [&](const CanvasGroup& g) { return result = g.interactable(); });
  return result;
}

bool CanvasGroup::BlocksRaycastsInHierarchy(const GameObject* object) {
  bool result = true;
  ForEachGroup(object, [&](const CanvasGroup& g) { return result = g.blocksRaycasts(); });
  return result;
}

void CanvasGroup::SetAlpha(float value) {
  // Alpha is read where it is used (a graphic's inherited alpha), so a fade tells nobody.
  alpha_ = value;
}
void CanvasGroup::SetInteractable(bool value) {
  if (interactable_ == value) return;
  interactable_ = value;
  ++g_groupSettings;
  NotifyChanged();
}
void CanvasGroup::SetBlocksRaycasts(bool value) {
  if (blocksRaycasts_ == value) return;
  blocksRaycasts_ = value;
  ++g_groupSettings;
  NotifyChanged();
}
void CanvasGroup::SetInteractableAndBlocksRaycasts(bool interactable, bool blocksRaycasts) {
  if (interactable_ == interactable && blocksRaycasts_ == blocksRaycasts) return;
  interactable_ = interactable;
  blocksRaycasts_ = blocksRaycasts;
  ++g_groupSettings;
  NotifyChanged();
}
void CanvasGroup::SetIgnoreParentGroups(bool value) {
  if (ignoreParentGroups_ == value) return;
  ignoreParentGroups_ = value;
  ++g_groupSettings;
  NotifyChanged();
}

void CanvasGroup::NotifyChanged() {
  GameObject* owner = GetGameObject();
  if (!owner) return;
  using Path = std::vector<std::pair<const GameObject*, bool>>;
  using RecycledPaths = internal::Recycler<Path, 8>;
  struct Walk {
    // The path from the owner down to the object visited, with each one's interactability; its
    // storage is taken from the walks before (a handler may start a walk of its own).
    Path path;
    std::uint64_t hierarchy;
    std::uint64_t groups;
    const WalkPoint* outer;
    ~Walk() {
      g_walkPoint = outer;
      path.clear();
      RecycledPaths::Give(std::move(path));
    }
  } walk{{}, GameObject::HierarchyVersion(), g_groupSettings, g_walkPoint};
  RecycledPaths::Take(walk.path);
  // One reference captured: the visitor fits in the function without an allocation.
  owner->VisitDepthFirst(false, [&walk](GameObject& o) {
    auto& path = walk.path;
    while (!path.empty() && path.back().first != o.Parent()) path.pop_back();
    // A handler that changed the hierarchy or a group ends the top-down shortcut for the rest.
    const bool current = walk.hierarchy == GameObject::HierarchyVersion() && walk.groups == g_groupSettings;
    const bool interactable =
        current && !path.empty() ? InteractableBelow(o, path.back().second) : IsInteractableInHierarchy(&o);
    path.emplace_back(&o, interactable);
    const WalkPoint point{&o, interactable, GameObject::HierarchyVersion(), g_groupSettings};
    g_walkPoint = current ? &point : walk.outer;
    // By index, holding each component: a handler that changes the list cannot break the walk.
    const auto& components = o.Components();
    for (std::size_t i = 0; i < components.size(); ++i) {
      const std::shared_ptr<Component> c = components[i];
      auto* b = ComponentCast<UIBehaviour>(c.get());
      if (!b || c->IsDestroyed()) continue;
      try {
        b->OnCanvasGroupChanged();
      } catch (...) {
        Console::LogException(std::current_exception(), b);
      }
    }
    g_walkPoint = walk.outer;
    return false;
  });
}

}  // namespace Engine
