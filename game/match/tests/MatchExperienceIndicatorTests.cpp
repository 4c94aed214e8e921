// The play indicators on a drive's timeline stepped by hand: the manager's time answers, the
// commentator, the player cards on both sides and the captions. Every animation is a recorder that
// notes when (on the timeline) it was played; designer durations: show 0.3, hide 0.2, move 0.25,
// seek 0.4, run-up 0.35, pop-over 1.0, full screen 2.0, commentator 0.4 in and 0.3 out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/anim/Tweening.h"
#include "engine/anim/testing/SequenceControllerStub.h"
#include "engine/content/AssetReader.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/ui/RectTransform.h"
#include "engine/text/LocalizedStringDatabase.h"
#include "engine/text/StringTable.h"
#include "framework/core/foundation/IEnumerableExtensions.h"
#include "game/match/presentation/MatchExperiencePlayIndicators.h"

namespace VNT::Match {
namespace {

struct Entry {
  std::string name;
  float at;
};

struct Log {
  std::vector<Entry> entries;
  float clock = 0;
};

// Notes each playback with the timeline position it happened at; completes at once.
class Recorder final : public Engine::Testing::SequenceControllerStub {
 public:
  Recorder(Log& log, std::string name) : _log(log), _name(std::move(name)) {}
  void Play(Engine::TweenCallback onComplete) override {
    _log.entries.push_back({_name, _log.clock});
    if (onComplete) onComplete();
  }

 private:
  Log& _log;
  std::string _name;
};

// Answers fixed durations in every step.
class FixedIndicator final : public BaseMatchExperiencePlayIndicatorView {
 public:
  float begin = 0, during = 0, end = 0;
  void BeginPlay(const MatchPlayViewModelPtr&, MatchExperienceMatchMode, Engine::Sequence&, float, float& d) override { d = begin; }
  void DuringPlay(const MatchPlayViewModelPtr&, MatchExperienceMatchMode, Engine::Sequence&, float, float, float& d) override {
    d = during;
  }
  void EndPlay(const MatchPlayViewModelPtr&, MatchExperienceMatchMode, Engine::Sequence&, float, float& d) override { d = end; }
};

Players::UserPlayerViewModelPtr Card(std::int64_t id) {
  auto player = std::make_shared<Players::UserPlayerViewModel>();
  player->id = id;
  auto content = std::make_shared<Players::PlayerViewModel>();
  content->fullName = "Player " + std::to_string(id);
  player->content = content;
  return player;
}

class MatchExperienceIndicatorTest : public ::testing::Test {
 protected:
  MatchExperienceIndicatorTest() {
    root = Engine::GameObject::Create("Indicators");
    Engine::RectTransform::GetOrAdd(*root);
    root->SetActive(false);
  }
  ~MatchExperienceIndicatorTest() override { Engine::DestroyImmediate(root.get()); }

  template <class T>
  T* Add(const char* name) {
    auto object = Engine::GameObject::Create(name, root.get());
    Engine::RectTransform::GetOrAdd(*object);
    return object->AddComponent<T>().get();
  }
  std::shared_ptr<Recorder> Rec(const std::string& name) { return std::make_shared<Recorder>(log, name); }

  MatchExperiencePlayerIndicatorView* PlayerIndicator(const std::string& side) {
    auto* view = Add<MatchExperiencePlayerIndicatorView>(side.c_str());
    view->userPlayerBindableView = Add<Players::UserPlayerBindableView>("Card");
    view->_showAnimation = Rec(side + ".show");
    view->_hideAnimation = Rec(side + ".hide");
    view->_moveOffScreenAnimation = Rec(side + ".off");
    view->_moveToOriginAnimation = Rec(side + ".origin");
    view->_moveTowardsDukeAnimation = Rec(side + ".towards");
    view->_seekAnimation = Rec(side + ".seek");
    view->_runUpAnimation = Rec(side + ".runUp");
    view->_showDuration = 0.3f;
    view->_hideDuration = 0.2f;
    view->_moveDuration = 0.25f;
    view->_seekDuration = 0.4f;
    view->_runUpDuration = 0.35f;
    return view;
  }
  MatchExperiencePlayerIndicatorContainerView* Players() {
    auto* container = Add<MatchExperiencePlayerIndicatorContainerView>("Players");
    container->_leftPlayerIndicatorView = PlayerIndicator("L");
    container->_rightPlayerIndicatorView = PlayerIndicator("R");
    return container;
  }
  MatchExperiencePlayOverlayView* Overlay() {
    auto* overlay = Add<MatchExperiencePlayOverlayView>("Overlay");
    overlay->userPlayerBindableView = Add<Players::UserPlayerBindableView>("Scorer");
    overlay->_canvasGroup = overlay->GetGameObject()->AddComponent<Engine::CanvasGroup>().get();
    overlay->_popOverAnimation = Rec("popOver");
    overlay->_fullScreenAnimation = Rec("fullScreen");
    overlay->_involvedPlayerAnimation = Rec("player");
    overlay->_teamsAnimation = Rec("teams");
    overlay->_ballThrownToAwayTeamAnimation = Rec("ballToAway");
    overlay->_ballThrownToHomeTeamAnimation = Rec("ballToHome");
    auto vfx = Engine::GameObject::Create("Effects", root.get());
    overlay->_vfxContainer = vfx.get();
    overlay->_popOverDuration = 1.0f;
    overlay->_fullScreenDuration = 2.0f;
    return overlay;
  }

  // A play of the away side (franchise 8) or the home side (7) with cards for the roles.
  static MatchPlayViewModelPtr PlayOf(StrategyType strategy, EventType event, bool away, std::vector<Role> roles = {}) {
    auto play = std::make_shared<MatchPlayViewModel>();
    play->playStrategyType = strategy;
    play->eventType = event;
    play->isAwayPlay = away;
    play->awayFranchise = std::make_shared<Account::FranchiseViewModel>();
    play->awayFranchise->id = 8;
    play->homeFranchise = std::make_shared<Account::FranchiseViewModel>();
    play->homeFranchise->id = 7;
    play->possessingFranchise = away ? play->awayFranchise : play->homeFranchise;
    play->offensiveFranchiseId = away ? 8 : 7;
    play->defensiveFranchiseId = away ? 7 : 8;
    play->possessingFranchiseId = play->possessingFranchise->id;
    for (const auto role : roles) play->involvedPlayers.emplace_back(role, Card(static_cast<std::int64_t>(role)));
    return play;
  }

  Engine::Sequence NewTimeline() {
    Engine::Sequence timeline = Engine::Tweening::Sequence();
    timeline.SetUpdate(Engine::UpdateType::Manual);
    return timeline;
  }
  // Steps the timeline in 1/240-s frames to its end (and `extra` beyond), noting the clock.
  void Run(Engine::Sequence& timeline, float extra = 0) {
    const float end = timeline.Duration() + extra;
    while (log.clock < end + 1e-4f && timeline.IsActive()) {
      timeline.ManualUpdate(1.0f / 240.0f);
      log.clock += 1.0f / 240.0f;
    }
  }
  static void ExpectEntries(std::vector<Entry> got, std::vector<Entry> want) {
    auto order = [](const Entry& a, const Entry& b) {
      return std::tie(a.name, a.at) < std::tie(b.name, b.at);
    };
    std::sort(got.begin(), got.end(), order);
    std::sort(want.begin(), want.end(), order);
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].name, want[i].name);
      EXPECT_NEAR(got[i].at, want[i].at, 0.006) << got[i].name;
    }
  }

  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Engine::GameObject> root;
  Log log;
};

// ---- manager ------------------------------------------------------------------------------------------

TEST_F(MatchExperienceIndicatorTest, OnlyTheLongestAnswerMovesTheRunningPositionAndTheFlightIsTheLeastDuringThePlay) {
  auto* manager = Add<MatchExperiencePlayIndicatorManager>("Manager");
  auto* a = Add<FixedIndicator>("A");
  auto* b = Add<FixedIndicator>("B");
  manager->_playIndicators = {a, b};
  root->SetActive(true);
  struct Case {
    const char* name;
    float a, b, flight, beginMoves, duringMoves;
  };
  const Case cases[] = {
      {"begin 0.3 and 0.9", 0.3f, 0.9f, 0.65f, 0.9f, 0.9f},
      {"during 0.2 in a 0.65 flight", 0.2f, 0.0f, 0.65f, 0.2f, 0.65f},
      {"during 1.0 in a 0.65 flight", 1.0f, 0.2f, 0.65f, 1.0f, 1.0f},
      {"nobody asks", 0, 0, 0.4f, 0, 0.4f},
  };
  auto play = PlayOf(StrategyType::ShortPass, EventType::CompletePass, true);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    a->begin = a->during = a->end = c.a;
    b->begin = b->during = b->end = c.b;
    Engine::Sequence timeline = NewTimeline();
    float t = 1;
    manager->HandleBeginPlay(play, timeline, t);
    EXPECT_FLOAT_EQ(t, 1 + c.beginMoves);
    t = 1;
    manager->HandleDuringPlay(play, timeline, t, c.flight);
    EXPECT_FLOAT_EQ(t, 1 + c.duringMoves);
    t = 1;
    manager->HandleEndPlay(play, timeline, t);
    EXPECT_FLOAT_EQ(t, 1 + c.beginMoves);
    timeline.Kill();
  }
}

// ---- commentator ---------------------------------------------------------------------------------------

class MatchExperienceCommentatorTest : public MatchExperienceIndicatorTest {
 protected:
  MatchExperienceCommentatorTest() {
    Engine::LocalizationSettings::Reset();
    Engine::LocalizationSettings::Load(VNT_LOCALIZATION_DIR);
    Engine::LocalizationSettings::SetSelectedLocale(Engine::LocalizationSettings::AvailableLocales().GetLocale("en"));
    auto table = Engine::LocalizationSettings::StringDatabase().GetTable("Match");
    table->AddEntry("snap", "Snap!");
    table->AddEntry("flight", "In the air");
    Orvex::Core::Extensions::SharedRandom::InitState(3);
    commentator = Add<MatchExperienceCommentatorView>("Commentator");
    commentator->_contentCanvasGroup = commentator->GetGameObject()->AddComponent<Engine::CanvasGroup>().get();
    commentator->_waitingTextView = Add<Orvex::UI::UITextView>("Waiting");
    commentator->_commentatorTextView = Add<Orvex::UI::UITextView>("Text");
    commentator->_horizontalLayoutGroup = Add<Engine::HorizontalLayoutGroup>("Layout");
    commentator->_appearAnimation = Rec("appear");
    commentator->_disappearAnimation = Rec("disappear");
    commentator->_appearDuration = 0.4f;
    commentator->_disappearDuration = 0.3f;
    commentator->_contentFadeDuration = 0.2f;
    auto texts = std::make_shared<MatchPlayCommentatorTextCollection>();
    texts->Deserialize(Engine::AssetReader::Parse(R"({"_sequenceTexts":[
        {"name":"pass","eventType":"CompletePass","localizations":[{"prePlayText":{"table":"Match","key":"flight"},
                                                                 "duringPlayText":{"table":"Match","key":"snap"}}]}]})",
                                                  "commentator"));
    commentator->_commentatorTextCollection = texts;
  }
  ~MatchExperienceCommentatorTest() override { Engine::LocalizationSettings::Reset(); }

  MatchExperienceCommentatorView* commentator = nullptr;
};

TEST_F(MatchExperienceCommentatorTest, TheWaitingTextCyclesFromTheFirstTick) {
  root->SetActive(true);
  const std::string dots[] = {"..", "...", ".", ".."};
  for (const auto& want : dots) {
    engine.Advance(0.3);
    EXPECT_EQ(commentator->_waitingTextView->text(), want);
  }
}

TEST_F(MatchExperienceCommentatorTest, APrePlayTextAsksInAndOutBeforeTheBallAndPostAsksNothing) {
  root->SetActive(true);
  EXPECT_FLOAT_EQ(commentator->_contentCanvasGroup->alpha(), 0);
  auto play = PlayOf(StrategyType::ShortPass, EventType::CompletePass, true);
  Engine::Sequence timeline = NewTimeline();
  float begin = -1, during = -1, end = -1;
  commentator->HandleBeginPlay(play, MatchExperienceMatchMode::Full, timeline, 0.5f, begin);
  commentator->HandleDuringPlay(play, MatchExperienceMatchMode::Full, timeline, 0.65f, 1.2f, during);
  commentator->HandleEndPlay(play, MatchExperienceMatchMode::Full, timeline, 2.0f, end);
  EXPECT_FLOAT_EQ(begin, 0.7f);
  EXPECT_FLOAT_EQ(during, 0.7f);
  EXPECT_FLOAT_EQ(end, 0);

  // The bubble's animations live on the timeline: disappear, the text, appear, at the step's t.
  Run(timeline, 0.3f);
  ExpectEntries(log.entries, {});  // generated sequences, not playbacks
  // The collection gives the pre-play step the line written for the flight and the reverse.
  EXPECT_EQ(commentator->_commentatorTextView->text(), "In the air");  // the during-play step came last
  engine.Advance(0.3);  // the fade runs on its own clock
  EXPECT_NEAR(commentator->_contentCanvasGroup->alpha(), 1, 1e-3);

  auto silent = PlayOf(StrategyType::Run, EventType::Tackle, true);
  float none = -1;
  Engine::Sequence other = NewTimeline();
  commentator->HandleBeginPlay(silent, MatchExperienceMatchMode::Full, other, 0, none);
  EXPECT_FLOAT_EQ(none, 0);
  other.Kill();
}

TEST_F(MatchExperienceCommentatorTest, TheBubbleSitsOnThePossessorsSideAndFinalizeHidesIt) {
  root->SetActive(true);
  struct Case {
    bool away;
    bool reversed;
    Engine::TextAnchor alignment;
  };
  for (const Case c : {Case{true, false, Engine::TextAnchor::MiddleLeft}, Case{false, true, Engine::TextAnchor::MiddleRight}}) {
    SCOPED_TRACE(c.away ? "away" : "home");
    auto play = PlayOf(StrategyType::LongPass, EventType::CompletePass, c.away);
    Engine::Sequence timeline = NewTimeline();
    float duration = 0;
    commentator->HandleBeginPlay(play, MatchExperienceMatchMode::Full, timeline, 0, duration);
    commentator->HandleFinalize(timeline, 1.0f);
    log.clock = 0;
    while (log.clock < 0.5f) {
      timeline.ManualUpdate(1.0f / 120.0f);
      log.clock += 1.0f / 120.0f;
    }
    EXPECT_EQ(commentator->_horizontalLayoutGroup->reverseArrangement(), c.reversed);
    EXPECT_EQ(commentator->_horizontalLayoutGroup->childAlignment(), c.alignment);
    EXPECT_EQ(commentator->_commentatorTextView->text(), "Snap!");
    Run(timeline, 0.1f);
    EXPECT_FLOAT_EQ(commentator->_contentCanvasGroup->alpha(), 0);
    EXPECT_EQ(commentator->_commentatorTextView->text(), "");
  }
}

// ---- player indicators -----------------------------------------------------------------------------

TEST_F(MatchExperienceIndicatorTest, PlayerCardsEnterAndLeaveByThePlayAndAskTheirTimelinesLength) {
  auto* players = Players();
  root->SetActive(true);
  enum class Step { Begin, During, End };
  struct Case {
    const char* name;
    Step step;
    StrategyType strategy;
    EventType event;
    bool away;
    std::vector<Role> roles;
    float flight;
    float asks;
    std::vector<Entry> shown;
  };
  using S = StrategyType;
  using E = EventType;
  const Case cases[] = {
      {"home kickoff", Step::Begin, S::Kickoff, E::BallDowned, false, {Role::Kicker}, 0, 1.3f,
       {{"R.origin", 0}, {"R.show", 0}, {"R.runUp", 0.4f}, {"R.towards", 1.05f}, {"R.hide", 1.05f}}},
      {"away punt", Step::Begin, S::Punt, E::BallDowned, true, {Role::Punter}, 0, 1.3f,
       {{"L.origin", 0}, {"L.show", 0}, {"L.runUp", 0.4f}, {"L.towards", 1.05f}, {"L.hide", 1.05f}}},
      {"away pass", Step::Begin, S::MediumPass, E::CompletePass, true, {Role::Passer, Role::Receiver}, 0, 0.95f,
       {{"L.origin", 0}, {"L.show", 0}, {"L.seek", 0.3f}, {"L.origin", 0.7f}, {"L.hide", 0.7f}}},
      {"two-point pass hides towards the ball", Step::Begin, S::TwoPointConversionPass, E::SucceededTwoPointConversion, true,
       {Role::Passer}, 0, 0.95f,
       {{"L.origin", 0}, {"L.show", 0}, {"L.seek", 0.3f}, {"L.towards", 0.7f}, {"L.hide", 0.7f}}},
      {"the runner stays", Step::Begin, S::Run, E::Tackle, false, {Role::Runner}, 0, 0.3f, {{"R.origin", 0}, {"R.show", 0}}},
      {"incomplete pass", Step::Begin, S::ShortPass, E::IncompletePass, true, {Role::Passer}, 0, 0, {}},
      {"fumble", Step::Begin, S::Run, E::Fumble, true, {Role::Runner}, 0, 0, {}},
      {"sack", Step::Begin, S::LongPass, E::Sack, true, {Role::Passer, Role::Sacker}, 0, 0, {}},
      {"a pass without its passer", Step::Begin, S::ShortPass, E::CompletePass, true, {Role::Receiver}, 0, 0, {}},
      {"run of 1.3 s", Step::During, S::Run, E::BallDowned, true, {Role::Runner}, 1.3f, 1.05f,
       {{"L.origin", 0.8f}, {"L.hide", 0.8f}}},
      {"run of 0.3 s", Step::During, S::Run, E::BallDowned, true, {Role::Runner}, 0.3f, 0.25f, {{"L.origin", 0}, {"L.hide", 0}}},
      {"run ending in a tackle", Step::During, S::Run, E::Tackle, true, {Role::Runner}, 1.3f, 0, {}},
      {"tackle after a run", Step::End, S::Run, E::Tackle, true, {Role::Runner, Role::Tackler}, 0, 0.7f,
       {{"R.towards", 0}, {"R.show", 0}, {"R.origin", 0.45f}, {"R.hide", 0.45f}, {"L.origin", 0}, {"L.hide", 0}}},
      {"tackle after a home pass", Step::End, S::ShortPass, E::Tackle, false, {Role::Receiver, Role::Tackler}, 0, 0.7f,
       {{"L.towards", 0}, {"L.show", 0}, {"L.origin", 0.45f}, {"L.hide", 0.45f}, {"R.origin", 0}, {"R.show", 0},
        {"R.origin", 0.3f}, {"R.hide", 0.3f}}},
      {"sack", Step::End, S::LongPass, E::Sack, true, {Role::Sacker}, 0, 1.05f,
       {{"R.origin", 0}, {"R.show", 0}, {"R.towards", 0.8f}, {"R.hide", 0.8f}}},
      {"completed pass with a tackler", Step::End, S::ShortPass, E::CompletePass, true, {Role::Receiver, Role::Tackler}, 0, 0.7f,
       {{"L.origin", 0}, {"L.show", 0}, {"L.origin", 0.45f}, {"L.hide", 0.45f}, {"R.towards", 0}, {"R.show", 0},
        {"R.origin", 0.45f}, {"R.hide", 0.45f}}},
      {"completed pass alone", Step::End, S::ShortPass, E::CompletePass, false, {Role::Receiver}, 0, 0.7f,
       {{"R.origin", 0}, {"R.show", 0}, {"R.origin", 0.45f}, {"R.hide", 0.45f}}},
      {"interception", Step::End, S::LongPass, E::Interception, true, {Role::Interceptor}, 0, 1.05f,
       {{"R.origin", 0}, {"R.show", 0}, {"R.towards", 0.8f}, {"R.hide", 0.8f}}},
      {"sack without its sacker", Step::End, S::LongPass, E::Sack, true, {Role::Passer}, 0, 0, {}},
      {"incomplete pass at the end", Step::End, S::ShortPass, E::IncompletePass, true, {Role::Receiver}, 0, 0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    log = {};
    auto play = PlayOf(c.strategy, c.event, c.away, c.roles);
    Engine::Sequence timeline = NewTimeline();
    timeline.AppendInterval(0.01f);
    float asks = -1;
    switch (c.step) {
      case Step::Begin: players->HandleBeginPlay(play, MatchExperienceMatchMode::Full, timeline, 0, asks); break;
      case Step::During: players->HandleDuringPlay(play, MatchExperienceMatchMode::Full, timeline, c.flight, 0, asks); break;
      case Step::End: players->HandleEndPlay(play, MatchExperienceMatchMode::Full, timeline, 0, asks); break;
    }
    EXPECT_NEAR(asks, c.asks, 1e-5);
    Run(timeline);
    ExpectEntries(log.entries, c.shown);
  }
}

TEST_F(MatchExperienceIndicatorTest, EachSidesCardShowsItsOwnPlayer) {
  auto* players = Players();
  root->SetActive(true);
  auto play = PlayOf(StrategyType::ShortPass, EventType::CompletePass, true, {Role::Passer, Role::Receiver, Role::Tackler});
  Engine::Sequence timeline = NewTimeline();
  float asks = 0;
  players->HandleBeginPlay(play, MatchExperienceMatchMode::Full, timeline, 0, asks);
  players->HandleEndPlay(play, MatchExperienceMatchMode::Full, timeline, 2, asks);
  auto* left = players->_leftPlayerIndicatorView->userPlayerBindableView;
  auto* right = players->_rightPlayerIndicatorView->userPlayerBindableView;
  log.clock = 0;
  while (log.clock < 1.0f) {
    timeline.ManualUpdate(1.0f / 120.0f);
    log.clock += 1.0f / 120.0f;
  }
  ASSERT_TRUE(left->model);
  EXPECT_EQ(left->model->id, static_cast<std::int64_t>(Role::Passer));
  EXPECT_FALSE(right->model);
  Run(timeline);
  EXPECT_EQ(left->model->id, static_cast<std::int64_t>(Role::Receiver));
  ASSERT_TRUE(right->model);
  EXPECT_EQ(right->model->id, static_cast<std::int64_t>(Role::Tackler));
}

// ---- play overlay ----------------------------------------------------------------------------------------

TEST_F(MatchExperienceIndicatorTest, TheCaptionFollowsThePlaysOutcome) {
  auto* overlay = Overlay();
  root->SetActive(true);
  EXPECT_FALSE(overlay->_vfxContainer->ActiveSelf());
  struct Case {
    const char* name;
    StrategyType strategy;
    EventType event;
    bool away;
    bool firstDown;
    bool penalty;
    bool declined;
    float asks;
    std::vector<std::string> played;
  };
  using S = StrategyType;
  using E = EventType;
  const Case cases[] = {
      {"accepted foul on a plain tackle", S::Run, E::Tackle, true, false, true, false, 1.0f, {"popOver"}},
      {"declined foul on a plain tackle", S::Run, E::Tackle, true, false, true, true, 0, {}},
      {"plain tackle", S::Run, E::Tackle, true, false, false, false, 0, {}},
      {"first down", S::Run, E::Tackle, true, true, false, false, 1.0f, {"popOver"}},
      {"failed two-point try", S::TwoPointConversionRush, E::FailedTwoPointConversion, true, false, false, false, 1.0f, {"popOver"}},
      {"missed field goal", S::FieldGoal, E::FieldGoalMissed, false, false, false, false, 1.0f, {"popOver"}},
      {"sack", S::LongPass, E::Sack, false, false, false, false, 1.0f, {"popOver"}},
      {"incomplete pass", S::ShortPass, E::IncompletePass, true, false, false, false, 0, {}},
      {"away fumble", S::Run, E::Fumble, true, false, false, false, 2.0f, {"teams", "ballToAway", "fullScreen"}},
      {"home interception", S::LongPass, E::Interception, false, false, false, false, 2.0f, {"teams", "ballToHome", "fullScreen"}},
      {"a punt on a first down is a turnover", S::Punt, E::BallDowned, false, true, false, false, 2.0f,
       {"teams", "ballToHome", "fullScreen"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    log = {};
    auto play = PlayOf(c.strategy, c.event, c.away);
    play->isSuccessfulFirstDown = c.firstDown;
    if (c.penalty) {
      play->penalty = std::make_shared<PenaltyViewModel>();
      play->penalty->yards = 5;
      play->penalty->isDeclined = c.declined;
    }
    Engine::Sequence timeline = NewTimeline();
    timeline.AppendInterval(0.01f);
    float asks = -1;
    overlay->HandleEndPlay(play, MatchExperienceMatchMode::Full, timeline, 0, asks);
    EXPECT_FLOAT_EQ(asks, c.asks);
    Run(timeline);
    std::vector<std::string> played;
    for (const auto& entry : log.entries) played.push_back(entry.name);
    std::vector<std::string> want = c.played;
    std::sort(played.begin(), played.end());
    std::sort(want.begin(), want.end());
    EXPECT_EQ(played, want);
  }
}

TEST_F(MatchExperienceIndicatorTest, ATouchdownShowsTheScorerWithEffectsForTheFullScreenTime) {
  auto* overlay = Overlay();
  root->SetActive(true);
  for (const bool withScorer : {true, false}) {
    SCOPED_TRACE(withScorer ? "scorer named" : "scorer missing");
    log = {};
    overlay->userPlayerBindableView->Bind(nullptr);
    std::vector<Role> roles{Role::Passer};
    if (withScorer) roles.push_back(Role::Receiver);
    auto play = PlayOf(StrategyType::LongPass, EventType::Touchdown, true, roles);
    Engine::Sequence timeline = NewTimeline();
    float asks = -1;
    overlay->HandleEndPlay(play, MatchExperienceMatchMode::Full, timeline, 0.5f, asks);
    EXPECT_FLOAT_EQ(asks, 2.0f);
    log.clock = 0;
    bool activeDuring = true;
    while (timeline.IsActive() && log.clock < 4) {
      timeline.ManualUpdate(1.0f / 240.0f);
      log.clock += 1.0f / 240.0f;
      if (log.clock > 0.52f && log.clock < 2.48f) activeDuring = activeDuring && overlay->_vfxContainer->ActiveSelf();
    }
    EXPECT_TRUE(activeDuring);
    EXPECT_FALSE(overlay->_vfxContainer->ActiveSelf());
    EXPECT_NEAR(timeline.Duration(), 2.5f, 1e-4);
    std::vector<std::string> played;
    for (const auto& entry : log.entries) played.push_back(entry.name);
    std::sort(played.begin(), played.end());
    if (withScorer) {
      EXPECT_EQ(played, (std::vector<std::string>{"fullScreen", "player"}));
      ASSERT_TRUE(overlay->userPlayerBindableView->model);
      EXPECT_EQ(overlay->userPlayerBindableView->model->id, static_cast<std::int64_t>(Role::Receiver));
    } else {
      EXPECT_EQ(played, (std::vector<std::string>{"fullScreen"}));
      EXPECT_FALSE(overlay->userPlayerBindableView->model);
    }
  }
}

}  // namespace
}  // namespace VNT::Match
