#pragma once
// The framework's sectioned, cell-recycling list and grid component.
//
// Three roles stay apart:
//   data source  item lists under section keys (`SetDataSource`), held by reference, shown in the
//                order of `_sections` (a snapshot of the keys taken by SetDataSource)
//   layout       a UICollectionViewLayout asset that computes each element's rectangle; the view
//                caches them per layout pass and never lays out while scrolling
//   reuse pool   idle cells per cell class, made ahead from registered templates over several
//                frames, parked at (-30000, 30000) and never destroyed
// Only elements that touch the visible band have a cell. A subclass supplies the cell of an index
// path (`GetCellForIndexPath`: as a rule Dequeue<TCell> then Configure) and element sizes
// (`SizeForItemAtIndexPath`):
//
//   class RewardList : public UICollectionView<std::int32_t, std::shared_ptr<Reward>> {
//    protected:
//     std::shared_ptr<UICollectionViewCell<>> GetCellForIndexPath(const IndexPath& path) override {
//       auto cell = Dequeue<RewardCell>(path);
//       if (cell) cell->Configure(GetValue(path), path);
//       return cell;
//     }
//     Engine::Vector2 SizeForItemAtIndexPath(const IndexPath&) override { return {0, 120}; }
//   };
//   list->SetDataSource(rewards);
//   list->ReloadData(true);                  // at the end of the frame, through the routine queue
//
// Order of work:
//   Awake        content and viewport taken from `scrollView`, the scroll listener added, the
//                nearest pointer raycaster found, `_cells` registered in list order, then the pool
//                initialisation queued as the first routine
//   pools        after the end of the waking frame: the layout bound, then each class's pool
//                filled in registration order, `_initialCellsPerFrameInstantiateLimit` cells a frame
//   ReloadData   queued; at the end of the frame it runs: OnWillReloadData, every bound cell
//                released, visibility cleared, layout, content size, scroll ability, centring, a
//                visibility pass, OnDidReloadData
//   scrolling    every value change of the scroll view runs a visibility pass: the sticky header
//                repositioned (with `_hasStickyHeaders`), cells whose both edges left the band
//                released (visible list walked from its end), then the other laid-out elements
//                that touch the band get cells in layout order; OnIndexPathAppear comes after the
//                cell was configured, before its appear hooks
//   batches    UpdateDataSource: input off, the caller records on a change tracker, the cells
//                the animations need bound (old layout), the changes applied (insertions, swaps,
//                removals last first), layout without a visibility pass, one animation routine
//                queued per kind (insertions, moves, removals); each builds its timeline when it
//                starts, reloads or releases at set times, and its end gives input back and calls
//                the completion (at once when nothing is animated)
//   scrolls    ScrollToEnd/Section/Item wait their turn in the queue as one-frame blocks:
//                OnWillScroll, the scroll, OnDidScroll when it ends
//   selection  press (WillSelectItem, onWillSelectItem), click (DidSelectItem, onDidSelectItem),
//                exit or drag (DidUnselectItem, onDidUnselectItem): hooks before events
// The routine queue runs one of the view's routines at a time, first in first out, on the scene's
// UIRoutineRunner; an idle queue runs a routine's first step inside ScheduleRoutine. A routine that
// fails is logged by the runner and the queue goes on with the next one.
//
// Threading: main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/Console.h"
#include "engine/base/Exceptions.h"
#include "framework/collection-view/engine/SectionDictionary.h"
#include "framework/collection-view/engine/UICollectionViewBase.h"
#include "framework/collection-view/engine/UICollectionViewBatchingChangeTracker.h"

namespace Engine {
class Object;
}

namespace Orvex::CollectionView {

// The typed layer: the data source under section keys and what reads or edits it. Everything else
// is UICollectionViewBase's, compiled once.
template <class TKey, class TModel>
class UICollectionView : public UICollectionViewBase {
 public:
  using UICollectionViewBatchingChangeTracker = ::Orvex::CollectionView::UICollectionViewBatchingChangeTracker<TModel>;
  using Modifications = typename UICollectionViewBatchingChangeTracker::Modifications;
  using DataSource = SectionDictionary<TKey, TModel>;
  using ItemList = std::vector<TModel>;
  using ItemListPtr = std::shared_ptr<ItemList>;

  UICollectionView() = default;
  UICollectionView(const UICollectionView&) = delete;  // views are not copied with their objects

  // ---- Data source ------------------------------------------------------------------------------
  // Files `dataSource` (held, not copied) as the one section under the key type's default value.
  // Text keys have no default key: ArgumentNullException, nothing changed. Does not reload.
  virtual void SetDataSource(ItemListPtr dataSource) {
    if constexpr (!(std::is_arithmetic_v<TKey> || std::is_enum_v<TKey>)) {
      throw Engine::ArgumentNullException("key");
    } else {
      auto data = std::make_shared<DataSource>();
      data->Add(TKey{}, std::move(dataSource));
      _dataSource = std::move(data);
      _sections.assign(1, TKey{});
    }
  }
  // The dictionary itself becomes the data; the sections are its keys now. Does not reload.
  virtual void SetDataSource(std::shared_ptr<DataSource> dataSource) {
    if (!dataSource) throw Engine::ArgumentNullException("dataSource");
    _dataSource = std::move(dataSource);
    _sections.clear();
    _sections.reserve(_dataSource->Count());
    for (const auto& entry : *_dataSource) _sections.push_back(entry.first);
  }
  // A copy of the item at the path's section and row (index and type ignored);
  // ArgumentOutOfRangeException outside the data.
  TModel GetValue(const IndexPath& indexPath) const {
    const ItemList& items = *GetValuesInSection(indexPath.section);
    if (indexPath.row < 0 || static_cast<std::size_t>(indexPath.row) >= items.size())
      throw Engine::ArgumentOutOfRangeException("index", std::to_string(indexPath.row));
    return items[static_cast<std::size_t>(indexPath.row)];
  }
  // The section's live list itself.
  const ItemListPtr& GetValuesInSection(std::int32_t section) const {
    if (section < 0 || static_cast<std::size_t>(section) >= _sections.size())
      throw Engine::ArgumentOutOfRangeException("index", std::to_string(section));
    return _dataSource->At(_sections[static_cast<std::size_t>(section)]);
  }
  // Whether section and row address an item (headers and footers do not).
  bool Exists(const IndexPath& indexPath) const {
    if (indexPath.section < 0 || indexPath.row < 0) return false;
    if (static_cast<std::size_t>(indexPath.section) >= _dataSource->Count()) return false;
    return static_cast<std::size_t>(indexPath.row) < GetValuesInSection(indexPath.section)->size();
  }

  // ---- Reloads ------------------------------------------------------------------------------------
  // Re-binds every item row of the section at once, visible or not (index 0 on each path); visible
  // rows rejoin the visible set at the next visibility pass.
  void ReloadSection(std::int32_t section) {
    const auto n = static_cast<std::int32_t>(GetValuesInSection(section)->size());
    for (std::int32_t row = 0; row < n; ++row) {
      const IndexPath indexPath{.section = section, .row = row, .index = 0, .type = UICollectionViewCellType::Cell};
      EnqueueIndexPath(indexPath);
      GetCellForIndexPath(indexPath);
    }
  }

  // A batched update: `updates` records changes on a tracker over the current layout; they are
  // applied to the data (insertions in order, then swaps, then removals last to first), the view
  // lays out again without a visibility pass, and each non-empty kind of change is animated through
  // the routine queue. Pointer input is off until `completion`'s first run: once per animated kind,
  // or before returning when nothing is animated. A batch that fails midway stays half applied, is
  // laid out as it stands, gives input back and rethrows.
  void UpdateDataSource(std::function<void(UICollectionViewBatchingChangeTracker&)> updates,
                        std::function<void()> completion = {}, bool animated = true) {
    // The completion reaches the raycaster without the view, which may be gone by then.
    auto input = std::make_shared<internal::BatchInput>(pointerRaycaster);
    std::function<void()> finish = [input, completion] {
      input->Restore();
      if (completion) completion();
    };
    SetPointerInput(false);
    try {
      // A reload still queued means the data changed since the last layout: the tracker must check
      // the index paths of the data it edits.
      if (_pendingReloads > 0) LayoutAgain();
      UICollectionViewBatchingChangeTracker changes(_indexPaths);
      if (updates) updates(changes);
      if (animated) {
        PrepareInsertAnimations(changes.insertModifications);
        PrepareMoveAnimations(changes.moveModifications);
        PrepareRemovalAnimations(changes.removalModifications);
      }
      HandleInsertions(changes.insertions);
      HandleMoves(changes.moves);
      HandleRemovals(changes.removals);
      const bool animates = animated && (!changes.insertModifications.empty() || !changes.moveModifications.empty() ||
                                         !changes.removalModifications.empty());
      std::shared_ptr<const IndexPathRects> oldRects;
      if (animates) oldRects = std::make_shared<const IndexPathRects>(_rectCache);
      LayoutAgain();
      if (animates) {
        if (!changes.insertModifications.empty())
          ScheduleRoutine(AnimateInsertions(oldRects, std::move(changes.insertModifications), finish));
        if (!changes.moveModifications.empty())
          ScheduleRoutine(AnimateMoves(oldRects, std::move(changes.moveModifications), finish));
        if (!changes.removalModifications.empty())
          ScheduleRoutine(AnimateRemovals(oldRects, std::move(changes.removalModifications), finish));
        return;
      }
    } catch (...) {
      try {
        LayoutAgain();
      } catch (const std::exception& error) {
        Engine::Console::LogError(std::string("The collection view could not lay out after a failed batch: ") + error.what(), this);
      }
      SetPointerInput(true);
      throw;
    }
    finish();
  }

 protected:
  friend struct CollectionViewTestPeer;

  // ---- Applying a batch to the data ---------------------------------------------------------------
  void HandleInsertions(const std::vector<std::pair<IndexPath, TModel>>& insertions) {
    for (const auto& [indexPath, model] : insertions) {
      ItemList& items = *GetValuesInSection(indexPath.section);
      if (indexPath.row < 0 || static_cast<std::size_t>(indexPath.row) > items.size())
        throw Engine::ArgumentOutOfRangeException("index", std::to_string(indexPath.row));
      items.insert(items.begin() + indexPath.row, model);
    }
  }
  void HandleMoves(const std::vector<std::pair<IndexPath, IndexPath>>& moves) {
    for (const auto& [from, to] : moves) {
      ItemList& fromItems = *GetValuesInSection(from.section);
      ItemList& toItems = *GetValuesInSection(to.section);
      if (from.row < 0 || static_cast<std::size_t>(from.row) >= fromItems.size())
        throw Engine::ArgumentOutOfRangeException("index", std::to_string(from.row));
      if (to.row < 0 || static_cast<std::size_t>(to.row) >= toItems.size())
        throw Engine::ArgumentOutOfRangeException("index", std::to_string(to.row));
      TModel first = fromItems[static_cast<std::size_t>(from.row)];
      TModel second = toItems[static_cast<std::size_t>(to.row)];
      fromItems[static_cast<std::size_t>(from.row)] = std::move(second);
      toItems[static_cast<std::size_t>(to.row)] = std::move(first);
    }
  }
  void HandleRemovals(const std::vector<IndexPath>& removals) {
    for (auto it = removals.rbegin(); it != removals.rend(); ++it) {
      ItemList& items = *GetValuesInSection(it->section);
      if (it->row < 0 || static_cast<std::size_t>(it->row) >= items.size())
        throw Engine::ArgumentOutOfRangeException("index", std::to_string(it->row));
      items.erase(items.begin() + it->row);
    }
  }

  std::int32_t SectionCount() const override { return static_cast<std::int32_t>(_sections.size()); }
  std::int32_t RowCountOfSection(std::int32_t section) const override {
    return static_cast<std::int32_t>(_dataSource->At(_sections[static_cast<std::size_t>(section)])->size());
  }

  // ---- Fields ---------------------------------------------------------------------------------------
  std::shared_ptr<DataSource> _dataSource = std::make_shared<DataSource>();
  std::vector<TKey> _sections;
};

// The forms the framework's lists use, compiled once in UICollectionViewInstantiations.cpp (an
// object reference stands for each feature's own view-model class).
extern template class UICollectionView<std::int32_t, std::shared_ptr<Engine::Object>>;
extern template class UICollectionView<std::int32_t, std::tuple<bool, std::shared_ptr<Engine::Object>>>;
extern template class UICollectionView<std::int32_t, std::tuple<std::int32_t, bool>>;
extern template class UICollectionView<std::int32_t, std::tuple<std::shared_ptr<Engine::Object>, bool>>;
extern template class UICollectionView<std::int32_t, std::tuple<std::shared_ptr<Engine::Object>, bool, std::int32_t>>;
extern template class UICollectionView<std::int64_t, std::shared_ptr<Engine::Object>>;
extern template class UICollectionView<std::string, std::tuple<std::shared_ptr<Engine::Object>, bool, std::int64_t>>;
extern template class UICollectionView<std::string, std::tuple<std::shared_ptr<Engine::Object>, std::shared_ptr<Engine::Object>, std::int64_t>>;
extern template class UICollectionView<std::string, std::shared_ptr<Engine::Object>>;

}  // namespace Orvex::CollectionView
