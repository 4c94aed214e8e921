#pragma once
// The map of one kind of batched change, from an index path before the batch to the one after it,
// visited in the order its keys were first stored (the animation routines rely on that order).
// Keys compare as index paths do (section, row and type; `index` ignored). Storing to a key that
// is present replaces its value in place; erasing leaves the order of the others unchanged.
//
//   IndexPathModifications map;
//   map.insert_or_assign(IndexPath::empty, inserted);
//   for (const auto& [from, to] : map) ...
//
// Lookups and erasures are constant time; iteration skips erased slots. Main thread only.
#include <cstddef>
#include <iterator>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/collection-view/engine/IndexPath.h"

namespace Orvex::CollectionView {

class IndexPathModifications {
 public:
  using value_type = std::pair<IndexPath, IndexPath>;

 private:
  struct Slot {
    value_type entry;
    bool live = true;
  };

 public:
  template <bool Const>
  class Iterator {
   public:
    using Slots = std::conditional_t<Const, const std::vector<Slot>, std::vector<Slot>>;
    using iterator_category = std::forward_iterator_tag;
    using value_type = IndexPathModifications::value_type;
    using difference_type = std::ptrdiff_t;
    using reference = std::conditional_t<Const, const value_type&, value_type&>;
    using pointer = std::conditional_t<Const, const value_type*, value_type*>;

    Iterator() = default;
    Iterator(Slots* slots, std::size_t at) : slots_(slots), at_(at) { Skip(); }
    reference operator*() const { return (*slots_)[at_].entry; }
    pointer operator->() const { return &(*slots_)[at_].entry; }
    Iterator& operator++() {
      ++at_;
      Skip();
      return *this;
    }
    Iterator operator++(int) {
      Iterator before = *this;
      ++*this;
      return before;
    }
    friend bool operator==(const Iterator& a, const Iterator& b) { return a.at_ == b.at_; }

   private:
    void Skip() {
      while (slots_ && at_ < slots_->size() && !(*slots_)[at_].live) ++at_;
    }
    Slots* slots_ = nullptr;
    std::size_t at_ = 0;
  };

  using iterator = Iterator<false>;
  using const_iterator = Iterator<true>;

  iterator begin() { return {&slots_, 0}; }
  iterator end() { return {&slots_, slots_.size()}; }
  const_iterator begin() const { return {&slots_, 0}; }
  const_iterator end() const { return {&slots_, slots_.size()}; }

  bool empty() const noexcept { return index_.empty(); }
  std::size_t size() const noexcept { return index_.size(); }
  bool contains(const IndexPath& key) const { return index_.find(key) != index_.end(); }

  iterator find(const IndexPath& key) {
    const auto found = index_.find(key);
    return found == index_.end() ? end() : iterator(&slots_, found->second);
  }
  const_iterator find(const IndexPath& key) const {
    const auto found = index_.find(key);
    return found == index_.end() ? end() : const_iterator(&slots_, found->second);
  }
  // The value of a stored key (std::out_of_range for a missing one).
  const IndexPath& at(const IndexPath& key) const { return slots_[index_.at(key)].entry.second; }

  // A new key goes last; a stored one keeps its place and takes the new value.
  void insert_or_assign(const IndexPath& key, const IndexPath& value) {
    const auto found = index_.find(key);
    if (found != index_.end()) {
      slots_[found->second].entry.second = value;
      return;
    }
    index_.emplace(key, slots_.size());
    slots_.push_back({.entry = {key, value}, .live = true});
  }
  // Stores only a new key; true when it was stored.
  bool emplace(const IndexPath& key, const IndexPath& value) {
    if (index_.find(key) != index_.end()) return false;
    index_.emplace(key, slots_.size());
    slots_.push_back({.entry = {key, value}, .live = true});
    return true;
  }
  std::size_t erase(const IndexPath& key) {
    const auto found = index_.find(key);
    if (found == index_.end()) return 0;
    slots_[found->second].live = false;
    index_.erase(found);
    if (index_.empty()) slots_.clear();
    return 1;
  }
  void clear() {
    slots_.clear();
    index_.clear();
  }
  // The keys in entry order (a snapshot that erasing does not disturb).
  std::vector<IndexPath> Keys() const {
    std::vector<IndexPath> keys;
    keys.reserve(index_.size());
    for (const auto& slot : slots_)
      if (slot.live) keys.push_back(slot.entry.first);
    return keys;
  }

 private:
  std::vector<Slot> slots_;
  std::unordered_map<IndexPath, std::size_t, IndexPathEqualityComparer, IndexPathEqualityComparer> index_;
};

}  // namespace Orvex::CollectionView
