#pragma once
// IdentifierIndex: identifiers to their place in insertion order, in one flat open-addressing table.
//
// A keyed collection keeps its entries in a vector and this index beside it: the table holds only
// places (4 bytes a slot, at most half full) and the identifiers are kept in insertion order, so a
// lookup among ten thousand entries reads two contiguous arrays instead of a hash node per entry.
// Entries are only added or all cleared (a new content version refills the collection).
//
//   TryAdd(id)   gives `id` the next place, unless it has one (false then)
//   Find(id)     its place (0 for the first added), or kNone
//   Reserve(n)   room for n identifiers: adding up to that many allocates nothing
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace Orvex::Core {

template <class TIdentifier>
class IdentifierIndex {
 public:
  static constexpr std::uint32_t kNone = UINT32_MAX;

  std::uint32_t Find(const TIdentifier& identifier) const {
    if (_ids.empty()) return kNone;
    for (std::size_t slot = Home(identifier);; slot = (slot + 1) & _mask) {
      const std::uint32_t stored = _slots[slot];
      if (stored == 0) return kNone;
      if (_ids[stored - 1] == identifier) return stored - 1;
    }
  }

  bool TryAdd(const TIdentifier& identifier) {
    if (Find(identifier) != kNone) return false;
    if ((_ids.size() + 1) * 2 > _slots.size()) Grow();
    _ids.push_back(identifier);
    Place(static_cast<std::uint32_t>(_ids.size()), Home(identifier));
    return true;
  }

  void Reserve(std::size_t count) {
    _ids.reserve(count);
    if (count * 2 <= _slots.size()) return;
    Rehash(std::bit_ceil(std::max<std::size_t>(count * 2, 16)));
  }

  // Keeps the table's size, so a refill of the same content takes no memory.
  void Clear() {
    _ids.clear();
    std::fill(_slots.begin(), _slots.end(), 0u);
  }

 private:
  std::size_t Home(const TIdentifier& identifier) const {
    // Fibonacci hashing: consecutive ids (the common case) spread over the whole table.
    const std::uint64_t mixed = static_cast<std::uint64_t>(std::hash<TIdentifier>{}(identifier)) * 0x9E3779B97F4A7C15ull;
    return static_cast<std::size_t>(mixed >> _shift);
  }
  void Place(std::uint32_t stored, std::size_t slot) {
    while (_slots[slot] != 0) slot = (slot + 1) & _mask;
    _slots[slot] = stored;
  }
  void Grow() { Rehash(_slots.empty() ? 16 : _slots.size() * 2); }
  void Rehash(std::size_t capacity) {
    _slots.assign(capacity, 0u);
    _mask = capacity - 1;
    _shift = 64 - static_cast<unsigned>(std::countr_zero(capacity));
    for (std::uint32_t i = 0; i < _ids.size(); ++i) Place(i + 1, Home(_ids[i]));
  }

  std::vector<TIdentifier> _ids;      // in insertion order
  std::vector<std::uint32_t> _slots;  // 1 + a place in _ids; 0 is empty
  std::size_t _mask = 0;
  unsigned _shift = 64;
};

}  // namespace Orvex::Core
