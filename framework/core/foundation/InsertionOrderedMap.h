#pragma once
// InsertionOrderedMap: a small map that enumerates its entries in the order they were first added.
//
// For maps whose order the screens, texts and requests built from them keep: the playbook's position
// counts come in the server's member order and the starting limits offense first, then defense,
// then kicking; the reward overview's groups in the order of their first member. A sorted map would
// put them in key order instead.
//
//   InsertionOrderedMap<Position, std::int32_t> limits{{Position::QB, 1}, {Position::DT, 3}};
//   limits.emplace(Position::K, 1);   // added at the end
//   limits[Position::QB] = 2;          // replaced in place; QB stays first
//
// The keyed operations follow std::map's contract (emplace keeps a stored key's value and answers
// false; at of a missing key throws std::out_of_range; operator[] adds a default value at the
// end). Lookups scan the entries, as these maps hold a handful of them. Two maps are equal when
// they hold the same entries in the same order. Not synchronised: one writer, or readers only.
#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <stdexcept>
#include <tuple>
#include <utility>
#include <vector>

namespace Orvex::Core {

template <class K, class V>
class InsertionOrderedMap {
 public:
  using key_type = K;
  using mapped_type = V;
  using value_type = std::pair<K, V>;
  using iterator = typename std::vector<value_type>::iterator;
  using const_iterator = typename std::vector<value_type>::const_iterator;
  using size_type = std::size_t;

  InsertionOrderedMap() = default;
  // A repeated key keeps its first value, as std::map's list constructor does.
  InsertionOrderedMap(std::initializer_list<value_type> entries) {
    entries_.reserve(entries.size());
    for (const value_type& entry : entries) emplace(entry.first, entry.second);
  }

  iterator begin() noexcept { return entries_.begin(); }
  iterator end() noexcept { return entries_.end(); }
  const_iterator begin() const noexcept { return entries_.begin(); }
  const_iterator end() const noexcept { return entries_.end(); }

  size_type size() const noexcept { return entries_.size(); }
  bool empty() const noexcept { return entries_.empty(); }
  void clear() noexcept { entries_.clear(); }
  void reserve(size_type count) { entries_.reserve(count); }

  iterator find(const K& key) {
    return std::find_if(entries_.begin(), entries_.end(), [&key](const value_type& entry) { return entry.first == key; });
  }
  const_iterator find(const K& key) const {
    return std::find_if(entries_.begin(), entries_.end(), [&key](const value_type& entry) { return entry.first == key; });
  }
  bool contains(const K& key) const { return find(key) != end(); }
  size_type count(const K& key) const { return contains(key) ? 1 : 0; }

  V& at(const K& key) {
    const auto found = find(key);
    if (found == end()) throw std::out_of_range("InsertionOrderedMap::at: key not found");
    return found->second;
  }
  const V& at(const K& key) const {
    const auto found = find(key);
    if (found == end()) throw std::out_of_range("InsertionOrderedMap::at: key not found");
    return found->second;
  }
  V& operator[](const K& key) {
    const auto found = find(key);
    if (found != end()) return found->second;
    entries_.emplace_back(key, V{});
    return entries_.back().second;
  }

  // Adds at the end unless the key is stored; the stored entry and whether it was added.
  template <class KArg, class... VArgs>
  std::pair<iterator, bool> try_emplace(KArg&& key, VArgs&&... value) {
    const auto found = find(key);
    if (found != end()) return {found, false};
    entries_.emplace_back(std::piecewise_construct, std::forward_as_tuple(std::forward<KArg>(key)),
                          std::forward_as_tuple(std::forward<VArgs>(value)...));
    return {std::prev(entries_.end()), true};
  }
  template <class KArg, class VArg>
  std::pair<iterator, bool> emplace(KArg&& key, VArg&& value) {
    return try_emplace(std::forward<KArg>(key), std::forward<VArg>(value));
  }
  // Replaces a stored key's value in place, or adds at the end.
  template <class VArg>
  std::pair<iterator, bool> insert_or_assign(const K& key, VArg&& value) {
    const auto found = find(key);
    if (found != end()) {
      found->second = std::forward<VArg>(value);
      return {found, false};
    }
    entries_.emplace_back(key, std::forward<VArg>(value));
    return {std::prev(entries_.end()), true};
  }

  // Removes the key; the later entries keep their order.
  size_type erase(const K& key) {
    const auto found = find(key);
    if (found == end()) return 0;
    entries_.erase(found);
    return 1;
  }

  bool operator==(const InsertionOrderedMap& other) const = default;

 private:
  std::vector<value_type> entries_;
};

}  // namespace Orvex::Core
