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
#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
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
  bool ContainsKey(const TKey& key) const { return index_.find(key) != index_.end(); }

  const ListPtr* Find(const TKey& key) const {
    const auto found = index_.find(key);
    return found == index_.end() ? nullptr : &entries_[found->second].second;
  }
  const ListPtr& At(const TKey& key) const {
    if (const ListPtr* found = Find(key)) return *found;
    throw Engine::KeyNotFoundException("The given key was not present in the dictionary.");
  }

  void Add(TKey key, ListPtr list) {
    if (ContainsKey(key)) throw Engine::ArgumentException("An item with the same key has already been added.", "key");
    index_.emplace(key, entries_.size());
    entries_.emplace_back(std::move(key), std::move(list));
  }
  // Adds or replaces; a replaced entry keeps its place.
  void Set(TKey key, ListPtr list) {
    if (const auto found = index_.find(key); found != index_.end()) {
      entries_[found->second].second = std::move(list);
    } else {
      Add(std::move(key), std::move(list));
    }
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
  std::vector<Entry> entries_;
  std::unordered_map<TKey, std::size_t, Hash> index_;
};

}  // namespace Orvex::CollectionView
