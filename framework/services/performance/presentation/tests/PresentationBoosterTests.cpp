/*
 * Tests the boosters for navigation stacks, tab containers, tab bars and trails, mostly against a
 * recording manager that shows which boosts and continuous flags were sent, and twice against the
 * real one. One fixture builds a navigation stack, the one derived from it adds a tab container,
 * and helpers make screens that ask for a lasting boost in a chosen way. Where a booster is woken,
 * the manager is set up first and the watched view is assigned before waking; then the view is
 * driven and the record is taken.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Tweening.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/collection-view/engine/UIScrollView.h"
#include "framework/presentation/navigation/UINavigationController.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/presentation/screens/ViewControllerDefinitions.h"
#include "framework/presentation/tabs/BaseTabViewController.h"
#include "framework/services/performance/BaseRefreshRatePlatform.h"
#include "framework/services/performance/ViewControllerContinuousBoostMetadata.h"
#include "framework/services/performance/presentation/BaseRefreshRateTabBarViewBooster.h"
#include "framework/services/performance/presentation/BaseRefreshRateTabViewControllerTransitionBooster.h"
#include "framework/services/performance/presentation/RefreshRateNavigationControllerTransitionBooster.h"
#include "framework/services/performance/presentation/RefreshRateTrailTweenBooster.h"
#include "framework/services/performance/tests/PerformanceTestSupport.h"
#include "framework/ui/components/UIImageView.h"
#include "framework/ui/tabbar/UITabBar.h"
#include "framework/ui/tabbar/UITabBarButton.h"
#include "framework/ui/tweening/TrailTween.h"

namespace Orvex::Performance {
namespace {

using Presentation::UIViewController;
using Testing::PerformanceFixture;
using Flags = std::vector<bool>;

// The cases ShouldContinuousBoost has to tell apart: two that must give true, and two, an unmarked
// definition and none at all, that must give false.
enum class Asks { Nothing, ByDefinitionFlag, ByMetadata, NoDefinition };

// A screen whose definition the test chooses; baseDefinition, which ShouldContinuousBoost reads,
// hands out that field, null included.
class Screen : public UIViewController {
 public:
  std::shared_ptr<Presentation::UIViewControllerDefinition> definition;
  std::shared_ptr<Presentation::UIViewControllerDefinition> baseDefinition() const override { return definition; }
  // Sets the root canvas and group from outside, since MakeScreen adds both components in code and
  // has to pass them in.
  void Supply(std::shared_ptr<Engine::Canvas> canvas, std::shared_ptr<Engine::CanvasGroup> group) {
    _rootCanvas = std::move(canvas);
    _rootCanvasGroup = std::move(group);
  }
};

std::shared_ptr<Presentation::UIViewControllerDefinition> DefinitionThat(Asks asks) {
  switch (asks) {
    case Asks::NoDefinition:
      return nullptr;
    case Asks::ByDefinitionFlag: {
      auto definition = std::make_shared<Presentation::ViewControllerDefinition>();
      definition->shouldContinuousBoost = true;
      return definition;
    }
    case Asks::ByMetadata: {
      auto definition = std::make_shared<Presentation::UIViewControllerDefinition>();
      // No flag is set on this definition, so a true answer can come only from the marker in its
      // metadata.
      definition->metadata.AddMetadata(std::make_shared<ViewControllerContinuousBoostMetadata>());
      return definition;
    }
    case Asks::Nothing:
      break;
  }
  // Reached for Asks::Nothing: a definition exists, but its flag stays as constructed and no
  // marker is added.
  return std::make_shared<Presentation::ViewControllerDefinition>();
}

std::shared_ptr<Screen> MakeScreen(const std::string& name, Asks asks, Engine::GameObject* parent = nullptr) {
  auto object = Engine::GameObject::Create(name, parent);
  Engine::RectTransform::GetOrAdd(*object);
  auto canvas = object->AddComponent<Engine::Canvas>();
  auto group = object->AddComponent<Engine::CanvasGroup>();
  auto screen = object->AddComponent<Screen>();
  screen->Supply(canvas, group);
  screen->definition = DefinitionThat(asks);
  return screen;
}

class PresentationBoosterTest : public PerformanceFixture {
 protected:
  PresentationBoosterTest() {
    auto object = Engine::GameObject::Create("Nav");
    // Kept inactive until the template is set, so that the controller does not wake without it.
    object->SetActive(false);
    Engine::RectTransform::GetOrAdd(*object);
    auto view = Engine::GameObject::Create("View", object.get());
    stack = object->AddComponent<Presentation::UINavigationController>();
    stack->SetTemplate(Engine::RectTransform::GetOrAdd(*view).SharedAs<Engine::RectTransform>(), nullptr, {}, false);
    object->SetActive(true);
  }
  // A booster on a new inactive object, set up, then woken.
  template <class T, class Setup>
  std::shared_ptr<T> Wake(Setup setup) {
    auto object = Engine::GameObject::Create("Booster");
    // An active object would wake the booster inside AddComponent, before setup has assigned the
    // view to watch; the boosters' subscribing code returns early without a view, so nothing would
    // ever be heard.
    object->SetActive(false);
    auto booster = object->AddComponent<T>();
    setup(*booster);
    object->SetActive(true);
    return booster;
  }
  void Push(std::shared_ptr<UIViewController> screen) {
    stack->Add(std::move(screen), false, Presentation::UIViewControllerPresentationMode::FullScreen);
    // The tests take the will-appear and did-appear flags right after a push, so both events must
    // have been raised within these frames.
    engine.RunFrames(3);
  }

  std::shared_ptr<Presentation::UINavigationController> stack;
};

// All steps share one stack, each screen covering the one before. Every push must record true on
// will-appear and then the new top's own wish, so a screen that does not ask also has to release
// the hold left by the one beneath it.
TEST_F(PresentationBoosterTest, TheStackHoldsTheRateUpThroughEachPushAndAfterwardsAsTheTopAsks) {
  auto recording = UseRecordingManager();
  Wake<RefreshRateNavigationControllerTransitionBooster>([&](auto& b) { b._viewController = stack.get(); });
  struct Step {
    const char* name;
    Asks asks;
    Flags expected;  // will appear, then did appear
  };
  const std::vector<Step> steps{
      {"a screen whose definition asks", Asks::ByDefinitionFlag, {true, true}},
      {"a screen on top that does not ask", Asks::Nothing, {true, false}},
      {"a screen whose metadata asks", Asks::ByMetadata, {true, true}},
      {"a screen without a definition", Asks::NoDefinition, {true, false}},
  };
  // Keeps the screens at hand for the later checks: the last is removed from the stack, the first
  // is announced from the bottom of it.
  std::vector<std::shared_ptr<Screen>> screens;
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    screens.push_back(MakeScreen(step.name, step.asks));
    Push(screens.back());
    // A take must also empty the record, because each step expects just its own two flags.
    EXPECT_EQ(recording->TakeContinuous(), step.expected);
  }
  // Taking the top off shows the metadata screen again: held up through the change, and after it.
  stack->Remove(screens.back(), false);
  engine.RunFrames(3);
  EXPECT_EQ(recording->TakeContinuous(), (Flags{true, true}));
  // A screen announced below the top is ignored.
  stack->OnViewControllerWillAppear.Raise(screens.front());
  // The bottom screen's definition asks for the boost, so without the handlers' check for the top,
  // both events would have recorded true.
  stack->OnViewControllerDidAppear.Raise(screens.front());
  EXPECT_TRUE(recording->TakeContinuous().empty());
}

// Covers the whole path from a push to the manager's own flag, which must outlast the transition
// for a screen that asks and drop when one that does not ask covers it.
TEST_F(PresentationBoosterTest, AScreenThatAsksKeepsTheRealManagerActiveUntilAnotherIsOnTop) {
  auto manager = CreateManager();
  auto booster = Wake<RefreshRateNavigationControllerTransitionBooster>([&](auto& b) { b._viewController = stack.get(); });
  Push(MakeScreen("match", Asks::ByDefinitionFlag));
  engine.Advance(2);
  EXPECT_TRUE(manager->isContinuousBoostRefreshRate());
  Push(MakeScreen("results", Asks::Nothing));
  EXPECT_FALSE(manager->isContinuousBoostRefreshRate());

  Engine::DestroyImmediate(booster->GetGameObject());
  // The weak guard alone would only silence the handlers; a count of zero shows that the booster
  // really removed its two subscriptions.
  EXPECT_EQ(stack->OnViewControllerWillAppear.Count(), 0u);
  EXPECT_EQ(stack->OnViewControllerDidAppear.Count(), 0u);
}

// A tab container of three pages (only the second asks) in a 400 × 400 screen.
using Tabs = Presentation::BaseTabViewController<Presentation::BaseViewControllerView, UI::UITabBar>;
using TabsBooster = BaseRefreshRateTabViewControllerTransitionBooster<Presentation::BaseViewControllerView, UI::UITabBar>;

class TabBoosterTest : public PresentationBoosterTest {
 protected:
  TabBoosterTest() {
    Engine::Screen::SetSize(400, 400);
    auto canvasObject = Engine::GameObject::Create("Canvas");
    Engine::RectTransform::GetOrAdd(*canvasObject);
    canvasObject->AddComponent<Engine::Canvas>();
    auto object = Engine::GameObject::Create("Tabs", canvasObject.get());
    object->SetActive(false);
    Fill(Engine::RectTransform::GetOrAdd(*object));
    object->AddComponent<Engine::Canvas>();
    object->AddComponent<Engine::CanvasGroup>();
    tabs = object->AddComponent<Tabs>();
    auto scrollObject = Engine::GameObject::Create("Scroll", object.get());
    Fill(Engine::RectTransform::GetOrAdd(*scrollObject));
    auto scroll = scrollObject->AddComponent<CollectionView::UIScrollView>();
    scroll->inertia = false;
    auto contentObject = Engine::GameObject::Create("Content", scrollObject.get());
    auto& content = Engine::RectTransform::GetOrAdd(*contentObject);
    content.SetPivot({0, 1});
    scroll->content = &content;
    tabs->scrollView = scroll.get();
    // Woken only now, with the canvas, group and scroll view in place.
    object->SetActive(true);
    engine.RunFrames(1);
    tabs->SetViewControllers({MakeScreen("p0", Asks::Nothing), MakeScreen("p1", Asks::ByMetadata),
                              MakeScreen("p2", Asks::NoDefinition)},
                             0);
    engine.RunFrames(2);
  }
  // With both anchors in one corner the size equals the size delta, so the container and its
  // scroll view measure exactly 400 by 400, like the screen.
  static void Fill(Engine::RectTransform& rect) {
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({0, 0});
    rect.SetPivot({0, 0});
    rect.SetSizeDelta({400, 400});
  }
  void Select(int tab) {
    tabs->ScrollToTab(tab, false);
    engine.RunFrames(2);
  }

  std::shared_ptr<Tabs> tabs;
};

// Only the tab booster is woken here, so every recorded flag stems from a page change: true on
// will-change, then the new page's wish on did-change. Page 1 asks by metadata and gives true
// twice; page 2 has no definition and page 0 does not ask, so both end on false.
TEST_F(TabBoosterTest, PageChangesOfTheTopContainerFollowTheNewPage) {
  auto recording = UseRecordingManager();
  stack->Set({tabs}, false);
  engine.RunFrames(3);
  ASSERT_EQ(stack->topViewController(), tabs);
  // Woken after the container has become the top, because IsTopScreen needs the stack at the time
  // of each event.
  Wake<TabsBooster>([&](auto& b) { b._viewController = tabs.get(); });
  Select(1);
  EXPECT_EQ(recording->TakeContinuous(), (Flags{true, true}));
  Select(2);
  EXPECT_EQ(recording->TakeContinuous(), (Flags{true, false}));
  Select(0);
  EXPECT_EQ(recording->TakeContinuous(), (Flags{true, false}));

  // Another screen on top: the container's page changes change nothing.
  Push(MakeScreen("details", Asks::Nothing));
  // Page 1 is the one that asks, so a booster that ignored the covering screen would record two
  // true flags here.
  Select(1);
  EXPECT_TRUE(recording->TakeContinuous().empty());
}

// The container was never put on a stack, so it has no navigation controller and IsTopScreen gives
// false, even for page 1, which asks.
TEST_F(TabBoosterTest, AContainerOnNoStackChangesNothing) {
  auto recording = UseRecordingManager();
  Wake<TabsBooster>([&](auto& b) { b._viewController = tabs.get(); });
  Select(1);
  EXPECT_TRUE(recording->TakeContinuous().empty());
}

TEST_F(PresentationBoosterTest, TheTabBarBoostsOnlyForANewTab) {
  auto recording = UseRecordingManager();
  auto barObject = Engine::GameObject::Create("Bar");
  barObject->SetActive(false);
  Engine::RectTransform::GetOrAdd(*barObject);
  auto bar = barObject->AddComponent<UI::UITabBar>();
  bar->_setSelectedTabOnAwake = false;
  for (int i = 0; i < 3; ++i) {
    auto button = Engine::GameObject::Create("Button" + std::to_string(i), barObject.get());
    Engine::RectTransform::GetOrAdd(*button);
    bar->_tabButtons.emplace_back(button->AddComponent<UI::UITabBarButton>().get());
  }
  barObject->SetActive(true);
  std::vector<int> heardBefore;
  // Must be set before the booster wakes: Awake captures the callback held at that moment and
  // chains itself after it. Assigned later, this one would replace the whole chain and the booster
  // would hear nothing.
  bar->onTabSelected = [&](int index) { heardBefore.push_back(index); };
  auto booster = Wake<BaseRefreshRateTabBarViewBooster<UI::UITabBar>>([&](auto& b) {
    b._tabBarView = bar.get();
    b._boostDuration = 0.4f;
  });

  struct Step {
    int tab;
    bool boosts;
  };
  // The remembered index starts at 0, so choosing 0 boosts nothing; 2 differs and boosts; 2 again
  // is already remembered; 1 differs and boosts again.
  for (const auto& step : std::vector<Step>{{0, false}, {2, true}, {2, false}, {1, true}}) {
    SCOPED_TRACE(step.tab);
    bar->SetSelectedTab(step.tab, true);
    EXPECT_EQ(recording->TakeBoosts(), step.boosts ? std::vector<float>{0.4f} : std::vector<float>{});
  }
  bar->SetSelectedTab(2, false);  // without listeners nobody hears it
  EXPECT_TRUE(recording->TakeBoosts().empty());

  Engine::DestroyImmediate(booster->GetGameObject());
  // The booster last remembered tab 1, so a live one would have boosted for 0; silence here shows
  // that destroying it cut its part of the chain.
  bar->SetSelectedTab(0, true);
  EXPECT_TRUE(recording->TakeBoosts().empty());
  // The first four entries come from the steps and the last 0 from the selection after the
  // destroy; the silent selection of 2 leaves no entry.
  EXPECT_EQ(heardBefore, (std::vector<int>{0, 2, 2, 1, 0})) << "the bar's earlier listener still hears every selection";
}

TEST_F(PresentationBoosterTest, ATrailBoostsForItsWholeSequenceAndAnEndlessOneForEver) {
  auto recording = UseRecordingManager();
  auto canvas = Engine::GameObject::Create("Canvas");
  Engine::RectTransform::GetOrAdd(*canvas).SetSizeDelta({600, 400});
  canvas->AddComponent<Engine::Canvas>();
  auto icon = Engine::GameObject::Create("Icon", canvas.get());
  Engine::RectTransform::GetOrAdd(*icon);
  auto iconView = icon->AddComponent<UI::UIImageView>();
  icon->SetActive(false);
  auto host = Engine::GameObject::Create("Trail", canvas.get());
  Engine::RectTransform::GetOrAdd(*host);
  host->SetActive(false);
  auto trail = host->AddComponent<UI::TrailTween>();
  trail->_container = &Engine::RectTransform::GetOrAdd(*canvas);
  trail->_template = iconView.get();
  host->SetActive(true);
  Engine::Sequence played;
  // Set before the booster wakes, so the chain calls it first and the test holds the same sequence
  // whose length the booster asks for.
  trail->onPlay = [&](Engine::Sequence sequence) { played = sequence; };
  Wake<RefreshRateTrailTweenBooster>([&](auto& b) { b._trailTween = trail.get(); });

  trail->Play(nullptr, 3, {100, 100}, {}, {});
  const auto boosts = recording->TakeBoosts();
  ASSERT_EQ(boosts.size(), 1u);
  EXPECT_GT(boosts[0], 1.0f);
  // The boost must equal the duration with loops counted, not that of a single pass.
  EXPECT_FLOAT_EQ(boosts[0], played.Duration(true));

  struct Case {
    const char* name;
    float interval;
    int loops;
    float boost;
  };
  // An interval of 0.5 looped 3 times gives 1.5, and looped -1 times gives infinity. The empty
  // sequence fails the test for a duration above 0, so its endless loops must come out as 0 and
  // not as infinity or NaN.
  for (const auto& c : std::vector<Case>{{"endless loops", 0.5f, -1, std::numeric_limits<float>::infinity()},
                                         {"three loops", 0.5f, 3, 1.5f},
                                         {"endless but empty", 0, -1, 0}}) {
    SCOPED_TRACE(c.name);
    auto sequence = Engine::Tweening::Sequence();
    if (c.interval > 0) sequence.AppendInterval(c.interval);
    sequence.SetLoops(c.loops);
    const float boost = RefreshRateTrailTweenBooster::BoostDurationOf(sequence);
    EXPECT_FALSE(std::isnan(boost));
    // Compared exactly, since EXPECT_FLOAT_EQ would also accept the largest finite float in place
    // of infinity; 1.5 and 0 have exact float values.
    EXPECT_EQ(boost, c.boost);
    sequence.Kill();
  }
}

// Hands the infinite duration straight to the real manager, with no trail or booster between, to
// show that it copes with a boost that has no end.
TEST_F(PresentationBoosterTest, AnEndlessTrailKeepsTheRealManagerActive) {
  auto manager = CreateManager();
  auto sequence = Engine::Tweening::Sequence();
  sequence.AppendInterval(0.5f);
  sequence.SetLoops(-1);
  manager->SetBoostDuration(RefreshRateTrailTweenBooster::BoostDurationOf(sequence));
  // Taking any finite time from infinity leaves infinity, so however long this runs, the boost
  // must not be used up.
  engine.Advance(30, 0.25);
  // The cast to a reference throws if the platform is of another type, so the test fails instead
  // of reading through a null pointer.
  EXPECT_FALSE(dynamic_cast<BaseRefreshRatePlatform&>(*manager->platform()).isIdle());
  sequence.Kill();
}

}  // namespace
}  // namespace Orvex::Performance
