#pragma once
// The data of a collection view: item lists under section keys, kept in the order the keys were
// added (the view's section order is this order). The dictionary and its lists are shared, never
// copied: the view holds the very objects its caller made.
//
//   auto data = std::make_shared<SectionDictionary<int, std::shared_ptr<Reward>>>();
//   data->Add(5, std::make_shared<std::vector<std::shared_ptr<Reward>>>(rewards));
//   view->SetDataSource(data);
//
// Add of a stored key is an ArgumentException, At of a missing key a KeyNotFoundException.
// Main thread only.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/Exceptions.h"

namespace Orvex::CollectionView {

template <class TKey, class TModel>
class SectionDictionary {
 public:
  using List = std::vector<TModel>;
  using ListPtr = std::shared_ptr<List>;
  using Entry = std::pair<TKey, ListPtr>;

  std::size_t Count() const noexcept { return entries_.size(); }
  bool ContainsKey(const TKey& key) const { return PlaceOf(key) != kAbsent; }

  const ListPtr* Find(const TKey& key) const {
    const std::size_t place = PlaceOf(key);
    return place == kAbsent ? nullptr : &entries_[place].second;
  }
  const ListPtr& At(const TKey& key) const {
    if (const ListPtr* found = Find(key)) return *found;
    throw Engine::KeyNotFoundException("The given key was not present in the dictionary.");
  }

  void Add(TKey key, ListPtr list) {
    if (ContainsKey(key)) throw Engine::ArgumentException("An item with the same key has already been added.", "key");
    Reserve(entries_.size() + 1);
    entries_.emplace_back(std::move(key), std::move(list));
    Place(entries_.size() - 1);
  }
  // Adds or replaces; a replaced entry keeps its place.
  void Set(TKey key, ListPtr list) {
    if (const std::size_t place = PlaceOf(key); place != kAbsent) {
      entries_[place].second = std::move(list);
    } else {
      Add(std::move(key), std::move(list));
    }
  }
  // Room for `count` sections: adding up to that many allocates nothing more.
  void Reserve(std::size_t count) {
    if (count > entries_.capacity()) entries_.reserve(std::max(count, 2 * entries_.capacity()));
    if (2 * count <= slots_.size()) return;
    std::size_t size = slots_.empty() ? kFirstSlots : slots_.size();
    while (size < 2 * count) size *= 2;
    slots_.assign(size, kEmptySlot);
    for (std::size_t place = 0; place < entries_.size(); ++place) Place(place);
  }

  typename std::vector<Entry>::const_iterator begin() const noexcept { return entries_.begin(); }
  typename std::vector<Entry>::const_iterator end() const noexcept { return entries_.end(); }

 private:
  struct Hash {
    std::size_t operator()(const TKey& key) const noexcept {
      if constexpr (std::is_enum_v<TKey>) return std::hash<std::underlying_type_t<TKey>>()(static_cast<std::underlying_type_t<TKey>>(key));
      else return std::hash<TKey>()(key);
    }
  };
  // The keys' places in entries_, by open addressing in a power-of-two table at most half full: a
  // section added allocates no node of its own, and a look-up reads one array.
  static constexpr std::uint32_t kEmptySlot = 0xFFFFFFFFu;
  static constexpr std::size_t kAbsent = static_cast<std::size_t>(-1);
  static constexpr std::size_t kFirstSlots = 8;
  std::size_t SlotOf(const TKey& key) const noexcept {
    // Mixed, as integer keys hash to themselves and often step by a power of two.
    std::uint64_t h = static_cast<std::uint64_t>(Hash()(key)) * 0x9E3779B97F4A7C15ull;
    h ^= h >> 32;
    return static_cast<std::size_t>(h) & (slots_.size() - 1);
  }
  std::size_t PlaceOf(const TKey& key) const {
    if (slots_.empty()) return kAbsent;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = SlotOf(key);; i = (i + 1) & mask) {
      const std::uint32_t place = slots_[i];
      if (place == kEmptySlot) return kAbsent;
      if (entries_[place].first == key) return place;
    }
  }
  void Place(std::size_t place) {
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = SlotOf(entries_[place].first);
    while (slots_[i] != kEmptySlot) i = (i + 1) & mask;
    slots_[i] = static_cast<std::uint32_t>(place);
  }
  std::vector<Entry> entries_;
  std::vector<std::uint32_t> slots_;
};

}  // namespace Orvex::CollectionView
