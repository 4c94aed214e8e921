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
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Exceptions.h"
#include "framework/core/foundation/IdentifierIndex.h"

namespace Orvex::CollectionView {

template <class TKey, class TModel>
class SectionDictionary {
 public:
  using List = std::vector<TModel>;
  using ListPtr = std::shared_ptr<List>;
  using Entry = std::pair<TKey, ListPtr>;

  std::size_t Count() const noexcept { return entries_.size(); }
  bool ContainsKey(const TKey& key) const { return index_.Find(key) != Index::kNone; }

  const ListPtr* Find(const TKey& key) const {
    const std::uint32_t place = index_.Find(key);
    return place == Index::kNone ? nullptr : &entries_[place].second;
  }
  const ListPtr& At(const TKey& key) const {
    if (const ListPtr* found = Find(key)) return *found;
    throw Engine::KeyNotFoundException("The given key was not present in the dictionary.");
  }

  void Add(TKey key, ListPtr list) {
    if (!index_.TryAdd(key)) throw Engine::ArgumentException("An item with the same key has already been added.", "key");
    entries_.emplace_back(std::move(key), std::move(list));
  }
  // Adds or replaces; a replaced entry keeps its place.
  void Set(TKey key, ListPtr list) {
    if (const std::uint32_t place = index_.Find(key); place != Index::kNone) {
      entries_[place].second = std::move(list);
    } else {
      Add(std::move(key), std::move(list));
    }
  }
  // Room for `count` sections: adding up to that many allocates nothing more.
  void Reserve(std::size_t count) {
    entries_.reserve(count);
    index_.Reserve(count);
  }

  typename std::vector<Entry>::const_iterator begin() const noexcept { return entries_.begin(); }
  typename std::vector<Entry>::const_iterator end() const noexcept { return entries_.end(); }

 private:
  // The keys' places in entries_ (one flat table: a section added allocates no node of its own).
  using Index = Core::IdentifierIndex<TKey>;
  std::vector<Entry> entries_;
  Index index_;
};

}  // namespace Orvex::CollectionView
