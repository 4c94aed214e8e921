#pragma once
// Not for you: the layout rebuild's per-object memo. One rebuild asks each object's layout roles
// (elements, controllers, group, ignorer) many times; finding them means casting every component,
// which dominates the rebuild's cost. While a rebuild runs, the first question about an object
// records its answers here, and the rest of that rebuild reads them. Nothing outlives the rebuild,
// so a component added or switched afterwards is seen by the next one.
//
// Roles are read by index (the memo's lists grow while a rebuild asks about more objects, so no
// reference into them is kept across a call that may ask again).
#include <array>
#include <cstdint>
#include <unordered_map>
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
    ILayoutElement* element(std::uint32_t i) const { return memo->elements_[entry.firstElement + i]; }
    std::uint32_t controllerCount() const { return entry.controllerCount; }
    ILayoutController* controller(std::uint32_t i) const { return memo->controllers_[entry.firstController + i]; }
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
  // Unique per memo for the process (entries kept by groups are valid while it matches).
  std::uint64_t id() const noexcept { return id_; }

 private:
  Entry Compute(const GameObject& object, bool knownActive);

  static inline LayoutMemo* current_ = nullptr;
  static inline std::uint64_t lastId_ = 0;
  std::uint64_t id_ = ++lastId_;
  bool isCurrent_;
  LayoutMemo* previous_;
  std::unordered_map<const GameObject*, Entry> entries_;
  // A direct-mapped front for entries_: most questions repeat the last few objects.
  std::array<std::pair<const GameObject*, Entry>, 64> recent_{};
  std::vector<ILayoutElement*> elements_;
  std::vector<ILayoutController*> controllers_;
};

// The min, preferred and flexible sizes `roles` answer on `axis` (LayoutUtility's rules).
struct LayoutSizesResult {
  float min, preferred, flexible;
};
LayoutSizesResult LayoutSizesOf(const LayoutMemo::Roles& roles, int axis);

}  // namespace internal
}  // namespace Engine
