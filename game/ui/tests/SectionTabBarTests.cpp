/*
 * Drives a tab bar and the horizontal page it controls in both directions: moving the page selects
 * a tab, and choosing a tab tweens the page to its section. The fixture builds the page, the
 * templates and an empty bar; a test then adds sections, gives them positions and calls Configure,
 * which has to come before tabs and selection are read. Frames and time advance only when a test
 * steps the engine, so selections can be checked in the middle of a tween. The other tests cover
 * priorities, reuse, hidden sections, pages without a scroll range and the bar's destruction.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Console.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "framework/core/container/DependencyContainer.h"
#include "game/ui/tabbar/SectionTabBarView.h"

namespace VNT::UI {
namespace {

// Counts the reuse calls, so a test can tell a view that was handed out again from a new one.
class TestSection : public BaseSectionTabBarView {
 public:
  void PrepareForReuse() override { ++prepared; }
  int prepared = 0;
};

// A 400-wide page over content 1300 wide (scroll range 900), spacing 20, and a bar whose sections
// the tests create.
class SectionTabBarTest : public ::testing::Test {
 protected:
  SectionTabBarTest() {
    Engine::Screen::SetSize(1080, 1920);
    Orvex::Core::DependencyContainer::Instance().ClearAll();
    canvas = Make("Canvas", nullptr);
    canvas->AddComponent<Engine::Canvas>();
    auto scrollObject = Make("page", canvas.get());
    RT(*scrollObject).SetSizeDelta({400, 100});
    scroll = scrollObject->AddComponent<Orvex::CollectionView::UIScrollView>();
    // Without inertia the page stays where a test puts it, and unrestricted movement lets it be
    // pulled beyond its end without being brought back.
    scroll->vertical = false;
    scroll->inertia = false;
    scroll->movementType = Engine::ScrollRect::MovementType::Unrestricted;
    content = Make("content", scrollObject.get());
    LeftAnchored(RT(*content), 1300);
    scroll->content = &RT(*content);
    layout = content->AddComponent<Engine::HorizontalLayoutGroup>();
    layout->SetSpacing(20);
    layout->SetEnabled(false);  // only its spacing is read; the tests place the sections

    auto buttonTemplateObject = Make("tab template", canvas.get());
    buttonTemplate = buttonTemplateObject->AddComponent<Orvex::UI::BaseTabBarButton>();
    auto sectionTemplateObject = Make("section template", canvas.get());
    LeftAnchored(RT(*sectionTemplateObject), 380);
    sectionTemplate = sectionTemplateObject->AddComponent<TestSection>();
    tabs = Make("tabs", canvas.get());

    barObject = Make("bar", canvas.get());
    // The bar stays inactive until its references are set, so it wakes with all of them in place.
    barObject->SetActive(false);
    bar = barObject->AddComponent<SectionTabBarView>();
    bar->_newSectionButton = buttonTemplate.get();
    bar->_scrollView = scroll.get();
    bar->_horizontalLayout = layout.get();
    bar->_tabsContainerRectTransform = &RT(*tabs);
    barObject->SetActive(true);
    engine.RunFrames(2);  // the bar and the page start
  }
  ~SectionTabBarTest() override {
    Orvex::Core::DependencyContainer::Instance().ClearAll();
    Engine::Screen::Reset();
  }

  static std::shared_ptr<Engine::GameObject> Make(const std::string& name, Engine::GameObject* parent) {
    auto o = parent ? Engine::GameObject::Create(name, parent) : Engine::GameObject::Create(name);
    Engine::RectTransform::GetOrAdd(*o);
    return o;
  }
  // Dereferences without a check, so the object must have a RectTransform; Make adds one to
  // everything it creates.
  static Engine::RectTransform& RT(Engine::GameObject& o) { return *Engine::RectTransform::Of(&o); }
  // With anchors and pivot on the left edge, the anchored x is the distance between the left edges
  // of parent and child. A section's x is thus its place in the content, and the content's x is
  // the scroll distance negated.
  static void LeftAnchored(Engine::RectTransform& r, float width) {
    r.SetAnchorMin({0, 0.5f});
    r.SetAnchorMax({0, 0.5f});
    r.SetPivot({0, 0.5f});
    r.SetSizeDelta({width, 100});
  }
  // Creates or reuses the section with this id and places it by hand, as the layout group is
  // disabled. Returns null if the bar gives back no view or one of another type.
  TestSection* Section(int id, float x) {
    auto* view = dynamic_cast<TestSection*>(bar->GetOrCreateSection(id, *sectionTemplate, Engine::LocalizedString()));
    if (view) view->rectTransform().SetAnchoredPosition({x, 0});
    return view;
  }
  // Less the spacing of 20, the sections start at scroll distances 0, 600 and 1000. The last lies
  // beyond the range of 900, so the page can never bring it to the left edge.
  void ThreeSections() {
    Section(0, 20);
    Section(1, 620);
    Section(2, 1020);
    bar->Configure(false);
  }
  // The distance is counted from the start of the page, not from its current place, so ScrollBy(0)
  // returns to the start. The frame lets the scroll view notice the move and tell the bar.
  void ScrollBy(float d) {
    RT(*content).SetAnchoredPosition({-d, 0});
    engine.RunFrames(1);
  }

  // Declared first and so destroyed last, after the objects and components that live in it.
  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Engine::GameObject> canvas, content, tabs, barObject;
  std::shared_ptr<Orvex::CollectionView::UIScrollView> scroll;
  std::shared_ptr<Engine::HorizontalLayoutGroup> layout;
  std::shared_ptr<Orvex::UI::BaseTabBarButton> buttonTemplate;
  std::shared_ptr<TestSection> sectionTemplate;
  std::shared_ptr<SectionTabBarView> bar;
};

TEST_F(SectionTabBarTest, TabsScrollToTheirSectionsAndHandScrollingSelectsUnderTheLine) {
  ThreeSections();
  EXPECT_FLOAT_EQ(bar->_intersectionOffset, 280);
  ASSERT_EQ(bar->tabCount(), 3);

  struct Scroll {
    float distance;
    int tab;
  };
  // Tab 1 takes over exactly at 620 − 20 = 600. Tab 2 has to take over before its own 1000, which
  // is out of reach, and does so at 777. The jump back to 0 checks that selection also follows the
  // page backwards.
  for (const Scroll& s : {Scroll{599, 0}, Scroll{600, 1}, Scroll{776, 1}, Scroll{777, 2}, Scroll{0, 0}}) {
    SCOPED_TRACE(s.distance);
    ScrollBy(s.distance);
    EXPECT_EQ(bar->selectedTab(), s.tab);
  }

  struct Tap {
    int id;
    float position;
  };
  // Section 1 ends at 600 of 900, while section 2 would need 1000 and is held at the end, 1. The
  // tab is selected at once, before any time passes; the page arrives later.
  for (const Tap& t : {Tap{1, 600.0f / 900.0f}, Tap{2, 1}, Tap{0, 0}}) {
    SCOPED_TRACE(t.id);
    bar->ScrollToIndex(t.id);
    EXPECT_EQ(bar->selectedTab(), t.id);
    engine.Advance(0.4);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), t.position, 1e-4);
  }
}

TEST_F(SectionTabBarTest, ScrollEventsDuringATabDrivenScrollAndItsLastFrameChangeNothing) {
  ThreeSections();
  bar->ScrollToIndex(2);  // the tween passes tab 1's zone on its way
  // Records that the flag was up at some point; without it, the check that it is down at the end
  // would also pass if it had never been set.
  bool flagWasSet = false;
  for (int frame = 0; frame < 30; ++frame) {
    engine.RunFrames(1);
    flagWasSet = flagWasSet || bar->_didTabChange;
    EXPECT_EQ(bar->selectedTab(), 2) << "frame " << frame;
  }
  EXPECT_TRUE(flagWasSet);
  EXPECT_FALSE(bar->_didTabChange) << "cleared at the end of the frame the tween completed in";
  EXPECT_EQ(bar->_currentTabIndex, 0) << "taps leave the hand-scrolled index";
}

// Ids and tab places differ here. The sections are created as 7, 3, 9; priority 0 moves 9 to the
// front and the other two keep their order of creation. SetInitialTab takes an id, whereas
// selectedTab gives a place, so id 3 is reported as 2.
TEST_F(SectionTabBarTest, PrioritiesOrderTheTabsAndConfigureStartsAtTheInitialSection) {
  Section(7, 20);
  Section(3, 620);
  Section(9, 1020);
  bar->SetSectionPriority(9, 0);
  bar->SetInitialTab(3);
  bar->Configure(true);
  ASSERT_EQ(bar->_sections.size(), 3u);
  EXPECT_EQ(bar->_sections[0].index, 9);
  EXPECT_EQ(bar->_sections[1].index, 7);
  EXPECT_EQ(bar->_sections[2].index, 3);
  EXPECT_EQ(bar->selectedTab(), 2);
  EXPECT_EQ(bar->GetTabAtIndex<Orvex::UI::BaseTabBarButton>(0), bar->_sections[0].button.get());

  bar->SetPosition(0.25f, 2);
  EXPECT_EQ(bar->selectedTab(), 2);
  engine.Advance(0.5);
  EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.25f, 1e-4) << "the page stays where it was asked to";

  // An initial tab that names no section starts at tab 0.
  bar->SetInitialTab(42);
  bar->Configure(true);
  EXPECT_EQ(bar->selectedTab(), 0);
}

// Clear hides a view and keeps it, so asking for the same id returns the same object, prepared
// once and active again. If the view was destroyed in the meantime, a new one takes its place in
// the existing entry, which keeps its button.
TEST_F(SectionTabBarTest, AReusedSectionKeepsItsViewAndADestroyedViewIsReplaced) {
  auto* first = Section(5, 20);
  ASSERT_NE(first, nullptr);
  auto* button = bar->_sections[0].button.get();
  bar->Clear();
  EXPECT_FALSE(first->GetGameObject()->ActiveSelf());
  EXPECT_EQ(Section(5, 20), first);
  EXPECT_EQ(first->prepared, 1);
  EXPECT_TRUE(first->GetGameObject()->ActiveSelf());

  // From here on the old pointer is only compared, never dereferenced.
  Engine::DestroyImmediate(first->GetGameObject());
  auto* second = Section(5, 20);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  ASSERT_EQ(bar->_sections.size(), 1u) << "the entry is replaced, not duplicated";
  EXPECT_EQ(bar->_sections[0].baseSectionTabBarView.get(), second);
  EXPECT_EQ(bar->_sections[0].button.get(), button) << "its tab stays";
  bar->Configure(false);
  EXPECT_EQ(bar->tabCount(), 1);
}

// 700 is past section 1's start at 600, but while that section is hidden the selection stays with
// tab 0.
TEST_F(SectionTabBarTest, HiddenSectionsAreSkippedAndTheirTabScrollsToTheFirstSection) {
  ThreeSections();
  bar->SetSectionActive(1, false);
  ScrollBy(700);
  EXPECT_EQ(bar->selectedTab(), 0);
  bar->SetSectionActive(1, true);
  ScrollBy(300);
  bar->SetSectionActive(2, false);
  // Moves the page away from the start, so that ending at 0 proves the tap on the hidden section's
  // tab scrolled it.
  bar->SetPosition(0.5f, 0);  // elsewhere first
  engine.Advance(0.5);
  bar->ScrollToIndex(2);
  engine.Advance(0.5);
  EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0, 1e-4);
}

TEST_F(SectionTabBarTest, EdgesWithoutARangeAnOffsetOrSectionsStayDefined) {
  // No sections: nothing happens, and it is logged.
  {
    Engine::ConsoleCapture console;
    bar->Configure(true);
    bar->ScrollToIndex(4);
    bar->SetSectionActive(4, false);
    EXPECT_EQ(console.Texts(Engine::LogType::Error).size(), 3u);
    EXPECT_FALSE(bar->_didTabChange);
  }
  // Every section starts past the scroll range: no end zone, the line stays at the left edge.
  Section(0, 950);
  Section(1, 1100);
  bar->Configure(false);
  EXPECT_EQ(bar->_intersectionOffset, 0);
  ScrollBy(1000);  // pulled past the end
  EXPECT_EQ(bar->selectedTab(), 0) << "950 − 20 lies under the line, 1100 − 20 does not";
  ScrollBy(0);
  // Content that fits: every tab scrolls to 0.
  LeftAnchored(RT(*content), 400);
  bar->ScrollToIndex(1);
  engine.Advance(0.5);
  const float position = scroll->horizontalNormalizedPosition();
  EXPECT_FALSE(std::isnan(position));
  EXPECT_EQ(RT(*content).anchoredPosition().x, 0);
}

// The two listeners are the bar's own and the test's. After the bar is gone the page must still
// report to the test's, once for the single scroll.
TEST_F(SectionTabBarTest, DestroyingTheBarRemovesOnlyItsOwnPageListener) {
  ThreeSections();
  int heard = 0;
  scroll->onValueChanged.Add([&](Engine::Vector2) { ++heard; });
  EXPECT_EQ(scroll->onValueChanged.Count(), 2u);
  Engine::DestroyImmediate(barObject.get());
  EXPECT_EQ(scroll->onValueChanged.Count(), 1u);
  ScrollBy(300);
  EXPECT_EQ(heard, 1);
}

// Only the immediate parent is looked at: the cell lies directly in the section's view and finds
// it, while the object inside the cell gets null.
TEST_F(SectionTabBarTest, GetSectionFindsTheSectionOfADirectChild) {
  ThreeSections();
  auto* view = bar->_sections[1].baseSectionTabBarView.get();
  auto cell = Make("cell", view->GetGameObject());
  auto grandChild = Make("inner", cell.get());
  ASSERT_NE(bar->GetSection(*cell), nullptr);
  EXPECT_EQ(bar->GetSection(*cell)->index, 1);
  EXPECT_EQ(bar->GetSection(*grandChild), nullptr);
}

}  // namespace
}  // namespace VNT::UI
