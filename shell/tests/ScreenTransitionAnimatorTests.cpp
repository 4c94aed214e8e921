// The shell's generic screen-transition animators on the test clock: positions, alphas and scales
// at given times, the forward to the main tab screen's animator, and completions that always come.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shell/main/MainTabViewController.h"
#include "shell/navigation/ScreenTransitionAnimators.h"
#include "shell/overlays/AlertViewController.h"
#include "engine/anim/Tweening.h"
#include "engine/anim/testing/SequenceControllerStub.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "framework/collection-view/engine/UIScrollView.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/presentation/navigation/ContentRestrictionHandler.h"
#include "framework/presentation/screens/BaseViewController.h"
#include "framework/presentation/screens/GridViewController.h"

namespace VNT::Shell {
namespace {

using Orvex::Presentation::BaseViewControllerView;
using Orvex::Presentation::UIViewControllerDefinition;
using Orvex::Presentation::UIViewControllerPresentationMode;
using TransitionType = Orvex::Presentation::UIViewControllerTransitionType;

// Make picks its set-up by these types: a TestAlert goes without a Canvas and gets an AlertView
// with a background group, a TestScreen gets a Canvas and a plain view. Another type gets the
// Canvas and the child object, but its view field is left as it was.
class TestScreen : public Orvex::Presentation::BaseViewController<BaseViewControllerView, UIViewControllerDefinition> {};
class TestAlert : public AlertViewController {};

// Writes each call; the completion it was given is kept to show whether one was passed.
class RecordingAnimator : public Orvex::Presentation::UIViewControllerTransitionAnimator {
 public:
  // The completion is noted but not run, so a caller that waited on this animator would wait for
  // good. The tests use that to show that the forwarding animators finish on their own.
  void Transition(TransitionType type, ScreenPtr, ScreenPtr, bool, std::function<void()> completion) override {
    calls.push_back(type);
    // Once true it stays true, so a later call without a completion can't hide an earlier one that
    // had it.
    withCompletion = withCompletion || static_cast<bool>(completion);
  }
  std::vector<TransitionType> calls;
  bool withCompletion = false;
};

// Records its calls and plays a 0.3 s sequence that sets `ended` at its end.
class TimedAnimator : public RecordingAnimator {
 public:
  void Transition(TransitionType type, ScreenPtr from, ScreenPtr to, bool animated, std::function<void()> completion) override {
    // The base call only records, so the completion isn't run when the 0.3 s are over either.
    RecordingAnimator::Transition(type, from, to, animated, completion);
    ended = false;
    auto sequence = Engine::Tweening::Sequence();
    sequence.AppendInterval(0.3f);
    // The callback writes through `this`, so the animator has to live for as long as the clock may
    // still reach the end of the sequence.
    sequence.AppendCallback([this] { ended = true; });
  }
  bool ended = false;
};

// A 0.3 s sequence that sets `ended` at its end.
class TimedAnimation : public Engine::Testing::SequenceControllerStub {
 public:
  explicit TimedAnimation(bool* ended) : _ended(ended) {}
  Engine::Sequence GenerateSequence() override {
    auto sequence = Engine::Tweening::Sequence();
    sequence.AppendInterval(0.3f);
    // The pointer is captured by value and not through `this`, so the sequence may outlive this
    // object; only the flag it points to must still exist when the callback runs.
    sequence.AppendCallback([ended = _ended] { *ended = true; });
    return sequence;
  }

 private:
  bool* _ended;
};

class ScreenTransitionAnimatorTest : public ::testing::Test {
 protected:
  ScreenTransitionAnimatorTest() {
    auto& container = Orvex::Core::DependencyContainer::Instance();
    container.RegisterSingleton<Orvex::Core::IMessageBus>(std::make_shared<Orvex::Core::MessageBus>());
    container.RegisterSingleton<Orvex::Presentation::IContentRestrictionHandler>(
        std::make_shared<Orvex::Presentation::ContentRestrictionHandler>());
    // The dialog's end scale is worked out from this size's diagonal, so the expected values in
    // the dialog test change with it.
    Engine::Screen::SetSize(1170, 2532);
  }
  ~ScreenTransitionAnimatorTest() override {
    Engine::Screen::Reset();
    Orvex::Core::DependencyContainer::Instance().ClearAll();
  }

  static Engine::RectTransform& Rect(Engine::GameObject& object, Engine::Vector2 size, float y, float pivotY = 0.5f) {
    auto& rect = Engine::RectTransform::GetOrAdd(object);
    rect.SetPivot({0.5f, pivotY});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition({0, y});
    return rect;
  }

  // A screen object with its canvas group; the typed screens get a view child of `viewSize` at y.
  template <class T>
  std::shared_ptr<T> Make(const std::string& name, Engine::Vector2 viewSize = {1000, 900}, float y = 40,
                          UIViewControllerPresentationMode mode = UIViewControllerPresentationMode::FullScreen) {
    auto object = Engine::GameObject::Create(name);
    // The object stays inactive while it is put together and is switched on at the end, so the
    // screen is not activated before its view and presentation mode are set.
    object->SetActive(false);
    Rect(*object, {1170, 2000}, 0);
    // A root canvas would take the screen's size; the alert screen keeps its own height.
    if constexpr (!std::is_same_v<T, TestAlert>) object->AddComponent<Engine::Canvas>();
    object->AddComponent<Engine::CanvasGroup>();
    auto screen = object->template AddComponent<T>();
    screen->presentationMode = mode;
    auto viewObject = Engine::GameObject::Create(name + "View", object.get());
    Rect(*viewObject, viewSize, y);
    if constexpr (std::is_same_v<T, TestAlert>) {
      screen->view = viewObject->AddComponent<AlertView>();
      auto background = Engine::GameObject::Create("Background", viewObject.get());
      Engine::RectTransform::GetOrAdd(*background);
      // This is a raw pointer to a component of a child object; it is good for as long as the
      // screen object kept in `objects` holds its children.
      screen->view->_backgroundCanvasGroup = background->AddComponent<Engine::CanvasGroup>().get();
    } else if constexpr (std::is_same_v<T, TestScreen>) {
      screen->view = viewObject->AddComponent<BaseViewControllerView>();
    }
    object->SetActive(true);
    // The fixture keeps a reference to each screen object until the end of the test, so callers
    // may drop or ignore the returned screen while a sequence still moves it.
    objects.push_back(object);
    return screen;
  }
  // The animator is placed in the tab screen's definition, which is where the modal animator finds
  // it when the tab is the other screen of a transition.
  std::shared_ptr<MainTabViewController> MainTab(std::shared_ptr<Orvex::Presentation::UIViewControllerTransitionAnimator> animator) {
    auto tab = Make<MainTabViewController>("tab");
    tab->definition = std::make_shared<Orvex::Presentation::ViewControllerDefinition>();
    tab->definition->transitionAnimator = std::move(animator);
    return tab;
  }

  // Meant for the screens whose view Make sets, TestScreen and TestAlert; the result is
  // dereferenced without a check.
  static Engine::RectTransform& ViewOf(const ScreenPtr& screen) {
    return *Engine::RectTransform::Of(screen->baseView()->GetGameObject());
  }
  // This is the group on the screen object itself. It fades the whole screen and is a different
  // one from the dialog's background group, which sits two levels below.
  static Engine::CanvasGroup& GroupOf(const ScreenPtr& screen) {
    return *screen->GetGameObject()->GetComponent<Engine::CanvasGroup>();
  }
  // Runs the clock on to `seconds` after the transition began.
  void At(double seconds) {
    // Times are absolute and must not go backwards, since only the difference is run: At(0.28)
    // followed by At(0.47) advances 0.19 s. A test that starts a new transition either sets
    // `elapsed` back to 0 or counts on from the old time.
    engine.Advance(seconds - elapsed);
    elapsed = seconds;
  }
  // Every completion made here adds to the same counter, so a test with several transitions checks
  // the running total or sets it to 0 between them.
  std::function<void()> Count() {
    return [this] { ++completions; };
  }

  // Declared first and so destroyed last: the screen objects in `objects` are released while the
  // engine harness is still there.
  Engine::Testing::EngineHarness engine;
  double elapsed = 0;
  int completions = 0;
  std::vector<std::shared_ptr<Engine::GameObject>> objects;
};

// ---- Dialog ----------------------------------------------------------------------------------------

TEST_F(ScreenTransitionAnimatorTest, DialogAppearsFromBelowItsScreenAfterThreeTenthsAndLeavesTheOtherWay) {
  auto alert = Make<TestAlert>("alert", {1000, 600}, 0);
  auto& view = ViewOf(alert);
  auto* background = alert->view->backgroundCanvasGroup();
  // The end scale is 0.8 plus 0.2 times the ratio of the view's diagonal to the screen's: 1166.2 /
  // 2789.3 is about 0.418, which gives 0.8 + 0.0836 = 0.8836.
  const float relative = 0.8f + 0.2f * std::sqrt(1000.f * 1000 + 600 * 600) / std::sqrt(1170.f * 1170 + 2532 * 2532);
  ASSERT_NEAR(relative, 0.8836f, 1e-4);

  DialogTransitionAnimator animator;
  animator.Transition(TransitionType::Appear, nullptr, alert, true, Count());
  // The start is just below the alert's own 2000 high object: half of it, 1000, plus half of the
  // 600 high view, 300, makes 1300 under the centre. The value is already set when Transition
  // returns, before a frame is run.
  EXPECT_FLOAT_EQ(view.anchoredPosition().y, -1300);
  EXPECT_FLOAT_EQ(background->alpha(), 0);
  EXPECT_FLOAT_EQ(view.localScale().x, 0.8f);
  At(0.28);
  EXPECT_FLOAT_EQ(view.anchoredPosition().y, -1300) << "nothing moves before 0.3 s";
  EXPECT_FLOAT_EQ(background->alpha(), 0);
  At(0.47);
  EXPECT_FLOAT_EQ(background->alpha(), 1) << "the background is in by 0.45 s";
  // At 0.47 s the view is still on its way while the background has finished, so the two steps
  // overlap but end at different times.
  EXPECT_LT(view.anchoredPosition().y, 0);
  EXPECT_GT(view.anchoredPosition().y, -1300);
  EXPECT_EQ(completions, 0);
  At(0.62);
  EXPECT_FLOAT_EQ(view.anchoredPosition().y, 0);
  EXPECT_NEAR(view.localScale().x, relative, 1e-4);
  EXPECT_EQ(completions, 1);

  // `elapsed` is not reset and stands at 0.62, so the times below include it: 0.79 is 0.17 s into
  // the disappearance and 0.94 is 0.32 s into it.
  animator.Transition(TransitionType::Disappear, alert, nullptr, true, Count());
  EXPECT_FLOAT_EQ(background->alpha(), 1);
  // The appearance ended at about 0.8836, so the scale jumps to 0.8 in the call itself and does
  // not ease there.
  EXPECT_FLOAT_EQ(view.localScale().x, 0.8f) << "the scale starts from the uniform end value";
  At(0.79);
  EXPECT_FLOAT_EQ(background->alpha(), 0) << "faded out within 0.15 s";
  EXPECT_LT(view.anchoredPosition().y, 1300);
  At(0.94);
  // The view leaves at the top, by the same 1300 it came in from below.
  EXPECT_FLOAT_EQ(view.anchoredPosition().y, 1300);
  EXPECT_EQ(completions, 2);
}

// The dialog gets the tab screen as its `from` and must leave the tab's animator alone, while the
// modal animator has to pass the change on to it.
TEST_F(ScreenTransitionAnimatorTest, OnlyTheModalFamilyForwardsToTheMainTabAnimator) {
  auto tabAnimator = std::make_shared<RecordingAnimator>();
  auto tab = MainTab(tabAnimator);
  auto alert = Make<TestAlert>("alert", {1000, 600}, 0);
  DialogTransitionAnimator dialog;
  dialog.Transition(TransitionType::Appear, tab, alert, true, Count());
  EXPECT_TRUE(tabAnimator->calls.empty());

  auto modal = Make<TestScreen>("modal");
  ModalTransitionAnimator animator;
  animator.Transition(TransitionType::Appear, tab, modal, true, Count());
  // The clock is not run between or after the two calls, so the tab's animator must have been
  // called from within Transition itself.
  animator.Transition(TransitionType::Disappear, modal, tab, true, Count());
  // The types are mirrored: when the modal screen appears the tab screen goes away, and when the
  // modal leaves the tab comes back.
  EXPECT_EQ(tabAnimator->calls, (std::vector{TransitionType::Disappear, TransitionType::Appear}));
  // The forward carries no completion, so the one given to the modal animator depends on its own
  // sequence and not on the tab's animation.
  EXPECT_FALSE(tabAnimator->withCompletion);
}

// ---- Modal, vertical slide, scale-out-fade-in ------------------------------------------------------

TEST_F(ScreenTransitionAnimatorTest, SequencesPlaceTheirStepsAtTheirTimes) {
  // A value left empty is not checked at that time, so each row names only what its animator is
  // expected to place.
  struct Sample {
    double at;
    std::optional<float> y, alpha, scale;
  };
  struct Case {
    std::string name;
    std::function<std::shared_ptr<Orvex::Presentation::UIViewControllerTransitionAnimator>()> animator;
    TransitionType type;
    // Set on the screen's group before the transition. The scale-out-fade-in row starts at 1 and
    // expects 0 at time 0, which shows that the animator itself hides the screen at the start.
    float startAlpha;
    std::vector<Sample> samples;
    double end;
  };
  auto modal = [] { return std::make_shared<ModalTransitionAnimator>(); };
  auto slide = [] { return std::make_shared<VerticalSlideTransitionAnimator>(); };
  auto scale = [] { return std::make_shared<ScaleOutFadeInTransitionAnimator>(); };
  // The height of -860 is the view's resting place, 40, less its own height of 900. In the
  // vertical slide the fade comes first: alpha is still 0 at 0.29 and already 1 at 0.57, while the
  // view has not left -860 at 0.34 and arrives by 0.67.
  const std::vector<Case> cases{
      {"modal appear", modal, TransitionType::Appear, 1,
       {{0, -860.f, {}, {}}, {0.14, -860.f, {}, {}}, {0.47, 40.f, {}, {}}}, 0.47},
      {"modal disappear", modal, TransitionType::Disappear, 1, {{0, 40.f, {}, {}}, {0.27, -860.f, {}, {}}}, 0.27},
      {"vertical slide appear", slide, TransitionType::Appear, 0,
       {{0, -860.f, 0.f, {}}, {0.29, {}, 0.f, {}}, {0.34, -860.f, {}, {}}, {0.57, {}, 1.f, {}}, {0.67, 40.f, {}, {}}},
       0.67},
      {"scale-out-fade-in appear", scale, TransitionType::Appear, 1,
       {{0, {}, 0.f, 1.2f}, {0.29, {}, 0.f, 1.2f}, {0.62, {}, 1.f, 1.0f}}, 0.62},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto screen = Make<TestScreen>(c.name);
    GroupOf(screen).SetAlpha(c.startAlpha);
    completions = 0;
    // The engine's clock runs on from case to case, so the time and the counter start again here;
    // otherwise At would be handed a time that lies behind `elapsed`.
    elapsed = 0;
    // Each case builds its own animator, and this local keeps it alive until the last sample has
    // been taken.
    auto animator = c.animator();
    if (c.type == TransitionType::Appear)
      animator->Transition(c.type, nullptr, screen, true, Count());
    else
      animator->Transition(c.type, screen, nullptr, true, Count());
    for (const auto& sample : c.samples) {
      SCOPED_TRACE("at " + std::to_string(sample.at));
      At(sample.at);
      if (sample.y) { EXPECT_FLOAT_EQ(ViewOf(screen).anchoredPosition().y, *sample.y); }
      if (sample.alpha) { EXPECT_FLOAT_EQ(GroupOf(screen).alpha(), *sample.alpha); }
      if (sample.scale) { EXPECT_FLOAT_EQ(ViewOf(screen).localScale().x, *sample.scale); }
    }
    // A little past the end, so that the completion has come, and exactly one of it.
    At(c.end + 0.05);
    EXPECT_EQ(completions, 1);
  }
}

TEST_F(ScreenTransitionAnimatorTest, RemovingAFullScreenWithTheVerticalSlideFadesTheScreenBeneathBackIn) {
  auto below = Make<TestScreen>("below");
  auto leaving = Make<TestScreen>("leaving");
  // The screen beneath starts hidden, so the alpha it has later can only come from the animator.
  GroupOf(below).SetAlpha(0);
  VerticalSlideTransitionAnimator animator;
  animator.Transition(TransitionType::Disappear, leaving, below, true, Count());
  At(0.14);
  EXPECT_FLOAT_EQ(GroupOf(below).alpha(), 0);
  At(0.27);
  EXPECT_FLOAT_EQ(ViewOf(leaving).anchoredPosition().y, -860);
  // The fade is under way by the time the leaving view has reached its end, 40 - 900 = -860, so it
  // does not wait for a full stop and a further delay.
  EXPECT_GT(GroupOf(below).alpha(), 0);
  At(0.37);
  EXPECT_FLOAT_EQ(GroupOf(below).alpha(), 1);
  EXPECT_EQ(completions, 1);
}

// ---- Completions -----------------------------------------------------------------------------------

TEST_F(ScreenTransitionAnimatorTest, UnanimatedSequencesCompleteInTheCallOnce) {
  auto grid = Make<Orvex::Presentation::GridViewController>("grid");
  bool gridEnded = false;
  // Both animations set the same flag, so it makes no difference which of the two the grid plays.
  grid->SetAnimations(std::make_shared<TimedAnimation>(&gridEnded), std::make_shared<TimedAnimation>(&gridEnded));
  // Each animator is a temporary that is gone once its Transition returns, so an unanimated run
  // has to do its work inside the call.
  const std::vector<std::pair<std::string, std::function<void()>>> cases{
      {"dialog", [&] { DialogTransitionAnimator().Transition(TransitionType::Appear, nullptr, Make<TestAlert>("a"), false, Count()); }},
      {"modal", [&] { ModalTransitionAnimator().Transition(TransitionType::Disappear, Make<TestScreen>("m"), nullptr, false, Count()); }},
      {"scale", [&] { ScaleOutFadeInTransitionAnimator().Transition(TransitionType::Appear, nullptr, Make<TestScreen>("s"), false, Count()); }},
      {"slide", [&] { VerticalSlideTransitionAnimator().Transition(TransitionType::Appear, nullptr, Make<TestScreen>("v"), false, Count()); }},
      {"grid", [&] { GridTransitionAnimator().Transition(TransitionType::Appear, nullptr, grid, false, Count()); }},
  };
  for (const auto& [name, run] : cases) {
    SCOPED_TRACE(name);
    completions = 0;
    run();
    EXPECT_EQ(completions, 1);
    engine.Advance(1.0);
    // The extra second is longer than the sequences above take, so a completion that was also left
    // on the clock would show up as a second count.
    EXPECT_EQ(completions, 1);
  }
  EXPECT_TRUE(gridEnded) << "the grid's own sequence was completed with its callbacks";
}

// `plain` is neither a grid nor an alert and its definition names no animator, so the animators
// are given screens with nothing they can play.
TEST_F(ScreenTransitionAnimatorTest, AnimatorsWithNothingToAnimateStillComplete) {
  auto plain = Make<TestScreen>("plain");
  GridTransitionAnimator grid;
  grid.Transition(TransitionType::Appear, nullptr, plain, true, Count());
  EXPECT_EQ(completions, 0);
  engine.RunFrames(1);
  EXPECT_EQ(completions, 1) << "an empty grid sequence ends on the next update";

  completions = 0;
  DialogTransitionAnimator dialog;
  dialog.Transition(TransitionType::Appear, nullptr, plain, true, Count());
  Orvex::View::Animations::MainTabViewControllerTransitionAnimator mainTab;
  mainTab.Transition(TransitionType::Appear, nullptr, nullptr, true, Count());
  mainTab.Transition(TransitionType::Disappear, plain, nullptr, true, Count());
  // The clock is not run after the reset, so these three complete in the call, unlike the grid,
  // which needs one more update.
  EXPECT_EQ(completions, 3) << "no navigation waits on a completion that never comes";
}

TEST_F(ScreenTransitionAnimatorTest, MainTabAnimatorCompletesBeforeTheGridTabsAnimationEnds) {
  auto mainTabAnimator = std::make_shared<Orvex::View::Animations::MainTabViewControllerTransitionAnimator>();
  auto tab = MainTab(mainTabAnimator);
  auto scrollObject = Engine::GameObject::Create("Scroll", tab->GetGameObject());
  Rect(*scrollObject, {1170, 2000}, 0);
  auto scroll = scrollObject->AddComponent<Orvex::CollectionView::UIScrollView>();
  scroll->isPaginated = true;
  auto content = Engine::GameObject::Create("Content", scrollObject.get());
  scroll->content = &Engine::RectTransform::GetOrAdd(*content);
  // The tab and the scroll view hold raw pointers here; the objects behind them are children of
  // the tab's object and last as long as it does.
  tab->scrollView = scroll.get();

  auto grid = Make<Orvex::Presentation::GridViewController>("grid");
  auto gridAnimator = std::make_shared<TimedAnimator>();
  grid->definition = std::make_shared<Orvex::Presentation::GridViewControllerDefinition>();
  grid->definition->transitionAnimator = gridAnimator;
  tab->AddViewController(grid);
  scroll->SetInitialPage(0);
  engine.RunFrames(2);
  // The tab animator forwards to the animator of the current tab, so the rest means nothing unless
  // the paging has settled on the grid. The page is set after the grid is added, and two frames
  // are run for it.
  ASSERT_EQ(tab->currentViewController(), grid);

  mainTabAnimator->Transition(TransitionType::Appear, nullptr, tab, true, Count());
  // The type is passed on unchanged, as the grid appears together with the tab screen that holds
  // it; the modal animator's forward turns it round.
  EXPECT_EQ(gridAnimator->calls, std::vector{TransitionType::Appear});
  EXPECT_FALSE(gridAnimator->withCompletion);
  // Counted before the clock moves: the completion comes in the call, although the grid's 0.3 s
  // sequence has only just begun.
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(gridAnimator->ended);
  engine.Advance(0.4);
  EXPECT_TRUE(gridAnimator->ended) << "the grid tab's animation plays on";
  EXPECT_EQ(completions, 1);

  gridAnimator->calls.clear();
  mainTabAnimator->Transition(TransitionType::Disappear, tab, grid, true, Count());
  // The grid is also the `to` screen here, yet its animator hears one Disappear and no Appear, so
  // the forward follows the tab screen that leaves.
  EXPECT_EQ(gridAnimator->calls, std::vector{TransitionType::Disappear});
  EXPECT_EQ(completions, 2);
}

// Config assets name animators by string, and two families share class names, so one is registered
// under its full dotted name and the other under the short one. Registering both under the short
// name would make the two impossible to tell apart.
TEST_F(ScreenTransitionAnimatorTest, BothAnimatorFamiliesKeepTheirOwnTypeNames) {
  RegisterScreenTransitionAnimatorTypes();
  using Orvex::Core::ConfigAssetRegistry;
  EXPECT_TRUE(ConfigAssetRegistry::IsRegistered("Orvex.View.Animations.BaseViewControllerTransitionAnimator"));
  EXPECT_TRUE(ConfigAssetRegistry::IsRegistered("Orvex.View.Animations.MainTabViewControllerTransitionAnimator"));
  EXPECT_FALSE(ConfigAssetRegistry::IsRegistered("MainTabViewControllerTransitionAnimator"))
      << "the short name is left to the game's own family";
  EXPECT_TRUE(ConfigAssetRegistry::IsRegistered("DialogTransitionAnimator"));
}

}  // namespace
}  // namespace VNT::Shell
