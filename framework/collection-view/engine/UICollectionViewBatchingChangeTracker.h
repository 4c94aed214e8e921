#pragma once
// The change record of one batched update of a collection view: the caller of UpdateDataSource
// records item-row insertions (with their models), swaps and removals on it, and the view then
// applies them to its data and animates cells along the three maps, each from an index path
// before the batch to the one after it (IndexPath::empty marks the inserted cell's place, or a
// removed row's destination).
//
//   view->UpdateDataSource([](auto& changes) {
//     changes.Move(IndexPath{.section = 0, .row = 1, .type = UICollectionViewCellType::Cell},
//                  IndexPath{.section = 0, .row = 3, .type = UICollectionViewCellType::Cell});
//   });
//
// Only item rows (type Cell) are recorded; headers and footers only shift inside the maps. Moves
// and removals must name index paths laid out before the batch; removals are given in that
// numbering, in ascending order. A recording that does not qualify leaves the tracker unchanged.
// The tracker never sees the data. Threading: main thread, one update call.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/collection-view/engine/IndexPath.h"
#include "framework/collection-view/engine/IndexPathModifications.h"

namespace Orvex::CollectionView {

template <class TModel>
class UICollectionViewBatchingChangeTracker {
 public:
  // In the order the keys were first recorded.
  using Modifications = IndexPathModifications;

  std::vector<std::pair<IndexPath, TModel>> insertions;
  std::vector<std::pair<IndexPath, IndexPath>> moves;
  std::vector<IndexPath> removals;
  Modifications insertModifications;
  Modifications removalModifications;
  Modifications moveModifications;

  // Copies the view's laid-out index paths (layout order); later changes to the view's list do not
  // reach the copy.
  explicit UICollectionViewBatchingChangeTracker(std::vector<IndexPath> indexPaths) : _indexPaths(std::move(indexPaths)) {}

  void Insert(const IndexPath& insertionIndexPath, TModel model, bool updatePreviousIndexPaths = false) {
    const IndexPath& p = insertionIndexPath;
    if (p.type != UICollectionViewCellType::Cell) return;
    insertions.emplace_back(p, std::move(model));
    bool found = false;
    std::optional<std::size_t> place;
    for (std::size_t i = 0; i < _indexPaths.size(); ++i) {
      const IndexPath c = _indexPaths[i];
      if (c.section < p.section && !updatePreviousIndexPaths) continue;
      if (c.section == p.section && c.row == p.row && !found) {
        AddOrUpdateInDictionary(insertModifications, IndexPath::empty, c);
        AddOrUpdateInDictionary(insertModifications, c, 1);
        found = true;
        place = i;
      } else if (c.section == p.section && c.row >= p.row) {
        AddOrUpdateInDictionary(insertModifications, c, 1);
      } else if (updatePreviousIndexPaths) {
        AddOrUpdateInDictionary(insertModifications, c, 0);
        if (!found) place = i + 1;
      } else if (!found) {
        place = i + 1;
      }
    }
    if (place && *place < _indexPaths.size()) {
      _indexPaths.insert(_indexPaths.begin() + static_cast<std::ptrdiff_t>(*place), p);
    } else {
      AddOrUpdateInDictionary(insertModifications, IndexPath::empty, p);
      _indexPaths.push_back(p);
    }
  }

  // A swap of two item rows; only one direction is stored.
  void Move(const IndexPath& from, const IndexPath& to) {
    const auto f = Find(from);
    const auto t = Find(to);
    if (!f || !t) return;
    if (from.type != UICollectionViewCellType::Cell || to.type != UICollectionViewCellType::Cell) return;
    moves.emplace_back(from, to);
    AddOrUpdateInDictionary(moveModifications, from, to);
  }

  void Remove(const IndexPath& removedIndexPath, bool updatePreviousIndexPaths = false) {
    const IndexPath& p = removedIndexPath;
    if (p.type != UICollectionViewCellType::Cell) return;
    const auto k = Find(p);
    if (!k) return;
    removals.push_back(p);
    for (std::size_t i = 0; i < _indexPaths.size(); ++i) {
      const IndexPath c = _indexPaths[i];
      if (i < *k) {
        if (updatePreviousIndexPaths) AddOrUpdateInDictionary(removalModifications, c, 0);
      } else if (c.section > p.section) {
        AddOrUpdateInDictionary(removalModifications, c, c);
      } else if (c.row == p.row) {
        AddOrUpdateInDictionary(removalModifications, p, IndexPath::empty);
      } else if (c.row > p.row) {
        AddOrUpdateInDictionary(removalModifications, c, -1);
      }
    }
  }

  // Set: key → value, replacing a stored value.
  static void AddOrUpdateInDictionary(Modifications& dictionary, const IndexPath& key, const IndexPath& value) {
    dictionary.insert_or_assign(key, value);
  }
  // Shift: adds `modification` to the row of the stored value, or stores key → key shifted.
  static void AddOrUpdateInDictionary(Modifications& dictionary, const IndexPath& key, std::int32_t modification) {
    const auto found = dictionary.find(key);
    if (found != dictionary.end()) {
      found->second.row = static_cast<std::int32_t>(static_cast<std::uint32_t>(found->second.row) + static_cast<std::uint32_t>(modification));
      return;
    }
    IndexPath value = key;
    value.row = static_cast<std::int32_t>(static_cast<std::uint32_t>(value.row) + static_cast<std::uint32_t>(modification));
    dictionary.emplace(key, value);
  }

  const std::vector<IndexPath>& indexPaths() const noexcept { return _indexPaths; }

 private:
  std::optional<std::size_t> Find(const IndexPath& indexPath) const {
    for (std::size_t i = 0; i < _indexPaths.size(); ++i)
      if (_indexPaths[i] == indexPath) return i;
    return std::nullopt;
  }

  std::vector<IndexPath> _indexPaths;
};

}  // namespace Orvex::CollectionView
