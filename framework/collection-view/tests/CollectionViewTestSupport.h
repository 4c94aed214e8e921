/*
 * Supplies the scene in which the collection view tests run and the means to look inside a view.
 * The fixture builds the scroll view and an inactive cell template, MakeView adds a configured
 * list view, and Reload drives frames until the view reports its data loaded. View and cells write
 * to one shared log, so a test can check the order of calls across both. The peer reads the view's
 * private maps directly, without asking the view to bind or lay out anything.
 */
#pragma once
// Scaffolding of the collection view tests: an engine, a 600 × 1000 scroll view at the screen's
// origin whose content is anchored to its top (anchored y = scroll offset), a cell that logs its
// hooks, and a list view over int models whose sizes, headers and footers a test sets.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "framework/collection-view/engine/UICollectionView.h"
#include "framework/collection-view/engine/UICollectionViewHorizontalLayout.h"
#include "framework/collection-view/engine/UICollectionViewVerticalLayout.h"

namespace Orvex::CollectionView {

using Log = std::vector<std::string>;

// Reaches the view's private bookkeeping.
struct CollectionViewTestPeer {
  template <class View>
  static const auto& Pool(View& view, std::type_index type) {
    // Uses at(), so looking at a type without a pool does not create one. Ask HasPool first when
    // the pool may be missing.
    return view._cellBuffer.at(type);
  }
  template <class View>
  static bool HasPool(View& view, std::type_index type) {
    return view._cellBuffer.find(type) != view._cellBuffer.end();
  }
  template <class View>
  static std::size_t BoundCount(View& view) {
    return view._dequeuedCellBuffer.size();
  }
  template <class View>
  static const std::vector<IndexPath>& IndexPaths(View& view) {
    return view._indexPaths;
  }
  template <class View>
  static std::vector<IndexPath> BoundPaths(View& view) {
    std::vector<IndexPath> paths;
    // Takes the path the cell itself carries, not the key it is filed under, in the map's own
    // order. Sort before comparing with a fixed list.
    for (const auto& entry : view._dequeuedCellBuffer) paths.push_back(entry.second.cell->IndexPath);
    return paths;
  }
  // The cell bound to the path, or null (binds nothing).
  template <class View>
  static std::shared_ptr<UICollectionViewCell<>> Bound(View& view, const IndexPath& path) {
    const auto found = view._dequeuedCellBuffer.find(path);
    return found == view._dequeuedCellBuffer.end() ? nullptr : found->second.cell;
  }
  template <class View>
  static Engine::Rect RectOf(View& view, const IndexPath& path) {
    return view._rectCache.at(path);
  }
  template <class View>
  static bool Busy(View& view) {
    return *view.activeRoutine;
  }
};

namespace Testing {

// Rows are named without their section: row 2 of section 0 and row 2 of section 1 both read "r2".
// Headers and footers are named by section alone.
inline std::string Describe(const IndexPath& path) {
  switch (path.type) {
    case UICollectionViewCellType::Header: return "h" + std::to_string(path.section);
    case UICollectionViewCellType::Footer: return "f" + std::to_string(path.section);
    default: return "r" + std::to_string(path.row);
  }
}

// A cell that writes each hook to a shared log ("<hook> <row>"), copied with its template.
class LogCell : public UICollectionViewCell<int> {
 public:
  // Starts non-null so that a cell outside the fixture can log too; the fixture swaps in its own
  // log on the template.
  std::shared_ptr<Log> log = std::make_shared<Log>();

  void PrepareForReuse() override {
    // Written before the base call, so the text shows the path the cell had on entry. A cell that
    // has not awoken leaves no line.
    if (HasAwoken()) log->push_back("reset " + Describe(IndexPath));
    UICollectionViewCell::PrepareForReuse();
  }
  void CellWillAppear(bool hasAppearedBefore, bool animated) override {
    log->push_back("willAppear " + Describe(IndexPath) + (hasAppearedBefore ? " again" : ""));
  }
  void CellDidAppear(bool hasAppearedBefore, bool animated) override {
    log->push_back("didAppear " + Describe(IndexPath) + (hasAppearedBefore ? " again" : ""));
  }
  void CellWillDisappear() override { log->push_back("willDisappear " + Describe(IndexPath)); }
  void CellDidDisappear() override { log->push_back("didDisappear " + Describe(IndexPath)); }
  void Configure(int model, CollectionView::IndexPath path) override {
    UICollectionViewCell::Configure(model, path);
    log->push_back("configure " + Describe(path));
  }
  int model() const { return _model; }
};

// Adds nothing to its base; it serves as a second cell type next to LogCell, since pools are
// looked up by type.
class OtherCell : public UICollectionViewCell<int> {};

class ListView : public UICollectionView<std::int32_t, int> {
 public:
  using Base = UICollectionView<std::int32_t, int>;
  using Base::_autoCenterContentIfNeeded;
  using Base::_cells;
  using Base::_layout;
  using Base::pointerRaycaster;
  using Base::EnqueueIndexPath;
  using Base::RunBlock;
  using Base::ScheduleRoutine;
  using Base::UpdateContentVisibility;
  using Base::visibleIndexPaths;

  std::shared_ptr<Log> log = std::make_shared<Log>();
  // By default a row is as wide as the scroll view and a tenth of its height: 1000 / 100 = 10 rows
  // fill the screen if there is no spacing.
  std::function<Engine::Vector2(const CollectionView::IndexPath&)> sizeFor = [](const CollectionView::IndexPath&) {
    return Engine::Vector2{600, 100};
  };
  bool headers = false;
  bool footers = false;
  bool returnNoCell = false;

 protected:
  bool SectionHasHeader(std::int32_t) override { return headers; }
  bool SectionHasFooter(std::int32_t) override { return footers; }
  std::shared_ptr<Cell> GetCellForIndexPath(const CollectionView::IndexPath& path) override {
    // Logged before the early return, so a request answered with no cell still shows up.
    log->push_back("get " + Describe(path));
    if (returnNoCell) return nullptr;
    auto cell = Dequeue<LogCell>(path);
    // Headers and footers are dequeued but not configured: GetValue throws for their rows (-1 for
    // a header, the row count for a footer).
    if (cell && path.type == UICollectionViewCellType::Cell) cell->Configure(GetValue(path), path);
    return cell;
  }
  Engine::Vector2 SizeForItemAtIndexPath(const CollectionView::IndexPath& path) override { return sizeFor(path); }
};

class CollectionViewFixture : public ::testing::Test {
 protected:
  CollectionViewFixture() {
    // The screen size is global state, which the destructor resets for the next test.
    Engine::Screen::SetSize(600, 1000);
    canvas = Engine::GameObject::Create("Canvas");
    Engine::RectTransform::GetOrAdd(*canvas);
    canvas->AddComponent<Engine::Canvas>();

    scrollObject = Engine::GameObject::Create("Scroll", canvas.get());
    auto& viewport = Engine::RectTransform::GetOrAdd(*scrollObject);
    // Equal anchors make the size delta the size itself, so this rect spans (0, 0) to (600, 1000)
    // in canvas units.
    viewport.SetAnchorMin({0, 0});
    viewport.SetAnchorMax({0, 0});
    viewport.SetPivot({0, 0});
    viewport.SetSizeDelta({600, 1000});
    viewport.SetAnchoredPosition({0, 0});
    scroll = scrollObject->AddComponent<UIScrollView>();
    // Without inertia the content does not glide on after a drag, so its position stays
    // predictable from frame to frame.
    scroll->inertia = false;
    scroll->movementType = Engine::ScrollRect::MovementType::Unrestricted;  // stays where a test puts it

    auto contentObject = Engine::GameObject::Create("Content", scrollObject.get());
    content = &Engine::RectTransform::GetOrAdd(*contentObject);
    // The anchors span the parent's width, so a size delta of 0 gives a width of 600. The pivot at
    // the top left lets the content grow downwards as its height is set.
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({1, 1});
    content->SetPivot({0, 1});
    content->SetSizeDelta({0, 0});
    content->SetAnchoredPosition({0, 0});
    scroll->content = content;

    templates = Engine::GameObject::Create("Templates", canvas.get());
    // Switched off before the template is added beneath it, so the template is not an active cell
    // in the scene.
    templates->SetActive(false);
    auto templateObject = Engine::GameObject::Create("LogCell", templates.get());
    Engine::RectTransform::GetOrAdd(*templateObject);
    cellTemplate = templateObject->AddComponent<LogCell>();
    cellTemplate->log = cellLog;
  }
  ~CollectionViewFixture() override { Engine::Screen::Reset(); }

  std::shared_ptr<UICollectionViewVerticalLayout> VerticalLayout() {
    return std::make_shared<UICollectionViewVerticalLayout>();
  }

  // A list view on the scroll view, woken with one pool of `capacity` LogCells (filled quickly).
  std::shared_ptr<ListView> MakeView(std::shared_ptr<UICollectionViewLayout> layout, int capacity = 16,
                                     int limit = 100) {
    viewObject = Engine::GameObject::Create("List", canvas.get());
    Engine::RectTransform::GetOrAdd(*viewObject);
    // Inactive before AddComponent: the view must not wake until its scroll view, layout and cell
    // list are set. SetActive(true) below is what wakes it, so any setting needed on waking
    // belongs between the two calls.
    viewObject->SetActive(false);
    auto view = viewObject->AddComponent<ListView>();
    view->scrollView = scroll.get();
    view->_layout = std::move(layout);
    // The default of 100 is above the default capacity of 16, so it does not hold back the
    // filling. Pass a smaller limit to spread it over frames.
    view->_initialCellsPerFrameInstantiateLimit = limit;
    view->_cells.push_back({.template_ = cellTemplate, .initialBufferCapacity = capacity});
    view->log = cellLog;
    viewObject->SetActive(true);
    return view;
  }

  // Each value equals its row, so Items(3) is {0, 1, 2} and a cell's model can be checked against
  // its path.
  static std::shared_ptr<std::vector<int>> Items(int count) {
    auto items = std::make_shared<std::vector<int>>();
    for (int i = 0; i < count; ++i) items->push_back(i);
    return items;
  }

  // Lets the pools fill, then reloads and runs the frame that performs it.
  void Reload(ListView& view) {
    // ReloadData returns before the work is done, so a listener counts completions while frames
    // run, up to the limit of 50.
    int reloads = 0;
    auto token = view.OnDidReloadData.Add([&] { ++reloads; });
    view.ReloadData(false);
    ASSERT_TRUE(engine.RunUntil([&] { return reloads > 0; }, 50));
    view.OnDidReloadData.Remove(token);
  }

  std::vector<int> BoundRows(ListView& view) {
    std::vector<int> rows;
    // Paths are not filtered by type: with headers or footers on, their rows are in the result
    // too, and rows of several sections may repeat.
    for (const auto& path : view.visibleIndexPaths()) rows.push_back(path.row);
    std::sort(rows.begin(), rows.end());
    return rows;
  }

  // Declared first, so it is constructed before the scene objects and destroyed after them.
  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Log> cellLog = std::make_shared<Log>();
  std::shared_ptr<Engine::GameObject> canvas;
  std::shared_ptr<Engine::GameObject> scrollObject;
  std::shared_ptr<UIScrollView> scroll;
  // Not owned: the pointer is good as long as the content object stays in the scene under the
  // scroll object.
  Engine::RectTransform* content = nullptr;
  std::shared_ptr<Engine::GameObject> templates;
  std::shared_ptr<LogCell> cellTemplate;
  // Holds the object of the latest view; another MakeView call replaces it.
  std::shared_ptr<Engine::GameObject> viewObject;
};

}  // namespace Testing
}  // namespace Orvex::CollectionView
