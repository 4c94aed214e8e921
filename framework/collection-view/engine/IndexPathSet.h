#pragma once
// A set of index paths (section, row and type, as IndexPath compares them) in one open-address
// table: adding a path takes no allocation of its own and clearing keeps the room (a slot is in use
// while it carries the set's current stamp), so a view that records every row it has shown does not
// allocate per new row while it scrolls, nor walk the table when a reload clears it.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "framework/collection-view/engine/IndexPath.h"

namespace Orvex::CollectionView {

class IndexPathSet {
 public:
  bool Contains(const IndexPath& path) const noexcept {
    if (used_ == 0) return false;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = SlotOf(path, mask);; i = (i + 1) & mask) {
      const Slot& s = slots_[i];
      if (s.stamp != stamp_) return false;
      if (s.path == path) return true;
    }
  }
  void Insert(const IndexPath& path) {
    if ((used_ + 1) * 2 > slots_.size()) Grow();
    Place(path);
  }
  void Clear() noexcept {
    if (used_ == 0) return;
    used_ = 0;
    if (++stamp_ != 0) return;
    for (Slot& s : slots_) s.stamp = 0;  // the stamp wrapped: no old slot may look current
    stamp_ = 1;
  }
  std::size_t size() const noexcept { return used_; }

 private:
  struct Slot {
    IndexPath path;
    std::uint32_t stamp = 0;
  };
  static std::size_t SlotOf(const IndexPath& path, std::size_t mask) noexcept {
    std::uint64_t h = static_cast<std::uint32_t>(path.GetHashCode());
    h *= 0x9E3779B97F4A7C15ull;
    return static_cast<std::size_t>(h >> 29) & mask;
  }
  void Place(const IndexPath& path) {
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = SlotOf(path, mask);
    while (slots_[i].stamp == stamp_) {
      if (slots_[i].path == path) return;
      i = (i + 1) & mask;
    }
    slots_[i] = {path, stamp_};
    ++used_;
  }
  void Grow() {
    std::vector<Slot> old(slots_.empty() ? 64 : slots_.size() * 2);
    old.swap(slots_);
    const std::uint32_t live = stamp_;
    used_ = 0;
    stamp_ = 1;
    for (const Slot& s : old)
      if (s.stamp == live) Place(s.path);
  }
  std::vector<Slot> slots_;
  std::size_t used_ = 0;
  std::uint32_t stamp_ = 1;  // fresh slots carry 0
};

}  // namespace Orvex::CollectionView
