/*
 * Drives the view's untyped side: it turns the rows a subclass reports into rectangles, binds
 * pooled cells to those that meet the visible band, and answers scrolling, taps and batch
 * animations. LayoutCells fills the path list, the header list and the rectangle cache together,
 * and nearly everything else reads those three. Binding goes through the subclass's
 * GetCellForIndexPath, and EnqueueIndexPath is the way back to the pool, so a path's binding and
 * its place in the visible list are dropped together. Reloads, programmatic scrolls and animations
 * pass through ScheduleRoutine one after another, and their callbacks hold the view weakly because
 * it can go away while they wait.
 */
#include "framework/collection-view/engine/UICollectionViewBase.h"

namespace Orvex::CollectionView {

// Binds the layout at once when a scroll view is already set; otherwise InitializeCellBuffers
// binds it after the waking frame. The reload is merely queued, so until it runs the rectangle
// cache still describes the previous layout. A null layout is accepted here, and the next layout
// pass throws InvalidOperationException.
void UICollectionViewBase::SetLayoutEngine(std::shared_ptr<UICollectionViewLayout> layoutEngine) {
  _layout = std::move(layoutEngine);
  if (auto* scroll = scrollView.get(); scroll && _layout) _layout->Bind(*scroll);
  ReloadData(false);
}

// Counts item rows from the live data, without headers and footers. Between a change to the data
// and the next layout pass it can therefore differ from the number of cells laid out.
std::int32_t UICollectionViewBase::ItemCount() const {
  std::int32_t items = 0;
  for (std::int32_t section = 0, sections = SectionCount(); section < sections; ++section) items += RowCountOfSection(section);
  return items;
}

// Answers from the cache of the last layout pass, including the shift added by
// RealignContentIfNeeded. It does not follow a pinned header or a gliding cell; for those the
// cell's own transform has the current place.
Engine::Rect UICollectionViewBase::GetRectForIndexPath(const IndexPath& indexPath) const {
  const Engine::Rect* found = _rectCache.Find(indexPath);
  if (found == nullptr) throw Engine::KeyNotFoundException("The index path " + indexPath.ToString() + " is not laid out.");
  return *found;
}

// Registering a class again replaces its template and capacity but keeps its place in the list, so
// the order in which pools are filled does not change. The capacity has its effect when
// InitializeCellBuffers copies the list; a change after that copy makes no further cells there.
void UICollectionViewBase::Register(std::shared_ptr<Cell> cell, std::type_index type, std::int32_t initialBufferCapacity) {
  cellTemplates.insert_or_assign(type, std::move(cell));
  const auto size = std::find_if(_cellBufferSizes.begin(), _cellBufferSizes.end(),
                                 [&](const auto& entry) { return entry.first == type; });
  if (size != _cellBufferSizes.end()) size->second = initialBufferCapacity;
  else _cellBufferSizes.emplace_back(type, initialBufferCapacity);
}

// The counter goes up at the call and down just before the reload runs, so UpdateDataSource can
// tell that the cached paths are older than the data. Calls are not merged: two calls in one frame
// raise it to 2 and run two full reloads, one after the other.
void UICollectionViewBase::ReloadData(bool animated, IndexPath initialIndexPath,
                UICollectionViewScrollPosition scrollPosition) {
  std::weak_ptr<UICollectionViewBase> weak = Self();
  ++_pendingReloads;
  ScheduleRoutine(Core::Extensions::RunAtEndOfFrame(Self(), [weak, animated, initialIndexPath, scrollPosition] {
    auto view = weak.lock();
    if (!view) return;
    --view->_pendingReloads;
    view->ReloadDataNow(animated, initialIndexPath, scrollPosition);
  }));
}

void UICollectionViewBase::ReloadItem(const IndexPath& indexPath) {
  // Read before the release, because EnqueueIndexPath takes the path off the visible list. A
  // visible row thus raises disappear and then appear, while a row that was not visible gets a
  // fresh cell and stays off the list.
  const bool wasVisible = IsVisible(indexPath);
  EnqueueIndexPath(indexPath);
  GetCellForIndexPath(indexPath);
  if (wasVisible) TrackVisibilityForIndexPath(indexPath, true);
}

// Finds the header of the first section, in layout order, that has both a header and an item row
// with an edge in the band. Binary search over the centres narrows the rows to test: with a band
// of 0 to 500 and a largest half extent of 60, centres from -61 to 561 are looked at. The extra
// unit on each side keeps rows that sit right on the limit despite float rounding. Returns
// IndexPath::empty when no row qualifies.
IndexPath UICollectionViewBase::GetStickyHeaderIndexPath(float contentMin, float contentMax) {
  if (_layoutIndexStale) IndexLayout();
  if (!_centresOrdered) return GetStickyHeaderIndexPathByWalk(contentMin, contentMax);
  // Only elements whose centre lies within the band widened by the largest half extent can touch it.
  const float low = contentMin - _maxHalfExtent - 1;
  const float high = contentMax + _maxHalfExtent + 1;
  const auto first = static_cast<std::size_t>(std::lower_bound(_centres.begin(), _centres.end(), low) - _centres.begin());
  const auto last = static_cast<std::size_t>(std::upper_bound(_centres.begin(), _centres.end(), high) - _centres.begin());
  // The centre range is just a coarse filter, so the edges are still tested exactly. Headers and
  // footers do not count as content here: a section whose footer alone is in the band does not
  // supply the sticky header.
  for (std::size_t i = first; i < last && i < _indexPaths.size(); ++i) {
    const IndexPath& indexPath = _indexPaths[i];
    if (indexPath.type != UICollectionViewCellType::Cell || !HasEdgeInBand(indexPath, contentMin, contentMax)) continue;
    if (SectionHasLaidOutHeader(indexPath.section))
      return _headerIndexPaths[HeaderPosition({.section = indexPath.section, .row = -1, .index = 0, .type = UICollectionViewCellType::Header})];
  }
  return IndexPath::empty;
}

void UICollectionViewBase::OnPointerDown(Engine::PointerEventData& eventData) {
  // A press that finds no cell also ends a press left pending, so a later click cannot report an
  // old index path with a new cell.
  if (!GetIndexPathForEventData(eventData, _selectedCell, _selectedIndexPath)) {
    // The lookup stores the cell it hit even when that cell is bound to no path, so both fields
    // are reset together; a cell without a path must not stay behind as a pending press.
    _selectedCell = nullptr;
    _selectedIndexPath = IndexPath::empty;
    return;
  }
  WillSelectItem(*_selectedCell, _selectedIndexPath);
  Core::Extensions::SafeInvoke(onWillSelectItem, _selectedIndexPath);
}

// Completes the press recorded by OnPointerDown. A click that ends a drag does nothing, and a
// click with no pending press is passed to whatever lies below if shouldForwardPointerClickEvents
// is set.
void UICollectionViewBase::OnPointerClick(Engine::PointerEventData& eventData) {
  if (eventData.dragging) return;
  if (!(_selectedIndexPath == IndexPath::empty)) {
    // The pending press is moved into locals and cleared before the hook and the event run, so
    // code called from them that presses, cancels or reloads finds no half-finished selection. The
    // local pointer also keeps the cell alive through the hook.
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

void UICollectionViewBase::ScrollToEnd(bool animated) {
  std::weak_ptr<UICollectionViewBase> weak = Self();
  ScheduleRoutine(RunBlock([weak, animated] {
    auto view = weak.lock();
    if (!view) return;
    view->OnWillScroll.Raise();
    UIScrollView* scroll = view->scrollView.get();
    if (scroll == nullptr) return;
    auto done = [weak] {
      if (auto self = weak.lock()) self->OnDidScroll.Raise();
    };
    // The end is normalized position 0 vertically, where 1 is the top, but 1 horizontally, where 0
    // is the left side. The flow mode is read when the block runs, so a layout set while it waited
    // in the queue counts.
    if (view->RequireLayout().flowMode() == UICollectionViewFlowMode::Vertical)
      scroll->ScrollToVerticalNormalizedPosition(0, animated, done);
    else
      scroll->ScrollToHorizontalNormalizedPosition(1, animated, done);
  }));
}

void UICollectionViewBase::ScrollToSection(std::int32_t section, UICollectionViewScrollPosition scrollPosition, bool animated) {
  std::weak_ptr<UICollectionViewBase> weak = Self();
  ScheduleRoutine(RunBlock([weak, section, scrollPosition, animated] {
    auto view = weak.lock();
    if (!view) return;
    const IndexPath header{.section = section, .row = -1, .index = 0, .type = UICollectionViewCellType::Header};
    // Looked up when the block runs, so a reload queued earlier has already rebuilt the list. The
    // header is sought with index 0 although LayoutCells gives headers a running index, so the
    // match relies on an equality that leaves the index out. Without a header the section's row 0
    // is the target. The scroll itself becomes a second block at the back of the queue.
    const bool hasHeader = std::find(view->_indexPaths.begin(), view->_indexPaths.end(), header) != view->_indexPaths.end();
    view->ScrollToItem(hasHeader ? header : IndexPath{.section = section, .row = 0, .index = 0, .type = UICollectionViewCellType::Cell},
                       scrollPosition, animated);
  }));
}

void UICollectionViewBase::ScrollToItem(IndexPath indexPath, UICollectionViewScrollPosition scrollPosition, bool animated) {
  std::weak_ptr<UICollectionViewBase> weak = Self();
  ScheduleRoutine(RunBlock([weak, indexPath, scrollPosition, animated] {
    if (auto view = weak.lock()) view->HandleScrollToItem(indexPath, scrollPosition, animated);
  }));
}

void UICollectionViewBase::Awake() {
  UIComponent::Awake();
  if (auto* scroll = scrollView.get()) {
    contentTransform = scroll->content.get();
    viewportTransform = scroll->viewportRect();
    std::weak_ptr<UICollectionViewBase> weak = Self();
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
    // Taking typeid through a reference to the object yields the runtime class of the template,
    // not the static type Cell. That class is the key under which the pool and the template are
    // later found, so two entries of the same class share one pool and the later entry's template
    // and capacity win.
    const Cell& prototype = *entry.template_;
    Register(entry.template_, std::type_index(typeid(prototype)), entry.initialBufferCapacity);
  }
  // Comes last, once content, listener and templates are in place. ScheduleRoutine has to see
  // HasAwoken() as true here; otherwise the pool filling would be put behind routines queued
  // earlier, with nothing running that could start them.
  ScheduleRoutine(InitializeCellBuffers(Self()));
}

// Drops the waiting routines, so their completions are not called. A routine already running is
// not stopped from here; it finds the view gone or destroyed at its next check, and when it ends
// the empty queue starts nothing more.
void UICollectionViewBase::OnDestroy() {
  UIComponent::OnDestroy();
  if (auto* scroll = scrollView.get(); scroll && _scrollListener) scroll->onValueChanged.Remove(_scrollListener);
  _scrollListener = 0;
  routines.clear();
}

// Starts the routine if nothing is running and otherwise appends it. The end of each routine pulls
// the next one in, so the queue empties itself without an update loop, and a routine scheduled
// from inside a running one waits its turn.
void UICollectionViewBase::ScheduleRoutine(Engine::Routine routine) {
  // Before the view wakes (a template made in code sets its layout or data) nothing starts: the
  // pools' filling, scheduled when it wakes, runs first and the waiting routines after it.
  if (*activeRoutine || !HasAwoken()) {
    routines.push_back(std::move(routine));
    return;
  }
  std::weak_ptr<UICollectionViewBase> weak = Self();
  UI::UIRoutineRunner::Instance()->StartCoroutine(RunWithCompletion(std::move(routine), [weak] {
    auto view = weak.lock();
    if (!view) return;
    *view->activeRoutine = false;
    if (view->routines.empty()) return;
    // The running flag must be down before the next routine is handed to ScheduleRoutine. If it
    // were still set, the popped routine would be pushed to the back: a queue of A, B, C would
    // become B, C, A with nothing running.
    Engine::Routine next = std::move(view->routines.front());
    view->routines.pop_front();
    view->ScheduleRoutine(std::move(next));
  }));
}

Engine::Routine UICollectionViewBase::RunWithCompletion(Engine::Routine routine, std::function<void()> completion) {
  return internal::RunWithCompletion(activeRoutine, std::move(routine), std::move(completion));
}

// Holds the view by strong pointer while the pools fill, so its memory stays valid across the
// waits, but its object can still be destroyed meanwhile, which is why that is tested after a
// wait. The wait for the end of the frame lets code that runs after Awake still set a layout or
// register cells.
Engine::Routine UICollectionViewBase::InitializeCellBuffers(std::shared_ptr<UICollectionViewBase> view) {
  co_await Engine::WaitForEndOfFrame();
  if (view->isNullOrDestroyed()) co_return;
  UIScrollView* scroll = view->scrollView.get();
  if (Core::Extensions::IsNullOrDestroyed(scroll)) co_return;
  if (view->_layout) view->_layout->Bind(*scroll);
  // A copy, because the loop suspends between classes and a Register call during such a wait may
  // grow the vector and invalidate its iterators.
  const auto sizes = view->_cellBufferSizes;
  for (const auto& [type, capacity] : sizes) {
    auto filling = UI::UIRoutineRunner::Instance()->StartCoroutine(ResizeBuffer(view, type, capacity));
    // A class whose filling finished in its first step, for instance with capacity 0, has nothing
    // left to wait for. Waiting for the others keeps the pools filling one at a time and so keeps
    // the per-frame limit valid for all classes together.
    if (filling && filling->IsRunning()) co_await filling->Completion();
  }
}

// Makes one cell in its first step and then up to the limit per frame. With a capacity of 7 and a
// limit of 3, the steps create cell 0, then cells 1 to 3, then cells 4 to 6. A capacity of 0 or
// less creates nothing, not even an empty pool.
Engine::Routine UICollectionViewBase::ResizeBuffer(std::shared_ptr<UICollectionViewBase> view, std::type_index reuseIdentifier,
                                    std::int32_t capacity) {
  for (std::int32_t i = 0; i < capacity && !view->isNullOrDestroyed(); ++i) {
    if (view->_cellBuffer.find(reuseIdentifier) == view->_cellBuffer.end())
      view->_cellBuffer.emplace(reuseIdentifier, ReuseQueue<std::shared_ptr<Cell>>());
    view->InstantiateCell(reuseIdentifier);
    // A limit of 0 has no remainder: it paces like 1.
    const std::int32_t limit = view->_initialCellsPerFrameInstantiateLimit == 0 ? 1 : view->_initialCellsPerFrameInstantiateLimit;
    if (i % limit == 0) co_await Engine::WaitForEndOfFrame();
  }
}

// Remembers the last pool asked for, since a list usually asks for the same class many times in a
// row. The remembered address holds as long as the map entry stays in place, so an entry must not
// be erased without resetting _lastPool. Throws KeyNotFoundException for a class that has no pool
// yet.
ReuseQueue<std::shared_ptr<UICollectionViewBase::Cell>>& UICollectionViewBase::PoolOf(std::type_index type) {
  if (_lastPool.pool != nullptr && *_lastPool.type == type) return *_lastPool.pool;
  const auto pool = _cellBuffer.find(type);
  if (pool == _cellBuffer.end()) throw Engine::KeyNotFoundException("No cell pool for " + std::string(type.name()) + ".");
  _lastPool.type = type;
  _lastPool.pool = &pool->second;
  return pool->second;
}

// Adds one parked cell to an existing pool. Everything that can be missing is checked before
// Instantiate, so a refused call leaves no stray object under the content.
void UICollectionViewBase::InstantiateCell(std::type_index reuseIdentifier) {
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
    // Compares exact runtime classes, so a component of a base or derived cell class on the same
    // object is passed over. The pool is keyed by that exact class and must hold nothing else.
    if (std::type_index(typeid(candidate)) == std::type_index(typeid(templateCell))) {
      cell = std::dynamic_pointer_cast<Cell>(component);
      break;
    }
  }
  auto& transform = Engine::RectTransform::GetOrAdd(*object);
  transform.SetLocalRotation(Engine::Quaternion::identity());
  transform.SetPivot(_layout->pivot);
  transform.SetLocalScale({1, 1, 1});
  // Both anchors sit at the content's top left corner, so an anchored position is measured from
  // there: x grows to the right and y goes negative downwards, the same coordinates the layout
  // rectangles use. The offsets are written before the position, so the parking place is what
  // remains.
  transform.SetAnchorMin({0, 1});
  transform.SetAnchorMax({0, 1});
  transform.SetOffsetMin({0, 0});
  transform.SetOffsetMax({0, 0});
  transform.SetAnchoredPosition({kParkingX, kParkingY});
  pool->second.push_back(std::move(cell));
}

// Returns the path's cell to its pool and is the counterpart of binding one. The path leaves the
// visible list first, so listeners of OnIndexPathDisappear run while the cell is still bound. A
// path without a cell is no error; it merely loses its visibility.
void UICollectionViewBase::EnqueueIndexPath(const IndexPath& indexPath) {
  TrackVisibilityForIndexPath(indexPath, false);
  // Searched after the visibility change, not before it, because a disappear listener may bind or
  // release cells and so invalidate an iterator taken earlier.
  const auto found = _dequeuedCellBuffer.find(indexPath);
  if (found == _dequeuedCellBuffer.end()) return;
  auto node = _dequeuedCellBuffer.extract(found);
  Binding binding = std::move(node.mapped());
  // The emptied map node is kept for reuse so that scrolling does not free and allocate one for
  // every cell. Its cell pointer is cleared so that a spare node cannot keep a cell alive.
  node.mapped().cell.reset();
  _spareBindingNodes.push_back(std::move(node));
  binding.cell->_binding.value = 0;
  _cellBuffer[binding.type].push_back(binding.cell);
  binding.cell->PrepareForReuse();
  // The cell is moved far out of view and stays under the content, so binding it again needs
  // neither instantiation nor a change of parent. The local binding keeps the cell alive until
  // this line, whatever PrepareForReuse does to the pool.
  binding.cell->rectTransform().SetAnchoredPosition({kParkingX, kParkingY});
}

void UICollectionViewBase::LayoutCells(std::vector<IndexPath>& indexPaths, std::vector<IndexPath>& headerIndexPaths,
                 IndexPathRectCache& rectCache) {
  // Afterwards (or when a pass fails) the cache holds exactly the paths laid out, in their order.
  indexPaths.clear();
  headerIndexPaths.clear();
  rectCache.Clear();
  // Set before the first call that can throw. A pass that fails then leaves a shortened but
  // matching set of lists, and the next search rebuilds its centres instead of using those of the
  // former layout.
  _layoutIndexStale = true;
  const UICollectionViewLayout& layout = RequireLayout();
  const bool vertical = layout.flowMode() == UICollectionViewFlowMode::Vertical;
  // The first element is placed relative to an empty rectangle at the leading content insets. With
  // a top inset of 20 that is y = -20, since positions run downwards from 0.
  Engine::Rect previous{layout.contentInsets.left, -layout.contentInsets.top, 0, 0};
  // Resolved once for the pass, at the first element (an empty list needs none).
  Engine::RectTransform* content = nullptr;
  // Positions add up along the flow over every element, so they are carried in double: the
  // layout, which places an element along the flow by its distance from the previous one, is
  // handed the previous one at 0 on that axis and its answer is added on, so a long list does not
  // drift by float rounding.
  double previousX = previous.x, previousY = previous.y;
  // In a vertical list with the previous element at y = -1000, the layout is told 0 and answers,
  // say, -120; the sum kept in double is -1120. The cross axis is passed on unchanged, because a
  // grid has to know the real column position. A position on the wrong side of 0 is also passed
  // whole, with a base of 0.
  const auto layOut = [&](const IndexPath& indexPath) {
    if (content == nullptr) content = &RequireContent();
    const double baseX = !vertical && previousX >= 0 ? previousX : 0;
    const double baseY = vertical && previousY <= 0 ? previousY : 0;
    previous.x = static_cast<float>(previousX - baseX);
    previous.y = static_cast<float>(previousY - baseY);
    Engine::Rect rect = LayoutCell(indexPath, previous, *content);
    previousX = baseX + rect.x;
    previousY = baseY + rect.y;
    rect.x = static_cast<float>(previousX);
    rect.y = static_cast<float>(previousY);
    return rect;
  };
  std::int32_t k = 0;
  const auto sectionCount = SectionCount();
  auto place = [&](const IndexPath& indexPath) {
    const Engine::Rect rect = layOut(indexPath);
    indexPaths.push_back(indexPath);
    rectCache.Append(indexPath, rect);
    ++k;
    previous = rect;
  };
  for (std::int32_t s = 0; s < sectionCount; ++s) {
    const auto n = RowCountOfSection(s);
    // An empty section leaves no trace: no header, no footer and no insets. Its section number is
    // still used up, so numbers in the header list can have gaps.
    if (n == 0) continue;
    // The inset is applied to the running double position, because layOut derives previous from it
    // and a change to previous itself would be lost. A bottom inset of 10 followed by a top inset
    // of 20 in the next section moves that section 30 units further down.
    if (vertical) previousY -= layout.sectionInsets.top;
    else previousX += layout.sectionInsets.left;
    // The header takes row -1, items take rows 0 to n - 1 and a footer takes row n, so rows rise
    // within a section. Headers are appended section by section, which gives _headerIndexPaths the
    // ascending order that the binary search in HeaderPosition needs.
    if (SectionHasHeader(s)) {
      const IndexPath header{.section = s, .row = -1, .index = k, .type = UICollectionViewCellType::Header};
      const Engine::Rect rect = layOut(header);
      headerIndexPaths.push_back(header);
      indexPaths.push_back(header);
      rectCache.Append(header, rect);
      ++k;
      previous = rect;
    }
    for (std::int32_t r = 0; r < n; ++r)
      place(IndexPath{.section = s, .row = r, .index = k, .type = UICollectionViewCellType::Cell});
    if (SectionHasFooter(s)) place(IndexPath{.section = s, .row = n, .index = k, .type = UICollectionViewCellType::Footer});
    if (vertical) previousY -= layout.sectionInsets.bottom;
    else previousX += layout.sectionInsets.right;
  }
}

Engine::Rect UICollectionViewBase::LayoutCell(const IndexPath& indexPath, const Engine::Rect& previousRect) {
  return LayoutCell(indexPath, previousRect, RequireContent());
}

// Size and aspect ratio go to the layout as callables, so the subclass is asked when the layout
// needs the value. Both capture the local path by reference and must not be kept beyond this call.
Engine::Rect UICollectionViewBase::LayoutCell(const IndexPath& indexPath, const Engine::Rect& previousRect,
                                              Engine::RectTransform& content) {
  auto size = [this, &indexPath] { return SizeForItemAtIndexPath(indexPath); };
  auto ratio = [this, &indexPath] { return AspectRatioForItemInSection(indexPath.section); };
  RequireLayout();
  return _layout->CalculateCellBounds(indexPath, size, ratio, previousRect, content);
}

// The last element alone decides the length, which works because the layout advances along the
// flow. With the last y at -1120, a height of 120, a pivot of 0.5 and a bottom inset of 20, the
// content becomes 20 + 1120 + 60 = 1200 high. The cross size is kept, and with nothing laid out
// the content keeps its former size.
void UICollectionViewBase::UpdateContentSize() {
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

// Turns dragging off when everything fits. The comparison is strict, so content exactly as long as
// the viewport does not scroll. Needs the content size already updated for the new layout.
void UICollectionViewBase::UpdateScrollAbility() {
  if (!_autoDisableScrollIfNeeded) return;
  UIScrollView* scroll = scrollView.get();
  Engine::RectTransform* viewport = viewportTransform.get();
  if (scroll == nullptr || viewport == nullptr) return;
  const Engine::Rect content = RequireContent().rect();
  const Engine::Rect view = viewport->rect();
  scroll->interactable = RequireLayout().flowMode() == UICollectionViewFlowMode::Vertical ? content.height > view.height
                                                                                           : content.width > view.width;
}

// Centres short content by shifting the cached rectangles, not the content object. Content 300
// wide in a view 500 wide moves each rectangle by 100. The shift adds to what is stored, so this
// may run once per layout pass; a second call would move everything again.
void UICollectionViewBase::RealignContentIfNeeded() {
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
  for (Engine::Rect& rect : _rectCache.rects()) {
    rect.x += dx;
    rect.y -= dy;
  }
  // The shifted rectangles no longer match the sorted centres, so the search index has to be
  // rebuilt before its next use.
  _layoutIndexStale = true;
}

// Brings the bound cells in line with the current scroll position. The band is computed once and
// used by all steps, so they agree with each other even if a hook moves the content during the
// pass.
void UICollectionViewBase::UpdateContentVisibility(bool animated) {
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
  // Releasing comes before binding so that the cells freed at one end of the band can serve the
  // elements entering at the other. The other way round, the pool would need spare cells for both
  // ends at once.
  UpdateContentVisibilityForVisibleCells(animated, band.first, band.second);
  UpdateContentVisibilityForInvisibleCells(animated, band.first, band.second);
  // The sticky header step does nothing while no cell is bound, as in the first pass after a
  // reload. In that case it runs again now that cells exist, so the header is pinned at once and
  // not at the next scroll.
  if (bound == 0) RepositionStickyHeaderIfNeeded(anchored, band.first, band.second);
}

// Walks backwards because releasing a cell erases its path from this very list; the paths still to
// be visited keep their indices. The path is copied out for the same reason, as a reference into
// the list would point at another path after the erase.
void UICollectionViewBase::UpdateContentVisibilityForVisibleCells(bool animated, float contentMin, float contentMax) {
  for (auto i = static_cast<std::ptrdiff_t>(_visibleIndexPaths.size()) - 1; i >= 0; --i) {
    if (static_cast<std::size_t>(i) >= _visibleIndexPaths.size()) continue;  // a hook shortened the list
    const IndexPath indexPath = _visibleIndexPaths[static_cast<std::size_t>(i)];
    const auto bound = _dequeuedCellBuffer.find(indexPath);
    // A visible path without a cell arises when a reload asked for one and the subclass supplied
    // none. Taking it off the list lets the pass over invisible elements ask again.
    if (bound == _dequeuedCellBuffer.end()) {
      TrackVisibilityForIndexPath(indexPath, false);
      continue;
    }
    std::shared_ptr<Cell> cell = bound->second.cell;
    // Uses the cell's actual place, not its cached rectangle. A sticky header pinned far from its
    // laid-out position, or a cell gliding in an animation, would otherwise be released while the
    // user still sees it.
    const internal::Edges edges = CalculateCellBoundsFromTransform(cell->rectTransform());
    const auto visible = internal::AreAllPointsInRange(contentMin, contentMax, edges.first, edges.second);
    TrackVisibilityForCell(animated, *cell, visible.min, visible.max, indexPath);
    if (!visible.min && !visible.max) EnqueueIndexPath(indexPath);
  }
}

// Gives a cell to each laid-out element that meets the band and is not yet on the visible list.
// The search window is the same as in GetStickyHeaderIndexPath, so the cost follows the number of
// elements near the band and not the length of the list.
void UICollectionViewBase::UpdateContentVisibilityForInvisibleCells(bool animated, float contentMin, float contentMax) {
  if (_layoutIndexStale) IndexLayout();
  std::size_t first = 0;
  // Without ordered centres the whole list is scanned, and this value leaves the size test as the
  // only limit. The loop reads the size anew on each turn, since binding a cell runs subclass code
  // that may change the layout.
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

// Whether the path was seen before is read ahead of the cell's update, so a cell's first showing
// gets false. The path is recorded once the cell reports the Visible state. A reload empties the
// record, after which rows count as new again.
void UICollectionViewBase::TrackVisibilityForCell(bool animated, Cell& cell, bool isMinBoundaryVisible, bool isMaxBoundaryVisible,
                            const IndexPath& indexPath) {
  const bool hasAppearedBefore = _viewedIndexPaths.Contains(indexPath);
  cell.UpdateContentVisibility(isMinBoundaryVisible, isMaxBoundaryVisible, hasAppearedBefore, animated);
  if (cell._state == UICollectionViewCellState::Visible) _viewedIndexPaths.Insert(indexPath);
}

// Adding a path already listed, or removing one that is not, changes nothing and raises no event,
// so callers need not check first. The list is updated before the event, so a listener that calls
// IsVisible gets the new answer.
void UICollectionViewBase::TrackVisibilityForIndexPath(const IndexPath& indexPath, bool isVisible) {
  const auto found = std::find(_visibleIndexPaths.begin(), _visibleIndexPaths.end(), indexPath);
  if (isVisible && found == _visibleIndexPaths.end()) {
    _visibleIndexPaths.push_back(indexPath);
    OnIndexPathAppear.Raise(indexPath);
  } else if (!isVisible && found != _visibleIndexPaths.end()) {
    _visibleIndexPaths.erase(found);
    OnIndexPathDisappear.Raise(indexPath);
  }
}

// Expresses the visible band as distances from the start of the content. A vertical list scrolled
// by 300 in a viewport 800 high, with mask paddings of 50 at the top and 20 at the bottom, gives
// 350 to 1080. Horizontally the content moves to negative x, hence the absolute value.
internal::Edges UICollectionViewBase::CalculateVisibleContentBounds(Engine::Vector2 anchoredPosition, const Engine::Rect& rect) const {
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

// Converts a cached rectangle to distances from the content start, the measure the band uses. The
// stored x and y are the pivot's place, and e is the way from there to an edge: y = -1120 with
// height 120 and pivot 0.5 has its edges at 1060 and 1180.
internal::Edges UICollectionViewBase::CalculateCellBounds(const Engine::Rect& rect) const {
  const UICollectionViewLayout& layout = RequireLayout();
  if (layout.flowMode() == UICollectionViewFlowMode::Vertical) {
    const float e = rect.height * layout.pivot.y;
    return {std::fabs(rect.y) + e, std::fabs(rect.y) - e};
  }
  const float e = rect.width * layout.pivot.x;
  return {rect.x - e, rect.x + e};
}

// The same measure taken from a live transform, which may have left its laid-out place. The near
// edge comes first: y = -1120 with height 120 and pivot 0.5 gives 1060 and 1180. StickyPass tests
// for a position between the two and needs this order.
internal::Edges UICollectionViewBase::CalculateCellBoundsFromTransform(const Engine::RectTransform& transform) const {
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

bool UICollectionViewBase::IsAnyPointInRange(float contentMin, float contentMax, float point) {
  return internal::IsAnyPointInRange(contentMin, contentMax, point);
}

internal::EdgeVisibility UICollectionViewBase::AreAllPointsInRange(float contentMin, float contentMax, float cellMin, float cellMax) {
  return internal::AreAllPointsInRange(contentMin, contentMax, cellMin, cellMax);
}

void UICollectionViewBase::OnScrollChanged(Engine::Vector2 position) {
  UpdateContentVisibility(true);
  // Stored after the pass, because the sticky header step compares this old value with the current
  // position to learn the scroll direction. Stored earlier, the two would be equal and no backward
  // movement would be seen.
  _previousScrollOffset = position;
}

void UICollectionViewBase::RepositionStickyHeaderIfNeeded(Engine::Vector2 anchoredPosition, float contentMin, float contentMax) {
  if (!_hasStickyHeaders || _headerIndexPaths.empty() || _dequeuedCellBuffer.empty()) return;
  // The current header is searched for when there is none or a new layout no longer contains it.
  // From then on StickyPass and DequeueNextHeaderIfNeeded hand the role from one header to its
  // neighbour.
  if (_stickyHeader.current == IndexPath::empty || !_rectCache.Contains(_stickyHeader.current))
    _stickyHeader.current = GetStickyHeaderIndexPath(contentMin, contentMax);
  if (_stickyHeader.current == IndexPath::empty) return;
  bool isNegativeMovement = false;
  if (UIScrollView* scroll = scrollView.get()) {
    // Backward means towards the start of the list. The vertical position grows on the way up, so
    // 0.8 before and 0.9 now is backward; the horizontal one shrinks, so 0.5 before and 0.4 now is
    // backward.
    if (_previousScrollOffset.y < scroll->verticalNormalizedPosition()) isNegativeMovement = true;
    else if (_previousScrollOffset.x > scroll->horizontalNormalizedPosition()) isNegativeMovement = true;
  }
  RepositionStickyHeaderWithScroll(isNegativeMovement, anchoredPosition, contentMin, contentMax);
}

void UICollectionViewBase::RepositionStickyHeaderWithScroll(bool isNegativeMovement, Engine::Vector2 anchoredPosition, float contentMin,
                                      float contentMax) {
  // The sticky header needs a cell even when its laid-out place has long left the band, where the
  // ordinary pass would not bind one.
  if (_dequeuedCellBuffer.find(_stickyHeader.current) == _dequeuedCellBuffer.end()) GetCellForIndexPath(_stickyHeader.current);
  const std::shared_ptr<Cell> sticky = BoundCell(_stickyHeader.current);
  if (!IsLive(sticky)) return;  // the subclass gave no cell: nothing to pin
  ResetAttachedToIfNeeded(contentMin, contentMax, *sticky);

  // The bound headers in layout order with their positions among the headers (binding during
  // the walk only ever adds a header before the one being visited).
  std::vector<std::pair<std::size_t, std::shared_ptr<Cell>>> headers;
  headers.swap(_boundHeaders);  // the scratch keeps its capacity between passes
  headers.clear();
  // The bound headers are copied out because StickyPass may bind another header, and inserting
  // into the map while walking it could invalidate the walk. The copied pointers also keep each
  // cell alive until the pass is over.
  for (const auto& [indexPath, binding] : _dequeuedCellBuffer) {
    if (indexPath.type != UICollectionViewCellType::Header || !IsLive(binding.cell)) continue;
    const std::size_t position = HeaderPosition(indexPath);
    if (position != kNoHeader) headers.emplace_back(position, binding.cell);
  }
  // The map has no layout order, and StickyPass depends on one: a later header takes over from an
  // earlier one, and the sibling order it sets decides which header is drawn on top.
  std::sort(headers.begin(), headers.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  StickyPass(headers, *sticky, isNegativeMovement, anchoredPosition, contentMin, contentMax);
  // Emptied before it goes back to the member, so the scratch list keeps its memory but holds no
  // reference to a cell between passes.
  headers.clear();
  _boundHeaders.swap(headers);
}

// Pins the current header and decides whether a neighbour takes over. Moving forward, the next
// header that runs into the pinned one becomes current and the old one is kept as attachedTo.
// Moving back, a current header that fits at its laid-out place again hands over to the one before
// it.
void UICollectionViewBase::StickyPass(const std::vector<std::pair<std::size_t, std::shared_ptr<Cell>>>& headers, Cell& stickyCell,
                bool isNegativeMovement, Engine::Vector2 anchoredPosition, float contentMin, float contentMax) {
  // Stays on the cell that was sticky when the pass began, even after a handover changes
  // _stickyHeader.current. A header that takes over while moving forward is pinned in the next
  // pass.
  Cell* sticky = &stickyCell;
  for (const auto& [i, cell] : headers) {
    if (i >= _headerIndexPaths.size() || cell->isNullOrDestroyed()) continue;
    const IndexPath header = _headerIndexPaths[i];
    // Later siblings are drawn on top, so this puts headers above the rows passing under them. As
    // the headers come in layout order, a later header also covers an earlier one.
    cell->GetGameObject()->SetAsLastSibling();
    if (header == _stickyHeader.current) {
      const Engine::Rect r = _rectCache.at(header);
      const internal::Edges offset = CalculateHeaderOffset(r, header, anchoredPosition, contentMin, contentMax);
      // No offset means the header lies fully inside the band at its own place, so it goes back to
      // its cached position exactly. While scrolling back, that is also the moment when the
      // section before it comes into view and its header is needed.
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
    // With the pinned header covering 300 to 360 and the next one covering 350 to 410, the edge at
    // 350 lies inside, so the next header takes over. Touching edges count as well.
    if (within(edges.first) || within(edges.second)) {
      _stickyHeader.attachedTo = _stickyHeader.current;
      _stickyHeader.current = header;
    }
  }
}

// While the header is attached to a bound neighbour it follows that neighbour, which gives the
// effect of one header pushing the other. Otherwise it moves along the flow by the offset and
// keeps its position on the cross axis.
void UICollectionViewBase::UpdateStickyHeaderAnchoredPosition(Cell& stickyHeader, const Engine::Rect& rect, float minOffset) {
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

// Takes up the header before the given one, despite the word next: it is the next to arrive when
// scrolling back. The first header has none before it. Current and attachedTo are set first,
// because CalculatePositionFromAttachedTo reads both.
void UICollectionViewBase::DequeueNextHeaderIfNeeded(std::size_t index) {
  if (index == 0) return;
  _stickyHeader.attachedTo = _stickyHeader.current;
  _stickyHeader.current = _headerIndexPaths[index - 1];
  std::shared_ptr<Cell> cell = GetCellForIndexPath(_stickyHeader.current);
  if (!IsLive(cell)) return;
  // Listed as visible here, since its laid-out place may be far outside the band where the pass
  // over invisible elements would not find it. Being listed also lets the visible pass release it
  // once it leaves.
  TrackVisibilityForIndexPath(_stickyHeader.current, true);
  Engine::RectTransform& transform = cell->rectTransform();
  transform.SetAnchoredPosition(CalculatePositionFromAttachedTo(transform));
}

// Puts the current header directly before the attached one. With the attached header at y = -530
// and a height of 60 the result is -470, so with a pivot of 0.5 they cover 440 to 500 and 500 to
// 560. If the attached cell is no longer bound, the header stays where it is.
Engine::Vector2 UICollectionViewBase::CalculatePositionFromAttachedTo(const Engine::RectTransform& header) const {
  const Engine::Rect r = _rectCache.at(_stickyHeader.current);
  const std::shared_ptr<Cell> attached = BoundCell(_stickyHeader.attachedTo);
  const Engine::Vector2 position = header.anchoredPosition();
  if (!attached) return position;
  const Engine::Vector2 a = attached->rectTransform().anchoredPosition();
  if (RequireLayout().flowMode() == UICollectionViewFlowMode::Vertical) return {position.x, a.y + r.height};
  return {a.x - r.width, position.y};
}

void UICollectionViewBase::ResetAttachedToIfNeeded(float contentMin, float contentMax, Cell& stickyHeader) {
  if (_stickyHeader.attachedTo == IndexPath::empty) return;
  const internal::Edges edges = CalculateCellBoundsFromTransform(stickyHeader.rectTransform());
  const auto inside = internal::AreAllPointsInRange(contentMin, contentMax, edges.first, edges.second);
  // The attachment lasts while exactly one edge of the header is in the band, that is while it is
  // being pushed in or out. Once it is wholly inside or wholly outside, it is positioned on its
  // own again.
  if (inside.min == inside.max) _stickyHeader.attachedTo = IndexPath::empty;
}

// Tells how far a header must move so that its near edge meets the scroll position; zero means it
// can stay. Laid out at y = -100 with height 60 and pivot 0.5, its near edge is at 70. At a scroll
// of 300 the first offset is 70 - 300 = -230, which puts it at y = -330 and its near edge at 300.
internal::Edges UICollectionViewBase::CalculateHeaderOffset(const Engine::Rect& rect, const IndexPath& indexPath, Engine::Vector2 anchoredPosition,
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

// Binary search by section number, valid because LayoutCells appends headers in ascending section
// order and at most one per section. The final comparison rejects a section without a header as
// well as a path that is not a header.
std::size_t UICollectionViewBase::HeaderPosition(const IndexPath& header) const {
  const auto found = std::lower_bound(_headerIndexPaths.begin(), _headerIndexPaths.end(), header.section,
                                      [](const IndexPath& h, std::int32_t section) { return h.section < section; });
  if (found == _headerIndexPaths.end() || !(*found == header)) return kNoHeader;
  return static_cast<std::size_t>(found - _headerIndexPaths.begin());
}

bool UICollectionViewBase::SectionHasLaidOutHeader(std::int32_t section) const {
  return HeaderPosition(IndexPath{.section = section, .row = -1, .index = 0, .type = UICollectionViewCellType::Header}) != kNoHeader;
}

std::string UICollectionViewBase::ObjectName() const {
  const Engine::GameObject* object = GetGameObject();
  return object ? object->Name() : Name();
}

const UICollectionViewLayout& UICollectionViewBase::RequireLayout() const {
  if (!_layout) throw Engine::InvalidOperationException("The collection view '" + ObjectName() + "' has no layout.");
  return *_layout;
}

Engine::RectTransform& UICollectionViewBase::RequireContent() const {
  Engine::RectTransform* content = contentTransform.get();
  if (content == nullptr) throw Engine::InvalidOperationException("The collection view '" + ObjectName() + "' has no scroll view content.");
  return *content;
}

bool UICollectionViewBase::IsVisible(const IndexPath& indexPath) const {
  return std::find(_visibleIndexPaths.begin(), _visibleIndexPaths.end(), indexPath) != _visibleIndexPaths.end();
}

// The slow form for layouts whose centres do not rise steadily. It walks backwards and lets each
// earlier match replace the later one, so what remains is the header of the first section with an
// item row in the band. A header precedes its rows, so walking backwards meets it after the row
// that selected its section.
IndexPath UICollectionViewBase::GetStickyHeaderIndexPathByWalk(float contentMin, float contentMax) const {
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

bool UICollectionViewBase::HasEdgeInBand(const IndexPath& indexPath, float contentMin, float contentMax) const {
  const internal::Edges edges = CalculateCellBounds(_rectCache.at(indexPath));
  return IsAnyPointInRange(contentMin, contentMax, edges.first) || IsAnyPointInRange(contentMin, contentMax, edges.second);
}

// Runs while the data and the layout are still old. Each entry maps an old path to its new one,
// with the empty path as key for an inserted item. Entries whose destination is not visible are
// dropped, and a cell is bound for a row that will glide in from outside. The loop erases as it
// goes, which requires Keys() to be a list separate from the map.
void UICollectionViewBase::PrepareInsertAnimations(Modifications& modifications) {
  for (const IndexPath& key : modifications.Keys()) {
    if (key == IndexPath::empty) continue;
    if (!IsVisible(modifications.at(key))) {
      modifications.erase(key);
      continue;
    }
    if (!IsVisible(key)) GetCellForIndexPath(key);
  }
}

void UICollectionViewBase::PrepareMoveAnimations(Modifications& modifications) {
  for (const IndexPath& key : modifications.Keys()) {
    BindForAnimation(key);
    BindForAnimation(modifications.at(key));
  }
}

void UICollectionViewBase::PrepareRemovalAnimations(Modifications& modifications) {
  for (const IndexPath& key : modifications.Keys()) BindForAnimation(key);
}

Engine::Routine UICollectionViewBase::AnimateInsertions(std::shared_ptr<const IndexPathRects> oldRects, Modifications modifications,
                                  std::function<void()> completion) {
  return Animate(&UICollectionViewBase::BuildInsertionTimeline, std::move(oldRects), std::move(modifications), std::move(completion));
}

Engine::Routine UICollectionViewBase::AnimateMoves(std::shared_ptr<const IndexPathRects> oldRects, Modifications modifications,
                             std::function<void()> completion) {
  return Animate(&UICollectionViewBase::BuildMoveTimeline, std::move(oldRects), std::move(modifications), std::move(completion));
}

Engine::Routine UICollectionViewBase::AnimateRemovals(std::shared_ptr<const IndexPathRects> oldRects, Modifications modifications,
                                std::function<void()> completion) {
  return Animate(&UICollectionViewBase::BuildRemovalTimeline, std::move(oldRects), std::move(modifications), std::move(completion));
}

// The timeline is built when the routine gets its turn, not now: batches ahead in the queue may
// have released or rebound cells by then. The old rectangles travel along as a snapshot, since the
// layout has already been replaced. If the view is gone by then, the empty tween leaves nothing to
// play.
Engine::Routine UICollectionViewBase::Animate(TimelineBuilder build, std::shared_ptr<const IndexPathRects> oldRects, Modifications modifications,
                        std::function<void()> completion) {
  std::weak_ptr<UICollectionViewBase> weak = Self();
  auto entries = std::make_shared<const Modifications>(std::move(modifications));
  return internal::PlayTimeline([weak, build, oldRects, entries]() -> Engine::Tween {
    auto view = Alive(weak);
    if (!view || !oldRects) return {};
    return ((*view).*build)(*oldRects, *entries);
  }, std::move(completion));
}

// The pointer may still lock after the engine object was destroyed, because a routine can hold the
// C++ object longer. Callbacks must pass both tests before they touch transforms.
std::shared_ptr<UICollectionViewBase> UICollectionViewBase::Alive(const std::weak_ptr<UICollectionViewBase>& weak) {
  auto view = weak.lock();
  return view && !view->isNullOrDestroyed() ? view : nullptr;
}

std::shared_ptr<UICollectionViewBase::Cell> UICollectionViewBase::BoundCell(const IndexPath& indexPath) const {
  const auto found = _dequeuedCellBuffer.find(indexPath);
  if (found == _dequeuedCellBuffer.end() || found->second.cell->isNullOrDestroyed()) return nullptr;
  return found->second.cell;
}

// Binds a cell without listing the path as visible. Paths outside the current layout are skipped,
// as are those already bound, so a cell on screen is not replaced just before it is animated.
void UICollectionViewBase::BindForAnimation(const IndexPath& indexPath) {
  if (_rectCache.Contains(indexPath) && _dequeuedCellBuffer.find(indexPath) == _dequeuedCellBuffer.end())
    GetCellForIndexPath(indexPath);
}

const Engine::Rect* UICollectionViewBase::RectIn(const IndexPathRects& rects, const IndexPath& indexPath) {
  return rects.Find(indexPath);
}

// Makes a test for whether a cell still serves the binding it had when its animation began. The
// cell alone is not enough: it can be released and bound to the same path again, which the
// sequence number reveals. The raw pointer is just compared, so the guard keeps neither the cell
// nor the view alive.
std::function<bool()> UICollectionViewBase::BindingGuard(const IndexPath& indexPath, const std::shared_ptr<Cell>& cell) {
  const auto found = _dequeuedCellBuffer.find(indexPath);
  const std::uint64_t binding = found == _dequeuedCellBuffer.end() ? 0 : found->second.sequence;
  std::weak_ptr<UICollectionViewBase> weak = Self();
  const Cell* raw = cell.get();
  return [weak, indexPath, raw, binding] {
    auto view = weak.lock();
    if (!view) return false;
    const auto bound = view->_dequeuedCellBuffer.find(indexPath);
    return bound != view->_dequeuedCellBuffer.end() && bound->second.cell.get() == raw && bound->second.sequence == binding;
  };
}

// When a cell is released in mid-animation its guard fails and its tweens leave it at whatever
// scale it had reached. Setting it to 1 keeps a shrunken or enlarged cell from turning up at
// another row. Cells still bound are left to their own animation.
void UICollectionViewBase::SettleReleasedCells(const AnimatedCells& cells) {
  for (const AnimatedCell& animated : cells)
    if (IsLive(animated.cell) && !animated.bound()) animated.cell->rectTransform().SetLocalScale({1, 1, 1});
}

// Adds nothing when either rectangle is missing, which happens for a path that exists in just one
// of the two layouts. The caller's timeline still runs its full length and its end callback does
// the reload.
void UICollectionViewBase::PlaceGlide(Engine::Sequence& timeline, float at, const AnimatedCell& animated, const Engine::Rect* from,
                       const Engine::Rect* to, float duration, Engine::Ease ease) {
  if (from == nullptr || to == nullptr) return;
  auto glide = internal::Glide(animated.cell->rectTransform(), {from->x, from->y}, {to->x, to->y}, duration, animated.bound);
  if (ease != Engine::Ease::Unset) glide.SetEase(ease);
  timeline.Insert(at, glide);
}

Engine::Tween UICollectionViewBase::BuildInsertionTimeline(const IndexPathRects& oldRects, const Modifications& modifications) {
  Engine::Sequence timeline = NewTimeline();
  std::weak_ptr<UICollectionViewBase> weak = Self();
  auto indexPathsToReload = std::make_shared<std::vector<IndexPath>>();
  // A cell that glided in from an old path outside the band stays bound to that path, which no
  // reload covers: released, it does not show that path's new item at another row's place.
  auto indexPathsToRelease = std::make_shared<std::vector<IndexPath>>();
  auto animated = std::make_shared<AnimatedCells>();
  // The three lists are still empty when this callback is created. They are shared by pointer and
  // filled by the loops below, so the callback sees their full contents when it fires at 0.25 s.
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
      // The growing cell is animated by a tween of its own, started inside the callback, so this
      // timeline does not know its length. The appended 0.25 s matches that growth and keeps the
      // routine from ending as soon as the callback has fired.
      timeline.AppendInterval(0.25f);
      continue;
    }
    if (std::shared_ptr<Cell> cell = BoundCell(key)) {
      animated->push_back({.cell = cell, .bound = BindingGuard(key, cell)});
      PlaceGlide(timeline, 0, animated->back(), RectIn(oldRects, key), RectIn(_rectCache, toIndexPath), 0.25f);
    }
    indexPathsToReload->push_back(toIndexPath);
  }
  // Collects the paths that get a fresh cell, so that the loop below can find old paths nobody
  // reloads. With the entries 2 to 3, 3 to 4 and 4 to 5, paths 3, 4 and 5 are reloaded and path 2
  // is released. Releasing a path that is also a destination would empty a row just filled.
  std::unordered_set<IndexPath, IndexPathEqualityComparer, IndexPathEqualityComparer> covered(
      indexPathsToReload->begin(), indexPathsToReload->end());
  if (const auto inserted = modifications.find(IndexPath::empty); inserted != modifications.end())
    covered.insert(inserted->second);
  for (const auto& [key, toIndexPath] : modifications)
    if (!(key == IndexPath::empty) && covered.find(key) == covered.end()) indexPathsToRelease->push_back(key);
  return timeline;
}

// Swaps two cells on screen. During the first 0.2 s the moving cell grows to 1.2 times its size
// and the other shrinks to 0.8; both return to 1 in the next 0.2 s, while the glide takes the
// whole 0.4 s. A side without a live cell is left out, and the other side still moves.
Engine::Tween UICollectionViewBase::BuildMoveTimeline(const IndexPathRects& oldRects, const Modifications& modifications) {
  Engine::Sequence timeline = NewTimeline();
  std::weak_ptr<UICollectionViewBase> weak = Self();
  auto pairs = std::make_shared<std::vector<MovedPair>>();
  auto animated = std::make_shared<AnimatedCells>();
  for (const auto& [from, to] : modifications) {
    MovedPair pair{.from = from, .to = to, .fromCell = BoundCell(from), .toCell = BoundCell(to)};
    if (IsLive(pair.fromCell)) pair.fromSiblingIndex = pair.fromCell->GetGameObject()->GetSiblingIndex();
    else pair.fromCell = nullptr;
    if (IsLive(pair.toCell)) pair.toSiblingIndex = pair.toCell->GetGameObject()->GetSiblingIndex();
    else pair.toCell = nullptr;
    // The raising order leaves the moving cell on top of the one it trades places with. Both
    // sibling indices were read above, before either cell was raised.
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
    // Goes through the pairs in reverse, because each pair's sibling indices were read after the
    // pairs before it had been raised. The last change is therefore undone first.
    for (auto it = pairs->rbegin(); it != pairs->rend(); ++it) {
      if (IsLive(it->fromCell)) it->fromCell->GetGameObject()->SetSiblingIndex(it->fromSiblingIndex);
      if (IsLive(it->toCell)) it->toCell->GetGameObject()->SetSiblingIndex(it->toSiblingIndex);
    }
    // After the glide each cell stands at the other's place but is still bound to its old path.
    // Reloading both paths binds cells for the swapped items at the laid-out positions, so what is
    // seen agrees with the bindings again.
    for (const MovedPair& pair : *pairs) {
      view->ReloadItem(pair.from);
      view->ReloadItem(pair.to);
    }
  });
  return timeline;
}

// Works in two halves: removed cells shrink away until 0.25 s, then the remaining ones close the
// gap until 0.5 s, and at that point the paths are reloaded or released. An entry with an empty
// destination is a removed item; the others map an old path to its new one.
Engine::Tween UICollectionViewBase::BuildRemovalTimeline(const IndexPathRects& oldRects, const Modifications& modifications) {
  Engine::Sequence timeline = NewTimeline();
  std::weak_ptr<UICollectionViewBase> weak = Self();
  auto indexPathsToReload = std::make_shared<std::vector<IndexPath>>();
  auto indexPathsToEnqueue = std::make_shared<std::vector<IndexPath>>();
  auto animated = std::make_shared<AnimatedCells>();
  timeline.InsertCallback(0.5f, [weak, indexPathsToReload, indexPathsToEnqueue, animated] {
    auto view = Alive(weak);
    if (!view) return;
    SettleReleasedCells(*animated);
    for (const IndexPath& indexPath : *indexPathsToReload) {
      // A removed cell stands at scale 0 but is still bound, so SettleReleasedCells skips it. It
      // has to be restored before ReloadItem returns it to the pool, or the next row to use it
      // could be invisible.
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
    // Says whether the old path still exists in the shorter list. With four rows and the entries 1
    // to empty, 2 to 1 and 3 to 2, paths 1 and 2 are laid out and get reloaded with their new
    // items. Path 3 no longer exists, so its cell glides to row 2 and is then released.
    const bool laidOut = _rectCache.Contains(key);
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

void UICollectionViewBase::HandleScrollToItem(const IndexPath& indexPath, UICollectionViewScrollPosition scrollPosition, bool animated) {
  OnWillScroll.Raise();
  const Engine::Rect* rect = _rectCache.Find(indexPath);  // holds exactly the laid-out index paths
  UIScrollView* scroll = scrollView.get();
  Engine::RectTransform* viewport = viewportTransform.get();
  // A path that is not laid out, or a view without its parts, does not scroll. The visibility pass
  // still runs, because ReloadDataNow relies on this method to bind cells when it is given an
  // initial path, and the end of the scroll is reported at once.
  if (rect == nullptr || scroll == nullptr || viewport == nullptr || !_layout) {
    UpdateContentVisibility(animated);
    OnDidScroll.Raise();
    return;
  }
  const Engine::Rect r = *rect;
  const Engine::Rect content = RequireContent().rect();
  const Engine::Rect view = viewport->rect();
  std::weak_ptr<UICollectionViewBase> weak = Self();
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
    // Example: an item at x = 1000, 200 wide with pivot 0.5, in a view of 600 and content of 3000.
    // Top gives 900 / 2400 = 0.375, Center gives 700 / 2400 = 0.29 and Bottom gives 500 / 2400 =
    // 0.21. An item near the start can yield a negative offset, which is raised to 0.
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
  // Vertical positions count from 1 at the top down to 0, hence the subtraction. An item at y =
  // -1120, 120 high with pivot 0.5, in a view of 800 and content of 2800, gives a distance of 1060
  // for Top, so 1060 / 2000 = 0.53 and a target of 0.47.
  const float target = 1 - NormalizedTarget(distance, content.height - view.height);
  const float current = scroll->verticalNormalizedPosition();
  if (ShouldScroll(target, current)) scroll->ScrollToVerticalNormalizedPosition(target, animated, done);
  else UpdateContentVisibility(animated);
}

float UICollectionViewBase::NormalizedTarget(float distance, float range) {
  // Written as a negated comparison so that NaN is caught along with zero and negative ranges,
  // which occur when the content is no longer than the view. The clamp below stops items near the
  // end from asking for a position beyond the last one.
  if (!(range > 0)) return 0;
  return std::clamp(distance / range, 0.0f, 1.0f);
}

// Says whether a scroll would move anything noticeable. The difference is taken as an absolute
// value, so the order of the two positions does not matter. With a scroll range of 2000 units, the
// threshold of 0.001 means that moves of up to 2 units are not made.
bool UICollectionViewBase::ShouldScroll(float fromNormalizedPosition, float toNormalizedPosition) const {
  Engine::RectTransform* viewport = viewportTransform.get();
  if (viewport == nullptr || !_layout) return false;
  const Engine::Rect content = RequireContent().rect();
  const Engine::Rect view = viewport->rect();
  if (_layout->flowMode() == UICollectionViewFlowMode::Horizontal && content.width <= view.width) return false;
  if (_layout->flowMode() == UICollectionViewFlowMode::Vertical && content.height <= view.height) return false;
  return std::fabs(fromNormalizedPosition - toNormalizedPosition) > 0.001f;
}

// Goes from the pressed object up to the nearest cell and then looks for the path that cell is
// bound to. It uses the object the press began on, not the one under the pointer now. On failure
// the cell may still have been written, so the result must be checked before either output is
// used.
bool UICollectionViewBase::GetIndexPathForEventData(const Engine::PointerEventData& eventData, std::shared_ptr<Cell>& cell, IndexPath& indexPath) const {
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

// Ends a pending press without a selection. As in OnPointerClick, the fields are cleared before
// the hook and the event run, so a cancel triggered from inside them finds nothing pending and
// does not report twice.
void UICollectionViewBase::CancelSelection() {
  if (_selectedIndexPath == IndexPath::empty || Core::Extensions::IsNullOrDestroyed(_selectedCell.get())) return;
  std::shared_ptr<Cell> cell = std::move(_selectedCell);
  const IndexPath indexPath = _selectedIndexPath;
  _selectedCell = nullptr;
  _selectedIndexPath = IndexPath::empty;
  DidUnselectItem(*cell, indexPath);
  Core::Extensions::SafeInvoke(onDidUnselectItem, indexPath);
}

// Hands the click to the first other object under the pointer that has a click handler, and to
// that one alone. Both raycasts in the event are rewritten to the new hit, so the receiver sees
// itself as the target.
void UICollectionViewBase::ForwardPointerClick(Engine::PointerEventData& eventData) {
  _raycastHits.clear();
  Engine::EventSystem* events = Engine::EventSystem::current();
  if (events == nullptr) return;
  events->RaycastAll(eventData, _raycastHits);
  const Engine::GameObject* own = GetGameObject();
  for (const Engine::RaycastResult& hit : _raycastHits) {
    // The view handles clicks itself and would be among the hits, so without this test it could
    // call itself again with the same event.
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

// The order matters: the content size comes from the last rectangle, the scroll ability compares
// that size with the viewport, and the centring shifts the rectangles at the end, after their
// unshifted positions were used for the size. Bound cells are not touched, so they can still be
// animated from their old places.
void UICollectionViewBase::LayoutAgain() {
  LayoutCells(_indexPaths, _headerIndexPaths, _rectCache);
  UpdateContentSize();
  UpdateScrollAbility();
  RealignContentIfNeeded();
}

void UICollectionViewBase::SetPointerInput(bool enabled) {
  if (Engine::BaseRaycaster* raycaster = pointerRaycaster.get()) raycaster->SetEnabled(enabled);
}

void UICollectionViewBase::ReloadDataNow(bool animated, const IndexPath& initialIndexPath, UICollectionViewScrollPosition scrollPosition) {
  OnWillReloadData.Raise();
  std::vector<std::pair<std::uint64_t, IndexPath>> bound;
  bound.reserve(_dequeuedCellBuffer.size());
  // The bindings are copied first because each release removes an entry from the map being read.
  // Sorting by sequence returns cells to their pools in the order they were bound, instead of in
  // the arbitrary order of the map.
  for (const auto& [indexPath, binding] : _dequeuedCellBuffer) bound.emplace_back(binding.sequence, indexPath);
  std::sort(bound.begin(), bound.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& entry : bound) EnqueueIndexPath(entry.second);
  // Releasing the bound cells has already raised their disappear events. This drops paths that
  // were listed without a cell, so the following pass starts from an empty list and raises appear
  // for whatever it binds.
  _visibleIndexPaths.clear();
  _viewedIndexPaths.Clear();
  // Taken afresh so that the first pass after the reload does not mistake the distance from an old
  // scroll position for a movement, which would set the sticky header's direction.
  if (UIScrollView* scroll = scrollView.get()) _previousScrollOffset = scroll->normalizedPosition();
  LayoutAgain();
  if (initialIndexPath == IndexPath::empty) UpdateContentVisibility(animated);
  else HandleScrollToItem(initialIndexPath, scrollPosition, animated);
  OnDidReloadData.Raise();
}

// Builds the sorted centres used by the band searches, lazily at the first search after a layout
// change. The largest half extent widens those searches, so one tall element among many small ones
// is not missed; it also makes each search window larger.
void UICollectionViewBase::IndexLayout() {
  _layoutIndexStale = false;
  _centres.clear();
  const std::vector<Engine::Rect>& rects = _rectCache.rects();
  _centres.reserve(rects.size());
  _maxHalfExtent = 0;
  _centresOrdered = rects.size() == _indexPaths.size();
  if (!_layout) return;
  const bool vertical = _layout->flowMode() == UICollectionViewFlowMode::Vertical;
  for (const Engine::Rect& rect : rects) {
    const float centre = vertical ? std::fabs(rect.y) : rect.x;
    const float halfExtent = std::fabs(vertical ? rect.height * _layout->pivot.y : rect.width * _layout->pivot.x);
    // Equal centres are allowed, since the cells of one grid row share them: 50, 50, 150, 150
    // counts as ordered, while 50, 150, 100 does not. A value that is not finite would break the
    // binary search as well, so it also sends the callers to their full scan.
    if (!std::isfinite(centre) || !std::isfinite(halfExtent) || (!_centres.empty() && centre < _centres.back()))
      _centresOrdered = false;
    _maxHalfExtent = std::max(_maxHalfExtent, halfExtent);
    _centres.push_back(centre);
  }
}

std::vector<IndexPath> UICollectionViewBase::Reserved(std::size_t capacity) {
  std::vector<IndexPath> list;
  list.reserve(capacity);
  return list;
}

}  // namespace Orvex::CollectionView
