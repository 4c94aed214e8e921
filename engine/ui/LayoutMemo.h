#pragma once
// Not for you: the layout rebuild's per-object memo. One rebuild asks each object's layout roles
// (elements, controllers, group, ignorer) many times; finding them means casting every component,
// which dominates the rebuild's cost. While a rebuild runs, the first question about an object
// records its answers here, and the rest of that rebuild reads them. Nothing outlives the rebuild,
// so a component added or switched afterwards is seen by the next one.
//
// Roles are read by index (the memo's lists grow while a rebuild asks about more objects, so no
// reference into them is kept across a call that may ask again). A memo's storage (an open-address
// table and the role lists) is kept for the next memo when it ends, so a rebuild of a steady tree
// allocates nothing.
//
// Entries sit in one array in walk order: the rebuild's depth-first walk records each object it
// visits (Record) and closes its subtree, and the questions that follow mostly go down the same
// order (a group over its children, ChildRoles), so they read the array front to back. The
// object-to-entry table is only for other questions; the walk's leaves enter it lazily, at the
// first question that misses the order.
#include <array>
#include <cstdint>
#include <vector>

namespace Engine {

class GameObject;
class ILayoutController;
class ILayoutElement;

namespace internal {

struct LayoutMemoEntry {
  std::uint32_t firstElement = 0, elementCount = 0;
  std::uint32_t firstController = 0, controllerCount = 0;
  bool hasGroup = false;
  bool ignored = false;  // an active ILayoutIgnorer says so
};

class LayoutMemo {
 public:
  using Entry = LayoutMemoEntry;
  // Active, enabled elements and controllers (self controllers first) of one object.
  struct Roles {
    const LayoutMemo* memo;
    Entry entry;
    std::uint32_t elementCount() const { return entry.elementCount; }
    ILayoutElement* element(std::uint32_t i) const { return memo->storage_->elements[entry.firstElement + i]; }
    std::uint32_t controllerCount() const { return entry.controllerCount; }
    ILayoutController* controller(std::uint32_t i) const {
      return memo->storage_->controllers[entry.firstController + i];
    }
    bool hasGroup() const { return entry.hasGroup; }
    bool ignored() const { return entry.ignored; }
  };

  // `current`: this memo serves every question until it ends (a rebuild); else only its own calls.
  explicit LayoutMemo(bool current = true);
  ~LayoutMemo();
  LayoutMemo(const LayoutMemo&) = delete;
  LayoutMemo& operator=(const LayoutMemo&) = delete;

  // Room for about `objects` objects.
  void Reserve(size_t objects);
  // The memo of the rebuild in progress, or null.
  static LayoutMemo* Current() { return current_; }
  // `knownActive`: the caller knows the object is active in the hierarchy (saves the walk up).
  Roles RolesOf(const GameObject& object, bool knownActive = false);
  Roles RolesOf(const Entry& entry) const { return {this, entry}; }

  // ---- Walk order --------------------------------------------------------------------------------
  static constexpr std::uint32_t kNone = 0xFFFFFFFFu;
  // The walk's first visit of an active `object`, not yet asked about in this memo: its place.
  std::uint32_t Record(const GameObject& object);
  // The walk has left the subtree of the object recorded at `place` (a parent enters the table).
  void CloseSubtree(std::uint32_t place);
  const Entry& EntryAt(std::uint32_t place) const { return storage_->walk[place].entry; }
  // The place of the first walked child of `parent`, or kNone.
  std::uint32_t FirstChildOf(const GameObject& parent);
  // The roles of `child`, the next child of a parent whose children are read in order from
  // `cursor` (from FirstChildOf); the cursor moves on to the next walked sibling.
  Roles ChildRoles(std::uint32_t& cursor, const GameObject& child, bool knownActive);
  // Unique per memo for the process (entries kept by groups are valid while it matches).
  std::uint64_t id() const noexcept { return id_; }

  // What a memo holds, handed on to the next memo when it ends.
  struct Slot {
    const GameObject* object = nullptr;
    std::uint32_t stamp = 0;  // the slot is in use by the memo whose stamp this is
    std::uint32_t place = 0;  // in `walk`
  };
  struct Placed {
    const GameObject* object;
    Entry entry;
    std::uint32_t next;  // one past its walked subtree (the next sibling's place); kNone while open
  };
  struct Storage {
    std::vector<Slot> table;  // a power of two long, at most half full
    std::uint32_t used = 0;
    std::uint32_t stamp = 0;
    std::vector<Placed> walk;       // every entry, in the order first asked (the walk's order)
    std::uint32_t unindexed = 0;    // walk[unindexed..] may be missing from the table
    std::vector<ILayoutElement*> elements;
    std::vector<ILayoutController*> controllers;
    std::vector<ILayoutController*> others;  // scratch of Compute
  };

 private:
  Entry Compute(const GameObject& object, bool knownActive);

  std::uint32_t Find(const GameObject& object, bool knownActive);
  // The table's place of `object` (inserting it at `place` when absent).
  std::uint32_t Index(const GameObject& object, std::uint32_t place);
  std::uint32_t Lookup(const GameObject& object) const;
  void Grow();

  static inline LayoutMemo* current_ = nullptr;
  static inline std::uint64_t lastId_ = 0;
  std::uint64_t id_ = ++lastId_;
  bool isCurrent_;
  LayoutMemo* previous_;
  Storage* storage_;
  // A direct-mapped front for the table: most questions repeat the last few objects.
  std::array<std::pair<const GameObject*, Entry>, 64> recent_{};
  std::uint32_t last_ = kNone;  // the place of the last answer found by object
};

// The min, preferred and flexible sizes `roles` answer on `axis` (LayoutUtility's rules).
struct LayoutSizesResult {
  float min, preferred, flexible;
};
LayoutSizesResult LayoutSizesOf(const LayoutMemo::Roles& roles, int axis);

}  // namespace internal
}  // namespace Engine
