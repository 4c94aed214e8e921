// The calendar's strip through its real collection view: the cell of each state, square cells of
// the inset width, the current-week border only on the current bye week, the centred current
// week, and the tapped week handed on.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "framework/collection-view/engine/UICollectionViewVerticalLayout.h"
#include "framework/collection-view/engine/UIScrollView.h"
#include "framework/collection-view/tests/CollectionViewTestSupport.h"
#include "game/leagues/screens/presentation/MatchCalendar.h"
#include "game/modes/presentation/SeasonBindings.h"

namespace VNT::Leagues {
namespace {

using Match::MatchState;
using Orvex::CollectionView::CollectionViewTestPeer;
using Orvex::CollectionView::IndexPath;

// Adds no behaviour: the using declarations open the layout, the selection handler and the
// emptiness check to the tests, which otherwise drive the real strip.
class Strip : public MatchCalendarCollectionView {
 public:
  using MatchCalendarCollectionView::_layout;
  using MatchCalendarCollectionView::DidSelectItem;
  using MatchCalendarCollectionView::IsEmpty;
};


// Builds a small scene in code: inactive templates on one side, and on the other the calendar with
// its scroll view and list. The calendar stays inactive until everything is wired, then Show feeds
// it weeks and waits for the cells.
class MatchCalendarStripTest : public ::testing::Test {
 protected:
  MatchCalendarStripTest() {
    // The screen size is global state, so the destructor resets it.
    Engine::Screen::SetSize(600, 1000);
    canvas = Engine::GameObject::Create("Canvas");
    Engine::RectTransform::GetOrAdd(*canvas);
    canvas->AddComponent<Engine::Canvas>();
    auto templates = Engine::GameObject::Create("Templates", canvas.get());
    templates->SetActive(false);
    root = Engine::GameObject::Create("Calendar", canvas.get());
    Engine::RectTransform::GetOrAdd(*root);
    root->SetActive(false);

    auto scrollObject = Engine::GameObject::Create("Scroll", root.get());
    auto& viewport = Engine::RectTransform::GetOrAdd(*scrollObject);
    // With both anchors on the same point the size delta is the real size, so the viewport is
    // exactly 140 wide and 1000 high whatever the canvas measures.
    viewport.SetAnchorMin({0, 0});
    viewport.SetAnchorMax({0, 0});
    viewport.SetPivot({0, 0});
    viewport.SetSizeDelta({140, 1000});
    scroll = scrollObject->AddComponent<Orvex::CollectionView::UIScrollView>();
    // Without inertia and with clamped movement the content can't drift on or overshoot, so it
    // reaches a position the centring test can measure.
    scroll->inertia = false;
    scroll->movementType = Engine::ScrollRect::MovementType::Clamped;
    auto contentObject = Engine::GameObject::Create("Content", scrollObject.get());
    auto& content = Engine::RectTransform::GetOrAdd(*contentObject);
    // Anchored along the viewport's top edge, the content takes its full width, and its vertical
    // position reads directly as the distance scrolled down.
    content.SetAnchorMin({0, 1});
    content.SetAnchorMax({1, 1});
    content.SetPivot({0, 1});
    content.SetSizeDelta({0, 0});
    scroll->content = &content;

    auto listObject = Engine::GameObject::Create("List", root.get());
    Engine::RectTransform::GetOrAdd(*listObject);
    strip = listObject->AddComponent<Strip>();
    strip->scrollView = scroll.get();
    auto layout = std::make_shared<Orvex::CollectionView::UICollectionViewVerticalLayout>();
    // Leaves 140 - 20 - 20 = 100 for a cell, the side length the square check expects.
    layout->contentInsets.left = 20;
    layout->contentInsets.right = 20;
    strip->_layout = layout;
    // Well above the 18 cells of the longest strip shown here.
    strip->_initialCellsPerFrameInstantiateLimit = 100;
    Template<Modes::MatchCalendarPastCell>(templates.get(), "Past");
    Template<Modes::MatchCalendarCurrentCell>(templates.get(), "Current");
    Template<Modes::MatchCalendarFutureCell>(templates.get(), "Future");
    Template<Modes::MatchCalendarPlayOffCell>(templates.get(), "PlayOff");
    // Built by hand instead of through Template because this cell also needs a canvas group for
    // its border, set before the cell is registered.
    auto byeObject = Engine::GameObject::Create("Bye", templates.get());
    Engine::RectTransform::GetOrAdd(*byeObject);
    auto bye = byeObject->AddComponent<Modes::MatchCalendarByeWeekCell>();
    auto border = Engine::GameObject::Create("Border", byeObject.get());
    Engine::RectTransform::GetOrAdd(*border);
    bye->_currentBorderCanvasGroup = border->AddComponent<Engine::CanvasGroup>().get();
    strip->Register<Modes::MatchCalendarByeWeekCell>(bye, 4);
    strip->onMatchSelected.Add([this](Match::MatchViewModelPtr match) { selected.push_back(match); });
    // Comes last, once layout, templates and listener are in place.
    root->SetActive(true);
    engine.RunFrames(2);
  }
  ~MatchCalendarStripTest() override {
    // The destructor body runs before the members go, so the scene is torn down while the engine
    // harness still exists.
    if (canvas) Engine::DestroyImmediate(canvas.get());
    Engine::Screen::Reset();
  }

  // The cell type can't be deduced from the arguments, so callers name it. Suits cells that need
  // no child objects.
  template <class TCell>
  void Template(Engine::GameObject* parent, const std::string& name) {
    auto object = Engine::GameObject::Create(name, parent);
    Engine::RectTransform::GetOrAdd(*object);
    strip->Register<TCell>(object->AddComponent<TCell>(), 4);
  }

  // Week numbers follow from position: states[0] is week 1, so week 12 sits in row 11. `week`
  // tells the strip which week is current and is independent of the states given.
  void Show(std::int32_t week, std::vector<MatchState> states) {
    MatchViewModelList matches;
    for (std::size_t i = 0; i < states.size(); ++i) {
      auto match = std::make_shared<Match::MatchViewModel>();
      match->week = static_cast<std::int32_t>(i) + 1;
      match->matchState = states[i];
      matches.push_back(match);
    }
    strip->SetDataSource(42, week, std::move(matches));
    // Waits for cells to exist and for the view to stop working, because neither is promised right
    // after SetDataSource. An empty list would never meet the condition. The fatal assertion is
    // also why this helper returns void.
    ASSERT_TRUE(engine.PumpUntil([&] {
      engine.RunFrames(1);
      return !strip->IsEmpty() && !CollectionViewTestPeer::Busy(*strip);
    }));
    engine.RunFrames(3);
  }

  static IndexPath Row(int row) { return {.section = 0, .row = row, .index = 0, .type = Orvex::CollectionView::UICollectionViewCellType::Cell}; }

  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Engine::GameObject> canvas, root;
  std::shared_ptr<Orvex::CollectionView::UIScrollView> scroll;
  std::shared_ptr<Strip> strip;
  std::vector<Match::MatchViewModelPtr> selected;
};

TEST_F(MatchCalendarStripTest, EachStateGetsItsCellSquareAndOnlyTheCurrentByeShowsTheBorder) {
  // Week 3 is current and lies in row 2, the current bye. The last value is a state without a cell
  // of its own, and the strip is expected to fall back to the past cell.
  Show(3, {MatchState::Past, MatchState::ByeWeek, MatchState::ByeWeekCurrent, MatchState::Current, MatchState::Future,
           MatchState::FuturePlayOff, static_cast<MatchState>(9)});
  struct Case {
    int row;
    // A plain function pointer is enough, since the lambdas below capture nothing and convert to
    // it.
    bool (*is)(const std::shared_ptr<Orvex::CollectionView::UICollectionViewCell<>>&);
    const char* cell;
  };
  const auto past = [](const auto& c) { return std::dynamic_pointer_cast<Modes::MatchCalendarPastCell>(c) != nullptr; };
  const auto bye = [](const auto& c) { return std::dynamic_pointer_cast<Modes::MatchCalendarByeWeekCell>(c) != nullptr; };
  const auto current = [](const auto& c) { return std::dynamic_pointer_cast<Modes::MatchCalendarCurrentCell>(c) != nullptr; };
  const auto future = [](const auto& c) { return std::dynamic_pointer_cast<Modes::MatchCalendarFutureCell>(c) != nullptr; };
  const auto playOff = [](const auto& c) { return std::dynamic_pointer_cast<Modes::MatchCalendarPlayOffCell>(c) != nullptr; };
  for (const Case& c : {Case{0, past, "past"}, Case{1, bye, "bye"}, Case{2, bye, "current bye"}, Case{3, current, "current"},
                        Case{4, future, "future"}, Case{5, playOff, "play-off"}, Case{6, past, "an unknown state"}}) {
    SCOPED_TRACE(c.cell);
    auto cell = CollectionViewTestPeer::Bound(*strip, Row(c.row));
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(c.is(cell));
    const auto rect = strip->GetRectForIndexPath(Row(c.row));
    // The width comes from the viewport less its insets; the height has to follow it for the cell
    // to be square.
    EXPECT_FLOAT_EQ(rect.width, 100);
    EXPECT_FLOAT_EQ(rect.height, 100);
  }
  // Both byes use the same cell type, so the border's alpha is what tells them apart.
  for (int row : {1, 2}) {
    auto cell = std::dynamic_pointer_cast<Modes::MatchCalendarByeWeekCell>(CollectionViewTestPeer::Bound(*strip, Row(row)));
    ASSERT_NE(cell, nullptr);
    EXPECT_FLOAT_EQ(cell->_currentBorderCanvasGroup->alpha(), row == 2 ? 1.0f : 0.0f);
  }

  auto cell = CollectionViewTestPeer::Bound(*strip, Row(4));
  // Calls the handler directly, with no pointer input involved. The listener must get the very
  // object held for that row, which the pointer comparison below checks.
  strip->DidSelectItem(*cell, Row(4));
  ASSERT_EQ(selected.size(), 1u);
  EXPECT_EQ(selected[0], strip->GetValue(Row(4)));
}

TEST_F(MatchCalendarStripTest, TheCurrentWeekIsCentred) {
  // No week has the Current state, so the centring can only follow the week number passed to Show.
  std::vector<MatchState> weeks(18, MatchState::Future);
  Show(12, weeks);
  ASSERT_TRUE(engine.RunUntil([&] {
    // The scroll counts as settled once two more frames leave the position exactly unchanged.
    const float before = scroll->content->anchoredPosition().y;
    engine.RunFrames(2);
    return before == scroll->content->anchoredPosition().y;
  }, 200)) << "the scroll settles";
  const float top = scroll->content->anchoredPosition().y;
  const auto rect = strip->GetRectForIndexPath(Row(11));
  ASSERT_FLOAT_EQ(rect.height, 100);
  // Row 11 spans 1100 to 1200, so its centre is at 1150 and the content should stop at 1150 - 500
  // = 650. That is within the 800 that 18 rows can scroll in this viewport, so clamping doesn't
  // distort the result. The sum takes rows as packed with no gap or top inset.
  EXPECT_NEAR(top + 500, 11 * 100 + 50, 1.0f) << "row 11's centre sits in the middle of the 1000 high viewport; content at " << top;
}

}  // namespace
}  // namespace VNT::Leagues
