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
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/anim/Sequence.h"
#include "engine/anim/Tween.h"
#include "engine/anim/Tweener.h"
#include "engine/base/Console.h"
#include "engine/base/Event.h"
#include "engine/base/Exceptions.h"
#include "engine/base/Rect.h"
#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "engine/base/Vector4.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Waits.h"
#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"
#include "engine/ui/RectTransform.h"
#include "framework/collection-view/engine/IndexPath.h"
#include "framework/collection-view/engine/SectionDictionary.h"
#include "framework/collection-view/engine/UICollectionViewBatchingChangeTracker.h"
#include "framework/collection-view/engine/UICollectionViewCell.h"
#include "framework/collection-view/engine/UICollectionViewLayout.h"
#include "framework/collection-view/engine/UIScrollView.h"
#include "framework/core/platform/CallbackExtensions.h"
#include "framework/ui/components/UIComponent.h"
#include "framework/ui/components/UIRoutineRunner.h"
#include "framework/ui/tweening/QVTweenExtensions.h"

namespace Orvex::CollectionView {

struct CollectionViewTestPeer;

namespace internal {
// The two edges of an element along the flow, and the visible band they are tested against.
struct Edges {
  float first = 0;
  float second = 0;
};
struct EdgeVisibility {
  bool min = false;
  bool max = false;
};
bool IsAnyPointInRange(float contentMin, float contentMax, float point);
EdgeVisibility AreAllPointsInRange(float contentMin, float contentMax, float cellMin, float cellMax);

// Finished or abandoned, the queue wrapper clears its view's busy flag exactly once.
Engine::Routine RunWithCompletion(std::shared_ptr<bool> activeRoutine, Engine::Routine routine,
                                  std::function<void()> completion);
Engine::Routine RunBlock(std::function<void()> block);
// An update animation: its first step builds and starts a timeline (`build` may give none), waits
// until the timeline is no longer active, completed or killed alike, and its next step calls
// `completion`. A timeline killed with its view therefore still ends the routine.
Engine::Routine PlayTimeline(std::function<Engine::Tween()> build, std::function<void()> completion);
// A tween of the transform's anchored position from `from` (set at once) to `to`, not snapped to
// whole pixels, targeted at the transform and tied to its object. With `live`, it writes only while
// `live()` holds (the cell is still bound where the animation found it).
Engine::Tweener<Engine::Vector2> Glide(Engine::RectTransform& transform, Engine::Vector2 from, Engine::Vector2 to,
                                       float duration, std::function<bool()> live = {});
// A tween of the transform's uniform local scale to `end`, targeted at the transform and tied to
// its object, writing only while `live()` holds (when given).
Engine::Tweener<Engine::Vector3> Scale(Engine::RectTransform& transform, float end, float duration,
                                       std::function<bool()> live = {});
// A timeline tied to the view's object (none: tied to nothing).
Engine::Sequence NewTimeline(const Engine::GameObject* view);
// The input switch of one batch: Restore turns the raycaster back on; a batch whose completions
// are all dropped unrun (its routines never started, or were stopped with their runner) turns it
// back on when the last of them goes.
class BatchInput {
 public:
  explicit BatchInput(Engine::ComponentRef<Engine::BaseRaycaster> raycaster) : raycaster_(raycaster) {}
  BatchInput(const BatchInput&) = delete;
  BatchInput& operator=(const BatchInput&) = delete;
  ~BatchInput();
  void Restore();

 private:
  Engine::ComponentRef<Engine::BaseRaycaster> raycaster_;
  bool restored_ = false;
};
}  // namespace internal

// Where a scroll to an element places it: its top (left) edge at the viewport's, its centre at the
// viewport's centre, or its bottom (right) edge at the viewport's.
enum class UICollectionViewScrollPosition : std::int32_t { Top = 0, Center = 1, Bottom = 2 };

template <class TKey = void, class TModel = void>
class UICollectionView;

// The non-generic base: the three editor-bound selection events, so that editor wiring does not
// depend on the key and model types. An event left null has no listener list.
template <>
class UICollectionView<void, void> : public UI::UIComponent {
 public:
  std::shared_ptr<Engine::Event<IndexPath>> onWillSelectItem;
  std::shared_ptr<Engine::Event<IndexPath>> onDidSelectItem;
  std::shared_ptr<Engine::Event<IndexPath>> onDidUnselectItem;

 protected:
  UICollectionView() = default;
};

template <class TKey, class TModel>
class UICollectionView : public UICollectionView<>,
                         public Engine::IPointerDownHandler,
                         public Engine::IPointerClickHandler,
                         public Engine::IPointerExitHandler,
                         public Engine::IDragHandler {
 public:
  using UICollectionViewBatchingChangeTracker = ::Orvex::CollectionView::UICollectionViewBatchingChangeTracker<TModel>;
  using Modifications = typename UICollectionViewBatchingChangeTracker::Modifications;
  using Cell = UICollectionViewCell<>;
  using DataSource = SectionDictionary<TKey, TModel>;
  using ItemList = std::vector<TModel>;
  using ItemListPtr = std::shared_ptr<ItemList>;

  // One entry of `_cells`: a template and the size of its initial pool.
  struct UICollectionViewCellData {
    std::shared_ptr<Cell> template_;
    std::int32_t initialBufferCapacity = 20;
  };

  Engine::Event<> OnWillReloadData;
  Engine::Event<> OnDidReloadData;
  Engine::Event<> OnWillScroll;
  Engine::Event<> OnDidScroll;
  Engine::Event<IndexPath> OnIndexPathAppear;
  Engine::Event<IndexPath> OnIndexPathDisappear;

  UICollectionView() = default;
  UICollectionView(const UICollectionView&) = delete;  // views are not copied with their objects

  // Pacing of the pool filling (internal, editor). 0 counts as 1; a negative limit acts as its
  // magnitude.
  std::int32_t _initialCellsPerFrameInstantiateLimit = 2;
  // Internal, editor (selection).
  bool shouldForwardPointerClickEvents = false;
  // Required: the scroll view whose content holds the cells.
  Engine::ComponentRef<UIScrollView> scrollView;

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

  // ---- Layout -----------------------------------------------------------------------------------
  const std::shared_ptr<UICollectionViewLayout>& layout() const noexcept { return _layout; }
  // Replaces the layout, binds it to the scroll view and queues an unanimated reload.
  void SetLayoutEngine(std::shared_ptr<UICollectionViewLayout> layoutEngine) {
    _layout = std::move(layoutEngine);
    if (auto* scroll = scrollView.get(); scroll && _layout) _layout->Bind(*scroll);
    ReloadData(false);
  }
  // The laid-out rectangle (after any centring shift); KeyNotFoundException when not laid out.
  Engine::Rect GetRectForIndexPath(const IndexPath& indexPath) const {
    const auto found = _rectCache.find(indexPath);
    if (found == _rectCache.end()) throw Engine::KeyNotFoundException("The index path " + indexPath.ToString() + " is not laid out.");
    return found->second;
  }

  // ---- Cells ------------------------------------------------------------------------------------
  // Records a template and its initial pool size under the class T (replacing an earlier one); makes
  // no cell and no pool. Only classes registered before the pools are filled get one.
  template <class T>
  void Register(std::shared_ptr<Cell> cell, std::int32_t initialBufferCapacity = -1) {
    Register(std::move(cell), std::type_index(typeid(T)), initialBufferCapacity);
  }
  void Register(std::shared_ptr<Cell> cell, std::type_index type, std::int32_t initialBufferCapacity = -1) {
    cellTemplates.insert_or_assign(type, std::move(cell));
    const auto size = std::find_if(_cellBufferSizes.begin(), _cellBufferSizes.end(),
                                   [&](const auto& entry) { return entry.first == type; });
    if (size != _cellBufferSizes.end()) size->second = initialBufferCapacity;
    else _cellBufferSizes.emplace_back(type, initialBufferCapacity);
  }

  // The cell of class T for a laid-out index path: the one already bound, else the first idle cell
  // of T sized and placed on the path's rectangle. An empty pool grows by one cell first, also for a
  // path that is not laid out (which gets null). KeyNotFoundException when T has no pool;
  // InvalidCastException when the path is bound to a cell that is not a T.
  template <class T>
  std::shared_ptr<T> Dequeue(const IndexPath& indexPath) {
    const std::type_index type(typeid(T));
    auto pool = _cellBuffer.find(type);
    if (pool == _cellBuffer.end()) throw Engine::KeyNotFoundException("No cell pool for " + std::string(type.name()) + ".");
    if (pool->second.empty()) InstantiateCell(type);
    const auto rect = _rectCache.find(indexPath);  // holds exactly the laid-out index paths
    if (rect == _rectCache.end()) return nullptr;
    if (const auto bound = _dequeuedCellBuffer.find(indexPath); bound != _dequeuedCellBuffer.end()) {
      auto cell = std::dynamic_pointer_cast<T>(bound->second.cell);
      if (!cell) throw Engine::InvalidCastException();
      return cell;
    }
    auto cell = std::dynamic_pointer_cast<T>(pool->second.front());
    if (!cell) throw Engine::InvalidCastException();
    std::shared_ptr<Cell> base = pool->second.front();
    base->IndexPath = indexPath;
    pool->second.pop_front();
    auto& transform = base->rectTransform();
    transform.SetSizeDelta({rect->second.width, rect->second.height});
    transform.SetAnchoredPosition({rect->second.x, rect->second.y});
    // The path is not bound (looked up above): a node a release kept is reused, so binding does
    // not allocate in a steady scroll.
    if (!_spareBindingNodes.empty()) {
      auto node = std::move(_spareBindingNodes.back());
      _spareBindingNodes.pop_back();
      node.key() = indexPath;
      node.mapped() = Binding{type, std::move(base), ++_bindingSequence};
      _dequeuedCellBuffer.insert(std::move(node));
    } else {
      _dequeuedCellBuffer.insert_or_assign(indexPath, Binding{type, std::move(base), ++_bindingSequence});
    }
    return cell;
  }

  // ---- Reloads and the routine queue ------------------------------------------------------------
  // Queues one full reload, run at the end of the frame in which its turn comes (never merged with
  // another; nothing happens when the view is destroyed by then). With an initial index path the
  // reload ends by scrolling to it instead of a plain visibility pass.
  void ReloadData(bool animated, IndexPath initialIndexPath = IndexPath::empty,
                  UICollectionViewScrollPosition scrollPosition = UICollectionViewScrollPosition::Top) {
    std::weak_ptr<UICollectionView> weak = Self();
    ++_pendingReloads;
    ScheduleRoutine(Core::Extensions::RunAtEndOfFrame(Self(), [weak, animated, initialIndexPath, scrollPosition] {
      auto view = weak.lock();
      if (!view) return;
      --view->_pendingReloads;
      view->ReloadDataNow(animated, initialIndexPath, scrollPosition);
    }));
  }

  // Re-binds the cell of one index path at once; a visible one disappears and appears again.
  void ReloadItem(const IndexPath& indexPath) {
    const bool wasVisible = IsVisible(indexPath);
    EnqueueIndexPath(indexPath);
    GetCellForIndexPath(indexPath);
    if (wasVisible) TrackVisibilityForIndexPath(indexPath, true);
  }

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

  // ---- Sticky headers ------------------------------------------------------------------------------
  // The header of the first section, in layout order, that has a header and an item row with an
  // edge in the band (ends included); IndexPath::empty when there is none. A section without a
  // header never provides one.
  IndexPath GetStickyHeaderIndexPath(float contentMin, float contentMax) {
    if (_layoutIndexStale) IndexLayout();
    if (!_centresOrdered) return GetStickyHeaderIndexPathByWalk(contentMin, contentMax);
    // Only elements whose centre lies within the band widened by the largest half extent can touch it.
    const float low = contentMin - _maxHalfExtent - 1;
    const float high = contentMax + _maxHalfExtent + 1;
    const auto first = static_cast<std::size_t>(std::lower_bound(_centres.begin(), _centres.end(), low) - _centres.begin());
    const auto last = static_cast<std::size_t>(std::upper_bound(_centres.begin(), _centres.end(), high) - _centres.begin());
    for (std::size_t i = first; i < last && i < _indexPaths.size(); ++i) {
      const IndexPath& indexPath = _indexPaths[i];
      if (indexPath.type != UICollectionViewCellType::Cell || !HasEdgeInBand(indexPath, contentMin, contentMax)) continue;
      if (SectionHasLaidOutHeader(indexPath.section))
        return _headerIndexPaths[HeaderPosition({.section = indexPath.section, .row = -1, .index = 0, .type = UICollectionViewCellType::Header})];
    }
    return IndexPath::empty;
  }

  // ---- Selection ----------------------------------------------------------------------------------
  // A press on a bound cell (header and footer cells too) selects it, the click that follows
  // completes the selection, an exit or a drag cancels it. Each step calls its hook, then raises
  // the base's event; a throwing listener is logged and skipped. A click that selects nothing is
  // passed, when `shouldForwardPointerClickEvents`, to the front-most other click receiver under
  // the pointer.
  void OnPointerDown(Engine::PointerEventData& eventData) override {
    // A press that finds no cell also ends a press left pending, so a later click cannot report an
    // old index path with a new cell.
    if (!GetIndexPathForEventData(eventData, _selectedCell, _selectedIndexPath)) {
      _selectedCell = nullptr;
      _selectedIndexPath = IndexPath::empty;
      return;
    }
    WillSelectItem(*_selectedCell, _selectedIndexPath);
    Core::Extensions::SafeInvoke(onWillSelectItem, _selectedIndexPath);
  }
  void OnPointerClick(Engine::PointerEventData& eventData) override {
    if (eventData.dragging) return;
    if (!(_selectedIndexPath == IndexPath::empty)) {
      std::shared_ptr<Cell> cell = std::move(_selectedCell);
      const IndexPath indexPath = _selectedIndexPath;
      _selectedCell = nullptr;
      _selectedIndexPath = IndexPath::empty;
      if (cell) DidSelectItem(*cell, indexPath);
      Core::Extensions::SafeInvoke(onDidSelectItem, indexPath);
      return;
    }
    if (shouldForwardPointerClickEvents) ForwardPointerClick(eventData);
  }
  void OnPointerExit(Engine::PointerEventData&) override { CancelSelection(); }
  void OnDrag(Engine::PointerEventData&) override { CancelSelection(); }

  // ---- Scrolling to elements ----------------------------------------------------------------------
  // Each request waits its turn in the routine queue (behind earlier reloads, batch animations and
  // scrolls) and keeps the queue busy for one frame. OnWillScroll comes first; OnDidScroll when the
  // scroll ends, at once for an element that is not laid out, never when no scroll was needed.
  // The end is always scrolled to, even when the content fits.
  void ScrollToEnd(bool animated) {
    std::weak_ptr<UICollectionView> weak = Self();
    ScheduleRoutine(RunBlock([weak, animated] {
      auto view = weak.lock();
      if (!view) return;
      view->OnWillScroll.Raise();
      UIScrollView* scroll = view->scrollView.get();
      if (scroll == nullptr) return;
      auto done = [weak] {
        if (auto self = weak.lock()) self->OnDidScroll.Raise();
      };
      if (view->RequireLayout().flowMode() == UICollectionViewFlowMode::Vertical)
        scroll->ScrollToVerticalNormalizedPosition(0, animated, done);
      else
        scroll->ScrollToHorizontalNormalizedPosition(1, animated, done);
    }));
  }
  // The section's header when it is laid out at the request's turn, else its first row.
  void ScrollToSection(std::int32_t section, UICollectionViewScrollPosition scrollPosition, bool animated) {
    std::weak_ptr<UICollectionView> weak = Self();
    ScheduleRoutine(RunBlock([weak, section, scrollPosition, animated] {
      auto view = weak.lock();
      if (!view) return;
      const IndexPath header{.section = section, .row = -1, .index = 0, .type = UICollectionViewCellType::Header};
      const bool hasHeader = std::find(view->_indexPaths.begin(), view->_indexPaths.end(), header) != view->_indexPaths.end();
      view->ScrollToItem(hasHeader ? header : IndexPath{.section = section, .row = 0, .index = 0, .type = UICollectionViewCellType::Cell},
                         scrollPosition, animated);
    }));
  }
  void ScrollToItem(IndexPath indexPath, UICollectionViewScrollPosition scrollPosition, bool animated) {
    std::weak_ptr<UICollectionView> weak = Self();
    ScheduleRoutine(RunBlock([weak, indexPath, scrollPosition, animated] {
      if (auto view = weak.lock()) view->HandleScrollToItem(indexPath, scrollPosition, animated);
    }));
  }

 protected:
  friend struct CollectionViewTestPeer;
  static constexpr float kParkingX = -30000;
  static constexpr float kParkingY = 30000;

  // ---- Overridable ------------------------------------------------------------------------------
  virtual bool SectionHasHeader(std::int32_t section) { return false; }
  virtual bool SectionHasFooter(std::int32_t section) { return false; }
  // The configured cell of a laid-out index path (as a rule Dequeue<T>, then Configure).
  virtual std::shared_ptr<Cell> GetCellForIndexPath(const IndexPath& indexPath) = 0;
  // Width and height of an element; asked first for headers and footers, and for items of Custom
  // layouts.
  virtual Engine::Vector2 SizeForItemAtIndexPath(const IndexPath& indexPath) = 0;
  virtual float AspectRatioForItemInSection(std::int32_t section) { return 1; }

  const std::vector<IndexPath>& visibleIndexPaths() const noexcept { return _visibleIndexPaths; }

  using IndexPathRects = std::unordered_map<IndexPath, Engine::Rect, IndexPathEqualityComparer, IndexPathEqualityComparer>;

  // ---- Selection hooks (run before the matching event) --------------------------------------------
  virtual void WillSelectItem(Cell& cell, const IndexPath& indexPath) {}
  virtual void DidSelectItem(Cell& cell, const IndexPath& indexPath) {}
  virtual void DidUnselectItem(Cell& cell, const IndexPath& indexPath) {}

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

  // ---- Lifecycle --------------------------------------------------------------------------------
  void Awake() override {
    UIComponent::Awake();
    if (auto* scroll = scrollView.get()) {
      contentTransform = scroll->content.get();
      viewportTransform = scroll->viewportRect();
      std::weak_ptr<UICollectionView> weak = Self();
      _scrollListener = scroll->onValueChanged.Add([weak](Engine::Vector2 position) {
        if (auto view = weak.lock()) view->OnScrollChanged(position);
      });
    } else {
      Engine::Console::LogError("The collection view '" + ObjectName() + "' has no scroll view.", this);
    }
    pointerRaycaster = GetGameObject()->template GetComponentInParent<Engine::BaseRaycaster>().get();
    for (const auto& entry : _cells) {
      if (!entry.template_) {
        Engine::Console::LogError("A cell entry of the collection view '" + ObjectName() + "' has no template.", this);
        continue;
      }
      const Cell& prototype = *entry.template_;
      Register(entry.template_, std::type_index(typeid(prototype)), entry.initialBufferCapacity);
    }
    ScheduleRoutine(InitializeCellBuffers(Self()));
  }

  void OnDestroy() override {
    UIComponent::OnDestroy();
    if (auto* scroll = scrollView.get(); scroll && _scrollListener) scroll->onValueChanged.Remove(_scrollListener);
    _scrollListener = 0;
    routines.clear();
  }

  // ---- Routine queue ----------------------------------------------------------------------------
  // Starts `routine` at once when none of the view's routines runs (its first step runs inside this
  // call), else queues it; they run one at a time, first in first out.
  void ScheduleRoutine(Engine::Routine routine) {
    if (*activeRoutine) {
      routines.push_back(std::move(routine));
      return;
    }
    std::weak_ptr<UICollectionView> weak = Self();
    UI::UIRoutineRunner::Instance()->StartCoroutine(RunWithCompletion(std::move(routine), [weak] {
      auto view = weak.lock();
      if (!view) return;
      *view->activeRoutine = false;
      if (view->routines.empty()) return;
      Engine::Routine next = std::move(view->routines.front());
      view->routines.pop_front();
      view->ScheduleRoutine(std::move(next));
    }));
  }
  Engine::Routine RunWithCompletion(Engine::Routine routine, std::function<void()> completion) {
    return internal::RunWithCompletion(activeRoutine, std::move(routine), std::move(completion));
  }
  static Engine::Routine RunBlock(std::function<void()> block) { return internal::RunBlock(std::move(block)); }

  // ---- Pools ------------------------------------------------------------------------------------
  static Engine::Routine InitializeCellBuffers(std::shared_ptr<UICollectionView> view) {
    co_await Engine::WaitForEndOfFrame();
    if (view->isNullOrDestroyed()) co_return;
    UIScrollView* scroll = view->scrollView.get();
    if (Core::Extensions::IsNullOrDestroyed(scroll)) co_return;
    if (view->_layout) view->_layout->Bind(*scroll);
    const auto sizes = view->_cellBufferSizes;
    for (const auto& [type, capacity] : sizes) {
      auto filling = UI::UIRoutineRunner::Instance()->StartCoroutine(ResizeBuffer(view, type, capacity));
      if (filling && filling->IsRunning()) co_await filling->Completion();
    }
  }

  static Engine::Routine ResizeBuffer(std::shared_ptr<UICollectionView> view, std::type_index reuseIdentifier,
                                      std::int32_t capacity) {
    for (std::int32_t i = 0; i < capacity && !view->isNullOrDestroyed(); ++i) {
      if (view->_cellBuffer.find(reuseIdentifier) == view->_cellBuffer.end())
        view->_cellBuffer.emplace(reuseIdentifier, std::deque<std::shared_ptr<Cell>>());
      view->InstantiateCell(reuseIdentifier);
      // A limit of 0 has no remainder: it paces like 1.
      const std::int32_t limit = view->_initialCellsPerFrameInstantiateLimit == 0 ? 1 : view->_initialCellsPerFrameInstantiateLimit;
      if (i % limit == 0) co_await Engine::WaitForEndOfFrame();
    }
  }

  // One new idle cell of the class, parked under the content. Everything it needs is checked before
  // the copy is made, so a failure leaves no half-made cell behind.
  void InstantiateCell(std::type_index reuseIdentifier) {
    const auto found = cellTemplates.find(reuseIdentifier);
    if (found == cellTemplates.end()) throw Engine::KeyNotFoundException("No cell template for " + std::string(reuseIdentifier.name()) + ".");
    Engine::RectTransform* content = contentTransform.get();
    if (content == nullptr) throw Engine::InvalidOperationException("The collection view '" + ObjectName() + "' has no scroll view content for its cells.");
    if (!_layout) throw Engine::InvalidOperationException("The collection view '" + ObjectName() + "' has no layout.");
    const auto pool = _cellBuffer.find(reuseIdentifier);
    if (pool == _cellBuffer.end()) throw Engine::KeyNotFoundException("No cell pool for " + std::string(reuseIdentifier.name()) + ".");
    Engine::GameObject* prototype = found->second ? found->second->GetGameObject() : nullptr;
    if (prototype == nullptr) throw Engine::InvalidOperationException("The cell template of " + std::string(reuseIdentifier.name()) + " has no object.");

    auto object = Engine::Instantiate(*prototype, content->GetGameObject());
    std::shared_ptr<Cell> cell;
    const auto& templateCell = *found->second;
    for (const auto& component : object->Components()) {
      const auto& candidate = *component;
      if (std::type_index(typeid(candidate)) == std::type_index(typeid(templateCell))) {
        cell = std::dynamic_pointer_cast<Cell>(component);
        break;
      }
    }
    auto& transform = Engine::RectTransform::GetOrAdd(*object);
    transform.SetLocalRotation(Engine::Quaternion::identity());
    transform.SetPivot(_layout->pivot);
    transform.SetLocalScale({1, 1, 1});
    transform.SetAnchorMin({0, 1});
    transform.SetAnchorMax({0, 1});
    transform.SetOffsetMin({0, 0});
    transform.SetOffsetMax({0, 0});
    transform.SetAnchoredPosition({kParkingX, kParkingY});
    pool->second.push_back(std::move(cell));
  }

  // Releases the cell bound to the index path (after the visibility bookkeeping): back to the end of
  // its pool, reset, parked.
  void EnqueueIndexPath(const IndexPath& indexPath) {
    TrackVisibilityForIndexPath(indexPath, false);
    const auto found = _dequeuedCellBuffer.find(indexPath);
    if (found == _dequeuedCellBuffer.end()) return;
    auto node = _dequeuedCellBuffer.extract(found);
    Binding binding = std::move(node.mapped());
    node.mapped().cell.reset();
    _spareBindingNodes.push_back(std::move(node));
    _cellBuffer[binding.type].push_back(binding.cell);
    binding.cell->PrepareForReuse();
    binding.cell->rectTransform().SetAnchoredPosition({kParkingX, kParkingY});
  }

  // ---- Layout pass --------------------------------------------------------------------------------
  void LayoutCells(std::vector<IndexPath>& indexPaths, std::vector<IndexPath>& headerIndexPaths,
                   std::unordered_map<IndexPath, Engine::Rect, IndexPathEqualityComparer, IndexPathEqualityComparer>& rectCache) {
    indexPaths.clear();
    headerIndexPaths.clear();
    _orderedRects.clear();
    _layoutIndexStale = true;
    const UICollectionViewLayout& layout = RequireLayout();
    const bool vertical = layout.flowMode() == UICollectionViewFlowMode::Vertical;
    Engine::Rect previous{layout.contentInsets.left, -layout.contentInsets.top, 0, 0};
    std::int32_t k = 0;
    const auto sectionCount = static_cast<std::int32_t>(_sections.size());
    // Resolved once for the pass, at the first element (an empty list needs none).
    Engine::RectTransform* content = nullptr;
    // The rectangles are rewritten in place: a path laid out before keeps its entry (lookups
    // ignore the key's `index`, and nothing reads it from here), so a reload allocates nothing
    // for the elements it had already. The entries of paths that left are dropped at the end.
    auto store = [&](const IndexPath& indexPath, const Engine::Rect& rect) {
      if (auto [entry, added] = rectCache.try_emplace(indexPath, rect); !added) entry->second = rect;
    };
    // Afterwards (or when a pass fails) the cache holds exactly the paths laid out.
    auto dropLeft = [&] {
      if (rectCache.size() == indexPaths.size()) return;
      rectCache.clear();
      for (std::size_t i = 0; i < indexPaths.size(); ++i) rectCache.insert_or_assign(indexPaths[i], _orderedRects[i]);
    };
    auto layOut = [&](const IndexPath& indexPath) {
      if (content == nullptr) content = &RequireContent();
      return LayoutCell(indexPath, previous, *content);
    };
    auto place = [&](const IndexPath& indexPath) {
      const Engine::Rect rect = layOut(indexPath);
      indexPaths.push_back(indexPath);
      store(indexPath, rect);
      _orderedRects.push_back(rect);
      ++k;
      previous = rect;
    };
    try {
      for (std::int32_t s = 0; s < sectionCount; ++s) {
        const ItemList& items = *_dataSource->At(_sections[static_cast<std::size_t>(s)]);
        const auto n = static_cast<std::int32_t>(items.size());
        if (n == 0) continue;
        if (vertical) previous.y -= layout.sectionInsets.top;
        else previous.x += layout.sectionInsets.left;
        if (SectionHasHeader(s)) {
          const IndexPath header{.section = s, .row = -1, .index = k, .type = UICollectionViewCellType::Header};
          const Engine::Rect rect = layOut(header);
          headerIndexPaths.push_back(header);
          indexPaths.push_back(header);
          store(header, rect);
          _orderedRects.push_back(rect);
          ++k;
          previous = rect;
        }
        for (std::int32_t r = 0; r < n; ++r)
          place(IndexPath{.section = s, .row = r, .index = k, .type = UICollectionViewCellType::Cell});
        if (SectionHasFooter(s)) place(IndexPath{.section = s, .row = n, .index = k, .type = UICollectionViewCellType::Footer});
        if (vertical) previous.y -= layout.sectionInsets.bottom;
        else previous.x += layout.sectionInsets.right;
      }
    } catch (...) {
      dropLeft();
      throw;
    }
    dropLeft();
  }

  Engine::Rect LayoutCell(const IndexPath& indexPath, const Engine::Rect& previousRect) {
    return LayoutCell(indexPath, previousRect, RequireContent());
  }
  Engine::Rect LayoutCell(const IndexPath& indexPath, const Engine::Rect& previousRect, Engine::RectTransform& content) {
    auto size = [this, &indexPath] { return SizeForItemAtIndexPath(indexPath); };
    auto ratio = [this, &indexPath] { return AspectRatioForItemInSection(indexPath.section); };
    RequireLayout();
    return _layout->CalculateCellBounds(indexPath, size, ratio, previousRect, content);
  }

  void UpdateContentSize() {
    if (_indexPaths.empty()) return;
    const UICollectionViewLayout& layout = RequireLayout();
    Engine::RectTransform& content = RequireContent();
    const Engine::Rect r = _rectCache.at(_indexPaths.back());
    const Engine::Vector2 size = content.sizeDelta();
    if (layout.flowMode() == UICollectionViewFlowMode::Vertical)
      content.SetSizeDelta({size.x, layout.contentInsets.bottom + std::fabs(r.y) + r.height * layout.pivot.y});
    else
      content.SetSizeDelta({std::fabs(r.x) + r.width * layout.pivot.x + layout.contentInsets.right, size.y});
  }

  void UpdateScrollAbility() {
    if (!_autoDisableScrollIfNeeded) return;
    UIScrollView* scroll = scrollView.get();
    Engine::RectTransform* viewport = viewportTransform.get();
    if (scroll == nullptr || viewport == nullptr) return;
    const Engine::Rect content = RequireContent().rect();
    const Engine::Rect view = viewport->rect();
    scroll->interactable = RequireLayout().flowMode() == UICollectionViewFlowMode::Vertical ? content.height > view.height
                                                                                             : content.width > view.width;
  }

  void RealignContentIfNeeded() {
    if (_hasStickyHeaders || !_autoCenterContentIfNeeded) return;
    Engine::RectTransform* viewport = viewportTransform.get();
    if (viewport == nullptr) return;
    const Engine::Rect content = RequireContent().rect();
    const Engine::Rect view = viewport->rect();
    const bool vertical = RequireLayout().flowMode() == UICollectionViewFlowMode::Vertical;
    float dx = 0;
    float dy = 0;
    if (!vertical && content.width < view.width) dx = (view.width - content.width) * 0.5f;
    else if (vertical && content.height < view.height) dy = (view.height - content.height) * 0.5f;
    else return;
    for (const IndexPath& key : _indexPaths) {
      Engine::Rect& rect = _rectCache.at(key);
      rect.x += dx;
      rect.y -= dy;
    }
    for (Engine::Rect& rect : _orderedRects) {
      rect.x += dx;
      rect.y -= dy;
    }
    _layoutIndexStale = true;
  }

  // ---- Visibility -----------------------------------------------------------------------------------
  void UpdateContentVisibility(bool animated) {
    if (_indexPaths.empty() || isNullOrDestroyed()) return;
    UIScrollView* scroll = scrollView.get();
    Engine::RectTransform* content = contentTransform.get();
    Engine::RectTransform* viewport = viewportTransform.get();
    if (scroll == nullptr || content == nullptr || viewport == nullptr) return;
    const Engine::Vector2 position = scroll->normalizedPosition();
    // Skipped while the content is pulled more than 5 % past an end, on either axis.
    if (position.x < -0.05f || position.x > 1.05f || position.y < -0.05f || position.y > 1.05f) return;
    const Engine::Vector2 anchored = content->anchoredPosition();
    const internal::Edges band = CalculateVisibleContentBounds(anchored, viewport->rect());
    const std::size_t bound = _dequeuedCellBuffer.size();
    RepositionStickyHeaderIfNeeded(anchored, band.first, band.second);
    UpdateContentVisibilityForVisibleCells(animated, band.first, band.second);
    UpdateContentVisibilityForInvisibleCells(animated, band.first, band.second);
    if (bound == 0) RepositionStickyHeaderIfNeeded(anchored, band.first, band.second);
  }

  void UpdateContentVisibilityForVisibleCells(bool animated, float contentMin, float contentMax) {
    for (auto i = static_cast<std::ptrdiff_t>(_visibleIndexPaths.size()) - 1; i >= 0; --i) {
      if (static_cast<std::size_t>(i) >= _visibleIndexPaths.size()) continue;  // a hook shortened the list
      const IndexPath indexPath = _visibleIndexPaths[static_cast<std::size_t>(i)];
      const auto bound = _dequeuedCellBuffer.find(indexPath);
      if (bound == _dequeuedCellBuffer.end()) {
        TrackVisibilityForIndexPath(indexPath, false);
        continue;
      }
      std::shared_ptr<Cell> cell = bound->second.cell;
      const internal::Edges edges = CalculateCellBoundsFromTransform(cell->rectTransform());
      const auto visible = internal::AreAllPointsInRange(contentMin, contentMax, edges.first, edges.second);
      TrackVisibilityForCell(animated, *cell, visible.min, visible.max, indexPath);
      if (!visible.min && !visible.max) EnqueueIndexPath(indexPath);
    }
  }

  // Tests the laid-out elements that are not visible, in layout order. Centres never decrease along
  // the flow, so only the run of elements whose centre lies within the band widened by the largest
  // half-extent can touch it: that run is found by binary search instead of walking every element
  // (any layout whose centres do decrease is walked whole).
  void UpdateContentVisibilityForInvisibleCells(bool animated, float contentMin, float contentMax) {
    if (_layoutIndexStale) IndexLayout();
    std::size_t first = 0;
    std::size_t last = std::numeric_limits<std::size_t>::max();
    if (_centresOrdered) {
      const float low = contentMin - _maxHalfExtent - 1;
      const float high = contentMax + _maxHalfExtent + 1;
      first = static_cast<std::size_t>(std::lower_bound(_centres.begin(), _centres.end(), low) - _centres.begin());
      last = static_cast<std::size_t>(std::upper_bound(_centres.begin(), _centres.end(), high) - _centres.begin());
    }
    for (std::size_t i = first; i < _indexPaths.size() && i < last; ++i) {
      const IndexPath indexPath = _indexPaths[i];
      if (IsVisible(indexPath)) continue;
      const internal::Edges edges = CalculateCellBounds(_rectCache.at(indexPath));
      const auto visible = internal::AreAllPointsInRange(contentMin, contentMax, edges.first, edges.second);
      if (!visible.min && !visible.max) continue;
      std::shared_ptr<Cell> cell = GetCellForIndexPath(indexPath);
      // A subclass that could not supply a cell leaves the path out of the visible set; it is asked
      // again at the next pass.
      if (!cell) continue;
      TrackVisibilityForIndexPath(indexPath, true);
      TrackVisibilityForCell(animated, *cell, visible.min, visible.max, indexPath);
    }
  }

  void TrackVisibilityForCell(bool animated, Cell& cell, bool isMinBoundaryVisible, bool isMaxBoundaryVisible,
                              const IndexPath& indexPath) {
    const bool hasAppearedBefore = _viewedIndexPaths.find(indexPath) != _viewedIndexPaths.end();
    cell.UpdateContentVisibility(isMinBoundaryVisible, isMaxBoundaryVisible, hasAppearedBefore, animated);
    if (cell._state == UICollectionViewCellState::Visible) _viewedIndexPaths.insert_or_assign(indexPath, true);
  }

  void TrackVisibilityForIndexPath(const IndexPath& indexPath, bool isVisible) {
    const auto found = std::find(_visibleIndexPaths.begin(), _visibleIndexPaths.end(), indexPath);
    if (isVisible && found == _visibleIndexPaths.end()) {
      _visibleIndexPaths.push_back(indexPath);
      OnIndexPathAppear.Raise(indexPath);
    } else if (!isVisible && found != _visibleIndexPaths.end()) {
      _visibleIndexPaths.erase(found);
      OnIndexPathDisappear.Raise(indexPath);
    }
  }

  // The band (contentMin, contentMax) along the flow, narrowed by the padding of the scroll view's
  // clipping mask (widened by a negative one).
  internal::Edges CalculateVisibleContentBounds(Engine::Vector2 anchoredPosition, const Engine::Rect& rect) const {
    Engine::Vector4 padding{};
    if (UIScrollView* scroll = scrollView.get()) {
      if (Engine::RectMask2D* mask = scroll->rectMask.get()) padding = mask->padding();
    }
    const float left = padding.x, bottom = padding.y, right = padding.z, top = padding.w;
    switch (RequireLayout().flowMode()) {
      case UICollectionViewFlowMode::Vertical:
        return {anchoredPosition.y + top, anchoredPosition.y + rect.height - bottom};
      case UICollectionViewFlowMode::Horizontal:
        return {std::fabs(anchoredPosition.x) + left, std::fabs(anchoredPosition.x) + rect.width - right};
    }
    return {0, 0};
  }

  // Vertical: (|y| + h × pivot.y, |y| − h × pivot.y), the lower edge first; horizontal:
  // (x − w × pivot.x, x + w × pivot.x).
  internal::Edges CalculateCellBounds(const Engine::Rect& rect) const {
    const UICollectionViewLayout& layout = RequireLayout();
    if (layout.flowMode() == UICollectionViewFlowMode::Vertical) {
      const float e = rect.height * layout.pivot.y;
      return {std::fabs(rect.y) + e, std::fabs(rect.y) - e};
    }
    const float e = rect.width * layout.pivot.x;
    return {rect.x - e, rect.x + e};
  }

  // The placed cell measured where it is (an animation may be moving it); the upper edge first.
  internal::Edges CalculateCellBoundsFromTransform(const Engine::RectTransform& transform) const {
    const UICollectionViewLayout& layout = RequireLayout();
    const Engine::Vector2 p = transform.anchoredPosition();
    const Engine::Rect rect = transform.rect();
    if (layout.flowMode() == UICollectionViewFlowMode::Vertical) {
      const float e = rect.height * layout.pivot.y;
      return {std::fabs(p.y + e), std::fabs(p.y - e)};
    }
    const float e = rect.width * layout.pivot.x;
    return {p.x - e, p.x + e};
  }

  static bool IsAnyPointInRange(float contentMin, float contentMax, float point) {
    return internal::IsAnyPointInRange(contentMin, contentMax, point);
  }
  static internal::EdgeVisibility AreAllPointsInRange(float contentMin, float contentMax, float cellMin, float cellMax) {
    return internal::AreAllPointsInRange(contentMin, contentMax, cellMin, cellMax);
  }

  // The scroll view's value changed: a visibility pass, then the position is remembered.
  void OnScrollChanged(Engine::Vector2 position) {
    UpdateContentVisibility(true);
    _previousScrollOffset = position;
  }

  // ---- Sticky headers ------------------------------------------------------------------------------
  // With `_hasStickyHeaders`, the header of the section being read stays pinned to the leading edge
  // of the viewport; the next header pushes it out and takes over, and scrolling back brings the
  // previous one in directly before the returning one. Only bound header cells are visited, so a
  // pass costs the same whatever the length of the list. Nothing is pinned when no section with a
  // header has an item in the band.
  void RepositionStickyHeaderIfNeeded(Engine::Vector2 anchoredPosition, float contentMin, float contentMax) {
    if (!_hasStickyHeaders || _headerIndexPaths.empty() || _dequeuedCellBuffer.empty()) return;
    if (_stickyHeader.current == IndexPath::empty || _rectCache.find(_stickyHeader.current) == _rectCache.end())
      _stickyHeader.current = GetStickyHeaderIndexPath(contentMin, contentMax);
    if (_stickyHeader.current == IndexPath::empty) return;
    bool isNegativeMovement = false;
    if (UIScrollView* scroll = scrollView.get()) {
      if (_previousScrollOffset.y < scroll->verticalNormalizedPosition()) isNegativeMovement = true;
      else if (_previousScrollOffset.x > scroll->horizontalNormalizedPosition()) isNegativeMovement = true;
    }
    RepositionStickyHeaderWithScroll(isNegativeMovement, anchoredPosition, contentMin, contentMax);
  }

  void RepositionStickyHeaderWithScroll(bool isNegativeMovement, Engine::Vector2 anchoredPosition, float contentMin,
                                        float contentMax) {
    if (_dequeuedCellBuffer.find(_stickyHeader.current) == _dequeuedCellBuffer.end()) GetCellForIndexPath(_stickyHeader.current);
    const std::shared_ptr<Cell> sticky = BoundCell(_stickyHeader.current);
    if (!IsLive(sticky)) return;  // the subclass gave no cell: nothing to pin
    ResetAttachedToIfNeeded(contentMin, contentMax, *sticky);

    // The bound headers in layout order with their positions among the headers (binding during
    // the walk only ever adds a header before the one being visited).
    std::vector<std::pair<std::size_t, std::shared_ptr<Cell>>> headers;
    headers.swap(_boundHeaders);  // the scratch keeps its capacity between passes
    headers.clear();
    for (const auto& [indexPath, binding] : _dequeuedCellBuffer) {
      if (indexPath.type != UICollectionViewCellType::Header || !IsLive(binding.cell)) continue;
      const std::size_t position = HeaderPosition(indexPath);
      if (position != kNoHeader) headers.emplace_back(position, binding.cell);
    }
    std::sort(headers.begin(), headers.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    StickyPass(headers, *sticky, isNegativeMovement, anchoredPosition, contentMin, contentMax);
    headers.clear();
    _boundHeaders.swap(headers);
  }

  void StickyPass(const std::vector<std::pair<std::size_t, std::shared_ptr<Cell>>>& headers, Cell& stickyCell,
                  bool isNegativeMovement, Engine::Vector2 anchoredPosition, float contentMin, float contentMax) {
    Cell* sticky = &stickyCell;
    for (const auto& [i, cell] : headers) {
      if (i >= _headerIndexPaths.size() || cell->isNullOrDestroyed()) continue;
      const IndexPath header = _headerIndexPaths[i];
      cell->GetGameObject()->SetAsLastSibling();
      if (header == _stickyHeader.current) {
        const Engine::Rect r = _rectCache.at(header);
        const internal::Edges offset = CalculateHeaderOffset(r, header, anchoredPosition, contentMin, contentMax);
        if (offset.first != 0 || offset.second != 0) {
          UpdateStickyHeaderAnchoredPosition(*sticky, r, offset.first);
        } else {
          sticky->rectTransform().SetAnchoredPosition({r.x, r.y});
          if (isNegativeMovement) DequeueNextHeaderIfNeeded(i);
        }
        continue;
      }
      if (isNegativeMovement) continue;
      const std::size_t currentPosition = HeaderPosition(_stickyHeader.current);
      if (currentPosition == kNoHeader || currentPosition >= i) continue;
      const internal::Edges edges = CalculateCellBoundsFromTransform(cell->rectTransform());
      const internal::Edges span = CalculateCellBoundsFromTransform(sticky->rectTransform());
      auto within = [&span](float edge) { return span.first <= edge && edge <= span.second; };
      if (within(edges.first) || within(edges.second)) {
        _stickyHeader.attachedTo = _stickyHeader.current;
        _stickyHeader.current = header;
      }
    }
  }

  // Attached: directly before the header it is attached to; otherwise pinned to the leading edge.
  void UpdateStickyHeaderAnchoredPosition(Cell& stickyHeader, const Engine::Rect& rect, float minOffset) {
    Engine::RectTransform& transform = stickyHeader.rectTransform();
    if (!(_stickyHeader.attachedTo == IndexPath::empty) && BoundCell(_stickyHeader.attachedTo)) {
      transform.SetAnchoredPosition(CalculatePositionFromAttachedTo(transform));
      return;
    }
    const Engine::Vector2 position = transform.anchoredPosition();
    if (RequireLayout().flowMode() == UICollectionViewFlowMode::Vertical)
      transform.SetAnchoredPosition({position.x, rect.y + minOffset});
    else
      transform.SetAnchoredPosition({rect.x + minOffset, position.y});
  }

  // Scrolling back: the previous header becomes the sticky one, attached before the current one.
  void DequeueNextHeaderIfNeeded(std::size_t index) {
    if (index == 0) return;
    _stickyHeader.attachedTo = _stickyHeader.current;
    _stickyHeader.current = _headerIndexPaths[index - 1];
    std::shared_ptr<Cell> cell = GetCellForIndexPath(_stickyHeader.current);
    if (!IsLive(cell)) return;
    TrackVisibilityForIndexPath(_stickyHeader.current, true);
    Engine::RectTransform& transform = cell->rectTransform();
    transform.SetAnchoredPosition(CalculatePositionFromAttachedTo(transform));
  }

  Engine::Vector2 CalculatePositionFromAttachedTo(const Engine::RectTransform& header) const {
    const Engine::Rect r = _rectCache.at(_stickyHeader.current);
    const std::shared_ptr<Cell> attached = BoundCell(_stickyHeader.attachedTo);
    const Engine::Vector2 position = header.anchoredPosition();
    if (!attached) return position;
    const Engine::Vector2 a = attached->rectTransform().anchoredPosition();
    if (RequireLayout().flowMode() == UICollectionViewFlowMode::Vertical) return {position.x, a.y + r.height};
    return {a.x - r.width, position.y};
  }

  // The attachment holds only while the sticky cell straddles an edge of the band.
  void ResetAttachedToIfNeeded(float contentMin, float contentMax, Cell& stickyHeader) {
    if (_stickyHeader.attachedTo == IndexPath::empty) return;
    const internal::Edges edges = CalculateCellBoundsFromTransform(stickyHeader.rectTransform());
    const auto inside = internal::AreAllPointsInRange(contentMin, contentMax, edges.first, edges.second);
    if (inside.min == inside.max) _stickyHeader.attachedTo = IndexPath::empty;
  }

  // For a header not wholly in the band, the signed offsets of its two edges from the scroll offset;
  // (0, 0) for one that is, and for anything but a header.
  internal::Edges CalculateHeaderOffset(const Engine::Rect& rect, const IndexPath& indexPath, Engine::Vector2 anchoredPosition,
                                        float contentMin, float contentMax) const {
    if (indexPath.type != UICollectionViewCellType::Header) return {0, 0};
    const UICollectionViewLayout& layout = RequireLayout();
    if (layout.flowMode() == UICollectionViewFlowMode::Vertical) {
      const float c = std::fabs(rect.y);
      const float e = rect.height * layout.pivot.y;
      const float near = c - e, far = c + e;
      if (near < contentMin || far > contentMax) return {near - anchoredPosition.y, far - anchoredPosition.y};
      return {0, 0};
    }
    const float e = rect.width * layout.pivot.x;
    const float near = rect.x - e, far = rect.x + e;
    if (near < contentMin || far > contentMax)
      return {std::fabs(anchoredPosition.x) - near, std::fabs(anchoredPosition.x) - far};
    return {0, 0};
  }

  // The position of a laid-out header among `_headerIndexPaths` (in section order), or kNoHeader.
  static constexpr std::size_t kNoHeader = std::numeric_limits<std::size_t>::max();
  std::size_t HeaderPosition(const IndexPath& header) const {
    const auto found = std::lower_bound(_headerIndexPaths.begin(), _headerIndexPaths.end(), header.section,
                                        [](const IndexPath& h, std::int32_t section) { return h.section < section; });
    if (found == _headerIndexPaths.end() || !(*found == header)) return kNoHeader;
    return static_cast<std::size_t>(found - _headerIndexPaths.begin());
  }
  bool SectionHasLaidOutHeader(std::int32_t section) const {
    return HeaderPosition(IndexPath{.section = section, .row = -1, .index = 0, .type = UICollectionViewCellType::Header}) != kNoHeader;
  }

  // ---- Fields ---------------------------------------------------------------------------------------
  std::shared_ptr<DataSource> _dataSource = std::make_shared<DataSource>();
  std::vector<TKey> _sections;
  bool _autoDisableScrollIfNeeded = true;
  bool _autoCenterContentIfNeeded = false;
  std::shared_ptr<UICollectionViewLayout> _layout;
  bool _hasStickyHeaders = false;
  // The sticky header and the header it is attached to (IndexPath::empty: none). Reloads and
  // batches keep it; it is chosen again when it is no longer laid out.
  struct StickyHeader {
    IndexPath current = IndexPath::empty;
    IndexPath attachedTo = IndexPath::empty;
  };
  StickyHeader _stickyHeader;
  Engine::ComponentRef<Engine::RectTransform> contentTransform;
  Engine::ComponentRef<Engine::RectTransform> viewportTransform;
  Engine::ComponentRef<Engine::BaseRaycaster> pointerRaycaster;
  std::vector<UICollectionViewCellData> _cells;

 private:
  struct Binding {
    std::type_index type;
    std::shared_ptr<Cell> cell;
    std::uint64_t sequence = 0;  // binding order, the order a reload releases cells in
  };
  std::shared_ptr<UICollectionView> Self() { return SharedAs<UICollectionView>(); }
  std::string ObjectName() const {
    const Engine::GameObject* object = GetGameObject();
    return object ? object->Name() : Name();
  }

  const UICollectionViewLayout& RequireLayout() const {
    if (!_layout) throw Engine::InvalidOperationException("The collection view '" + ObjectName() + "' has no layout.");
    return *_layout;
  }
  Engine::RectTransform& RequireContent() const {
    Engine::RectTransform* content = contentTransform.get();
    if (content == nullptr) throw Engine::InvalidOperationException("The collection view '" + ObjectName() + "' has no scroll view content.");
    return *content;
  }
  bool IsVisible(const IndexPath& indexPath) const {
    return std::find(_visibleIndexPaths.begin(), _visibleIndexPaths.end(), indexPath) != _visibleIndexPaths.end();
  }

  // The walk from the last element to the first, for layouts whose centres are not in order.
  IndexPath GetStickyHeaderIndexPathByWalk(float contentMin, float contentMax) const {
    std::int32_t found = -1;
    IndexPath result = IndexPath::empty;
    for (auto it = _indexPaths.rbegin(); it != _indexPaths.rend(); ++it) {
      if (it->section == found) {
        if (it->type == UICollectionViewCellType::Header) result = *it;
      } else if (it->type == UICollectionViewCellType::Cell && HasEdgeInBand(*it, contentMin, contentMax)) {
        found = it->section;
      }
    }
    return result;
  }
  bool HasEdgeInBand(const IndexPath& indexPath, float contentMin, float contentMax) const {
    const internal::Edges edges = CalculateCellBounds(_rectCache.at(indexPath));
    return IsAnyPointInRange(contentMin, contentMax, edges.first) || IsAnyPointInRange(contentMin, contentMax, edges.second);
  }

  // ---- Batch animations ---------------------------------------------------------------------------
  // Preparing runs before the data changes (old layout, old bindings) and binds the cells the
  // animations will need; the routines run after the new layout pass, one after another through
  // the queue, and build their timelines only when they start, from the bindings they find then.
  // Entries are visited in the order the tracker recorded them. An entry whose cell is gone by then
  // (released by a pass or a reload in between, or destroyed) gets no tween and is still reloaded
  // or released at the end; the timeline is tied to the view and, completed or killed, the routine
  // ends and reports its completion.

  // Drops shift entries that end outside the visible set; binds a cell at the old place of one
  // that glides into it from outside.
  void PrepareInsertAnimations(Modifications& modifications) {
    for (const IndexPath& key : modifications.Keys()) {
      if (key == IndexPath::empty) continue;
      if (!IsVisible(modifications.at(key))) {
        modifications.erase(key);
        continue;
      }
      if (!IsVisible(key)) GetCellForIndexPath(key);
    }
  }
  void PrepareMoveAnimations(Modifications& modifications) {
    for (const IndexPath& key : modifications.Keys()) {
      BindForAnimation(key);
      BindForAnimation(modifications.at(key));
    }
  }
  // Every laid-out path named, visible or not.
  void PrepareRemovalAnimations(Modifications& modifications) {
    for (const IndexPath& key : modifications.Keys()) BindForAnimation(key);
  }

  Engine::Routine AnimateInsertions(std::shared_ptr<const IndexPathRects> oldRects, Modifications modifications,
                                    std::function<void()> completion) {
    return Animate(&UICollectionView::BuildInsertionTimeline, std::move(oldRects), std::move(modifications), std::move(completion));
  }
  Engine::Routine AnimateMoves(std::shared_ptr<const IndexPathRects> oldRects, Modifications modifications,
                               std::function<void()> completion) {
    return Animate(&UICollectionView::BuildMoveTimeline, std::move(oldRects), std::move(modifications), std::move(completion));
  }
  Engine::Routine AnimateRemovals(std::shared_ptr<const IndexPathRects> oldRects, Modifications modifications,
                                  std::function<void()> completion) {
    return Animate(&UICollectionView::BuildRemovalTimeline, std::move(oldRects), std::move(modifications), std::move(completion));
  }

  // ---- Update animations (internals) ---------------------------------------------------------------
  using TimelineBuilder = Engine::Tween (UICollectionView::*)(const IndexPathRects&, const Modifications&);

  // The routine holds the view weakly; a view destroyed before the routine starts builds nothing.
  Engine::Routine Animate(TimelineBuilder build, std::shared_ptr<const IndexPathRects> oldRects, Modifications modifications,
                          std::function<void()> completion) {
    std::weak_ptr<UICollectionView> weak = Self();
    auto entries = std::make_shared<const Modifications>(std::move(modifications));
    return internal::PlayTimeline([weak, build, oldRects, entries]() -> Engine::Tween {
      auto view = Alive(weak);
      if (!view || !oldRects) return {};
      return ((*view).*build)(*oldRects, *entries);
    }, std::move(completion));
  }

  static std::shared_ptr<UICollectionView> Alive(const std::weak_ptr<UICollectionView>& weak) {
    auto view = weak.lock();
    return view && !view->isNullOrDestroyed() ? view : nullptr;
  }

  // The live cell bound to the index path, or null.
  std::shared_ptr<Cell> BoundCell(const IndexPath& indexPath) const {
    const auto found = _dequeuedCellBuffer.find(indexPath);
    if (found == _dequeuedCellBuffer.end() || found->second.cell->isNullOrDestroyed()) return nullptr;
    return found->second.cell;
  }
  static bool IsLive(const std::shared_ptr<Cell>& cell) { return cell && !cell->isNullOrDestroyed() && cell->GetGameObject(); }

  void BindForAnimation(const IndexPath& indexPath) {
    if (_rectCache.find(indexPath) != _rectCache.end() && _dequeuedCellBuffer.find(indexPath) == _dequeuedCellBuffer.end())
      GetCellForIndexPath(indexPath);
  }

  static const Engine::Rect* RectIn(const IndexPathRects& rects, const IndexPath& indexPath) {
    const auto found = rects.find(indexPath);
    return found == rects.end() ? nullptr : &found->second;
  }

  // Whether `cell` is still bound to `indexPath` by the binding it had when the timeline was built.
  // A visibility pass during the animation (the content coasting on) may release the cell or bind
  // it elsewhere; from then on the animation's tweens leave it alone.
  std::function<bool()> BindingGuard(const IndexPath& indexPath, const std::shared_ptr<Cell>& cell) {
    const auto found = _dequeuedCellBuffer.find(indexPath);
    const std::uint64_t binding = found == _dequeuedCellBuffer.end() ? 0 : found->second.sequence;
    std::weak_ptr<UICollectionView> weak = Self();
    const Cell* raw = cell.get();
    return [weak, indexPath, raw, binding] {
      auto view = weak.lock();
      if (!view) return false;
      const auto bound = view->_dequeuedCellBuffer.find(indexPath);
      return bound != view->_dequeuedCellBuffer.end() && bound->second.cell.get() == raw && bound->second.sequence == binding;
    };
  }
  // A cell a timeline tweens, with the guard of the binding it was found in.
  struct AnimatedCell {
    std::shared_ptr<Cell> cell;
    std::function<bool()> bound;
  };
  using AnimatedCells = std::vector<AnimatedCell>;
  // Cells released (or bound elsewhere) while their tweens ran get the rest scale back, so that a
  // pooled cell is never handed out half shrunk.
  static void SettleReleasedCells(const AnimatedCells& cells) {
    for (const AnimatedCell& animated : cells)
      if (IsLive(animated.cell) && !animated.bound()) animated.cell->rectTransform().SetLocalScale({1, 1, 1});
  }

  // Places a glide of `cell` between two rectangles (when both exist) at `at` on the timeline.
  static void PlaceGlide(Engine::Sequence& timeline, float at, const AnimatedCell& animated, const Engine::Rect* from,
                         const Engine::Rect* to, float duration, Engine::Ease ease = Engine::Ease::Unset) {
    if (from == nullptr || to == nullptr) return;
    auto glide = internal::Glide(animated.cell->rectTransform(), {from->x, from->y}, {to->x, to->y}, duration, animated.bound);
    if (ease != Engine::Ease::Unset) glide.SetEase(ease);
    timeline.Insert(at, glide);
  }

  Engine::Sequence NewTimeline() { return internal::NewTimeline(GetGameObject()); }

  // Shift entries glide 0-0.25 s; at 0.25 s the shifted paths are reloaded, then the inserted one,
  // whose new cell scales from 0 to 1 outside the timeline. 0.5 s with an insertion, else 0.25 s.
  Engine::Tween BuildInsertionTimeline(const IndexPathRects& oldRects, const Modifications& modifications) {
    Engine::Sequence timeline = NewTimeline();
    std::weak_ptr<UICollectionView> weak = Self();
    auto indexPathsToReload = std::make_shared<std::vector<IndexPath>>();
    // A cell that glided in from an old path outside the band stays bound to that path, which no
    // reload covers: released, it does not show that path's new item at another row's place.
    auto indexPathsToRelease = std::make_shared<std::vector<IndexPath>>();
    auto animated = std::make_shared<AnimatedCells>();
    timeline.InsertCallback(0.25f, [weak, indexPathsToReload, indexPathsToRelease, animated] {
      auto view = Alive(weak);
      if (!view) return;
      SettleReleasedCells(*animated);
      for (const IndexPath& indexPath : *indexPathsToReload) view->ReloadItem(indexPath);
      for (const IndexPath& indexPath : *indexPathsToRelease)
        if (view->BoundCell(indexPath)) view->EnqueueIndexPath(indexPath);
    });
    for (const auto& [key, toIndexPath] : modifications) {
      if (key == IndexPath::empty) {
        const IndexPath inserted = toIndexPath;
        timeline.InsertCallback(0.25f, [weak, inserted] {
          auto view = Alive(weak);
          if (!view) return;
          view->ReloadItem(inserted);
          std::shared_ptr<Cell> cell = view->GetCellForIndexPath(inserted);
          if (!IsLive(cell)) return;  // the subclass gave no cell: nothing scales in
          AnimatedCell growing{.cell = cell, .bound = view->BindingGuard(inserted, cell)};
          auto grow = internal::Scale(cell->rectTransform(), 1, 0.25f, growing.bound);
          grow.From({0, 0, 0}, true);
          grow.AddOnComplete([growing] { SettleReleasedCells({growing}); });
        });
        timeline.AppendInterval(0.25f);
        continue;
      }
      if (std::shared_ptr<Cell> cell = BoundCell(key)) {
        animated->push_back({.cell = cell, .bound = BindingGuard(key, cell)});
        PlaceGlide(timeline, 0, animated->back(), RectIn(oldRects, key), RectIn(_rectCache, toIndexPath), 0.25f);
      }
      indexPathsToReload->push_back(toIndexPath);
    }
    std::unordered_set<IndexPath, IndexPathEqualityComparer, IndexPathEqualityComparer> covered(
        indexPathsToReload->begin(), indexPathsToReload->end());
    if (const auto inserted = modifications.find(IndexPath::empty); inserted != modifications.end())
      covered.insert(inserted->second);
    for (const auto& [key, toIndexPath] : modifications)
      if (!(key == IndexPath::empty) && covered.find(key) == covered.end()) indexPathsToRelease->push_back(key);
    return timeline;
  }

  struct MovedPair {
    IndexPath from;
    IndexPath to;
    std::shared_ptr<Cell> fromCell;
    std::shared_ptr<Cell> toCell;
    std::size_t fromSiblingIndex = 0;
    std::size_t toSiblingIndex = 0;
  };

  // Both cells of every pair on top (fromCell above toCell), swelling and shrinking while they
  // cross in 0.4 s; then the sibling order is restored, the last pair first, and both paths of every
  // pair are reloaded.
  Engine::Tween BuildMoveTimeline(const IndexPathRects& oldRects, const Modifications& modifications) {
    Engine::Sequence timeline = NewTimeline();
    std::weak_ptr<UICollectionView> weak = Self();
    auto pairs = std::make_shared<std::vector<MovedPair>>();
    auto animated = std::make_shared<AnimatedCells>();
    for (const auto& [from, to] : modifications) {
      MovedPair pair{.from = from, .to = to, .fromCell = BoundCell(from), .toCell = BoundCell(to)};
      if (IsLive(pair.fromCell)) pair.fromSiblingIndex = pair.fromCell->GetGameObject()->GetSiblingIndex();
      else pair.fromCell = nullptr;
      if (IsLive(pair.toCell)) pair.toSiblingIndex = pair.toCell->GetGameObject()->GetSiblingIndex();
      else pair.toCell = nullptr;
      if (pair.toCell) pair.toCell->GetGameObject()->SetAsLastSibling();
      if (pair.fromCell) pair.fromCell->GetGameObject()->SetAsLastSibling();
      if (pair.fromCell) {
        animated->push_back({.cell = pair.fromCell, .bound = BindingGuard(from, pair.fromCell)});
        const AnimatedCell& cell = animated->back();
        Engine::RectTransform& transform = pair.fromCell->rectTransform();
        timeline.Insert(0, internal::Scale(transform, UI::QVTweenExtensions::RelativeScale(transform, 1.2f), 0.2f, cell.bound)
                               .SetEase(Engine::Ease::InCirc));
        PlaceGlide(timeline, 0, cell, RectIn(oldRects, from), RectIn(_rectCache, to), 0.4f, Engine::Ease::InOutCubic);
        timeline.Insert(0.2f, internal::Scale(transform, 1, 0.2f, cell.bound).SetEase(Engine::Ease::InCirc));
      }
      if (pair.toCell) {
        animated->push_back({.cell = pair.toCell, .bound = BindingGuard(to, pair.toCell)});
        const AnimatedCell& cell = animated->back();
        Engine::RectTransform& transform = pair.toCell->rectTransform();
        timeline.Insert(0, internal::Scale(transform, UI::QVTweenExtensions::RelativeScale(transform, 0.8f), 0.2f, cell.bound)
                               .SetEase(Engine::Ease::InCirc));
        PlaceGlide(timeline, 0, cell, RectIn(_rectCache, to), RectIn(oldRects, from), 0.4f, Engine::Ease::InOutCubic);
        timeline.Insert(0.2f, internal::Scale(transform, 1, 0.2f, cell.bound).SetEase(Engine::Ease::InCirc));
      }
      pairs->push_back(std::move(pair));
    }
    // At the end of the 0.4 s, so the routine also ends on time when no cell was left to move.
    timeline.InsertCallback(0.4f, [weak, pairs, animated] {
      auto view = Alive(weak);
      if (!view) return;
      SettleReleasedCells(*animated);
      for (auto it = pairs->rbegin(); it != pairs->rend(); ++it) {
        if (IsLive(it->fromCell)) it->fromCell->GetGameObject()->SetSiblingIndex(it->fromSiblingIndex);
        if (IsLive(it->toCell)) it->toCell->GetGameObject()->SetSiblingIndex(it->toSiblingIndex);
      }
      for (const MovedPair& pair : *pairs) {
        view->ReloadItem(pair.from);
        view->ReloadItem(pair.to);
      }
    });
    return timeline;
  }

  // Removed cells shrink to 0 in 0.25 s; the cells after them glide 0.25-0.5 s; at 0.5 s the paths
  // still laid out (or without a cell) are reloaded at scale 1, then the others are released.
  Engine::Tween BuildRemovalTimeline(const IndexPathRects& oldRects, const Modifications& modifications) {
    Engine::Sequence timeline = NewTimeline();
    std::weak_ptr<UICollectionView> weak = Self();
    auto indexPathsToReload = std::make_shared<std::vector<IndexPath>>();
    auto indexPathsToEnqueue = std::make_shared<std::vector<IndexPath>>();
    auto animated = std::make_shared<AnimatedCells>();
    timeline.InsertCallback(0.5f, [weak, indexPathsToReload, indexPathsToEnqueue, animated] {
      auto view = Alive(weak);
      if (!view) return;
      SettleReleasedCells(*animated);
      for (const IndexPath& indexPath : *indexPathsToReload) {
        if (std::shared_ptr<Cell> cell = view->BoundCell(indexPath)) cell->rectTransform().SetLocalScale({1, 1, 1});
        view->ReloadItem(indexPath);
      }
      for (const IndexPath& indexPath : *indexPathsToEnqueue) {
        if (std::shared_ptr<Cell> cell = view->BoundCell(indexPath)) cell->rectTransform().SetLocalScale({1, 1, 1});
        view->EnqueueIndexPath(indexPath);
      }
    });
    for (const auto& [key, toIndexPath] : modifications) {
      std::shared_ptr<Cell> cell = BoundCell(key);
      const bool laidOut = _rectCache.find(key) != _rectCache.end();
      if (cell) animated->push_back({.cell = cell, .bound = BindingGuard(key, cell)});
      if (toIndexPath == IndexPath::empty) {
        if (cell)
          timeline.Insert(0, internal::Scale(cell->rectTransform(), 0, 0.25f, animated->back().bound).SetEase(Engine::Ease::OutCirc));
        (laidOut ? indexPathsToReload : indexPathsToEnqueue)->push_back(key);
        continue;
      }
      (laidOut || !cell ? indexPathsToReload : indexPathsToEnqueue)->push_back(key);
      if (cell) PlaceGlide(timeline, 0.25f, animated->back(), RectIn(oldRects, key), RectIn(_rectCache, toIndexPath), 0.25f);
    }
    return timeline;
  }

  void HandleScrollToItem(const IndexPath& indexPath, UICollectionViewScrollPosition scrollPosition, bool animated) {
    OnWillScroll.Raise();
    const auto rect = _rectCache.find(indexPath);  // holds exactly the laid-out index paths
    UIScrollView* scroll = scrollView.get();
    Engine::RectTransform* viewport = viewportTransform.get();
    if (rect == _rectCache.end() || scroll == nullptr || viewport == nullptr || !_layout) {
      UpdateContentVisibility(animated);
      OnDidScroll.Raise();
      return;
    }
    const Engine::Rect r = rect->second;
    const Engine::Rect content = RequireContent().rect();
    const Engine::Rect view = viewport->rect();
    std::weak_ptr<UICollectionView> weak = Self();
    auto done = [weak] {
      if (auto self = weak.lock()) self->OnDidScroll.Raise();
    };
    if (_layout->flowMode() == UICollectionViewFlowMode::Horizontal) {
      float offset = r.x;
      switch (scrollPosition) {
        case UICollectionViewScrollPosition::Top: offset -= r.width * _layout->pivot.x; break;
        case UICollectionViewScrollPosition::Center: offset -= view.width * 0.5f; break;
        case UICollectionViewScrollPosition::Bottom: offset += r.width * _layout->pivot.x - view.width; break;
      }
      const float target = NormalizedTarget(std::max(offset, 0.0f), content.width - view.width);
      const float current = scroll->horizontalNormalizedPosition();
      if (ShouldScroll(target, current)) scroll->ScrollToHorizontalNormalizedPosition(target, animated, done);
      else UpdateContentVisibility(animated);
      return;
    }
    float a = r.y;
    switch (scrollPosition) {
      case UICollectionViewScrollPosition::Top: a += r.height * _layout->pivot.y; break;
      case UICollectionViewScrollPosition::Center: a += view.height * 0.5f; break;
      case UICollectionViewScrollPosition::Bottom: a += view.height - r.height * _layout->pivot.y; break;
    }
    const float distance = a > 0 ? 0.0f : -a;
    const float target = 1 - NormalizedTarget(distance, content.height - view.height);
    const float current = scroll->verticalNormalizedPosition();
    if (ShouldScroll(target, current)) scroll->ScrollToVerticalNormalizedPosition(target, animated, done);
    else UpdateContentVisibility(animated);
  }

  // Distance over the scrollable range, in [0, 1]; no range (content not longer) gives 0, not NaN.
  static float NormalizedTarget(float distance, float range) {
    if (!(range > 0)) return 0;
    return std::clamp(distance / range, 0.0f, 1.0f);
  }

  bool ShouldScroll(float fromNormalizedPosition, float toNormalizedPosition) const {
    Engine::RectTransform* viewport = viewportTransform.get();
    if (viewport == nullptr || !_layout) return false;
    const Engine::Rect content = RequireContent().rect();
    const Engine::Rect view = viewport->rect();
    if (_layout->flowMode() == UICollectionViewFlowMode::Horizontal && content.width <= view.width) return false;
    if (_layout->flowMode() == UICollectionViewFlowMode::Vertical && content.height <= view.height) return false;
    return std::fabs(fromNormalizedPosition - toNormalizedPosition) > 0.001f;
  }

  // The bound cell the press landed on (nearest cell on the hit object or its ancestors) and its
  // index path; on false `indexPath` is left as it was.
  bool GetIndexPathForEventData(const Engine::PointerEventData& eventData, std::shared_ptr<Cell>& cell, IndexPath& indexPath) const {
    const auto& hit = eventData.pointerPressRaycast.gameObject;
    cell = hit ? hit->template GetComponentInParent<Cell>() : nullptr;
    if (!cell) return false;
    for (const auto& [path, binding] : _dequeuedCellBuffer) {
      if (binding.cell.get() != cell.get()) continue;
      indexPath = path;
      return !(path == IndexPath::empty);
    }
    return false;
  }

  void CancelSelection() {
    if (_selectedIndexPath == IndexPath::empty || Core::Extensions::IsNullOrDestroyed(_selectedCell.get())) return;
    std::shared_ptr<Cell> cell = std::move(_selectedCell);
    const IndexPath indexPath = _selectedIndexPath;
    _selectedCell = nullptr;
    _selectedIndexPath = IndexPath::empty;
    DidUnselectItem(*cell, indexPath);
    Core::Extensions::SafeInvoke(onDidUnselectItem, indexPath);
  }

  void ForwardPointerClick(Engine::PointerEventData& eventData) {
    _raycastHits.clear();
    Engine::EventSystem* events = Engine::EventSystem::current();
    if (events == nullptr) return;
    events->RaycastAll(eventData, _raycastHits);
    const Engine::GameObject* own = GetGameObject();
    for (const Engine::RaycastResult& hit : _raycastHits) {
      if (!hit.gameObject || hit.gameObject.get() == own) continue;
      for (const auto& component : hit.gameObject->Components()) {
        auto* receiver = dynamic_cast<Engine::IPointerClickHandler*>(component.get());
        if (receiver == nullptr) continue;
        eventData.pointerCurrentRaycast = hit;
        eventData.pointerPressRaycast = hit;
        receiver->OnPointerClick(eventData);
        return;
      }
    }
  }

  // The layout pass without a visibility pass: bound cells stay where they are.
  void LayoutAgain() {
    LayoutCells(_indexPaths, _headerIndexPaths, _rectCache);
    UpdateContentSize();
    UpdateScrollAbility();
    RealignContentIfNeeded();
  }

  // A view that found no raycaster has no input of its own to switch; its batch runs all the same.
  void SetPointerInput(bool enabled) {
    if (Engine::BaseRaycaster* raycaster = pointerRaycaster.get()) raycaster->SetEnabled(enabled);
  }

  void ReloadDataNow(bool animated, const IndexPath& initialIndexPath, UICollectionViewScrollPosition scrollPosition) {
    OnWillReloadData.Raise();
    std::vector<std::pair<std::uint64_t, IndexPath>> bound;
    bound.reserve(_dequeuedCellBuffer.size());
    for (const auto& [indexPath, binding] : _dequeuedCellBuffer) bound.emplace_back(binding.sequence, indexPath);
    std::sort(bound.begin(), bound.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& entry : bound) EnqueueIndexPath(entry.second);
    _visibleIndexPaths.clear();
    _viewedIndexPaths.clear();
    if (UIScrollView* scroll = scrollView.get()) _previousScrollOffset = scroll->normalizedPosition();
    LayoutAgain();
    if (initialIndexPath == IndexPath::empty) UpdateContentVisibility(animated);
    else HandleScrollToItem(initialIndexPath, scrollPosition, animated);
    OnDidReloadData.Raise();
  }

  // The flow-axis centres of the laid-out elements in layout order, for the entering step.
  void IndexLayout() {
    _layoutIndexStale = false;
    _centres.clear();
    _centres.reserve(_orderedRects.size());
    _maxHalfExtent = 0;
    _centresOrdered = _orderedRects.size() == _indexPaths.size();
    if (!_layout) return;
    const bool vertical = _layout->flowMode() == UICollectionViewFlowMode::Vertical;
    for (const Engine::Rect& rect : _orderedRects) {
      const float centre = vertical ? std::fabs(rect.y) : rect.x;
      const float halfExtent = std::fabs(vertical ? rect.height * _layout->pivot.y : rect.width * _layout->pivot.x);
      if (!std::isfinite(centre) || !std::isfinite(halfExtent) || (!_centres.empty() && centre < _centres.back()))
        _centresOrdered = false;
      _maxHalfExtent = std::max(_maxHalfExtent, halfExtent);
      _centres.push_back(centre);
    }
  }

  std::shared_ptr<bool> activeRoutine = std::make_shared<bool>(false);
  std::deque<Engine::Routine> routines;
  std::unordered_map<std::type_index, std::shared_ptr<Cell>> cellTemplates;
  std::vector<std::pair<std::type_index, std::int32_t>> _cellBufferSizes;  // in registration order
  std::unordered_map<std::type_index, std::deque<std::shared_ptr<Cell>>> _cellBuffer;
  std::unordered_map<IndexPath, Binding, IndexPathEqualityComparer, IndexPathEqualityComparer> _dequeuedCellBuffer;
  // Nodes of released bindings, reused by the next binds.
  std::vector<typename decltype(_dequeuedCellBuffer)::node_type> _spareBindingNodes;
  IndexPathRects _rectCache;
  std::unordered_map<IndexPath, bool, IndexPathEqualityComparer, IndexPathEqualityComparer> _viewedIndexPaths;
  std::vector<IndexPath> _headerIndexPaths = Reserved(6);
  std::vector<IndexPath> _indexPaths = Reserved(100);
  std::vector<IndexPath> _visibleIndexPaths;
  Engine::Vector2 _previousScrollOffset;
  Engine::Event<Engine::Vector2>::Token _scrollListener = 0;
  std::uint64_t _bindingSequence = 0;
  std::int32_t _pendingReloads = 0;
  std::shared_ptr<Cell> _selectedCell;
  IndexPath _selectedIndexPath = IndexPath::empty;
  std::vector<Engine::RaycastResult> _raycastHits;
  std::vector<std::pair<std::size_t, std::shared_ptr<Cell>>> _boundHeaders;  // scratch of the sticky pass  // queued reloads whose end of frame has not come yet

  // The layout index: rectangles in layout order beside _rectCache, their centres along the flow.
  std::vector<Engine::Rect> _orderedRects;
  std::vector<float> _centres;
  float _maxHalfExtent = 0;
  bool _centresOrdered = false;
  bool _layoutIndexStale = true;

  static std::vector<IndexPath> Reserved(std::size_t capacity) {
    std::vector<IndexPath> list;
    list.reserve(capacity);
    return list;
  }
};

}  // namespace Orvex::CollectionView
