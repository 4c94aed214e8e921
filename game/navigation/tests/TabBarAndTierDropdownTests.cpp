/*
 * Drives the tab bar view and the tier dropdown through an engine harness whose frames and time
 * advance only when a test asks for it. The two fixtures build their object tree by hand while the
 * root is inactive, fill in the fields a scene would normally supply, and activate the root last,
 * so the components wake with their references in place. Tests then call the public methods,
 * advance time and read the result from rectangles, a shared float or a canvas group's alpha. The
 * dropdown fixture also fills the process-wide dependency container, and clears it before and
 * after each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/testing/EngineHarness.h"
#include "engine/ui/Sprite.h"
#include "framework/collection-view/engine/UIScrollView.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/storage/PlayerPrefWrapper.h"
#include "game/navigation/MainTabBarView.h"
#include "game/navigation/TierDropdown.h"
#include "game/navigation/tests/NavigationTestSupport.h"

namespace VNT::Startup::Testing {
namespace {

class MainTabBarTest : public ::testing::Test {
 protected:
  MainTabBarTest() {
    auto canvas = Ui("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    Engine::RectTransform::Of(canvas.get())->SetSizeDelta({1080, 1920});
    auto object = Ui("TabBar", canvas.get());
    // Kept inactive until the fields below are assigned, so the view does not wake with an empty
    // selector, container or sequences.
    object->SetActive(false);
    bar = object->AddComponent<MainTabBarView>();
    auto container = Ui("Tabs", object.get());
    auto& containerRect = *Engine::RectTransform::Of(container.get());
    containerRect.SetAnchorMin({0, 0});
    containerRect.SetAnchorMax({0, 0});
    // The height of 800 shared by the four tabs below gives slots of 200, the figure the selector
    // test relies on.
    containerRect.SetSizeDelta({120, 800});
    auto selector = Ui("Selector", container.get());
    Engine::RectTransform::Of(selector.get())->SetAnchorMin({0, 0});
    for (int i = 0; i < 4; ++i)
      bar->_tabButtons.emplace_back(Ui("Tab" + std::to_string(i), object.get())->AddComponent<Orvex::UI::UITabBarButton>().get());
    hide = Ui("Hide", object.get());
    auto& hideRect = *Engine::RectTransform::Of(hide.get());
    hideRect.SetAnchorMin({0, 0});
    hideRect.SetAnchorMax({0, 0});
    hideRect.SetSizeDelta({300, 100});
    hideRect.SetAnchoredPosition({50, 20});
    bar->_tabsContainerRectTransform = &containerRect;
    bar->_flowMode = Orvex::UI::UITabBarFlowMode::Vertical;
    bar->_hasSelector = true;
    bar->_selector = Engine::RectTransform::Of(selector.get());
    bar->_hideRectTransform = &hideRect;
    bar->_moveSelectorAnimationDuration = 0.25f;
    // Both sequences drive the same float, show towards 1 and hide towards 0, so a single value
    // tells which one ran last and how far it got.
    bar->_showSequence = std::make_shared<ValueSequenceController>(shown, 1.0f, 1.0f);
    bar->_hideSequence = std::make_shared<ValueSequenceController>(shown, 0.0f, 1.0f);
    object->SetActive(true);
  }

  float SelectorY() const { return bar->_selector.get()->anchoredPosition().y; }

  // Declared first, so the harness exists before the objects built in the constructor body and is
  // destroyed after the members below.
  Engine::Testing::EngineHarness engine;
  std::shared_ptr<float> shown = std::make_shared<float>(1.0f);
  std::shared_ptr<MainTabBarView> bar;
  std::shared_ptr<Engine::GameObject> hide;
};

// The expected x of -300 is minus the rectangle's width, while y stays at 20. Moving it to 10
// afterwards and running more frames shows that the view does not push it out again.
TEST_F(MainTabBarTest, HideRectangleMovesOffScreenBeforeTheFirstRender) {
  const auto& rect = *Engine::RectTransform::Of(hide.get());
  EXPECT_EQ(rect.anchoredPosition().x, 50);
  engine.RunFrames(1);
  EXPECT_EQ(rect.anchoredPosition().x, -300);
  EXPECT_EQ(rect.anchoredPosition().y, 20);
  Engine::RectTransform::Of(hide.get())->SetAnchoredPosition({10, 20});
  engine.RunFrames(2);
  EXPECT_EQ(rect.anchoredPosition().x, 10) << "once only";
}

// Slots count down from the top while y counts up from the bottom: y = 800 - 200 * (index + 1), so
// index 0 gives 600 and index 3 gives 0.
TEST_F(MainTabBarTest, SelectorGlidesToItsSlotFromTheTopAndEachMoveReplacesTheLast) {
  engine.RunFrames(1);
  ASSERT_FLOAT_EQ(bar->_selector.get()->rect().height, 200);
  struct Case {
    int index;
    float y;
  };
  for (const Case c : {Case{0, 600}, Case{2, 200}, Case{3, 0}, Case{1, 400}}) {
    bar->SetSelectedTab(c.index, false);
    // Longer than the 0.25 s move, so the selector has settled before it is read.
    engine.Advance(0.3);
    EXPECT_FLOAT_EQ(SelectorY(), c.y) << "index " << c.index;
  }

  // The last case left the selector at 400, so 0.1 s into the move to slot 2 it must lie strictly
  // between 400 and 200. The next selection then interrupts that move.
  bar->SetSelectedTab(2, false);
  engine.Advance(0.1);
  const float midway = SelectorY();
  EXPECT_GT(midway, 200);
  EXPECT_LT(midway, 400);
  bar->SetSelectedTab(3, false);
  engine.Advance(0.3);
  EXPECT_FLOAT_EQ(SelectorY(), 0) << "the tween to slot 2 was killed";
}

TEST_F(MainTabBarTest, UnanimatedHideEndsAtOnceAndALaterShowPlaysFromThere) {
  bar->SetVisible(false, false);
  EXPECT_FLOAT_EQ(*shown, 0);
  // The show has to start from the 0 left by the hide: halfway through its one second the value is
  // near the middle, not already at 1.
  bar->SetVisible(true, true);
  engine.Advance(0.5);
  EXPECT_GT(*shown, 0.3f);
  EXPECT_LT(*shown, 0.7f);
  bar->Hide(true);
  const float atHide = *shown;
  engine.Advance(0.1);
  EXPECT_LT(*shown, atHide) << "the show was stopped, the hide plays";
  engine.Advance(1.0);
  EXPECT_FLOAT_EQ(*shown, 0);
}

// Exposes the selected row.
class ExposedTierDropdown : public TierDropdown {
 public:
  using TierDropdown::_sections;
  // The row counts from the top of the list, so row 0 is the highest level.
  std::int32_t selectedRow() const { return _currentSelectedIndexPath.row; }
};

class TierDropdownTest : public ::testing::Test {
 protected:
  TierDropdownTest() {
    auto& container = Orvex::Core::DependencyContainer::Instance();
    // The container is a shared instance, so registrations from an earlier test are dropped before
    // this fixture adds its own.
    container.ClearAll();
    container.Register<Orvex::Core::IPlayerPrefWrapper, Orvex::Core::PlayerPrefWrapper>();
    container.RegisterSingleton<Orvex::Content::ITier>(tier);
    // Levels are added in ascending order, so the descending lists expected below must come from
    // the dropdown itself.
    for (std::int32_t level = 1; level <= 12; ++level) {
      auto definition = std::make_shared<Orvex::Content::TierDefinition>();
      definition->level = level;
      definition->smallTierSprite = Engine::Sprite::Create({.name = "tier " + std::to_string(level)});
      definitions->definitions().push_back(definition);
    }
  }
  ~TierDropdownTest() override { Orvex::Core::DependencyContainer::Instance().ClearAll(); }

  // Builds and wakes a dropdown. The group member is overwritten on each call and so refers to the
  // newest dropdown.
  std::shared_ptr<ExposedTierDropdown> MakeDropdown() {
    auto object = Ui("TierDropdown");
    object->SetActive(false);
    auto dropdown = object->AddComponent<ExposedTierDropdown>();
    group = object->AddComponent<Engine::CanvasGroup>();
    auto scrollObject = Ui("List", object.get());
    auto scroll = scrollObject->AddComponent<Orvex::CollectionView::UIScrollView>();
    scroll->content = Engine::RectTransform::Of(Ui("Content", scrollObject.get()).get());
    dropdown->scrollView = scroll.get();
    dropdown->_tierCollection = definitions;
    object->SetActive(true);
    return dropdown;
  }

  std::vector<std::int64_t> Values(const TierDropdown& dropdown) const {
    std::vector<std::int64_t> values;
    for (const auto& entry : *dropdown.GetValuesInSection(0)) values.push_back(entry.value);
    return values;
  }

  Engine::Testing::EngineHarness engine;
  // The same object is registered in the container, so a test changes the current tier by changing
  // this one.
  std::shared_ptr<Orvex::Content::Tier> tier = std::make_shared<Orvex::Content::Tier>();
  std::shared_ptr<Orvex::Content::TierDefinitionCollection> definitions =
      std::make_shared<Orvex::Content::TierDefinitionCollection>();
  std::shared_ptr<Engine::CanvasGroup> group;
};

// With levels 6 down to 2 listed, current level 4 sits at row 6 - 4 = 2.
TEST_F(TierDropdownTest, ConfigureListsTheRangeHighestLevelFirstAndSelectsTheCurrentTier) {
  Ladder(*tier, 12, 4);
  auto dropdown = MakeDropdown();
  EXPECT_EQ(Values(*dropdown), (std::vector<std::int64_t>{10, 9, 8, 7, 6, 5, 4, 3, 2, 1})) << "the wake's (10, 0)";

  engine.Advance(0.3);  // the wake's fade is over
  // Starting again from 0 makes the alpha values below evidence of the fade begun by Configure,
  // not of the finished one.
  group->SetAlpha(0);
  dropdown->Configure(6, 2);
  EXPECT_EQ(Values(*dropdown), (std::vector<std::int64_t>{6, 5, 4, 3, 2}));
  ASSERT_EQ(dropdown->_sections.size(), 1u);
  EXPECT_EQ(dropdown->_sections.front(), "tiers");
  EXPECT_EQ(dropdown->GetValuesInSection(0)->at(0).icon->name(), "tier 6");
  EXPECT_EQ(dropdown->selectedRow(), 2);
  engine.Advance(0.1);
  EXPECT_GT(group->alpha(), 0.2f);
  EXPECT_LT(group->alpha(), 0.8f);
  engine.Advance(0.15);
  EXPECT_FLOAT_EQ(group->alpha(), 1);
}

// Level 9 lies above the range and lands on row 0 (level 6); level 1 lies below it and lands on
// row 4 (level 2). Levels 6 and 2 check the ends themselves.
TEST_F(TierDropdownTest, CurrentTierOutsideTheRangeSelectsTheNearestEnd) {
  struct Case {
    std::int32_t current;
    std::int32_t row;
  };
  for (const Case c : {Case{9, 0}, Case{6, 0}, Case{2, 4}, Case{1, 4}}) {
    Ladder(*tier, 12, c.current);
    auto dropdown = MakeDropdown();
    dropdown->Configure(6, 2);
    EXPECT_EQ(dropdown->selectedRow(), c.row) << "current level " << c.current;
    EXPECT_GE(group->alpha(), 0) << "configured to the end";
    engine.Advance(0.3);
    EXPECT_FLOAT_EQ(group->alpha(), 1) << "current level " << c.current;
  }
}

}  // namespace
}  // namespace VNT::Startup::Testing
