#include "engine/ui/CanvasGroup.h"

#include <vector>

#include "engine/base/Console.h"
#include "engine/core/GameObject.h"

namespace Engine {

namespace {
// Visits the groups that apply to `object`, nearest first, until `visit` answers false.
template <class F>
void ForEachGroup(const GameObject* object, F&& visit) {
  for (const GameObject* o = object; o; o = o->Parent()) {
    if (!o->ActiveInHierarchy()) continue;
    bool stop = false;
    for (const auto& c : o->Components()) {
      auto* g = dynamic_cast<CanvasGroup*>(c.get());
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

bool CanvasGroup::IsInteractableInHierarchy(const GameObject* object) {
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
  NotifyChanged();
}
void CanvasGroup::SetBlocksRaycasts(bool value) {
  if (blocksRaycasts_ == value) return;
  blocksRaycasts_ = value;
  NotifyChanged();
}
void CanvasGroup::SetIgnoreParentGroups(bool value) {
  if (ignoreParentGroups_ == value) return;
  ignoreParentGroups_ = value;
  NotifyChanged();
}

void CanvasGroup::NotifyChanged() {
  GameObject* owner = GetGameObject();
  if (!owner) return;
  owner->VisitDepthFirst(false, [](GameObject& o) {
    std::vector<std::shared_ptr<Component>> components = o.Components();
    for (auto& c : components) {
      auto* b = dynamic_cast<UIBehaviour*>(c.get());
      if (!b || c->IsDestroyed()) continue;
      try {
        b->OnCanvasGroupChanged();
      } catch (...) {
        Console::LogException(std::current_exception(), b);
      }
    }
    return false;
  });
}

}  // namespace Engine
