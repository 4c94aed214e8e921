#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutMemo.h"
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

bool IsRectTransform(const Component& c) { return typeid(c) == typeid(RectTransform); }

bool HasActiveGroup(const GameObject* o) {
  if (!o || !o->ActiveInHierarchy()) return false;
  for (const auto& c : o->Components())
    if (!IsRectTransform(*c) && dynamic_cast<ILayoutGroup*>(c.get()) && Running(*c)) return true;
  return false;
}

bool HasActiveController(const GameObject* o) {
  if (!o || !o->ActiveInHierarchy()) return false;
  for (const auto& c : o->Components())
    if (!IsRectTransform(*c) && dynamic_cast<ILayoutController*>(c.get()) && Running(*c)) return true;
  return false;
}

// The part of a layout tree a rebuild visits, taken once per rebuild in depth-first order: an
// object's children are listed only when it holds a layout element, group or controller.
struct Node {
  GameObject* object;
  internal::LayoutMemo::Entry entry;
  size_t end;  // one past the last node of its subtree
};

void Collect(internal::LayoutMemo& memo, GameObject& o, std::vector<Node>& nodes) {
  size_t index = nodes.size();
  auto roles = memo.RolesOf(o, true);
  nodes.push_back({&o, roles.entry, 0});
  if (roles.elementCount() > 0 || roles.hasGroup() || roles.controllerCount() > 0)
    for (const auto& child : o.Children())
      if (child->ActiveSelf() && RectTransform::Of(child.get())) Collect(memo, *child, nodes);
  nodes[index].end = nodes.size();
}

void CalculateSizes(const internal::LayoutMemo& memo, const std::vector<Node>& nodes, size_t index, bool horizontal) {
  auto roles = memo.RolesOf(nodes[index].entry);
  if (roles.elementCount() == 0 && !roles.hasGroup()) return;
  for (size_t c = index + 1; c < nodes[index].end; c = nodes[c].end) CalculateSizes(memo, nodes, c, horizontal);
  for (std::uint32_t i = 0; i < roles.elementCount(); ++i) {
    if (horizontal)
      roles.element(i)->CalculateLayoutInputHorizontal();
    else
      roles.element(i)->CalculateLayoutInputVertical();
  }
}

void ApplyLayout(const internal::LayoutMemo& memo, const std::vector<Node>& nodes, size_t index, bool horizontal) {
  auto roles = memo.RolesOf(nodes[index].entry);
  if (roles.controllerCount() == 0) return;
  for (std::uint32_t i = 0; i < roles.controllerCount(); ++i) {
    if (horizontal)
      roles.controller(i)->SetLayoutHorizontal();
    else
      roles.controller(i)->SetLayoutVertical();
  }
  for (size_t c = index + 1; c < nodes[index].end; c = nodes[c].end) ApplyLayout(memo, nodes, c, horizontal);
}

const RectTransform* g_rebuildingRoot = nullptr;

void RebuildTree(RectTransform& root) {
  GameObject* o = root.GetGameObject();
  if (!o || !o->ActiveInHierarchy()) return;
  struct RootScope {
    const RectTransform* previous = g_rebuildingRoot;
    explicit RootScope(const RectTransform* r) { g_rebuildingRoot = r; }
    ~RootScope() { g_rebuildingRoot = previous; }
  } scope(&root);
  internal::LayoutMemo memo;
  std::vector<Node> nodes;
  Collect(memo, *o, nodes);
  CalculateSizes(memo, nodes, 0, true);
  ApplyLayout(memo, nodes, 0, true);
  CalculateSizes(memo, nodes, 0, false);
  ApplyLayout(memo, nodes, 0, false);
}

}  // namespace

namespace internal {

namespace {
// Which layout interfaces a component class implements, found once per class: a cast that fails
// walks the whole class tree, so the memo casts only to what the class is known to have.
enum Interfaces : unsigned { kElement = 1, kController = 2, kIgnorer = 4 };

unsigned InterfacesOf(Component& c) {
  static std::unordered_map<const std::type_info*, unsigned> known;
  const std::type_info* type = &typeid(c);
  auto it = known.find(type);
  if (it != known.end()) return it->second;
  unsigned mask = 0;
  if (dynamic_cast<ILayoutElement*>(&c)) mask |= kElement;
  if (dynamic_cast<ILayoutController*>(&c)) mask |= kController;
  if (dynamic_cast<ILayoutIgnorer*>(&c)) mask |= kIgnorer;
  known.emplace(type, mask);
  return mask;
}
}  // namespace

LayoutMemo::LayoutMemo(bool current) : isCurrent_(current), previous_(current_) {
  if (isCurrent_) current_ = this;
}

LayoutMemo::~LayoutMemo() {
  if (isCurrent_) current_ = previous_;
}

LayoutMemo::Entry LayoutMemo::Compute(const GameObject& object, bool knownActive) {
  Entry entry;
  entry.firstElement = static_cast<std::uint32_t>(elements_.size());
  entry.firstController = static_cast<std::uint32_t>(controllers_.size());
  if (!knownActive && !object.ActiveInHierarchy()) return entry;
  std::vector<ILayoutController*> others;
  for (const auto& c : object.Components()) {
    if (c->IsDestroyed() || !c->Enabled()) continue;
    unsigned mask = InterfacesOf(*c);
    if (mask == 0) continue;
    if (mask & kElement) elements_.push_back(dynamic_cast<ILayoutElement*>(c.get()));
    if (mask & kIgnorer) entry.ignored = entry.ignored || dynamic_cast<ILayoutIgnorer*>(c.get())->ignoreLayout();
    if (mask & kController) {
      auto* controller = dynamic_cast<ILayoutController*>(c.get());
      if (dynamic_cast<ILayoutSelfController*>(controller))
        controllers_.push_back(controller);
      else
        others.push_back(controller);
      if (dynamic_cast<ILayoutGroup*>(controller)) entry.hasGroup = true;
    }
  }
  controllers_.insert(controllers_.end(), others.begin(), others.end());
  entry.elementCount = static_cast<std::uint32_t>(elements_.size()) - entry.firstElement;
  entry.controllerCount = static_cast<std::uint32_t>(controllers_.size()) - entry.firstController;
  return entry;
}

LayoutMemo::Roles LayoutMemo::RolesOf(const GameObject& object, bool knownActive) {
  auto& slot = recent_[(reinterpret_cast<std::uintptr_t>(&object) >> 4) % recent_.size()];
  if (slot.first == &object) return {this, slot.second};
  auto it = entries_.find(&object);
  if (it == entries_.end()) it = entries_.emplace(&object, Compute(object, knownActive)).first;
  slot = {&object, it->second};
  return {this, it->second};
}

}  // namespace internal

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

bool LayoutRebuilder::IsRebuildingRoot(const RectTransform& root) { return g_rebuildingRoot == &root; }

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
