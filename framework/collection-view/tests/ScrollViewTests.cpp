/*
 * Exercises paging, nested dragging, programmatic scrolling and zooming of scroll views in a
 * simulated engine. The fixture nests a horizontal pager in a vertical list and writes the pager's
 * page and drag notifications into one log, so tests can compare their order. Drags go straight to
 * the handlers, while page turns and tweens need frames, so the engine is run before such results
 * are read. Pages count from 0, and -1 stands for no page yet or no pages at all.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "framework/collection-view/engine/ScrollRectZoomHandler.h"
#include "framework/collection-view/engine/UIScrollView.h"
#include "framework/collection-view/engine/UIScrollViewScrollExtensions.h"

namespace Orvex::CollectionView {
namespace {

using Log = std::vector<std::string>;

// A 400 × 400 pager whose content a test sizes, inside a vertical 400 × 400 list.
class ScrollViewTest : public ::testing::Test {
 protected:
  ScrollViewTest() {
    Engine::Screen::SetSize(400, 400);
    canvas = Engine::GameObject::Create("Canvas");
    Engine::RectTransform::GetOrAdd(*canvas);
    canvas->AddComponent<Engine::Canvas>();
    outerObject = Engine::GameObject::Create("List", canvas.get());
    outer = Add(*outerObject, "ListContent", {400, 2000});
    outer->horizontal = false;
    pagerObject = Engine::GameObject::Create("Pager", outer->content.get()->GetGameObject());
    // 1200 in a 400 wide viewport gives three pages and a scroll range of 800, so page 1 lies at
    // normalized position 0.5.
    pager = Add(*pagerObject, "PagerContent", {1200, 400});
    pager->vertical = false;
    pager->isPaginated = true;
    pager->OnPageWillChange.Add([this](int from, int to) { log.push_back("will " + std::to_string(from) + ">" + std::to_string(to)); });
    pager->OnPageDidChange.Add([this](int from, int to) { log.push_back("did " + std::to_string(from) + ">" + std::to_string(to)); });
    pager->onBeginDrag.Add([this] { log.push_back("beginDrag"); });
    pager->onEndDrag.Add([this] { log.push_back("endDrag"); });
  }
  ~ScrollViewTest() override { Engine::Screen::Reset(); }

  // Makes the object a 400 × 400 viewport with a top-left anchored content of the given size.
  // Without inertia or movement limits, the content neither coasts after a drag nor springs back
  // at an edge.
  std::shared_ptr<UIScrollView> Add(Engine::GameObject& object, const char* contentName, Engine::Vector2 size) {
    auto& viewport = Engine::RectTransform::GetOrAdd(object);
    viewport.SetAnchorMin({0, 0});
    viewport.SetAnchorMax({0, 0});
    viewport.SetPivot({0, 0});
    viewport.SetSizeDelta({400, 400});
    auto scroll = object.AddComponent<UIScrollView>();
    scroll->inertia = false;
    scroll->movementType = Engine::ScrollRect::MovementType::Unrestricted;
    auto contentObject = Engine::GameObject::Create(contentName, &object);
    auto& content = Engine::RectTransform::GetOrAdd(*contentObject);
    content.SetAnchorMin({0, 1});
    content.SetAnchorMax({0, 1});
    content.SetPivot({0, 1});
    content.SetSizeDelta(size);
    scroll->content = &content;
    return scroll;
  }
  // The height stays 400, so the width alone sets the page count: 1600 gives four pages.
  void SetPagerWidth(float width) { pager->content.get()->SetSizeDelta({width, 400}); }

  // A drag of the pager from (200, 200) by (dx, dy), in one step.
  void Drag(float dx, float dy) {
    Engine::PointerEventData data;
    data.pressPosition = {200, 200};
    data.position = data.pressPosition;
    pager->OnInitializePotentialDrag(data);
    // The position still equals the press position when the drag begins, so the delta must be set
    // by then: it carries the direction by which the pager keeps the drag or hands it to its
    // parent.
    data.delta = {dx, dy};
    pager->OnBeginDrag(data);
    data.position = {200 + dx, 200 + dy};
    pager->OnDrag(data);
    pager->OnEndDrag(data);
  }

  // Declared before the object pointers, so it is built first and destroyed after them.
  Engine::Testing::EngineHarness engine;
  Log log;
  std::shared_ptr<Engine::GameObject> canvas, outerObject, pagerObject;
  std::shared_ptr<UIScrollView> outer, pager;
};

TEST_F(ScrollViewTest, ACrossAxisDragIsHandedToTheParentAndTheNotificationsComeFirst) {
  Log outerLog;
  outer->onValueChanged.Add([&](Engine::Vector2) { outerLog.push_back("outer moved"); });
  const float before = outer->content.get()->anchoredPosition().y;
  Drag(10, -80);  // mostly vertical: the list scrolls, the pager turns no page
  engine.RunFrames(2);
  EXPECT_NE(outer->content.get()->anchoredPosition().y, before);
  EXPECT_EQ(log, (Log{"beginDrag", "endDrag"}));
  EXPECT_EQ(pager->currentPage(), -1);

  log.clear();
  Drag(-50, 50);  // |dx| = |dy| stays with the pager
  // One frame is enough for the will notification. The did notification follows when the tween
  // ends, so it must not be in the log yet.
  engine.RunFrames(1);
  EXPECT_EQ(log, (Log{"beginDrag", "endDrag", "will -1>0"}));
}

// A page turns when the straight-line drag length exceeds 0.2 of the 400 viewport. 100 is 0.25 and
// turns; 80 is exactly 0.2 and does not. (60, -60) is 0.15 on each axis, but its length of about
// 84.9 is 0.21, so it turns.
TEST_F(ScrollViewTest, OneDragTurnsOnePageByItsStraightLineLength) {
  struct Case {
    const char* name;
    int startPage;
    float dx, dy;
    int page;
  };
  const Case cases[] = {
      {.name = "left, far enough", .startPage = 1, .dx = -100, .dy = 0, .page = 2},
      {.name = "released right: previous", .startPage = 1, .dx = 100, .dy = 0, .page = 0},
      {.name = "exactly 0.2 snaps back", .startPage = 1, .dx = -80, .dy = 0, .page = 1},
      {.name = "0.15 right and 0.15 down", .startPage = 1, .dx = 60, .dy = -60, .page = 0},
      {.name = "no movement", .startPage = 1, .dx = 0, .dy = 0, .page = 1},
      {.name = "past the last page", .startPage = 2, .dx = -200, .dy = 0, .page = 2},
  };
  for (const Case& c : cases) {
    pager->SetInitialPage(c.startPage);
    Drag(c.dx, c.dy);
    engine.Advance(0.4);
    EXPECT_EQ(pager->currentPage(), c.page) << c.name;
    EXPECT_NEAR(pager->horizontalNormalizedPosition(), c.page * 0.5f, 1e-3) << c.name;
  }
}

// Requests wait for the frame, so the log is empty until one runs. With pages 0 to 3, -3 becomes 0
// and 99 becomes 3, and both requests are carried out, not just the later one.
TEST_F(ScrollViewTest, PageRequestsActAtTheEndOfTheFrameInOrderAndClamp) {
  SetPagerWidth(1600);  // four pages
  EXPECT_EQ(pager->currentPage(), -1);
  pager->ScrollToPage(-3);
  pager->ScrollToPage(99);
  EXPECT_TRUE(log.empty());
  engine.RunFrames(1);
  EXPECT_EQ(log, (Log{"will -1>0", "did -1>0", "will 0>3", "did 0>3"}));
  log.clear();
  // Animated, so the two notifications part: will comes in the first frame, did once the tween has
  // run.
  pager->ScrollToPage(2, true);
  engine.RunFrames(1);
  EXPECT_EQ(log, (Log{"will 3>2"}));
  engine.Advance(0.3);
  EXPECT_EQ(log, (Log{"will 3>2", "did 3>2"}));
  EXPECT_NEAR(pager->horizontalNormalizedPosition(), 2.0f / 3, 1e-4);
  log.clear();
  pager->ScrollToPage(2);  // the same page raises both
  engine.RunFrames(1);
  EXPECT_EQ(log, (Log{"will 2>2", "did 2>2"}));
}

// 1000 / 400 = 2.5 rounds to 2 pages and 1400 / 400 = 3.5 to 4, so the last pages are 1 and 3. At
// width 400 the scroll range is 0, where a plain 0 / 0 would give NaN.
TEST_F(ScrollViewTest, PageCountsRoundHalvesToEvenAndAnEmptyRangeGivesNoNaN) {
  struct Case {
    float width;
    int lastPage;
  };
  // The 400 case must stay last: it leaves the pager on page 0, from which the empty-content step
  // below starts.
  for (const Case c : {Case{1000, 1}, Case{1400, 3}, Case{400, 0}}) {
    SetPagerWidth(c.width);
    pager->SetInitialPage(99);
    EXPECT_EQ(pager->currentPage(), c.lastPage) << c.width;
    EXPECT_FALSE(std::isnan(pager->horizontalNormalizedPosition())) << c.width;
  }
  SetPagerWidth(0);  // no pages: page -1, both events
  log.clear();
  pager->ScrollToPage(1);
  engine.RunFrames(1);
  EXPECT_EQ(log, (Log{"will 0>-1", "did 0>-1"}));
}

TEST_F(ScrollViewTest, AFreeScrollingPagerSnapsToTheNearestPageOnceSlow) {
  pager->canChangeMultiplePages = true;
  pager->inertia = true;
  struct Case {
    float position;
    int page;
  };
  for (const Case c : {Case{0.25f, 0}, Case{0.75f, 2}, Case{0.6f, 1}}) {
    Drag(-30, 0);
    log.clear();
    pager->SetVelocity({200, 0});
    engine.RunFrames(1);
    EXPECT_TRUE(log.empty()) << c.position;  // still coasting
    Drag(-100, 0);                             // ignored while the snap is pending
    EXPECT_EQ(log, (Log{"beginDrag", "endDrag"})) << c.position;
    pager->SetVelocity({0, 0});
    pager->SetHorizontalNormalizedPosition(c.position);
    engine.Advance(0.4);
    EXPECT_EQ(pager->currentPage(), c.page) << c.position;
    EXPECT_NEAR(pager->horizontalNormalizedPosition(), c.page * 0.5f, 1e-3) << c.position;
  }
}

// Each drag of 120 is 0.3 of the viewport and turns one page, so two drags lead from page 0 to
// page 2. If the first left its snap pending, the second would be ignored.
TEST_F(ScrollViewTest, MultiplePagesWithoutHorizontalScrollingKeepDragsWorking) {
  auto verticalObject = Engine::GameObject::Create("VerticalPager", canvas.get());
  auto vertical = Add(*verticalObject, "VerticalContent", {400, 1200});
  vertical->horizontal = false;
  vertical->isPaginated = true;
  vertical->canChangeMultiplePages = true;
  vertical->SetInitialPage(0);
  for (int drag = 0; drag < 2; ++drag) {
    Engine::PointerEventData data;
    data.pressPosition = {200, 200};
    data.position = data.pressPosition;
    data.delta = {0, 120};
    vertical->OnBeginDrag(data);
    data.position = {200, 320};
    vertical->OnDrag(data);
    vertical->OnEndDrag(data);
    engine.Advance(0.4);
  }
  EXPECT_EQ(vertical->currentPage(), 2);
}

TEST_F(ScrollViewTest, ProgrammaticScrollsCompleteAtOnceOrAfterTheTween) {
  int completions = 0;
  // Without animation the completion runs inside the call, before any frame.
  pager->ScrollToHorizontalNormalizedPosition(0.5f, false, [&] { ++completions; });
  EXPECT_EQ(completions, 1);
  pager->ScrollToHorizontalNormalizedPosition(1, true, [&] { ++completions; });
  engine.Advance(0.1);
  EXPECT_EQ(completions, 1);
  engine.Advance(0.3);
  EXPECT_EQ(completions, 2);
  EXPECT_NEAR(pager->horizontalNormalizedPosition(), 1, 1e-4);
  // Destroyed with its object: the completion never runs.
  pager->ScrollToHorizontalNormalizedPosition(0, true, [&] { ++completions; });
  Engine::DestroyImmediate(pagerObject.get());
  engine.Advance(0.4);
  EXPECT_EQ(completions, 2);
}

// The scroll range is 800 × 2000; the child spans 200 to 300 across and 1400 to 1600 down. Top
// aligns the left and upper edges: 200 / 800 = 0.25 and 1 - 1400 / 2000 = 0.3. Center gives (250 -
// 200) / 800 = 0.0625 and 1 - 1000 / 2000 = 0.5. Bottom aligns the right and lower edges: 300 -
// 400 is negative and clamps to 0, and 1 - 600 / 2000 = 0.7.
TEST_F(ScrollViewTest, ScrollToPlacesAChildOnBothAxes) {
  // Viewport 400 × 1000, content 1200 × 3000, child centred at (250, -1500), 100 × 200.
  auto areaObject = Engine::GameObject::Create("Area", canvas.get());
  auto area = Add(*areaObject, "AreaContent", {1200, 3000});
  Engine::RectTransform::GetOrAdd(*areaObject).SetSizeDelta({400, 1000});
  auto childObject = Engine::GameObject::Create("Child", area->content.get()->GetGameObject());
  auto& child = Engine::RectTransform::GetOrAdd(*childObject);
  child.SetAnchorMin({0, 1});
  child.SetAnchorMax({0, 1});
  child.SetSizeDelta({100, 200});
  child.SetAnchoredPosition({250, -1500});
  struct Case {
    UIScrollViewScrollPosition position;
    float x, y;
  };
  const Case cases[] = {{UIScrollViewScrollPosition::Top, 0.25f, 0.3f},
                        {UIScrollViewScrollPosition::Center, 0.0625f, 0.5f},
                        {UIScrollViewScrollPosition::Bottom, 0, 0.7f}};
  for (const Case& c : cases) {
    bool completed = false;
    UIScrollViewScrollExtensions::ScrollTo(*area, child, c.position, false, 0.3f, Engine::Ease::OutQuad, [&] { completed = true; });
    EXPECT_TRUE(completed);
    EXPECT_NEAR(area->horizontalNormalizedPosition(), c.x, 1e-4) << static_cast<int>(c.position);
    EXPECT_NEAR(area->verticalNormalizedPosition(), c.y, 1e-4) << static_cast<int>(c.position);
  }
  bool completed = false;
  UIScrollViewScrollExtensions::ScrollTo(*area, child, UIScrollViewScrollPosition::Top, true, 0.3f, Engine::Ease::OutQuad,
                                         [&] { completed = true; });
  engine.Advance(0.2);
  EXPECT_FALSE(completed);
  engine.Advance(0.2);
  EXPECT_TRUE(completed);
  EXPECT_NEAR(area->horizontalNormalizedPosition(), 0.25f, 1e-4);
}

TEST_F(ScrollViewTest, ZoomClampsAndAWheelStepStopsAZoomTween) {
  auto zoom = pagerObject->AddComponent<ScrollRectZoomHandler>();
  zoom->_scrollArea = pager.get();
  zoom->_zoomSpeed = 0.5f;
  zoom->SetMinZoom(0.5f);
  zoom->SetMaxZoom(3);
  zoom->SetZoomLevel(10, false);
  EXPECT_FLOAT_EQ(zoom->zoomScaleFactor().x, 3);
  zoom->SetZoomLevel(0, false);
  EXPECT_FLOAT_EQ(zoom->zoomScaleFactor().x, 0.5f);

  zoom->SetZoomLevel(2.5f, true);
  engine.Advance(0.1);
  const float reached = zoom->zoomScaleFactor().x;
  EXPECT_GT(reached, 0.5f);
  EXPECT_LT(reached, 2.5f);
  Engine::PointerEventData wheel;
  wheel.scrollDelta = {0, 1};
  // One wheel unit at speed 0.5 adds 0.5 to the scale the tween had reached, not to its target. As
  // that scale is below 2.5, the sum stays under the maximum of 3 and clamping cannot distort the
  // check.
  zoom->OnScroll(wheel);
  EXPECT_FLOAT_EQ(zoom->zoomScaleFactor().x, reached + 0.5f);
  engine.Advance(0.5);
  EXPECT_FLOAT_EQ(zoom->zoomScaleFactor().x, reached + 0.5f);  // the tween was stopped
  EXPECT_FLOAT_EQ(zoom->zoomScaleFactor().y, reached + 0.5f);
}

}  // namespace
}  // namespace Orvex::CollectionView
