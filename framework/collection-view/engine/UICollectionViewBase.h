#pragma once
// The collection view's non-generic core, compiled once: pools, the rectangle cache and layout
// pass, the visibility pass, the routine queue, batch animations, sticky headers, selection and
// scrolling, all over index paths and counts. UICollectionView<TKey, TModel> (UICollectionView.h)
// is the thin typed layer over it that holds the data source; how the view works is described
// there.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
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
#include "framework/collection-view/engine/IndexPathRectCache.h"
#include "framework/collection-view/engine/IndexPathSet.h"
#include "framework/collection-view/engine/ReuseQueue.h"
#include "framework/collection-view/engine/IndexPathModifications.h"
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

// Everything of the view that does not name its key, model or data. Not used on its own: views
// derive from UICollectionView<TKey, TModel>.
class UICollectionViewBase : public UICollectionView<>,
                             public Engine::IPointerDownHandler,
                             public Engine::IPointerClickHandler,
                             public Engine::IPointerExitHandler,
                             public Engine::IDragHandler {
 public:
  using Modifications = IndexPathModifications;
  using Cell = UICollectionViewCell<>;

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

  UICollectionViewBase() = default;
  UICollectionViewBase(const UICollectionViewBase&) = delete;  // views are not copied with their objects

  // Pacing of the pool filling (internal, editor). 0 counts as 1; a negative limit acts as its
  // magnitude.
  std::int32_t _initialCellsPerFrameInstantiateLimit = 2;
  // Internal, editor (selection).
  bool shouldForwardPointerClickEvents = false;
  // Required: the scroll view whose content holds the cells.
  Engine::ComponentRef<UIScrollView> scrollView;

  // ---- Layout -----------------------------------------------------------------------------------
  const std::shared_ptr<UICollectionViewLayout>& layout() const noexcept { return _layout; }
  // The items of every section shown (headers and footers not counted).
  std::int32_t ItemCount() const;
  // Replaces the layout, binds it to the scroll view and queues an unanimated reload.
  void SetLayoutEngine(std::shared_ptr<UICollectionViewLayout> layoutEngine);
  // The laid-out rectangle (after any centring shift); KeyNotFoundException when not laid out.
  Engine::Rect GetRectForIndexPath(const IndexPath& indexPath) const;

  // ---- Cells ------------------------------------------------------------------------------------
  // Records a template and its initial pool size under the class T (replacing an earlier one); makes
  // no cell and no pool. Only classes registered before the pools are filled get one.
  template <class T>
  void Register(std::shared_ptr<Cell> cell, std::int32_t initialBufferCapacity = -1) {
    Register(std::move(cell), std::type_index(typeid(T)), initialBufferCapacity);
  }
  void Register(std::shared_ptr<Cell> cell, std::type_index type, std::int32_t initialBufferCapacity = -1);

  // The cell of class T for a laid-out index path: the one already bound, else the first idle cell
  // of T sized and placed on the path's rectangle. An empty pool grows by one cell first, also for a
  // path that is not laid out (which gets null). KeyNotFoundException when T has no pool;
  // InvalidCastException when the path is bound to a cell that is not a T.
  template <class T>
  std::shared_ptr<T> Dequeue(const IndexPath& indexPath) {
    const std::type_index type(typeid(T));
    ReuseQueue<std::shared_ptr<Cell>>& queue = PoolOf(type);
    if (queue.empty()) InstantiateCell(type);
    const Engine::Rect* rect = _rectCache.Find(indexPath);  // holds exactly the laid-out index paths
    if (rect == nullptr) return nullptr;
    if (const auto bound = _dequeuedCellBuffer.find(indexPath); bound != _dequeuedCellBuffer.end()) {
      auto cell = std::dynamic_pointer_cast<T>(bound->second.cell);
      if (!cell) throw Engine::InvalidCastException();
      return cell;
    }
    auto cell = std::dynamic_pointer_cast<T>(queue.front());
    if (!cell) throw Engine::InvalidCastException();
    std::shared_ptr<Cell> base = queue.front();
    base->IndexPath = indexPath;
    base->_binding.value = ++_bindingSequence;
    queue.pop_front();
    auto& transform = base->rectTransform();
    transform.SetSizeDelta({rect->width, rect->height});
    transform.SetAnchoredPosition({rect->x, rect->y});
    // The path is not bound (looked up above): a node a release kept is reused, so binding does
    // not allocate in a steady scroll.
    if (!_spareBindingNodes.empty()) {
      auto node = std::move(_spareBindingNodes.back());
      _spareBindingNodes.pop_back();
      node.key() = indexPath;
      node.mapped() = Binding{type, std::move(base), _bindingSequence};
      _dequeuedCellBuffer.insert(std::move(node));
    } else {
      _dequeuedCellBuffer.insert_or_assign(indexPath, Binding{type, std::move(base), _bindingSequence});
    }
    return cell;
  }

  // A cell as one Dequeue<T> handed it out, for the callers that ask for the same index path again
  // and again (an animation's steps): Dequeue(handle, path) returns what Dequeue<T>(path) would,
  // reaching the cell directly while it is still in that binding. A handle whose cell was released,
  // destroyed or bound again (to any row) goes the whole way and is renewed from what it finds, so
  // it never reaches a cell that now shows another row.
  template <class T>
  struct CellHandle {
    std::weak_ptr<T> cell;
    std::uint64_t binding = 0;
    ReuseQueue<std::shared_ptr<Cell>>* pool = nullptr;
  };
  template <class T>
  std::shared_ptr<T> Dequeue(CellHandle<T>& handle, const IndexPath& indexPath) {
    if (handle.binding != 0) {
      if (auto cell = handle.cell.lock(); cell && cell->_binding.value == handle.binding && cell->IndexPath == indexPath) {
        // As Dequeue<T>: an empty pool grows by one, and a path no longer laid out gets null.
        if (handle.pool->empty()) InstantiateCell(std::type_index(typeid(T)));
        if (_rectCache.Find(indexPath) == nullptr) return nullptr;
        return cell;
      }
    }
    auto cell = Dequeue<T>(indexPath);
    handle = cell ? CellHandle<T>{cell, cell->_binding.value, &PoolOf(std::type_index(typeid(T)))} : CellHandle<T>{};
    return cell;
  }

  // ---- Reloads and the routine queue ------------------------------------------------------------
  // Queues one full reload, run at the end of the frame in which its turn comes (never merged with
  // another; nothing happens when the view is destroyed by then). With an initial index path the
  // reload ends by scrolling to it instead of a plain visibility pass.
  void ReloadData(bool animated, IndexPath initialIndexPath = IndexPath::empty,
                  UICollectionViewScrollPosition scrollPosition = UICollectionViewScrollPosition::Top);

  // Re-binds the cell of one index path at once; a visible one disappears and appears again.
  void ReloadItem(const IndexPath& indexPath);

  // ---- Sticky headers ------------------------------------------------------------------------------
  // The header of the first section, in layout order, that has a header and an item row with an
  // edge in the band (ends included); IndexPath::empty when there is none. A section without a
  // header never provides one.
  IndexPath GetStickyHeaderIndexPath(float contentMin, float contentMax);

  // ---- Selection ----------------------------------------------------------------------------------
  // A press on a bound cell (header and footer cells too) selects it, the click that follows
  // completes the selection, an exit or a drag cancels it. Each step calls its hook, then raises
  // the base's event; a throwing listener is logged and skipped. A click that selects nothing is
  // passed, when `shouldForwardPointerClickEvents`, to the front-most other click receiver under
  // the pointer.
  void OnPointerDown(Engine::PointerEventData& eventData) override;
  void OnPointerClick(Engine::PointerEventData& eventData) override;
  void OnPointerExit(Engine::PointerEventData&) override { CancelSelection(); }
  void OnDrag(Engine::PointerEventData&) override { CancelSelection(); }

  // ---- Scrolling to elements ----------------------------------------------------------------------
  // Each request waits its turn in the routine queue (behind earlier reloads, batch animations and
  // scrolls) and keeps the queue busy for one frame. OnWillScroll comes first; OnDidScroll when the
  // scroll ends, at once for an element that is not laid out, never when no scroll was needed.
  // The end is always scrolled to, even when the content fits.
  void ScrollToEnd(bool animated);
  // The section's header when it is laid out at the request's turn, else its first row.
  void ScrollToSection(std::int32_t section, UICollectionViewScrollPosition scrollPosition, bool animated);
  void ScrollToItem(IndexPath indexPath, UICollectionViewScrollPosition scrollPosition, bool animated);

 protected:
  friend struct CollectionViewTestPeer;
  template <class, class>
  friend class UICollectionView;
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
  // The data as the layout pass reads it: the number of sections shown and of item rows in one.
  virtual std::int32_t SectionCount() const = 0;
  virtual std::int32_t RowCountOfSection(std::int32_t section) const = 0;

  const std::vector<IndexPath>& visibleIndexPaths() const noexcept { return _visibleIndexPaths; }

  using IndexPathRects = IndexPathRectCache;

  // ---- Selection hooks (run before the matching event) --------------------------------------------
  virtual void WillSelectItem(Cell& cell, const IndexPath& indexPath) {}
  virtual void DidSelectItem(Cell& cell, const IndexPath& indexPath) {}
  virtual void DidUnselectItem(Cell& cell, const IndexPath& indexPath) {}

  // ---- Lifecycle --------------------------------------------------------------------------------
  void Awake() override;

  void OnDestroy() override;

  // ---- Routine queue ----------------------------------------------------------------------------
  // Starts `routine` at once when none of the view's routines runs (its first step runs inside this
  // call), else queues it; they run one at a time, first in first out.
  void ScheduleRoutine(Engine::Routine routine);
  Engine::Routine RunWithCompletion(Engine::Routine routine, std::function<void()> completion);
  static Engine::Routine RunBlock(std::function<void()> block) { return internal::RunBlock(std::move(block)); }

  // ---- Pools ------------------------------------------------------------------------------------
  static Engine::Routine InitializeCellBuffers(std::shared_ptr<UICollectionViewBase> view);

  static Engine::Routine ResizeBuffer(std::shared_ptr<UICollectionViewBase> view, std::type_index reuseIdentifier,
                                      std::int32_t capacity);

  // One new idle cell of the class, parked under the content. Everything it needs is checked before
  // the copy is made, so a failure leaves no half-made cell behind.
  void InstantiateCell(std::type_index reuseIdentifier);
  // The pool of a registered cell class; KeyNotFoundException when it has none.
  ReuseQueue<std::shared_ptr<Cell>>& PoolOf(std::type_index type);

  // Releases the cell bound to the index path (after the visibility bookkeeping): back to the end of
  // its pool, reset, parked.
  void EnqueueIndexPath(const IndexPath& indexPath);

  // ---- Layout pass --------------------------------------------------------------------------------
  void LayoutCells(std::vector<IndexPath>& indexPaths, std::vector<IndexPath>& headerIndexPaths,
                   IndexPathRectCache& rectCache);

  Engine::Rect LayoutCell(const IndexPath& indexPath, const Engine::Rect& previousRect);
  Engine::Rect LayoutCell(const IndexPath& indexPath, const Engine::Rect& previousRect, Engine::RectTransform& content);

  void UpdateContentSize();

  void UpdateScrollAbility();

  void RealignContentIfNeeded();

  // ---- Visibility -----------------------------------------------------------------------------------
  void UpdateContentVisibility(bool animated);

  void UpdateContentVisibilityForVisibleCells(bool animated, float contentMin, float contentMax);

  // Tests the laid-out elements that are not visible, in layout order. Centres never decrease along
  // the flow, so only the run of elements whose centre lies within the band widened by the largest
  // half-extent can touch it: that run is found by binary search instead of walking every element
  // (any layout whose centres do decrease is walked whole).
  void UpdateContentVisibilityForInvisibleCells(bool animated, float contentMin, float contentMax);

  void TrackVisibilityForCell(bool animated, Cell& cell, bool isMinBoundaryVisible, bool isMaxBoundaryVisible,
                              const IndexPath& indexPath);

  void TrackVisibilityForIndexPath(const IndexPath& indexPath, bool isVisible);

  // The band (contentMin, contentMax) along the flow, narrowed by the padding of the scroll view's
  // clipping mask (widened by a negative one).
  internal::Edges CalculateVisibleContentBounds(Engine::Vector2 anchoredPosition, const Engine::Rect& rect) const;

  // Vertical: (|y| + h × pivot.y, |y| − h × pivot.y), the lower edge first; horizontal:
  // (x − w × pivot.x, x + w × pivot.x).
  internal::Edges CalculateCellBounds(const Engine::Rect& rect) const;

  // The placed cell measured where it is (an animation may be moving it); the upper edge first.
  internal::Edges CalculateCellBoundsFromTransform(const Engine::RectTransform& transform) const;

  static bool IsAnyPointInRange(float contentMin, float contentMax, float point);
  static internal::EdgeVisibility AreAllPointsInRange(float contentMin, float contentMax, float cellMin, float cellMax);

  // The scroll view's value changed: a visibility pass, then the position is remembered.
  void OnScrollChanged(Engine::Vector2 position);

  // ---- Sticky headers ------------------------------------------------------------------------------
  // With `_hasStickyHeaders`, the header of the section being read stays pinned to the leading edge
  // of the viewport; the next header pushes it out and takes over, and scrolling back brings the
  // previous one in directly before the returning one. Only bound header cells are visited, so a
  // pass costs the same whatever the length of the list. Nothing is pinned when no section with a
  // header has an item in the band.
  void RepositionStickyHeaderIfNeeded(Engine::Vector2 anchoredPosition, float contentMin, float contentMax);

  void RepositionStickyHeaderWithScroll(bool isNegativeMovement, Engine::Vector2 anchoredPosition, float contentMin,
                                        float contentMax);

  void StickyPass(const std::vector<std::pair<std::size_t, std::shared_ptr<Cell>>>& headers, Cell& stickyCell,
                  bool isNegativeMovement, Engine::Vector2 anchoredPosition, float contentMin, float contentMax);

  // Attached: directly before the header it is attached to; otherwise pinned to the leading edge.
  void UpdateStickyHeaderAnchoredPosition(Cell& stickyHeader, const Engine::Rect& rect, float minOffset);

  // Scrolling back: the previous header becomes the sticky one, attached before the current one.
  void DequeueNextHeaderIfNeeded(std::size_t index);

  Engine::Vector2 CalculatePositionFromAttachedTo(const Engine::RectTransform& header) const;

  // The attachment holds only while the sticky cell straddles an edge of the band.
  void ResetAttachedToIfNeeded(float contentMin, float contentMax, Cell& stickyHeader);

  // For a header not wholly in the band, the signed offsets of its two edges from the scroll offset;
  // (0, 0) for one that is, and for anything but a header.
  internal::Edges CalculateHeaderOffset(const Engine::Rect& rect, const IndexPath& indexPath, Engine::Vector2 anchoredPosition,
                                        float contentMin, float contentMax) const;

  // The position of a laid-out header among `_headerIndexPaths` (in section order), or kNoHeader.
  static constexpr std::size_t kNoHeader = std::numeric_limits<std::size_t>::max();
  std::size_t HeaderPosition(const IndexPath& header) const;
  bool SectionHasLaidOutHeader(std::int32_t section) const;

  // ---- Fields ---------------------------------------------------------------------------------------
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
  std::shared_ptr<UICollectionViewBase> Self() { return SharedAs<UICollectionViewBase>(); }
  std::string ObjectName() const;

  const UICollectionViewLayout& RequireLayout() const;
  Engine::RectTransform& RequireContent() const;
  bool IsVisible(const IndexPath& indexPath) const;

  // The walk from the last element to the first, for layouts whose centres are not in order.
  IndexPath GetStickyHeaderIndexPathByWalk(float contentMin, float contentMax) const;
  bool HasEdgeInBand(const IndexPath& indexPath, float contentMin, float contentMax) const;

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
  void PrepareInsertAnimations(Modifications& modifications);
  void PrepareMoveAnimations(Modifications& modifications);
  // Every laid-out path named, visible or not.
  void PrepareRemovalAnimations(Modifications& modifications);

  Engine::Routine AnimateInsertions(std::shared_ptr<const IndexPathRects> oldRects, Modifications modifications,
                                    std::function<void()> completion);
  Engine::Routine AnimateMoves(std::shared_ptr<const IndexPathRects> oldRects, Modifications modifications,
                               std::function<void()> completion);
  Engine::Routine AnimateRemovals(std::shared_ptr<const IndexPathRects> oldRects, Modifications modifications,
                                  std::function<void()> completion);

  // ---- Update animations (internals) ---------------------------------------------------------------
  using TimelineBuilder = Engine::Tween (UICollectionViewBase::*)(const IndexPathRects&, const Modifications&);

  // The routine holds the view weakly; a view destroyed before the routine starts builds nothing.
  Engine::Routine Animate(TimelineBuilder build, std::shared_ptr<const IndexPathRects> oldRects, Modifications modifications,
                          std::function<void()> completion);

  static std::shared_ptr<UICollectionViewBase> Alive(const std::weak_ptr<UICollectionViewBase>& weak);

  // The live cell bound to the index path, or null.
  std::shared_ptr<Cell> BoundCell(const IndexPath& indexPath) const;
  static bool IsLive(const std::shared_ptr<Cell>& cell) { return cell && !cell->isNullOrDestroyed() && cell->GetGameObject(); }

  void BindForAnimation(const IndexPath& indexPath);

  static const Engine::Rect* RectIn(const IndexPathRects& rects, const IndexPath& indexPath);

  // Whether `cell` is still bound to `indexPath` by the binding it had when the timeline was built.
  // A visibility pass during the animation (the content coasting on) may release the cell or bind
  // it elsewhere; from then on the animation's tweens leave it alone.
  std::function<bool()> BindingGuard(const IndexPath& indexPath, const std::shared_ptr<Cell>& cell);
  // A cell a timeline tweens, with the guard of the binding it was found in.
  struct AnimatedCell {
    std::shared_ptr<Cell> cell;
    std::function<bool()> bound;
  };
  using AnimatedCells = std::vector<AnimatedCell>;
  // Cells released (or bound elsewhere) while their tweens ran get the rest scale back, so that a
  // pooled cell is never handed out half shrunk.
  static void SettleReleasedCells(const AnimatedCells& cells);

  // Places a glide of `cell` between two rectangles (when both exist) at `at` on the timeline.
  static void PlaceGlide(Engine::Sequence& timeline, float at, const AnimatedCell& animated, const Engine::Rect* from,
                         const Engine::Rect* to, float duration, Engine::Ease ease = Engine::Ease::Unset);

  Engine::Sequence NewTimeline() { return internal::NewTimeline(GetGameObject()); }

  // Shift entries glide 0-0.25 s; at 0.25 s the shifted paths are reloaded, then the inserted one,
  // whose new cell scales from 0 to 1 outside the timeline. 0.5 s with an insertion, else 0.25 s.
  Engine::Tween BuildInsertionTimeline(const IndexPathRects& oldRects, const Modifications& modifications);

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
  Engine::Tween BuildMoveTimeline(const IndexPathRects& oldRects, const Modifications& modifications);

  // Removed cells shrink to 0 in 0.25 s; the cells after them glide 0.25-0.5 s; at 0.5 s the paths
  // still laid out (or without a cell) are reloaded at scale 1, then the others are released.
  Engine::Tween BuildRemovalTimeline(const IndexPathRects& oldRects, const Modifications& modifications);

  void HandleScrollToItem(const IndexPath& indexPath, UICollectionViewScrollPosition scrollPosition, bool animated);

  // Distance over the scrollable range, in [0, 1]; no range (content not longer) gives 0, not NaN.
  static float NormalizedTarget(float distance, float range);

  bool ShouldScroll(float fromNormalizedPosition, float toNormalizedPosition) const;

  // The bound cell the press landed on (nearest cell on the hit object or its ancestors) and its
  // index path; on false `indexPath` is left as it was.
  bool GetIndexPathForEventData(const Engine::PointerEventData& eventData, std::shared_ptr<Cell>& cell, IndexPath& indexPath) const;

  void CancelSelection();

  void ForwardPointerClick(Engine::PointerEventData& eventData);

  // The layout pass without a visibility pass: bound cells stay where they are.
  void LayoutAgain();

  // A view that found no raycaster has no input of its own to switch; its batch runs all the same.
  void SetPointerInput(bool enabled);

  void ReloadDataNow(bool animated, const IndexPath& initialIndexPath, UICollectionViewScrollPosition scrollPosition);

  // The flow-axis centres of the laid-out elements in layout order, for the entering step.
  void IndexLayout();

  std::shared_ptr<bool> activeRoutine = std::make_shared<bool>(false);
  std::deque<Engine::Routine> routines;
  std::unordered_map<std::type_index, std::shared_ptr<Cell>> cellTemplates;
  std::vector<std::pair<std::type_index, std::int32_t>> _cellBufferSizes;  // in registration order
  std::unordered_map<std::type_index, ReuseQueue<std::shared_ptr<Cell>>> _cellBuffer;
  // The pool the last dequeue found: a visible cell is dequeued again each step its animation runs, and
  // hashing a type's name each time costs more than the rest of the lookup. Pools are never erased, so
  // the pointer stays valid; a copy of the view (a cloned template) starts without it, as its pools are
  // its own.
  struct LastPool {
    std::optional<std::type_index> type;
    ReuseQueue<std::shared_ptr<Cell>>* pool = nullptr;
    LastPool() = default;
    LastPool(const LastPool&) {}
    LastPool& operator=(const LastPool&) {
      type.reset();
      pool = nullptr;
      return *this;
    }
  };
  LastPool _lastPool;
  std::unordered_map<IndexPath, Binding, IndexPathEqualityComparer, IndexPathEqualityComparer> _dequeuedCellBuffer;
  // Nodes of released bindings, reused by the next binds.
  std::vector<decltype(_dequeuedCellBuffer)::node_type> _spareBindingNodes;
  IndexPathRects _rectCache;
  IndexPathSet _viewedIndexPaths;  // every path shown since the last reload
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

  // The layout index: the centres along the flow of _rectCache's rectangles, in layout order.
  std::vector<float> _centres;
  float _maxHalfExtent = 0;
  bool _centresOrdered = false;
  bool _layoutIndexStale = true;

  static std::vector<IndexPath> Reserved(std::size_t capacity);
};

}  // namespace Orvex::CollectionView
