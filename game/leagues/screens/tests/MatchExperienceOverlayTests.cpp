// The versus and result overlays: sides by home and away, the best three highlighted, what a tap
// does in each phase, the winner's celebration and the report button; the players load against
// the stand-in.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Tweening.h"
#include "engine/anim/testing/SequenceControllerStub.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/foundation/ValueOr.h"
#include "framework/ui/components/UIButton.h"
#include "game/leagues/screens/presentation/MatchExperienceOverlays.h"
#include "game/match/tests/MatchTestSupport.h"
#include "game/modes/tests/ModesTestSupport.h"
#include "game/players/data/PlayerDataSources.h"
#include "game/players/logic/PlayerReadActions.h"

namespace VNT::Leagues {
namespace {

using Match::MatchViewModel;
using Match::MatchViewModelPtr;
using Strings = std::vector<std::string>;

// A designer animation of a fixed length on the harness clock.
class TimedAnimation final : public Engine::Testing::SequenceControllerStub {
 public:
  explicit TimedAnimation(float seconds) : _seconds(seconds) {}
  // Each call builds a fresh sequence that waits _seconds and then ends, so the same animation can
  // be played several times and plays tells how often. The callback is attached only when one was
  // given, since callers may pass an empty one.
  void Play(Engine::TweenCallback onComplete) override {
    ++plays;
    _playback = Engine::Tweening::Sequence();
    _playback.AppendInterval(_seconds);
    if (onComplete) _playback.OnComplete(std::move(onComplete));
  }
  // The check comes first because _playback is empty until the first Play and no longer active
  // once it has ended. Completing jumps to the end, and that runs the callback given to Play: this
  // is how a tap during the appear leads on at once.
  void Complete() override {
    if (_playback && _playback.IsActive()) _playback.Complete();
  }
  void Kill(bool complete) override {
    if (_playback && _playback.IsActive()) _playback.Kill(complete);
  }
  bool IsPlaying() const override { return _playback && _playback.IsActive() && _playback.IsPlaying(); }
  int plays = 0;

 private:
  float _seconds;
  Engine::Sequence _playback;
};

// Only the first of the four ratings is set, the rest stay 0, so a player's place in the ranking
// follows from the one number given here.
Players::UserPlayerViewModelPtr Rated(std::int64_t id, std::int32_t rating) {
  auto player = std::make_shared<Players::UserPlayerViewModel>();
  player->id = id;
  auto content = std::make_shared<Players::PlayerViewModel>();
  content->ratings = std::vector<std::int32_t>{rating, 0, 0, 0};
  player->content = content;
  return player;
}

// A null entry becomes -1, so a hole in the list shows up as a wrong id in the comparison instead
// of crashing the test.
std::vector<std::int64_t> Ids(const OverlayPlayers& players) {
  std::vector<std::int64_t> ids;
  for (const auto& player : players) ids.push_back(player ? player->id : -1);
  return ids;
}

// From 70, 88, 75, 88, 90 the three best are 90 (id 5) and the two 88s. Ids 2 and 4 tie and keep
// their order in the input, so the sort has to be stable. With two players both are returned,
// still ranked, and an empty list gives an empty list.
TEST(MatchExperienceVersusPresenterTest, TheBestThreeByRatingAreHighlightedEqualRatingsInOrder) {
  const OverlayPlayers five = {Rated(1, 70), Rated(2, 88), Rated(3, 75), Rated(4, 88), Rated(5, 90)};
  EXPECT_EQ(Ids(MatchExperienceVersusPresenter::GetHighlightedPlayers(five)), (std::vector<std::int64_t>{5, 2, 4}));
  EXPECT_EQ(Ids(MatchExperienceVersusPresenter::GetHighlightedPlayers({Rated(1, 60), Rated(2, 61)})), (std::vector<std::int64_t>{2, 1}));
  EXPECT_TRUE(MatchExperienceVersusPresenter::GetHighlightedPlayers({}).empty());
}

// What the presenter tells its view, in order.
class RecordingVersusView final : public Match::IMatchExperienceVersusView {
 public:
  Strings calls;
  void SetMatch(MatchViewModelPtr match) override { calls.push_back("SetMatch " + std::to_string(match->matchId)); }
  void SetLeftPlayers(OverlayPlayers players) override { calls.push_back("Left " + Join(players)); }
  void SetRightPlayers(OverlayPlayers players) override { calls.push_back("Right " + Join(players)); }
  void SetLeftHighlightedPlayers(OverlayPlayers players) override { calls.push_back("LeftBest " + Join(players)); }
  void SetRightHighlightedPlayers(OverlayPlayers players) override { calls.push_back("RightBest " + Join(players)); }
  void Play() override { calls.push_back("Play"); }
  void DidLoadNoData() override { calls.push_back("NoData"); }
  void DidFailToLoadData() override { calls.push_back("Failed"); }

 private:
  // An empty side is written as "-" so that it stands out in the expected calls. The comma goes
  // before each id but the first. Unlike Ids, this reads every player without a null check, so the
  // lists must hold no null entries.
  static std::string Join(const OverlayPlayers& players) {
    std::string text;
    for (const auto& player : players) text += (text.empty() ? "" : ",") + std::to_string(player->id);
    return text.empty() ? "-" : text;
  }
};

class MatchExperienceOverlayLoadTest : public Modes::Testing::ModesTest {
 protected:
  void SetUp() override {
    ModesTest::SetUp();
    auto& container = Orvex::Core::DependencyContainer::Instance();
    container.RegisterSingleton<Players::IUserPlayerDataSource>(std::make_shared<Players::UserPlayerCachedDataSource>(
        std::make_shared<Players::UserPlayerDataSource>(client), cache));
    container.Register<Players::IUserPlayerGetAllInMatchAction, Players::UserPlayerGetAllInMatchAction>(Orvex::Core::DependencyScope::Singleton);
    container.RegisterSingleton<Players::IUserPlayerViewModelMapper>(cards);
    // Resolved anew each time, so the two loads in one test do not share a presenter or what it
    // was bound to.
    container.Register<IMatchExperienceVersusPresenter, MatchExperienceVersusPresenter>(Orvex::Core::DependencyScope::PerResolve);
    // Players 1 to 5 carry the same ratings as in the presenter test above, 70, 88, 75, 88 and 90,
    // so their best three are again 5, 2, 4. Player 6 is there for the other side.
    cards->cards = {{1, {"Own A", Players::Player::Position::QB, 70}}, {2, {"Own B", Players::Player::Position::RB, 88}},
                    {3, {"Own C", Players::Player::Position::WR, 75}}, {4, {"Own D", Players::Player::Position::TE, 88}},
                    {5, {"Own E", Players::Player::Position::C, 90}},  {6, {"Home", Players::Player::Position::LB, 60}}};
  }
  // Only isHomeMatch changes with ownAway; the franchises stay 7 at home and 8 away. The view is
  // bound before the load, since the calls made during the load are what is recorded, and the
  // record is returned once the presenter is unbound.
  Strings Load(bool ownAway) {
    auto match = std::make_shared<MatchViewModel>(Match::Testing::LeagueMatch(5));  // home 7, away 8
    match->isHomeMatch = !ownAway;
    auto presenter = Get<IMatchExperienceVersusPresenter>();
    auto view = std::make_shared<RecordingVersusView>();
    presenter->Bind(view);
    Result(presenter->LoadDataAsync(match));
    presenter->Unbind();
    return view->calls;
  }
  std::shared_ptr<Match::Testing::CardMapper> cards = std::make_shared<Match::Testing::CardMapper>();
};

// The answer mixes the two franchises: player 6 of franchise 7 comes second. The sides are split
// by franchise id and keep the order of the answer, so the left gets 1,2,3,4,5. Both runs expect
// the same calls, because the side depends on who is away and not on which franchise is the own
// one.
TEST_F(MatchExperienceOverlayLoadTest, TheAwaySideIsOnTheLeftWhoeverIsAway) {
  Answer("GET", "api/v3/matches/900/players", R"([{"id": 1, "franchiseId": 8}, {"id": 6, "franchiseId": 7}, {"id": 2, "franchiseId": 8},
    {"id": 3, "franchiseId": 8}, {"id": 4, "franchiseId": 8}, {"id": 5, "franchiseId": 8}])");
  const Strings expected = {"SetMatch 900", "Left 1,2,3,4,5", "LeftBest 5,2,4", "Right 6", "RightBest 6", "Play"};
  EXPECT_EQ(Load(true), expected) << "the own franchise away";
  EXPECT_EQ(Load(false), expected) << "the own franchise at home";
}

// A 500 answer adds "Failed" after SetMatch, yet all four lists are still set, empty, and Play
// still comes last. Without Play the overlay would never appear and there would be nothing for a
// tap to lead on from.
TEST_F(MatchExperienceOverlayLoadTest, AFailedLoadStillPlaysWithEmptySidesSoTheTapLeadsOn) {
  Answer("GET", "api/v3/matches/900/players", "", 500);
  EXPECT_EQ(Load(true), (Strings{"SetMatch 900", "Failed", "Left -", "LeftBest -", "Right -", "RightBest -", "Play"}));
}

// ---- The views on the harness clock ------------------------------------------------------------

class MatchExperienceOverlayViewTest : public ::testing::Test {
 protected:
  template <class TView>
  std::shared_ptr<TView> Make() {
    // The object stays inactive while the button, the animations and the listeners are attached,
    // so the view wakes with everything in place. Activating it has to remain the last step. The
    // fixture keeps the button and animations as well, so the tests can tap and count.
    root = Engine::GameObject::Create("Overlay");
    Engine::RectTransform::GetOrAdd(*root);
    root->SetActive(false);
    auto view = root->AddComponent<TView>();
    auto skip = Engine::GameObject::Create("Skip", root.get());
    Engine::RectTransform::GetOrAdd(*skip);
    button = skip->AddComponent<Orvex::UI::UIButton>();
    view->_skipButton = button.get();
    view->_appearAnimation = appear;
    view->_disappearAnimation = disappear;
    view->_tapToContinueAnimation = tapToContinue;
    view->onAppeared.Add([this] { events.push_back("appeared"); });
    view->onDisappeared.Add([this] { events.push_back("disappeared"); });
    view->onCompleted.Add([this] { events.push_back("completed"); });
    root->SetActive(true);
    return view;
  }
  // Runs before the members are destroyed, so the overlay goes while the harness and the
  // animations still exist. The check covers a test that destroyed its root itself and reset the
  // pointer.
  ~MatchExperienceOverlayViewTest() override {
    if (root) Engine::DestroyImmediate(root.get());
  }
  void Tap() { button->onClick.Raise(); }

  // Declared first and therefore destroyed last: the objects and animations below run on its clock
  // and must not outlive it.
  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Engine::GameObject> root;
  std::shared_ptr<Orvex::UI::UIButton> button;
  // The appear and the disappearance last 1 s, far longer than the 0.1 s block after a tap, so
  // neither ends by itself while the tap test waits for that block to lift.
  std::shared_ptr<TimedAnimation> appear = std::make_shared<TimedAnimation>(1.0f);
  std::shared_ptr<TimedAnimation> disappear = std::make_shared<TimedAnimation>(1.0f);
  std::shared_ptr<TimedAnimation> tapToContinue = std::make_shared<TimedAnimation>(5.0f);
  Strings events;
};

// The state names what comes next, not what is running: Continue while the overlay appears,
// Disappear while it waits for a tap, Complete while it disappears. Each accepted tap moves it on
// by one step.
TEST_F(MatchExperienceOverlayViewTest, ATapCompletesTheAppearThenStartsTheDisappearanceThenEndsIt) {
  using State = BaseMatchExperienceOverlayView::State;
  auto view = Make<MatchExperienceVersusView>();
  view->Play();
  engine.RunFrames(1);
  ASSERT_EQ(appear->plays, 1) << "the appear starts at the end of the frame";
  EXPECT_EQ(view->state(), State::Continue);

  Tap();  // while appearing: the appear completes
  EXPECT_EQ(events, (Strings{"appeared"}));
  EXPECT_EQ(view->state(), State::Disappear);
  EXPECT_EQ(tapToContinue->plays, 1);
  // The block is what separates one tap from the next: a double tap during the appear must not
  // also start the disappearance. The button is not interactable for as long as the block lasts,
  // so the test waits for the block to lift before tapping again.
  Tap();  // within 0.1 s: ignored
  EXPECT_EQ(disappear->plays, 0);
  EXPECT_FALSE(button->interactable());
  engine.RunUntil([&] { return !view->skipBlocked(); });
  EXPECT_TRUE(button->interactable());

  Tap();  // while waiting: the disappearance starts
  EXPECT_EQ(disappear->plays, 1);
  EXPECT_EQ(view->state(), State::Complete);
  EXPECT_EQ(events, (Strings{"appeared"}));
  engine.RunUntil([&] { return !view->skipBlocked(); });
  Tap();  // while disappearing: it ends at once, and the screen may leave after the action ran
  EXPECT_EQ(events, (Strings{"appeared", "disappeared", "completed"}));
}

TEST_F(MatchExperienceOverlayViewTest, UntouchedTheOverlayWaitsAfterItsAppear) {
  auto view = Make<MatchExperienceVersusView>();
  view->Play();
  engine.RunUntil([&] { return !events.empty(); });
  // 2 s is longer than the 1 s disappearance, so had the overlay gone on by itself, "disappeared"
  // would be in the events by now.
  engine.Advance(2.0);
  EXPECT_EQ(events, (Strings{"appeared"})) << "only a tap leads on";
  EXPECT_EQ(view->state(), BaseMatchExperienceOverlayView::State::Disappear);
}

// The away side is on the left, so 20-17 (away first) is a win for the left: the left winner
// animation and icon play, and the right loser icon. 17-20 mirrors this, and a draw plays none of
// the six.
TEST_F(MatchExperienceOverlayViewTest, TheResultCelebratesTheWinnersSideAndItsReportButtonAsksForNoReplay) {
  auto view = Make<MatchExperienceResultView>();
  auto reportObject = Engine::GameObject::Create("Report", root.get());
  Engine::RectTransform::GetOrAdd(*reportObject);
  auto report = reportObject->AddComponent<Orvex::Presentation::BaseDeeplinkButton>();
  view->_matchReportDeeplinkButton = report.get();
  auto animation = [] { return std::make_shared<TimedAnimation>(0.5f); };
  auto leftWinner = animation(), rightWinner = animation(), leftWinnerIcon = animation(), rightWinnerIcon = animation(),
       leftLoserIcon = animation(), rightLoserIcon = animation();
  view->_leftWinnerAnimation = leftWinner, view->_rightWinnerAnimation = rightWinner;
  view->_leftWinnerIconAnimation = leftWinnerIcon, view->_rightWinnerIconAnimation = rightWinnerIcon;
  view->_leftLoserIconAnimation = leftLoserIcon, view->_rightLoserIconAnimation = rightLoserIcon;
  struct Case {
    std::int32_t away, home;
    MatchExperienceResultView::Winner winner;
    std::vector<int> plays;  // left winner, right winner, left winner icon, right winner icon, left loser icon, right loser icon
  };
  using Winner = MatchExperienceResultView::Winner;
  const Case cases[] = {{20, 17, Winner::LeftWinner, {1, 0, 1, 0, 0, 1}},
                        {17, 20, Winner::RightWinner, {0, 1, 0, 1, 1, 0}},
                        {17, 17, Winner::Draw, {0, 0, 0, 0, 0, 0}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.away) + "-" + std::to_string(c.home));
    // The same six animations serve all three cases, so their counters go back to 0 before each
    // one; otherwise the second case would still contain the plays of the first.
    for (auto* a : {leftWinner.get(), rightWinner.get(), leftWinnerIcon.get(), rightWinnerIcon.get(), leftLoserIcon.get(), rightLoserIcon.get()})
      a->plays = 0;
    auto match = std::make_shared<MatchViewModel>(Match::Testing::LeagueMatch(5));
    match->awayScore = c.away;
    match->homeScore = c.home;
    view->SetMatch(match);
    EXPECT_EQ(view->winner(), c.winner);
    // Called directly, without playing the appear first. That keeps "appeared" out of the events,
    // which is why exactly two events are awaited at the end.
    view->HandleOnWinnerAppear();
    EXPECT_EQ((std::vector<int>{leftWinner->plays, rightWinner->plays, leftWinnerIcon->plays, rightWinnerIcon->plays, leftLoserIcon->plays,
                                rightLoserIcon->plays}),
              c.plays);
    // Both fallbacks are the opposite of what is expected, null and true, so a missing "match" or
    // "replay" entry fails the test instead of passing unnoticed.
    const auto shown = Orvex::Core::ValueOr<MatchViewModelPtr>(report->data(), "match", nullptr);
    const bool replay = Orvex::Core::ValueOr<bool>(report->data(), "replay", true);
    EXPECT_EQ(shown, match);
    EXPECT_FALSE(replay);
  }
  // Continue: the disappearance, then the screen may leave.
  view->HandleOnContinue();
  engine.RunUntil([&] { return events.size() == 2; });
  EXPECT_EQ(events, (Strings{"disappeared", "completed"}));
}

// Generates sequences of a fixed length, counting them.
class CountedAnimation final : public Engine::Testing::SequenceControllerStub {
 public:
  // Each run asks for a new sequence, so the counter equals the number of runs started.
  Engine::Sequence GenerateSequence() override {
    ++generated;
    auto sequence = Engine::Tweening::Sequence();
    sequence.AppendInterval(0.5f);
    return sequence;
  }
  int generated = 0;
};

TEST_F(MatchExperienceOverlayViewTest, TheBackgroundRepeatsAtRandomPlacesAndSizesUntilDestroyed) {
  // Built by hand instead of through Make, but still kept in root, so the fixture's destructor
  // cleans up if an assertion ends the test early.
  root = Engine::GameObject::Create("Effect");
  Engine::RectTransform::GetOrAdd(*root);
  root->SetActive(false);
  auto effect = root->AddComponent<MatchExperienceVersusIntroEffectView>();
  auto elementObject = Engine::GameObject::Create("Element", root.get());
  Engine::RectTransform::GetOrAdd(*elementObject);
  auto element = elementObject->AddComponent<MatchExperienceVersusIntroEffectElementView>();
  auto picture = Engine::GameObject::Create("Picture", elementObject.get());
  auto& rect = Engine::RectTransform::GetOrAdd(*picture);
  // The picture, not the element object, is what gets placed and scaled, so the checks below read
  // the picture's rect.
  element->_targetImage = picture->AddComponent<Orvex::UI::UIImageView>().get();
  auto animation = std::make_shared<CountedAnimation>();
  element->_animation = animation;
  element->_targetSizeRange = {0.5f, 0.8f};
  element->_targetYPosRange = {-100, 100};
  effect->_elements.push_back(element.get());
  root->SetActive(true);
  EXPECT_EQ(animation->generated, 1) << "started on wake";
  for (int run = 0; run < 3; ++run) {
    SCOPED_TRACE(run);
    EXPECT_EQ(rect.anchoredPosition().x, 0.0f);
    EXPECT_GE(rect.anchoredPosition().y, -100.0f);
    EXPECT_LE(rect.anchoredPosition().y, 100.0f);
    EXPECT_GE(rect.localScale().x, 0.5f);
    EXPECT_LE(rect.localScale().x, 0.8f);
    EXPECT_EQ(rect.localScale().x, rect.localScale().y) << "scaled uniformly";
    // A run lasts its pause (at most 0.5 + 1 s the first time, 1 s later) and its 0.5 s.
    const int before = animation->generated;
    // Waiting for the counter to rise means that the next pass checks the place and size drawn for
    // the new run rather than the old one again.
    ASSERT_TRUE(engine.RunUntil([&] { return animation->generated > before; }, 200)) << "the next run starts";
  }
  const int generated = animation->generated;
  Engine::DestroyImmediate(root.get());
  root.reset();
  // 3 s covers the longest later cycle, a pause of 1 s and a run of 0.5 s, twice over, so a loop
  // still going would have raised the counter. The root was reset so that the destructor does not
  // destroy it a second time.
  engine.Advance(3.0);
  EXPECT_EQ(animation->generated, generated) << "stopped when destroyed";
}

// Players are matched to views by position: 1 goes to the first card and 2 to the second. The
// third card has no player at its index and must be given null. The cards hang under root and are
// destroyed with it.
TEST_F(MatchExperienceOverlayViewTest, FewerHighlightedPlayersThanViewsLeaveTheRestEmpty) {
  auto view = Make<MatchExperienceVersusView>();
  std::vector<std::shared_ptr<Players::UserPlayerBindableView>> cards;
  for (int i = 0; i < 3; ++i) {
    auto card = Engine::GameObject::Create("Card", root.get());
    Engine::RectTransform::GetOrAdd(*card);
    cards.push_back(card->AddComponent<Players::UserPlayerBindableView>());
    view->_leftPlayerBindableViews.push_back(cards.back().get());
  }
  const OverlayPlayers two = {Rated(1, 80), Rated(2, 70)};
  view->SetLeftHighlightedPlayers(two);
  EXPECT_EQ(cards[0]->model, two[0]);
  EXPECT_EQ(cards[1]->model, two[1]);
  EXPECT_EQ(cards[2]->model, nullptr) << "the third view is left empty, not read past the list";
}

}  // namespace
}  // namespace VNT::Leagues
