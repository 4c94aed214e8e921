// The play-off progression overlay: the stage by week, the start after the data and its delay in
// either order, one play per controller, the marker laid over the stage, the skip by state with its
// pause, and a failed load.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "game/leagues/presentation/StandingViewModel.h"
#include "game/leagues/screens/presentation/PlayOffProgression.h"

namespace VNT::Leagues {
namespace {

using Match::MatchViewModel;
using Strings = std::vector<std::string>;
using State = MatchPlayOffProgressionView::State;

// A sequence that writes down what is asked of it; it plays until completed or killed.
class Recorded final : public Engine::IAnimationSequenceController {
 public:
  // The log is shared with the fixture and with every other recorded sequence, so its entries show
  // the order of calls across sequences, not just within one.
  Recorded(std::string name, std::shared_ptr<Strings> log) : _name(std::move(name)), _log(std::move(log)) {}
  Engine::Sequence GenerateSequence() override { return {}; }
  // Playing only stores the callback and never runs it here. Whatever the view chained after a
  // sequence therefore waits until a test calls Complete or Kill(true), which lets a test stop
  // between two states.
  void Play(Engine::TweenCallback onComplete = {}) override {
    _log->push_back(_name + " play");
    _playing = true;
    _onComplete = std::move(onComplete);
  }
  // Logged as a plain "play" with the flag ignored, so the log cannot tell the two calls apart.
  void PlayForward(bool, Engine::TweenCallback onComplete = {}) override { Play(std::move(onComplete)); }
  // The callback is dropped, so a step chained to a backwards run would never come.
  void PlayBackwards(bool, Engine::TweenCallback = {}) override {}
  void Pause() override {}
  void Resume() override {}
  // The entry is written before the callback runs, so anything the callback starts is logged after
  // it: "championship complete", then "opponent play". It also logs and finishes when nothing is
  // playing.
  void Complete() override {
    _log->push_back(_name + " complete");
    Finish();
  }
  // A plain kill stops the sequence without running the callback, while a completing one runs it
  // first. The two leave different entries, "kill" and "kill completing", so a test can tell which
  // one the view chose.
  void Kill(bool complete = false) override {
    _log->push_back(_name + (complete ? " kill completing" : " kill"));
    if (complete) Finish();
    _playing = false;
  }
  bool IsPlaying() const override { return _playing; }
  float GetProgress() const override { return 0; }
  void SetProgress(float) override {}
  Engine::Sequence PlayingSequence() const override { return {}; }

 private:
  // The flag is cleared and the callback moved out before it is called. It thus runs at most once
  // per Play, and a callback that plays this same sequence again can store a new callback without
  // losing it.
  void Finish() {
    _playing = false;
    if (auto done = std::exchange(_onComplete, {})) done();
  }
  std::string _name;
  std::shared_ptr<Strings> _log;
  bool _playing = false;
  Engine::TweenCallback _onComplete;
};

// Several callers drop the returned pointer at once and go on using the child's components, so the
// child has to be kept alive by its parent.
std::shared_ptr<Engine::GameObject> Ui(const std::string& name, Engine::GameObject* parent) {
  auto object = Engine::GameObject::Create(name, parent);
  Engine::RectTransform::GetOrAdd(*object);
  return object;
}

class ProgressionViewTest : public ::testing::Test {
 protected:
  // The overlay is built from the outside in and woken last. Anchors at zero with a size of 800 by
  // 400 give the root a fixed size, on which the pixel values expected in the marker test depend.
  ProgressionViewTest() {
    canvas = Engine::GameObject::Create("Canvas");
    Engine::RectTransform::GetOrAdd(*canvas);
    canvas->AddComponent<Engine::Canvas>();
    root = Ui("Progression", canvas.get());
    auto& rootRect = *Engine::RectTransform::Of(root.get());
    rootRect.SetAnchorMin({0, 0});
    rootRect.SetAnchorMax({0, 0});
    rootRect.SetSizeDelta({800, 400});
    // Inactive while it is being built, so that the view wakes only at the end, with its
    // sequences, stages and button in place. Waking already plays the initial sequence, which must
    // be set by then.
    root->SetActive(false);
    view = root->AddComponent<MatchPlayOffProgressionView>();
    view->_skipButton = root->AddComponent<Orvex::UI::UIButton>().get();
    // The tests count on this half second: 0.3 is still too early, 0.3 twice or 0.6 is past it.
    view->_startTimeDelay = 0.5f;
    // Each sequence field gets a recorder under its own short name, so a log entry identifies the
    // field that was played. A sequence field added to the view needs a row here if a test is to
    // see it.
    for (auto [member, name] : std::vector<std::pair<MatchPlayOffProgressionView::SequencePtr MatchPlayOffProgressionView::*, const char*>>{
             {&MatchPlayOffProgressionView::_initialSequence, "initial"},
             {&MatchPlayOffProgressionView::_playAllSequence, "all"},
             {&MatchPlayOffProgressionView::_opponentSequence, "opponent"},
             {&MatchPlayOffProgressionView::_tapToContinueSequence, "tap"},
             {&MatchPlayOffProgressionView::_disappearSequence, "disappear"},
             {&MatchPlayOffProgressionView::_wildcardSequence, "wildcard"},
             {&MatchPlayOffProgressionView::_divisionalSequence, "divisional"},
             {&MatchPlayOffProgressionView::_championshipSequence, "championship"},
             {&MatchPlayOffProgressionView::_worldChampionSequence, "worldchampion"}})
      (*view).*member = std::make_shared<Recorded>(name, log);
    // The four stages side by side, each a quarter of the 800 wide overlay.
    const std::vector<std::pair<Engine::ComponentRef<MatchPlayOffProgressionStageView> MatchPlayOffProgressionView::*, const char*>> stages{
        {&MatchPlayOffProgressionView::_wildcardStageView, "WildCard"},
        {&MatchPlayOffProgressionView::_divisionalStageView, "Divisional"},
        {&MatchPlayOffProgressionView::_championshipStageView, "Championship"},
        {&MatchPlayOffProgressionView::_worldChampionStageView, "WorldChampion"}};
    // Stage i spans the anchors i/4 to (i+1)/4 over the full height. For i = 1 that is 0.25 to
    // 0.5, or 200 to 400 of the 800 units.
    for (std::size_t i = 0; i < stages.size(); ++i) {
      auto object = Ui(stages[i].second, root.get());
      auto& rect = *Engine::RectTransform::Of(object.get());
      rect.SetAnchorMin({0.25f * static_cast<float>(i), 0});
      rect.SetAnchorMax({0.25f * static_cast<float>(i + 1), 1});
      // With no size added to the anchors, the stage is exactly as large as the span between them.
      rect.SetSizeDelta({0, 0});
      auto stage = object->AddComponent<MatchPlayOffProgressionStageView>();
      auto background = Ui("Background", object.get())->AddComponent<Orvex::UI::UIImageView>();
      // The red value tells the stages apart once a colour is copied to the marker: 0.1, 0.2, 0.3
      // and 0.4 from left to right.
      background->SetColor(Engine::Color{0.1f * static_cast<float>(i + 1), 0, 0, 1});
      auto icon = Ui("Icon", object.get())->AddComponent<Orvex::UI::UIImageView>();
      icon->SetSprite(Engine::Sprite::Create({.name = stages[i].second}));
      // Set explicitly because the marker test expects this size again on the marker's icon and on
      // its target.
      icon->rectTransform().SetSizeDelta({40, 30});
      stage->backgroundImageView = background.get();
      stage->iconImageView = icon.get();
      stage->canvasGroup = object->AddComponent<Engine::CanvasGroup>().get();
      (*view).*(stages[i].first) = stage.get();
    }
    auto marker = Ui("Marker", root.get());
    view->_transitionCanvasGroup = marker->AddComponent<Engine::CanvasGroup>().get();
    // The marker starts invisible, so an alpha of 1 later on can only come from the transition.
    view->_transitionCanvasGroup.get()->SetAlpha(0);
    auto background = Ui("MarkerBackground", marker.get());
    auto& backgroundRect = *Engine::RectTransform::Of(background.get());
    // Anchored to all four edges of its parent, so the offsets the view writes are distances from
    // those edges.
    backgroundRect.SetAnchorMin({0, 0});
    backgroundRect.SetAnchorMax({1, 1});
    view->_transitionBackgroundImageView = background->AddComponent<Orvex::UI::UIImageView>().get();
    view->_transitionIconImageView = Ui("MarkerIcon", marker.get())->AddComponent<Orvex::UI::UIImageView>().get();
    view->_transitionIconTargetRectTransform = Engine::RectTransform::Of(Ui("Target", marker.get()).get());
    // The view wakes here, so every test starts with "initial play" already in the log.
    root->SetActive(true);
  }
  ~ProgressionViewTest() override {
    // One test destroys the canvas itself and resets the pointer, hence the check. The harness is
    // still alive at this point, since members are destroyed only after this body has run.
    if (canvas) Engine::DestroyImmediate(canvas.get());
  }

  static Match::MatchViewModelPtr MatchOf(std::int32_t week) {
    auto match = std::make_shared<MatchViewModel>();
    match->id = 2101;
    match->week = week;
    return match;
  }
  // The cast is unchecked. It holds because the constructor put a recorder into each sequence
  // field, and a test that replaces one must use a recorder too.
  Recorded& Sequence(MatchPlayOffProgressionView::SequencePtr MatchPlayOffProgressionView::*member) {
    return static_cast<Recorded&>(*((*view).*member));
  }
  // Raises the button's click event directly, without a pointer or a frame, so the view's reaction
  // is in the log when this returns.
  void Skip() { view->_skipButton.get()->onClick.Raise(); }

  // Declared first so that it is constructed before the objects below and destroyed after them.
  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Strings> log = std::make_shared<Strings>();
  std::shared_ptr<Engine::GameObject> canvas, root;
  std::shared_ptr<MatchPlayOffProgressionView> view;
};

TEST_F(ProgressionViewTest, TheStageFollowsTheWeekOfTheUpcomingMatch) {
  struct Case {
    std::int32_t week;
    const char* stage;
    std::string sequence;
  };
  // Weeks 20, 21 and 22 each have their own stage, and both 19 and 23 give the wildcard one. The
  // icon collection differs here: it shows the final's icon for week 23.
  for (const Case& c : {Case{21, "Championship", "championship"}, Case{22, "WorldChampion", "worldchampion"},
                        Case{23, "WildCard", "wildcard"}, Case{19, "WildCard", "wildcard"}, Case{20, "Divisional", "divisional"}}) {
    SCOPED_TRACE(c.week);
    auto [stage, sequence] = view->GetProgressionStageData(c.week);
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->GetGameObject()->Name(), c.stage);
    log->clear();
    // The returned sequence is identified by playing it and reading its name from the log.
    sequence->Play();
    EXPECT_EQ(*log, (Strings{c.sequence + " play"}));
    sequence->Complete();
  }
}

TEST_F(ProgressionViewTest, ItPlaysOnlyOnceBothTheDataWithItsDelayAndThePlayRequestHaveCome) {
  EXPECT_EQ(*log, (Strings{"initial play"})) << "when it wakes";
  log->clear();
  // Asked for once, before any data, and not repeated below. The view has to remember the request
  // until the data and the delay have come.
  view->Play();
  EXPECT_TRUE(log->empty()) << "no data yet";
  view->DidLoadData(MatchOf(21));
  engine.Advance(0.3);
  EXPECT_TRUE(log->empty()) << "the start delay has not passed";
  // 0.6 seconds in total, past the delay of 0.5, so the remembered request now takes effect
  // without another call.
  engine.Advance(0.3);
  EXPECT_EQ(*log, (Strings{"all play"}));

  // Data first: the stages wait for Play.
  log->clear();
  // Switched off again so that the second view gets its sequence and delay before it wakes. The
  // empty log further down also shows that switching the object back on does not replay the first
  // view's initial sequence.
  root->SetActive(false);
  auto later = root->AddComponent<MatchPlayOffProgressionView>();
  later->_playAllSequence = std::make_shared<Recorded>("later all", log);
  later->_startTimeDelay = 0.2f;
  root->SetActive(true);
  later->DidLoadData(MatchOf(20));
  engine.Advance(0.5);
  // Data and delay are both done after 0.5 seconds against a delay of 0.2, so only the request is
  // missing and Play starts the stages within the call.
  EXPECT_TRUE(later->canPlay());
  EXPECT_TRUE(log->empty());
  later->Play();
  EXPECT_EQ(*log, (Strings{"later all play"}));
}

// The overlay's presenter, counting loads; the controller resolves it when it wakes.
class ProgressionLoads final : public IMatchPlayOffProgressionPresenter {
 public:
  int loads = 0;
  void Bind(std::shared_ptr<IMatchPlayOffProgressionView>) override {}
  void Unbind() override {}
  // Completes at once and hands nothing to the view, so the test decides itself when the data
  // arrives.
  Engine::Task<void> LoadDataAsync() override {
    ++loads;
    return Engine::CompletedTask();
  }
};

TEST_F(ProgressionViewTest, OnlyTheControllersFirstAppearanceAsksForThePlay) {
  auto presenter = std::make_shared<ProgressionLoads>();
  auto& container = Orvex::Core::DependencyContainer::Instance();
  // The container is one shared instance, so it is emptied before and after the test to keep
  // registrations from crossing over. The presenter has to be registered before the controller
  // wakes, because that is when it is resolved.
  container.ClearAll();
  container.RegisterSingleton<IMatchPlayOffProgressionPresenter>(presenter);
  // The controller, too, must have its view set before it wakes.
  root->SetActive(false);
  auto controller = root->AddComponent<MatchPlayOffProgressionViewController>();
  controller->view = view;
  root->SetActive(true);
  engine.RunFrames(1);
  EXPECT_EQ(presenter->loads, 1) << "the controller loads once it has woken";

  log->clear();
  view->DidLoadData(MatchOf(21));
  // Past the start delay, so that the appearance below is the only thing still missing and its
  // effect shows immediately.
  engine.Advance(0.6);
  EXPECT_TRUE(log->empty()) << "the data alone starts nothing";
  controller->ViewWillAppear(false);
  EXPECT_EQ(*log, (Strings{"all play"}));
  // The appearance has to be finished, and a frame run, before the controller counts as having
  // appeared. The assertion stops the test otherwise, since the second appearance would prove
  // nothing.
  controller->ViewDidAppear(false);
  engine.RunFrames(1);
  ASSERT_TRUE(controller->hasAppearedBefore());

  // Back over the overlay (a screen above it closed): the stages are not played again.
  log->clear();
  controller->ViewWillAppear(false);
  EXPECT_TRUE(log->empty());
  EXPECT_EQ(presenter->loads, 1);
  // The controller goes while its presenter is still registered. Resetting the pointer then keeps
  // the fixture's destructor from destroying the canvas a second time.
  Engine::DestroyImmediate(canvas.get());
  canvas.reset();
  container.ClearAll();
}

TEST_F(ProgressionViewTest, TheMarkerIsLaidOverTheStageThenTheOpponentFollows) {
  view->DidLoadData(MatchOf(20));
  log->clear();
  // Called directly, without Play or the delay: the transition needs only the week from the data,
  // here 20, to choose the stage and its sequence.
  view->TransitionFromStagesToOpponent();
  EXPECT_EQ(view->currentPlayoffSequence(), view->_divisionalSequence);
  // The divisional stage: anchors 0.25..0.5 and 200 wide, so s = 800.
  const auto& background = view->_transitionBackgroundImageView.get()->rectTransform();
  // The left edge is 0.25 * 800 = 200 from the overlay's left. The right edge is measured from the
  // overlay's right, (0.5 - 1) * 800 = -400, and is therefore negative.
  EXPECT_FLOAT_EQ(background.offsetMin().x, 200);
  EXPECT_FLOAT_EQ(background.offsetMax().x, -400);
  const auto& icon = view->_transitionIconImageView.get()->rectTransform();
  // The stage runs from 200 to 400, so its centre at 300 lies 100 to the left of the overlay's
  // centre at 400.
  EXPECT_FLOAT_EQ(icon.anchoredPosition().x, -100);
  EXPECT_EQ(icon.sizeDelta(), (Engine::Vector2{40, 30}));
  EXPECT_EQ(view->_transitionIconTargetRectTransform.get()->sizeDelta(), (Engine::Vector2{40, 30}));
  EXPECT_EQ(view->_transitionIconImageView.get()->sprite(), view->_divisionalStageView.get()->iconImageView.get()->sprite());
  EXPECT_FLOAT_EQ(view->_transitionBackgroundImageView.get()->color().r, 0.2f);
  // The marker is already in place while the stage's sequence still plays, and the opponent has
  // not started.
  EXPECT_EQ(*log, (Strings{"divisional play"}));
  EXPECT_EQ(view->state(), State::ShowPlayoff);

  // Completing the recorder runs the callback the view gave it. That callback swaps the visible
  // parts, marker on and stage off, and starts the opponent sequence.
  Sequence(&MatchPlayOffProgressionView::_divisionalSequence).Complete();
  EXPECT_FLOAT_EQ(view->_transitionCanvasGroup.get()->alpha(), 1);
  EXPECT_FLOAT_EQ(view->_divisionalStageView.get()->canvasGroup.get()->alpha(), 0);
  // Only the last entry is compared, because "divisional complete" was logged just before it.
  EXPECT_EQ(log->back(), "opponent play");
  EXPECT_EQ(view->state(), State::ShowOpponent);
}

TEST_F(ProgressionViewTest, ASkipMovesEachStateOnAndTapsWithinItsPauseAreIgnored) {
  view->DidLoadData(MatchOf(21));
  engine.Advance(0.6);
  // Data, delay and request are all there, so the "all" sequence is playing and the view is in its
  // first state when the steps begin.
  view->Play();
  log->clear();
  // The entries logged while reaching a state count as well: the log is cleared before `reach`, so
  // `skipped` lists them ahead of what the skip itself causes.
  struct Step {
    State state;
    std::function<void()> reach;
    Strings skipped;
  };
  // The order matters, as each step starts where the skip before it ended. ShowOpponent needs
  // nothing to reach it because skipping the stage has already started the opponent, whereas the
  // first and third skips only complete their sequence and the test makes the next transition
  // itself.
  const Step steps[] = {
      {State::Appear, [] {}, {"all complete"}},
      {State::ShowPlayoff, [this] { view->TransitionFromStagesToOpponent(); }, {"championship play", "championship complete", "opponent play"}},
      {State::ShowOpponent, [] {}, {"opponent complete"}},
      {State::TapToContinue, [this] { view->AnimationFinished(); }, {"tap play", "tap kill completing", "disappear play"}},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(static_cast<int>(step.state));
    log->clear();
    step.reach();
    EXPECT_EQ(view->state(), step.state);
    Skip();
    EXPECT_FALSE(view->_skipButton.get()->interactable());
    Skip();  // within the pause
    // One comparison after two skips: a second skip that got through would add entries of its own.
    EXPECT_EQ(*log, step.skipped);
    // Long enough to end the pause. Without it the next step's first skip would be ignored as
    // well.
    engine.Advance(0.15);
    EXPECT_TRUE(view->_skipButton.get()->interactable());
  }
  // The disappear sequence runs on: nothing else plays, so the overlay is complete.
  Sequence(&MatchPlayOffProgressionView::_disappearSequence).Kill();
  // The plain kill left the disappearance stopped with its callback not run, and the view stays in
  // its last state. The next skip thus meets a sequence that is not playing.
  log->clear();
  EXPECT_EQ(view->state(), State::Complete);
  Skip();
  EXPECT_EQ(*log, (Strings{"disappear play", "disappear complete"})) << "a disappearance not playing is started, then completed";
  // One that plays is completed as it is.
  engine.Advance(0.15);
  // Started by the test, not by the view, so that the recorder reports itself as playing. The
  // entry this logs is cleared before the skip.
  Sequence(&MatchPlayOffProgressionView::_disappearSequence).Play();
  log->clear();
  Skip();
  EXPECT_EQ(*log, (Strings{"disappear complete"}));
}

TEST_F(ProgressionViewTest, AFailedLoadKeepsTheInitialSequenceAndASkipCompletesTheDisappearance) {
  Engine::Testing::EngineHarness* harness = &engine;
  // Only the upcoming match is answered. The other calls throw, so a load that began to rely on
  // one of them would not pass through here unnoticed.
  struct FailingInteractor final : IMatchInteractor {
    Engine::Task<LeagueMatchList> GetAllMatchesAsync(std::int64_t, std::optional<std::int64_t>, std::optional<std::int32_t>) override {
      throw std::logic_error("not used");
    }
    Engine::Task<LeagueMatchParticipantsList> GetAllMatchesWithParticipantsAsync(std::int64_t, std::optional<std::int64_t>,
                                                                                 std::optional<std::int32_t>) override {
      throw std::logic_error("not used");
    }
    Engine::Task<LeagueMatchParticipants> GetMatchWithParticipantsAsync(std::int64_t, std::int64_t, std::int32_t) override {
      throw std::logic_error("not used");
    }
    // An eliminated franchise has no upcoming match: the empty record.
    Engine::Task<LeagueMatchParticipants> GetUpcomingMatchAsync(std::int64_t, std::int64_t, std::int32_t) override {
      // The request itself succeeds, and it is the empty record that leaves the load without a
      // match to show.
      return Engine::Task<LeagueMatchParticipants>::FromResult(LeagueMatchParticipants{});
    }
    Engine::Task<LeagueMatchParticipantsList> GetPlayOffsWithParticipantsAsync(std::int64_t) override { throw std::logic_error("not used"); }
    Engine::Task<LeagueMatchParticipants> GetLastMatchAsync(std::int64_t, std::int64_t) override { throw std::logic_error("not used"); }
  };
  auto franchise = std::make_shared<Account::FranchiseSessionVariable>();
  auto league = std::make_shared<LeagueSessionVariable>();
  auto current = std::make_shared<LeagueViewModel>();
  current->id = 310, current->week = 20;
  league->SetCurrent(current);
  auto userMapper = std::make_shared<Account::UserViewModelMapper>(std::make_shared<Account::UserSessionVariable>());
  auto franchiseMapper = std::make_shared<Account::FranchiseViewModelMapper>(franchise);
  // The presenter and its mapper share the same franchise variable, so both see the same session.
  auto presenter = std::make_shared<MatchPlayOffProgressionPresenter>(
      std::make_shared<Orvex::Core::MessageBus>(),
      std::make_shared<Match::MatchViewModelMapper>(franchise, franchiseMapper, userMapper,
                                                    std::make_shared<StandingViewModelMapper>(franchiseMapper, userMapper)),
      league, franchise, std::make_shared<FailingInteractor>());
  // Bound before loading, so the presenter has the view when the result comes, and the log is then
  // cleared of the initial sequence.
  presenter->Bind(view);
  log->clear();
  auto task = presenter->LoadDataAsync();
  EXPECT_TRUE(harness->RunUntil([&] { return task.IsCompleted(); }));
  // The request is made and a full second passes the delay, so the missing data alone holds the
  // stages back.
  view->Play();
  engine.Advance(1.0);
  EXPECT_TRUE(log->empty()) << "nothing plays after the initial sequence";
  EXPECT_FALSE(view->canPlay());
  // Even without data a skip gets the overlay to its end: the disappearance is started and
  // completed in one go, as in the last state of a normal run.
  Skip();
  EXPECT_EQ(*log, (Strings{"disappear play", "disappear complete"}));
}

}  // namespace
}  // namespace VNT::Leagues
