// The game's screen transitions on the test clock: what plays when, when screens become opaque or
// transparent, and that the navigation's completion runs exactly once.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "shell/main/MainTabViewController.h"
#include "shell/transitions/ScreenTransitions.h"
#include "startup/TransitionOverlaySingleton.h"
#include "engine/anim/Tweening.h"
#include "engine/anim/testing/SequenceControllerStub.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/presentation/navigation/ContentRestrictionHandler.h"
#include "framework/presentation/screens/BaseViewController.h"
#include "game/players/presentation/PlayerCardTransition.h"
#include "game/players/presentation/status/PlayerStatusDialog.h"
#include "game/playbook/presentation/LineupScreens.h"

namespace VNT::Shell::Transitions {
namespace {

using Orvex::Presentation::BaseViewControllerView;
using Orvex::Presentation::UIViewControllerDefinition;
using Lines = std::vector<std::string>;

// Points at the running fixture's log and is null outside a test. A callback that fires during
// teardown then writes nowhere, instead of into a vector that is being destroyed.
Lines* gLog = nullptr;
void Log(std::string line) {
  if (gLog) gLog->push_back(std::move(line));
}

// 0.3 s timelines that write "<name> start" and "<name> end".
Engine::Sequence Timed(const std::string& name) {
  auto sequence = Engine::Tweening::Sequence();
  // The name is captured by value because callers pass temporaries, such as a name joined with "
  // card in", while the callback runs later, when the clock advances.
  sequence.AppendCallback([name] { Log(name + " start"); });
  sequence.AppendInterval(0.3f);
  sequence.AppendCallback([name] { Log(name + " end"); });
  return sequence;
}

// Each GenerateSequence call builds a new timeline, so one controller can serve several
// transitions in the same test.
class TimedAnimation : public Engine::Testing::SequenceControllerStub {
 public:
  explicit TimedAnimation(std::string name) : _name(std::move(name)) {}
  Engine::Sequence GenerateSequence() override { return Timed(_name); }

 private:
  std::string _name;
};

// A plain screen without player-card support. Make recognises this type and gives its objects "in"
// and "out" animations named after them.
class TestScreen : public Orvex::Presentation::BaseViewController<BaseViewControllerView, UIViewControllerDefinition> {};

// The card timelines put the object's name in front. An object named "card" therefore logs "card
// card out end" for its player card and "card out end" for the screen itself.
class CardScreen : public TestScreen, public Players::IPlayerCardViewControllerTransition {
 public:
  Engine::Sequence GeneratePlayerCardAppear() override { return Timed(GetGameObject()->Name() + " card in"); }
  Engine::Sequence GeneratePlayerCardDisappear() override { return Timed(GetGameObject()->Name() + " card out"); }
};

// Make sets no animations here because this type does not derive from TestScreen, so the overrides
// supply fixed timelines. SetTransition ignores its controllers, which keeps the log lines the
// same whatever is passed in.
class StatusDialog : public Players::PlayerStatusDialogViewController {
 public:
  void SetTransition(std::shared_ptr<Engine::IAnimationSequenceController>, std::shared_ptr<Engine::IAnimationSequenceController>) override {}
  Engine::Sequence GenerateAppear() override { return Timed("dialog in"); }
  Engine::Sequence GenerateDisappear() override { return Timed("dialog out"); }
  Engine::Sequence GeneratePlayerCardAppear() override { return Timed("dialog card in"); }
  Engine::Sequence GeneratePlayerCardDisappear() override { return Timed("dialog card out"); }
};

// This view and the position view below log both halves of a line-up transition, so a test can see
// at which moment each half starts.
class TimedLineupView : public Playbook::LineupView {
 public:
  Engine::Sequence GenerateTransitionToLineupPosition() override { return Timed("lineup to position"); }
  Engine::Sequence GenerateTransitionFromLineupPosition() override { return Timed("lineup from position"); }
};
class TimedPositionView : public Playbook::LineupPositionView {
 public:
  Engine::Sequence GenerateAppearSequence() override { return Timed("position in"); }
  Engine::Sequence GenerateDisappearSequence() override { return Timed("position out"); }
};

// Gives each test a running engine, the registered services, an overlay with logged timelines, and
// helpers that build screens. Tests move the clock by hand with engine.Advance and then read the
// log, the alphas and the completion count.
class TransitionTest : public ::testing::Test {
 protected:
  TransitionTest() {
    gLog = &log;
    auto& container = Orvex::Core::DependencyContainer::Instance();
    container.RegisterSingleton<Orvex::Core::IMessageBus>(std::make_shared<Orvex::Core::MessageBus>());
    container.RegisterSingleton<Orvex::Presentation::IContentRestrictionHandler>(
        std::make_shared<Orvex::Presentation::ContentRestrictionHandler>());
    // The animators add one maximum frame step before they swap screens. Fixing it at 0.1 makes
    // that moment predictable: a 0.3 s first step puts the swap at 0.4 s.
    Engine::Time::SetMaximumDeltaTime(0.1f);
    auto overlay = Startup::TransitionOverlaySingleton::Instance();
    // The overlay is a singleton that the animators fetch themselves, so its timelines are
    // replaced on the instance and not passed in.
    overlay->_appearSequenceController = std::make_shared<TimedAnimation>("overlay in");
    overlay->_disappearSequenceController = std::make_shared<TimedAnimation>("overlay out");
  }
  // The log pointer is cleared first, before the members go. The frame step and the container are
  // global state, so they are put back for the next test.
  ~TransitionTest() override {
    gLog = nullptr;
    Engine::Time::SetMaximumDeltaTime(previousMaximum);
    Orvex::Core::DependencyContainer::Instance().ClearAll();
  }

  // Builds a screen with the canvas group that Alpha reads, full screen unless told otherwise.
  template <class T>
  std::shared_ptr<T> Make(const std::string& name, PresentationMode mode = PresentationMode::FullScreen) {
    auto object = Engine::GameObject::Create(name);
    // The object stays inactive until its mode and animations are set, so activation meets a
    // configured screen.
    object->SetActive(false);
    Engine::RectTransform::GetOrAdd(*object);
    object->AddComponent<Engine::Canvas>();
    object->AddComponent<Engine::CanvasGroup>();
    auto screen = object->template AddComponent<T>();
    screen->presentationMode = mode;
    // Other types are left alone: MainTab sets its own animations, and the dialog and line-up
    // types log through overrides or views.
    if constexpr (std::is_base_of_v<TestScreen, T>)
      screen->SetAnimations(std::make_shared<TimedAnimation>(name + " in"), std::make_shared<TimedAnimation>(name + " out"));
    object->SetActive(true);
    // Keeps the object alive for the whole test, even after a local screen pointer has gone out of
    // scope.
    objects.push_back(object);
    return screen;
  }
  std::shared_ptr<MainTabViewController> MainTab() {
    auto tab = Make<MainTabViewController>("tab");
    tab->view = tab->GetGameObject()->AddComponent<MainTabView>();
    // Needed here because Make sets animations only on TestScreen types.
    tab->SetAnimations(std::make_shared<TimedAnimation>("tab in"), std::make_shared<TimedAnimation>("tab out"));
    return tab;
  }
  static float Alpha(const Screen& screen) { return screen->GetGameObject()->GetComponent<Engine::CanvasGroup>()->alpha(); }
  bool Heard(const std::string& line) const { return std::find(log.begin(), log.end(), line) != log.end(); }
  // The callback counts runs instead of setting a flag, so a second run shows up as 2.
  Completion Count() {
    return [this] { ++completions; };
  }

  // Declared first, so the engine exists before the other members are initialised and is destroyed
  // after them.
  Engine::Testing::EngineHarness engine;
  Lines log;
  int completions = 0;
  // Read during member initialisation, before the constructor body changes the value, so the
  // destructor can restore the old one.
  float previousMaximum = Engine::Time::maximumDeltaTime();
  std::vector<std::shared_ptr<Engine::GameObject>> objects;
};

TEST_F(TransitionTest, FullScreenPushOverTheMainTabPlaysOverlayInWithTheTabThenTheNewScreenWithOverlayOut) {
  auto tab = MainTab();
  auto roster = Make<TestScreen>("roster");
  ViewControllerTransitionAnimator animator;
  // Expected timeline: overlay in and tab out from 0 to 0.3 s, the swap at 0.4 s, then roster in
  // and overlay out from 0.4 to 0.7 s. The clock is checked at 0.35, 0.45 and 0.85 s.
  animator.Transition(TransitionType::Appear, tab, roster, true, Count());
  EXPECT_EQ(Alpha(roster), 0.0f);
  engine.Advance(0.35);  // the first step is over, the callback one maximum frame step later is not
  EXPECT_TRUE(Heard("overlay in end") && Heard("tab out end"));
  EXPECT_FALSE(Heard("roster in start"));
  EXPECT_EQ(Alpha(roster), 0.0f);
  // The tab's out animation has ended, yet the tab is still opaque: opacity changes in the swap
  // callback, not in these timelines.
  EXPECT_EQ(Alpha(tab), 1.0f);
  engine.Advance(0.1);
  EXPECT_EQ(Alpha(roster), 1.0f);
  EXPECT_EQ(Alpha(tab), 0.0f);
  EXPECT_TRUE(Heard("roster in start") && Heard("overlay out start"));
  EXPECT_EQ(completions, 0);
  engine.Advance(0.4);
  EXPECT_EQ(completions, 1);
  const Lines order(log.begin(), log.end());
  // A line that was not logged gives order.size(), which is past every real index, so a missing
  // left-hand line fails its check.
  auto at = [&](const std::string& line) { return std::find(order.begin(), order.end(), line) - order.begin(); };
  EXPECT_LT(at("overlay in start"), at("overlay in end"));
  EXPECT_LT(at("tab out start"), at("overlay in end")) << "the tab's disappear plays with overlay in";
  EXPECT_LT(at("tab out end"), at("roster in start"));
  EXPECT_LT(at("overlay in end"), at("overlay out start"));
}

TEST_F(TransitionTest, OverContextPushLeavesTheMainTabVisibleWithoutTheOverlay) {
  auto tab = MainTab();
  auto popup = Make<TestScreen>("popup", PresentationMode::OverCurrentContext);
  ViewControllerTransitionAnimator animator;
  // The tab leaves from 0 to 0.3 s and the popup enters from 0.4 to 0.7 s, so one second covers
  // everything. The tab keeps alpha 1 because the popup is shown over it.
  animator.Transition(TransitionType::Appear, tab, popup, true, Count());
  engine.Advance(1.0);
  EXPECT_TRUE(Heard("tab out end") && Heard("popup in end"));
  EXPECT_FALSE(Heard("overlay in start") || Heard("overlay out start"));
  EXPECT_EQ(Alpha(tab), 1.0f);
  EXPECT_EQ(Alpha(popup), 1.0f);
  EXPECT_EQ(completions, 1);
}

TEST_F(TransitionTest, RemovingAFullScreenScreenAboveAnOverContextOneRunsUnanimated) {
  auto popup = Make<TestScreen>("popup", PresentationMode::OverCurrentContext);
  auto roster = Make<TestScreen>("roster");
  ViewControllerTransitionAnimator animator;
  // Animation is asked for, but this pair of modes switches it off, so the end state and the
  // completion are there without advancing the clock.
  animator.Transition(TransitionType::Disappear, roster, popup, true, Count());
  EXPECT_EQ(completions, 1) << "ended within the call";
  EXPECT_EQ(Alpha(roster), 0.0f);
  EXPECT_EQ(Alpha(popup), 1.0f);
  // Time still passes afterwards to show that the finished sequence does not report a second time.
  engine.Advance(1.0);
  EXPECT_EQ(completions, 1);
}

TEST_F(TransitionTest, APushFromAnOverContextScreenHandsBackItsCompletionAtOnce) {
  auto popup = Make<TestScreen>("popup", PresentationMode::OverCurrentContext);
  auto roster = Make<TestScreen>("roster");
  ViewControllerTransitionAnimator animator;
  // Nothing plays before the swap here, so it comes at 0.1 s and the roster enters from 0.1 to 0.4
  // s, well after the completion has been counted.
  animator.Transition(TransitionType::Appear, popup, roster, true, Count());
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(Heard("roster in end"));
  engine.Advance(1.0);
  EXPECT_TRUE(Heard("roster in end")) << "the appear plays on";
  EXPECT_EQ(completions, 1);
}

TEST_F(TransitionTest, UnanimatedEndsInTheAnimatedEndStateWithOneCompletion) {
  struct End {
    float tab, roster;
    int completions;
  };
  // Each run uses new screens and resets the counter, so the two end states are independent. The
  // log is shared between runs and is not compared.
  auto run = [&](bool animated) {
    completions = 0;
    auto tab = MainTab();
    auto roster = Make<TestScreen>("roster");
    ViewControllerTransitionAnimator animator;
    animator.Transition(TransitionType::Appear, tab, roster, animated, Count());
    if (!animated) { EXPECT_EQ(completions, 1) << "unanimated: within the call"; }
    engine.Advance(1.0);
    return End{Alpha(tab), Alpha(roster), completions};
  };
  const End animated = run(true);
  const End unanimated = run(false);
  EXPECT_EQ(unanimated.tab, animated.tab);
  EXPECT_EQ(unanimated.roster, animated.roster);
  EXPECT_EQ(animated.completions, 1);
  EXPECT_EQ(unanimated.completions, 1);
}

TEST_F(TransitionTest, LineupStepsStartAtZeroAndAtTwoTenths) {
  auto lineup = Make<Playbook::LineupViewController>("lineup");
  lineup->view = lineup->GetGameObject()->AddComponent<TimedLineupView>();
  auto position = Make<Playbook::LineupPositionViewController>("position");
  position->view = position->GetGameObject()->AddComponent<TimedPositionView>();
  LineupPositionTransitionAnimator animator;
  // The line-up moves from 0 to 0.3 s and the position screen enters from 0.2 to 0.5 s. Checks at
  // 0.15 and 0.25 s fall on either side of the second start.
  animator.Transition(TransitionType::Appear, lineup, position, true, Count());
  EXPECT_EQ(Alpha(position), 0.0f);
  engine.Advance(0.15);
  EXPECT_TRUE(Heard("lineup to position start"));
  EXPECT_FALSE(Heard("position in start"));
  EXPECT_EQ(Alpha(position), 0.0f);
  engine.Advance(0.1);
  EXPECT_TRUE(Heard("position in start"));
  EXPECT_EQ(Alpha(position), 1.0f);
  engine.Advance(0.5);
  EXPECT_EQ(completions, 1);

  // Emptied so that the lines found below belong to the way back, which uses the same offsets with
  // the roles swapped.
  log.clear();
  animator.Transition(TransitionType::Disappear, position, lineup, true, Count());
  engine.Advance(0.15);
  EXPECT_TRUE(Heard("position out start"));
  EXPECT_FALSE(Heard("lineup from position start"));
  engine.Advance(0.1);
  EXPECT_TRUE(Heard("lineup from position start"));

  // This screen gets no timed view, so its alpha depends on the reveal callback alone.
  auto other = Make<Playbook::LineupPositionViewController>("unanimated");
  animator.Transition(TransitionType::Appear, lineup, other, false, Count());
  EXPECT_EQ(Alpha(other), 1.0f) << "not animated: every callback applied";
}

TEST_F(TransitionTest, MarketBuyMarksTheDialogAsFromTheMarketAndSnapsTheCardIntoIt) {
  auto card = Make<CardScreen>("card");
  auto dialog = Make<StatusDialog>("dialog");
  MarketBuyPlayerTransitionAnimator animator;
  animator.Transition(TransitionType::Disappear, card, dialog, true, Count());
  // Checked before the clock moves, because the mark is set while the transition is being built.
  EXPECT_EQ(dialog->_fromMarket, Players::UserPlayer::Location::Market);
  engine.Advance(1.0);
  const auto at = [&](const std::string& line) { return std::find(log.begin(), log.end(), line) - log.begin(); };
  // "card out end" is the leaving screen at 0.3 s. The dialog's card timeline is then completed in
  // one go, and the dialog enters from 0.3 to 0.6 s.
  EXPECT_LT(at("card out end"), at("dialog card in end"));
  EXPECT_LT(at("dialog card in end"), at("dialog in start")) << "the card is in the dialog before it appears";
  EXPECT_FALSE(Heard("overlay in start") || Heard("overlay out start"));
  EXPECT_EQ(completions, 1);

  auto plain = Make<TestScreen>("plain");
  // Unanimated, so the count goes from 1 to 2 within the call.
  animator.Transition(TransitionType::Disappear, card, plain, false, Count());
  EXPECT_EQ(completions, 2) << "any other screen: the player-card transition";
}

TEST_F(TransitionTest, TheMainTabAnimatorRunsTheCompletionOnceWhateverThePair) {
  auto tab = MainTab();
  auto roster = Make<TestScreen>("roster");
  MainTabViewControllerTransitionAnimator animator;
  // The tab's appear must finish first, because the step for the page inside it hangs on that
  // completion.
  animator.Transition(TransitionType::Appear, roster, tab, true, Count());
  engine.Advance(1.0);
  EXPECT_EQ(completions, 1) << "no current page: no page animator";
  // With no page to animate first, the tab's own disappear starts at once and the completion runs
  // in the same call.
  animator.Transition(TransitionType::Disappear, tab, roster, true, Count());
  engine.Advance(1.0);
  EXPECT_EQ(completions, 2);
  // Neither screen is the main tab, so nothing is played and the completion runs straight away.
  // The advance below shows that no late second run follows.
  animator.Transition(TransitionType::Appear, roster, Make<TestScreen>("other"), true, Count());
  EXPECT_EQ(completions, 3) << "not the main tab screen";
  engine.Advance(1.0);
  EXPECT_EQ(completions, 3);
}

}  // namespace
}  // namespace VNT::Shell::Transitions
