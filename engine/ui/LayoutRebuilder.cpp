/*
 * Turns a change on a rect into one queued rebuild of its topmost layout root, and carries that
 * rebuild out. MarkLayoutForRebuild climbs to the root and registers its rebuilder; Rebuild later
 * runs RebuildTree, which snapshots the tree and then measures and places it, first horizontally,
 * then vertically. The LayoutMemo made for that run gathers component roles during the snapshot,
 * and layout groups read them back through LayoutMemo::Current. Its storage comes from a shared
 * pool and returns there when the memo ends.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/ComponentCast.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutMemo.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {

// One rebuilder per layout root that was ever marked (the registry dedupes by element), dropped
// once its root is gone. Pruned when the map has doubled since the last pruning.
struct Rebuilders {
  // The key is a bare address and keeps nothing alive; the rebuilder itself holds a weak reference
  // to the root.
  std::unordered_map<const RectTransform*, std::shared_ptr<LayoutRebuilder>> byRoot;
  size_t pruneAt = 64;
};
Rebuilders& Pending() {
  static Rebuilders rebuilders;
  return rebuilders;
}

bool Running(const Component& c) { return !c.IsDestroyed() && c.IsActiveAndEnabled(); }

// Compares the exact class, which is cheaper than the interface casts it spares: a RectTransform
// has no layout role.
bool IsRectTransform(const Component& c) { return typeid(c) == typeid(RectTransform); }

bool HasActiveGroup(const GameObject* o) {
  if (!o || !o->ActiveInHierarchy()) return false;
  for (const auto& c : o->Components())
    if (!IsRectTransform(*c) && ComponentCast<ILayoutGroup>(c.get()) && Running(*c)) return true;
  return false;
}

bool HasActiveController(const GameObject* o) {
  if (!o || !o->ActiveInHierarchy()) return false;
  for (const auto& c : o->Components())
    if (!IsRectTransform(*c) && ComponentCast<ILayoutController>(c.get()) && Running(*c)) return true;
  return false;
}

// The part of a layout tree a rebuild visits, taken once per rebuild in depth-first order: an
// object's children are listed only when it holds a layout element, group or controller.
struct Node {
  GameObject* object;
  internal::LayoutMemo::Entry entry;
  // For a root with children A and B, where A has one child, the order is root, A, A's child, B
  // and the ends are 4, 3, 3, 4. A first child sits at index + 1 and the next sibling at the
  // current one's end.
  size_t end;  // one past the last node of its subtree
};

// Nodes and the memo's walk order are one order: node i is the memo's place i.
void Collect(internal::LayoutMemo& memo, GameObject& o, std::vector<Node>& nodes) {
  // Kept as an index because the recursive calls push into `nodes` and may move its storage.
  size_t index = nodes.size();
  const std::uint32_t place = memo.Record(o);
  auto roles = memo.RolesOf(memo.EntryAt(place));
  nodes.push_back({&o, roles.entry, 0});
  // An object without roles still gets a node, but the walk goes no deeper below it.
  if (roles.elementCount() > 0 || roles.hasGroup() || roles.controllerCount() > 0)
    for (const auto& child : o.Children())
      if (child->ActiveSelf() && RectTransform::Of(child.get())) Collect(memo, *child, nodes);
  // The subtree's size is known only after the children have been collected.
  nodes[index].end = nodes.size();
  memo.CloseSubtree(place);
}

void CalculateSizes(const internal::LayoutMemo& memo, const std::vector<Node>& nodes, size_t index, bool horizontal) {
  auto roles = memo.RolesOf(nodes[index].entry);
  if (roles.elementCount() == 0 && !roles.hasGroup()) return;
  // Children are measured before their parent, because a group's totals are built from its
  // children's sizes.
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
  // The descent ends at a node without controllers, so nothing below it is placed in this pass.
  if (roles.controllerCount() == 0) return;
  for (std::uint32_t i = 0; i < roles.controllerCount(); ++i) {
    if (horizontal)
      roles.controller(i)->SetLayoutHorizontal();
    else
      roles.controller(i)->SetLayoutVertical();
  }
  // Parents go first here, the reverse of measuring: a child's controllers have to see the size
  // its parent has just given it.
  for (size_t c = index + 1; c < nodes[index].end; c = nodes[c].end) ApplyLayout(memo, nodes, c, horizontal);
}

const RectTransform* g_rebuildingRoot = nullptr;

void RebuildTree(RectTransform& root) {
  GameObject* o = root.GetGameObject();
  if (!o || !o->ActiveInHierarchy()) return;
  // The member initializer reads the old root before the constructor body overwrites it, so a
  // nested rebuild puts the outer root back when it ends.
  struct RootScope {
    const RectTransform* previous = g_rebuildingRoot;
    explicit RootScope(const RectTransform* r) { g_rebuildingRoot = r; }
    ~RootScope() { g_rebuildingRoot = previous; }
  } scope(&root);
  // Becomes the current memo on construction, which lets the groups called below reuse the roles
  // that Collect records.
  internal::LayoutMemo memo;
  // Counts direct children only; deeper trees make the containers grow during the walk.
  memo.Reserve(o->ChildCount() + 1);
  std::vector<Node> nodes;
  nodes.reserve(o->ChildCount() + 1);
  Collect(memo, *o, nodes);
  // The horizontal axis is finished before the vertical one is measured, so heights may depend on
  // final widths.
  CalculateSizes(memo, nodes, 0, true);
  ApplyLayout(memo, nodes, 0, true);
  CalculateSizes(memo, nodes, 0, false);
  ApplyLayout(memo, nodes, 0, false);
}

}  // namespace

namespace internal {

namespace {
// How to reach the layout interfaces of a component class, found once per class. A dynamic cast to
// an interface walks the class tree comparing type names, which dominated rebuilds; the toolkit's
// own classes are listed with static casts, any other class gets dynamic casts only for the
// interfaces it was found to have.
struct Casters {
  // A null pointer means that the class lacks the interface.
  ILayoutElement* (*element)(Component*) = nullptr;
  ILayoutController* (*controller)(Component*) = nullptr;
  ILayoutIgnorer* (*ignorer)(Component*) = nullptr;
  bool self = false;
  bool group = false;
};

// `if constexpr` drops the branches for interfaces T lacks, whose static casts would not compile.
template <class T>
Casters StaticCasters() {
  Casters c;
  if constexpr (std::is_base_of_v<ILayoutElement, T>)
    c.element = [](Component* x) -> ILayoutElement* { return static_cast<T*>(x); };
  if constexpr (std::is_base_of_v<ILayoutController, T>)
    c.controller = [](Component* x) -> ILayoutController* { return static_cast<T*>(x); };
  if constexpr (std::is_base_of_v<ILayoutIgnorer, T>)
    c.ignorer = [](Component* x) -> ILayoutIgnorer* { return static_cast<T*>(x); };
  c.self = std::is_base_of_v<ILayoutSelfController, T>;
  c.group = std::is_base_of_v<ILayoutGroup, T>;
  return c;
}

// The interfaces depend on the class alone, so one instance answers for all later ones of the same
// class.
Casters DynamicCasters(Component& sample) {
  Casters c;
  if (dynamic_cast<ILayoutElement*>(&sample))
    c.element = [](Component* x) { return dynamic_cast<ILayoutElement*>(x); };
  if (auto* controller = dynamic_cast<ILayoutController*>(&sample)) {
    c.controller = [](Component* x) { return dynamic_cast<ILayoutController*>(x); };
    // Asked only of controllers, since Compute reads both flags only for them.
    c.self = dynamic_cast<ILayoutSelfController*>(controller) != nullptr;
    c.group = dynamic_cast<ILayoutGroup*>(controller) != nullptr;
  }
  if (dynamic_cast<ILayoutIgnorer*>(&sample))
    c.ignorer = [](Component* x) { return dynamic_cast<ILayoutIgnorer*>(x); };
  return c;
}

const Casters& CastersOf(Component& c) {
  static std::unordered_map<const std::type_info*, Casters> known = [] {
    std::unordered_map<const std::type_info*, Casters> table;
    // An entry without casters, so the component found on every UI object needs no dynamic casts.
    table[&typeid(RectTransform)] = {};
    table[&typeid(LayoutElement)] = StaticCasters<LayoutElement>();
    table[&typeid(Image)] = StaticCasters<Image>();
    table[&typeid(RawImage)] = StaticCasters<RawImage>();
    table[&typeid(HorizontalLayoutGroup)] = StaticCasters<HorizontalLayoutGroup>();
    table[&typeid(VerticalLayoutGroup)] = StaticCasters<VerticalLayoutGroup>();
    table[&typeid(GridLayoutGroup)] = StaticCasters<GridLayoutGroup>();
    table[&typeid(ContentSizeFitter)] = StaticCasters<ContentSizeFitter>();
    table[&typeid(AspectRatioFitter)] = StaticCasters<AspectRatioFitter>();
    return table;
  }();
  const std::type_info* type = &typeid(c);
  auto it = known.find(type);
  // The key is the exact class, so a subclass of a listed one gets its own entry here. References
  // to map elements survive later insertions.
  if (it == known.end()) it = known.emplace(type, DynamicCasters(c)).first;
  return it->second;
}
}  // namespace

namespace {
// Storages of ended memos, for the next ones (a memo and the memos it nests each hold one).
std::vector<std::unique_ptr<LayoutMemo::Storage>>& SpareStorages() {
  static std::vector<std::unique_ptr<LayoutMemo::Storage>> spare;
  return spare;
}

std::size_t SlotOf(const GameObject* object, std::size_t mask) {
  // The low address bits vary little because of alignment, so they are dropped before mixing. The
  // mask works as a modulo because the table length is a power of two.
  auto h = reinterpret_cast<std::uintptr_t>(object) >> 4;
  h ^= h >> 17;
  h *= 0x9E3779B97F4A7C15ull;
  return static_cast<std::size_t>(h >> 20) & mask;
}
}  // namespace

LayoutMemo::LayoutMemo(bool current) : isCurrent_(current), previous_(current_) {
  auto& spare = SpareStorages();
  if (spare.empty()) spare.push_back(std::make_unique<Storage>());
  // The memo owns the storage from here until its destructor hands it back to the pool.
  storage_ = spare.back().release();
  spare.pop_back();
  // A new stamp frees every slot at once; on wrap-around the table is wiped instead.
  if (++storage_->stamp == 0) {
    // Zero marks a slot that was never used, so no memo may run with stamp 0.
    for (Slot& slot : storage_->table) slot.stamp = 0;
    storage_->stamp = 1;
  }
  storage_->used = 0;
  // Clearing keeps the capacity, which is what lets the next rebuild avoid allocations.
  storage_->elements.clear();
  storage_->controllers.clear();
  storage_->walk.clear();
  storage_->unindexed = 0;
  // A private memo leaves the current one in place, so questions asked elsewhere still reach the
  // running rebuild.
  if (isCurrent_) current_ = this;
}

LayoutMemo::~LayoutMemo() {
  if (isCurrent_) current_ = previous_;
  SpareStorages().emplace_back(storage_);
}

void LayoutMemo::Reserve(size_t objects) {
  while (storage_->table.size() < objects * 2) Grow();
  // Ten objects need 20 slots, so an empty table has grown to 16 and then 32 by now.
  storage_->walk.reserve(objects);
  storage_->elements.reserve(objects);
  storage_->controllers.reserve(objects / 4 + 1);
}

void LayoutMemo::Grow() {
  Storage& s = *storage_;
  std::vector<Slot> old = std::move(s.table);
  s.table.assign(old.empty() ? 16 : old.size() * 2, Slot{});
  const std::size_t mask = s.table.size() - 1;
  for (const Slot& slot : old) {
    // Slots with an older stamp belong to ended memos and are dropped. Places stay valid because
    // they index the walk, not the table.
    if (slot.stamp != s.stamp) continue;
    std::size_t i = SlotOf(slot.object, mask);
    while (s.table[i].stamp == s.stamp) i = (i + 1) & mask;
    s.table[i] = slot;
  }
}

std::uint32_t LayoutMemo::Lookup(const GameObject& object) const {
  const Storage& s = *storage_;
  if (s.table.empty()) return kNone;
  const std::size_t mask = s.table.size() - 1;
  // Linear probing stops at the first free slot, and there is one because at most half the table
  // is in use.
  for (std::size_t i = SlotOf(&object, mask); s.table[i].stamp == s.stamp; i = (i + 1) & mask)
    if (s.table[i].object == &object) return s.table[i].place;
  return kNone;
}

std::uint32_t LayoutMemo::Index(const GameObject& object, std::uint32_t place) {
  Storage& s = *storage_;
  // Growing comes before the mask is taken, as it changes the table length. A 16-slot table holds
  // 8 objects and doubles for the ninth.
  if ((s.used + 1) * 2 > s.table.size()) Grow();
  const std::size_t mask = s.table.size() - 1;
  std::size_t i = SlotOf(&object, mask);
  while (s.table[i].stamp == s.stamp) {
    // An object already present keeps its first place; the argument is ignored.
    if (s.table[i].object == &object) return s.table[i].place;
    i = (i + 1) & mask;
  }
  s.table[i] = {.object = &object, .stamp = s.stamp, .place = place};
  ++s.used;
  return place;
}

std::uint32_t LayoutMemo::Find(const GameObject& object, bool knownActive) {
  Storage& s = *storage_;
  // Most questions follow the walk: the entry after the last answer.
  if (last_ != kNone && last_ + 1 < s.walk.size() && s.walk[last_ + 1].object == &object) return last_ + 1;
  if (std::uint32_t found = Lookup(object); found != kNone) return found;
  // A question out of the walk's order: the walk's leaves enter the table now.
  if (s.unindexed < s.walk.size()) {
    // Each walk entry is passed to Index once at most from here; parents that CloseSubtree has
    // already entered are simply found again.
    for (; s.unindexed < s.walk.size(); ++s.unindexed) Index(*s.walk[s.unindexed].object, s.unindexed);
    if (std::uint32_t found = Lookup(object); found != kNone) return found;
  }
  const Entry entry = Compute(object, knownActive);
  const auto place = static_cast<std::uint32_t>(s.walk.size());
  // An object added by a question has no walked subtree, so `next` stays kNone and FirstChildOf
  // reports no children for it.
  s.walk.push_back({.object = &object, .entry = entry, .next = kNone});
  Index(object, place);
  s.unindexed = static_cast<std::uint32_t>(s.walk.size());
  return place;
}

std::uint32_t LayoutMemo::Record(const GameObject& object) {
  Storage& s = *storage_;
  const auto place = static_cast<std::uint32_t>(s.walk.size());
  // No search for an earlier entry is made, so recording an object twice would give it two places.
  // Passing true skips the activity check, so the object has to be active.
  s.walk.push_back({.object = &object, .entry = Compute(object, true), .next = kNone});
  return place;
}

void LayoutMemo::CloseSubtree(std::uint32_t place) {
  Storage& s = *storage_;
  // A parent at place 3 with two leaf children at 4 and 5 gets 6. A leaf gets its own place plus
  // one, which is how the next test tells them apart.
  s.walk[place].next = static_cast<std::uint32_t>(s.walk.size());
  // Parents are asked for by object (a group finding its children): they are in the table at once.
  if (s.walk[place].next > place + 1) Index(*s.walk[place].object, place);
}

std::uint32_t LayoutMemo::FirstChildOf(const GameObject& parent) {
  const std::uint32_t place = Find(parent, false);
  // Makes the first child the next expected answer in Find.
  last_ = place;
  const Placed& p = storage_->walk[place];
  return p.next != kNone && p.next > place + 1 ? place + 1 : kNone;
}

LayoutMemo::Roles LayoutMemo::ChildRoles(std::uint32_t& cursor, const GameObject& child, bool knownActive) {
  Storage& s = *storage_;
  const std::uint32_t place =
      cursor != kNone && cursor < s.walk.size() && s.walk[cursor].object == &child ? cursor : Find(child, knownActive);
  last_ = place;
  // Jumps over the child's own descendants to its sibling. After an answer from outside the walk
  // it becomes kNone, and the next child is looked up by object.
  cursor = s.walk[place].next;
  return {this, s.walk[place].entry};
}

LayoutMemo::Entry LayoutMemo::Compute(const GameObject& object, bool knownActive) {
  Entry entry;
  std::vector<ILayoutElement*>& elements_ = storage_->elements;
  std::vector<ILayoutController*>& controllers_ = storage_->controllers;
  entry.firstElement = static_cast<std::uint32_t>(elements_.size());
  entry.firstController = static_cast<std::uint32_t>(controllers_.size());
  // An inactive object gets an empty entry: no elements, no controllers, no group and not ignored.
  if (!knownActive && !object.ActiveInHierarchy()) return entry;
  std::vector<ILayoutController*>& others = storage_->others;
  others.clear();
  for (const auto& c : object.Components()) {
    // Enabled is enough here because activity in the hierarchy was settled once for the whole
    // object.
    if (c->IsDestroyed() || !c->Enabled()) continue;
    const Casters& cast = CastersOf(*c);
    if (cast.element) elements_.push_back(cast.element(c.get()));
    // One ignorer that says yes decides it; those after it are not asked.
    if (cast.ignorer) entry.ignored = entry.ignored || cast.ignorer(c.get())->ignoreLayout();
    if (cast.controller) {
      (cast.self ? controllers_ : others).push_back(cast.controller(c.get()));
      entry.hasGroup = entry.hasGroup || cast.group;
    }
  }
  // With a group listed before a fitter, the result is fitter, then group, so the object's own
  // size is set before its children are placed in it.
  if (!others.empty()) controllers_.insert(controllers_.end(), others.begin(), others.end());
  entry.elementCount = static_cast<std::uint32_t>(elements_.size()) - entry.firstElement;
  entry.controllerCount = static_cast<std::uint32_t>(controllers_.size()) - entry.firstController;
  return entry;
}

LayoutMemo::Roles LayoutMemo::RolesOf(const GameObject& object, bool knownActive) {
  // Two objects that share a slot overwrite each other, which costs another Find but cannot give a
  // wrong answer, since the address is compared.
  auto& slot = recent_[(reinterpret_cast<std::uintptr_t>(&object) >> 4) % recent_.size()];
  if (slot.first == &object) return {this, slot.second};
  const std::uint32_t place = Find(object, knownActive);
  last_ = place;
  // Copied out, because a later question may grow the walk and move its entries.
  const Entry entry = storage_->walk[place].entry;
  slot = {&object, entry};
  return {this, entry};
}

}  // namespace internal

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
  GameObject* o = rect.GetGameObject();
  if (!o || !o->ActiveInHierarchy()) return;
  GameObject* root = o;
  while (root->Parent() && RectTransform::Of(root->Parent()) && HasActiveGroup(root->Parent())) root = root->Parent();
  // With no group above and no active controller on the object itself, a rebuild would place
  // nothing.
  if (root == o && !HasActiveController(o)) return;
  RectTransform* rootRect = RectTransform::Of(root);
  auto& pending = Pending();
  if (pending.byRoot.size() >= pending.pruneAt) {
    std::erase_if(pending.byRoot, [](const auto& kv) { return kv.second->IsElementDestroyed(); });
    // With 40 rebuilders left the next pruning comes at 80; with 10 left it comes at 64.
    pending.pruneAt = std::max<size_t>(64, pending.byRoot.size() * 2);
  }
  // The reference is taken after pruning, which could otherwise erase the element it refers to.
  // Repeated marks find the same rebuilder, so the registry sees the same element.
  auto& rebuilder = pending.byRoot[rootRect];
  // A new object at the address of a destroyed root gets a fresh rebuilder.
  if (!rebuilder || rebuilder->transform() != rootRect)
    rebuilder = std::make_shared<LayoutRebuilder>(rootRect->SharedAs<RectTransform>());
  CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(rebuilder.get(), rebuilder);
}

// Starts at `rect` itself without climbing to the layout root, and runs before returning.
void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) { RebuildTree(rect); }

// During nested rebuilds this is true for the innermost root only.
bool LayoutRebuilder::IsRebuildingRoot(const RectTransform& root) { return g_rebuildingRoot == &root; }

void LayoutRebuilder::Rebuild(CanvasUpdate stage) {
  if (stage != CanvasUpdate::Layout) return;
  // The locked pointer keeps the root alive while its tree is rebuilt.
  if (auto root = root_.lock()) RebuildTree(*root);
}

// Null once the root is gone. The raw pointer does not keep the root alive.
RectTransform* LayoutRebuilder::transform() const { return root_.lock().get(); }

bool LayoutRebuilder::IsElementDestroyed() const {
  auto root = root_.lock();
  // Covers both a root that has been freed and one that is destroyed but still referenced
  // somewhere.
  return !root || root->IsDestroyed();
}

}  // namespace Engine
