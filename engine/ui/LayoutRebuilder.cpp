#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {

// One rebuilder per layout root that was ever marked (the registry dedupes by element), dropped
// once its root is gone. Pruned when the map has doubled since the last pruning.
struct Rebuilders {
  std::unordered_map<const RectTransform*, std::shared_ptr<LayoutRebuilder>> byRoot;
  size_t pruneAt = 64;
};
Rebuilders& Pending() {
  static Rebuilders rebuilders;
  return rebuilders;
}

bool Running(const Component& c) { return !c.IsDestroyed() && c.IsActiveAndEnabled(); }

template <class T>
void Collect(const GameObject& o, std::vector<T*>& out) {
  out.clear();
  for (const auto& c : o.Components())
    if (auto* t = dynamic_cast<T*>(c.get()); t && Running(*c)) out.push_back(t);
}

bool HasActiveGroup(const GameObject* o) {
  if (!o || !o->ActiveInHierarchy()) return false;
  for (const auto& c : o->Components())
    if (dynamic_cast<ILayoutGroup*>(c.get()) && Running(*c)) return true;
  return false;
}

bool HasActiveController(const GameObject* o) {
  if (!o || !o->ActiveInHierarchy()) return false;
  for (const auto& c : o->Components())
    if (dynamic_cast<ILayoutController*>(c.get()) && Running(*c)) return true;
  return false;
}

void CalculateSizes(GameObject& o, bool horizontal) {
  if (!o.ActiveInHierarchy()) return;
  std::vector<ILayoutElement*> elements;
  Collect(o, elements);
  if (elements.empty() && !HasActiveGroup(&o)) return;
  for (const auto& child : std::vector(o.Children()))
    if (RectTransform::Of(child.get())) CalculateSizes(*child, horizontal);
  for (ILayoutElement* e : elements) {
    if (horizontal)
      e->CalculateLayoutInputHorizontal();
    else
      e->CalculateLayoutInputVertical();
  }
}

void ApplyLayout(GameObject& o, bool horizontal) {
  if (!o.ActiveInHierarchy()) return;
  std::vector<ILayoutController*> controllers;
  Collect(o, controllers);
  if (controllers.empty()) return;
  auto run = [horizontal](ILayoutController* c) {
    if (horizontal)
      c->SetLayoutHorizontal();
    else
      c->SetLayoutVertical();
  };
  for (ILayoutController* c : controllers)
    if (dynamic_cast<ILayoutSelfController*>(c)) run(c);
  for (ILayoutController* c : controllers)
    if (!dynamic_cast<ILayoutSelfController*>(c)) run(c);
  for (const auto& child : std::vector(o.Children()))
    if (RectTransform::Of(child.get())) ApplyLayout(*child, horizontal);
}

void RebuildTree(RectTransform& root) {
  GameObject* o = root.GetGameObject();
  if (!o) return;
  CalculateSizes(*o, true);
  ApplyLayout(*o, true);
  CalculateSizes(*o, false);
  ApplyLayout(*o, false);
}

}  // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
  GameObject* o = rect.GetGameObject();
  if (!o || !o->ActiveInHierarchy()) return;
  GameObject* root = o;
  while (root->Parent() && RectTransform::Of(root->Parent()) && HasActiveGroup(root->Parent())) root = root->Parent();
  if (root == o && !HasActiveController(o)) return;
  RectTransform* rootRect = RectTransform::Of(root);
  auto& pending = Pending();
  if (pending.byRoot.size() >= pending.pruneAt) {
    std::erase_if(pending.byRoot, [](const auto& kv) { return kv.second->IsElementDestroyed(); });
    pending.pruneAt = std::max<size_t>(64, pending.byRoot.size() * 2);
  }
  auto& rebuilder = pending.byRoot[rootRect];
  // A new object at the address of a destroyed root gets a fresh rebuilder.
  if (!rebuilder || rebuilder->transform() != rootRect)
    rebuilder = std::make_shared<LayoutRebuilder>(rootRect->SharedAs<RectTransform>());
  CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(rebuilder.get(), rebuilder);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) { RebuildTree(rect); }

void LayoutRebuilder::Rebuild(CanvasUpdate stage) {
  if (stage != CanvasUpdate::Layout) return;
  if (auto root = root_.lock()) RebuildTree(*root);
}

RectTransform* LayoutRebuilder::transform() const { return root_.lock().get(); }

bool LayoutRebuilder::IsElementDestroyed() const {
  auto root = root_.lock();
  return !root || root->IsDestroyed();
}

}  // namespace Engine
