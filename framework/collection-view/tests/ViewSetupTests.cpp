/*
 * Checks how a collection view sets itself up on waking, how it takes a new layout, and how its
 * scroll view gates drags. The waking tests build the list by hand on an inactive object, fill its
 * fields, then activate it, so that waking sees the finished setup. The layout test starts from
 * the fixture's ready-made view instead. Work the view defers is reached by running engine frames
 * before the result is read.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/base/Console.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/PointerEventData.h"
#include "framework/collection-view/tests/CollectionViewTestSupport.h"

namespace Orvex::CollectionView::Testing {
namespace {

using Peer = CollectionViewTestPeer;

class ViewSetupTest : public CollectionViewFixture {};

TEST_F(ViewSetupTest, WakingFindsTheRaycasterAndTheLastRegistrationOfAClassWins) {
  auto raycaster = canvas->AddComponent<Engine::GraphicRaycaster>();
  viewObject = Engine::GameObject::Create("List", canvas.get());
  Engine::RectTransform::GetOrAdd(*viewObject);
  // Must come before AddComponent: on an active object the view would wake before its scroll view,
  // layout and cells are assigned.
  viewObject->SetActive(false);
  auto view = viewObject->AddComponent<ListView>();
  view->scrollView = scroll.get();
  view->_layout = VerticalLayout();
  view->_cells.push_back({.template_ = cellTemplate, .initialBufferCapacity = 7});
  view->_cells.push_back({.template_ = cellTemplate, .initialBufferCapacity = 2});
  viewObject->SetActive(true);
  EXPECT_EQ(view->pointerRaycaster.get(), raycaster.get());
  engine.RunFrames(4);
  // Both entries use the same template and so share one pool keyed by LogCell; the later capacity
  // of 2 replaces 7, and the two are not added up to 9.
  EXPECT_EQ(Peer::Pool(*view, std::type_index(typeid(LogCell))).size(), 2u);
}

TEST_F(ViewSetupTest, MissingScrollViewsAndTemplatesAreReportedAndMakeNoCells) {
  Engine::ConsoleCapture console;
  viewObject = Engine::GameObject::Create("List", canvas.get());
  Engine::RectTransform::GetOrAdd(*viewObject);
  viewObject->SetActive(false);
  auto view = viewObject->AddComponent<ListView>();
  view->_layout = VerticalLayout();
  view->_cells.push_back({.template_ = nullptr, .initialBufferCapacity = 3});
  // A valid entry beside the broken one: without a scroll view even this one gets no pool.
  view->_cells.push_back({.template_ = cellTemplate, .initialBufferCapacity = 3});
  viewObject->SetActive(true);
  engine.RunFrames(4);
  const auto errors = console.Texts(Engine::LogType::Error);
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[0], "The collection view 'List' has no scroll view.");
  EXPECT_EQ(errors[1], "A cell entry of the collection view 'List' has no template.");
  EXPECT_FALSE(Peer::HasPool(*view, std::type_index(typeid(LogCell))));  // the pools are never filled
  EXPECT_EQ(content->childCount(), 0u);
}

TEST_F(ViewSetupTest, ANewLayoutIsBoundAndReloadedWithoutAnimation) {
  auto view = MakeView(VerticalLayout());
  view->SetDataSource(Items(30));
  Reload(*view);
  int reloads = 0;
  // Added after the first reload, so the count covers only the reload the new layout causes.
  view->OnDidReloadData.Add([&] { ++reloads; });
  auto horizontal = std::make_shared<UICollectionViewHorizontalLayout>();
  view->sizeFor = [](const IndexPath&) { return Engine::Vector2{100, 1000}; };
  view->SetLayoutEngine(horizontal);
  EXPECT_EQ(view->layout(), horizontal);
  EXPECT_TRUE(scroll->horizontal);
  EXPECT_FALSE(scroll->vertical);
  EXPECT_EQ(reloads, 0);  // queued
  engine.RunFrames(1);
  EXPECT_EQ(reloads, 1);
  // 30 items of width 100 laid side by side.
  EXPECT_FLOAT_EQ(content->rect().width, 3000);
  // The viewport is 600 wide; row 6 starts exactly at 600, and touching the edge is enough to be
  // bound.
  EXPECT_EQ(BoundRows(*view), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
}

TEST_F(ViewSetupTest, ScrollViewHandlesDragsOnlyWhileInteractable) {
  content->SetSizeDelta({0, 5000});
  scroll->horizontal = false;
  auto drag = [&](bool interactable) {
    scroll->interactable = interactable;
    // Each run starts from the top, so the returned y is this drag's movement alone: 700 - 500 =
    // 200 when it is handled.
    content->SetAnchoredPosition({0, 0});
    Engine::PointerEventData data;
    data.position = {300, 500};
    scroll->OnInitializePotentialDrag(data);
    scroll->OnBeginDrag(data);
    data.position = {300, 700};
    scroll->OnDrag(data);
    scroll->OnEndDrag(data);
    return content->anchoredPosition().y;
  };
  EXPECT_FLOAT_EQ(drag(true), 200);
  EXPECT_FLOAT_EQ(drag(false), 0);
  // Switched off during a drag: the drag still ends.
  scroll->interactable = true;
  Engine::PointerEventData data;
  data.position = {300, 500};
  scroll->OnBeginDrag(data);
  scroll->interactable = false;
  scroll->OnEndDrag(data);
  EXPECT_FALSE(scroll->isDragging());
}

}  // namespace
}  // namespace Orvex::CollectionView::Testing
