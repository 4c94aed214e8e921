#pragma once
// The address of one element of a collection view: a section header, an item or a section footer.
//
//   IndexPath path{.section = 2, .row = 5, .index = 7, .type = UICollectionViewCellType::Cell};
//   path == IndexPath{.section = 2, .row = 5, .index = 9, .type = UICollectionViewCellType::Cell};  // true
//
// Headers have row -1, footers row = the section's item count; `index` is the running position in
// layout order over the whole view. Equality and hashing ignore `index`, so lists and dictionaries
// of index paths find an element by section, row and type alone; `IndexPath::empty` (type
// Unknown) stands for "no index path", and no laid-out index path ever equals it.
#include <any>
#include <cstddef>
#include <cstdint>
#include <string>

namespace Orvex::CollectionView {

enum class UICollectionViewCellType : std::int32_t { Unknown = 0, Header = 1, Cell = 2, Footer = 3 };

struct IndexPath {
  std::int32_t section = 0;
  std::int32_t row = 0;
  std::int32_t index = 0;
  UICollectionViewCellType type = UICollectionViewCellType::Unknown;

  static const IndexPath empty;

  bool operator==(const IndexPath& other) const noexcept {
    return section == other.section && row == other.row && type == other.type;
  }
  bool Equals(const IndexPath& other) const noexcept { return *this == other; }
  // False for an empty `std::any` and for any other held type.
  bool Equals(const std::any& obj) const noexcept;
  // ((section × 397) ^ row) × 397 ^ type in 32-bit arithmetic that wraps.
  std::int32_t GetHashCode() const noexcept;
  // "row: <row> in section <section>"
  std::string ToString() const;
};

inline const IndexPath IndexPath::empty{};

// The comparer of every index-path-keyed dictionary of a view: usable as both the hash and the
// key-equality type of an unordered container.
struct IndexPathEqualityComparer {
  bool Equals(const IndexPath& x, const IndexPath& y) const noexcept { return x == y; }
  std::int32_t GetHashCode(const IndexPath& obj) const noexcept { return obj.GetHashCode(); }

  std::size_t operator()(const IndexPath& obj) const noexcept {
    return static_cast<std::uint32_t>(obj.GetHashCode());
  }
  bool operator()(const IndexPath& x, const IndexPath& y) const noexcept { return x == y; }
};

}  // namespace Orvex::CollectionView
