// The season-end views on the engine harness: the world champion screen's timeline and close
// button, and the reward claim screen's appear animation.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/PlayableDirector.h"
#include "engine/anim/TimelineAsset.h"
#include "engine/anim/Tweening.h"
#include "engine/anim/testing/SequenceControllerStub.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/leagues/screens/presentation/LeagueSeasonEndViews.h"

namespace VNT::Leagues {
namespace {

// Generates sequences of a fixed length and counts them.
class TimedSequences final : public Engine::Testing::SequenceControllerStub {
 public:
  // The length is in engine seconds, the same unit the tests pass to Advance.
  explicit TimedSequences(float seconds) : _seconds(seconds) {}
  // Counts the call at once but the completion only when the sequence ends, so a test can tell a
  // started sequence from a finished one.
  Engine::Sequence GenerateSequence() override {
    ++generated;
    auto sequence = Engine::Tweening::Sequence();
    sequence.AppendInterval(_seconds);
    // Holds a plain pointer to this controller, so the controller has to outlive the sequences it
    // made. The tests keep it in a local shared pointer.
    sequence.OnComplete([this] { ++completed; });
    return sequence;
  }
  int generated = 0, completed = 0;

 private:
  float _seconds;
};

std::shared_ptr<Engine::GameObject> Ui(const std::string& name, Engine::GameObject* parent = nullptr) {
  auto object = parent ? Engine::GameObject::Create(name, parent) : Engine::GameObject::Create(name);
  Engine::RectTransform::GetOrAdd(*object);
  return object;
}

// Walks one view through wake, play, restart and completion on a 2 s timeline, so each step
// depends on the time advanced before it.
TEST(LeagueWorldChampionViewTest, TheCloseButtonStaysDeadUntilTheTimelineCompletesAndPlayAgainRestartsIt) {
  Engine::Testing::EngineHarness engine;
  auto screen = Ui("WorldChampion");
  // Inactive until the references, the timeline and the listeners are set, because the first
  // checks look at what waking did to them.
  screen->SetActive(false);
  auto view = screen->AddComponent<LeagueWorldChampionView>();
  view->closeButton = Ui("Close", screen.get())->AddComponent<Orvex::UI::UIButton>();
  auto content = Ui("Content", screen.get());
  view->_contentCanvasGroup = content->AddComponent<Engine::CanvasGroup>();
  view->_timelineDirector = Ui("Director", screen.get())->AddComponent<Engine::PlayableDirector>();
  auto timeline = std::make_shared<Engine::TimelineAsset>();
  // One clip from 0 to 2 s gives the timeline its length; the times advanced below are chosen
  // around it.
  timeline->CreateTrack("Main")->CreateClip(nullptr, 0, 2);
  view->_timelineDirector->SetPlayableAsset(timeline);
  // Long enough to be still running at the last check, which comes about half a second after the
  // timeline ends.
  auto tap = std::make_shared<TimedSequences>(5);
  view->_tapToContinueSequenceController = tap;
  int played = 0, completed = 0;
  view->onPlay.Add([&] { ++played; });
  view->onComplete.Add([&] { ++completed; });
  screen->SetActive(true);

  EXPECT_FALSE(view->closeButton->interactable()) << "dead at wake";
  EXPECT_EQ(view->_contentCanvasGroup->alpha(), 0.0f);
  EXPECT_FALSE(view->_contentCanvasGroup->interactable());

  view->Play();
  EXPECT_EQ(played, 1);
  // Halfway through the timeline: the fade must be over by now, while the button still has to
  // wait.
  engine.Advance(1.0);
  EXPECT_TRUE(view->IsPlaying());
  EXPECT_FALSE(view->closeButton->interactable()) << "dead while the timeline plays";
  EXPECT_EQ(view->_contentCanvasGroup->alpha(), 1.0f) << "the content faded in";

  view->Play();  // stops the running timeline and starts it again
  EXPECT_EQ(played, 2);
  // Without the restart 2.5 s would have passed since the first Play and the 2 s timeline would be
  // over, so IsPlaying proves that it began again.
  engine.Advance(1.5);
  EXPECT_TRUE(view->IsPlaying()) << "restarted: 1.5 s into a 2 s timeline";
  EXPECT_EQ(completed, 0) << "the stopped run does not complete";
  EXPECT_FALSE(view->closeButton->interactable());

  // Now 2.5 s into the second run, past its end. One completion for two plays shows that the
  // stopped run never reported.
  engine.Advance(1.0);
  EXPECT_FALSE(view->IsPlaying());
  EXPECT_EQ(completed, 1);
  EXPECT_TRUE(view->closeButton->interactable()) << "alive once the timeline completed";
  // The tap prompt is generated on completion and not on Play, otherwise two plays would have made
  // two.
  EXPECT_EQ(tap->generated, 1);
  EXPECT_TRUE(view->_sequence.IsPlaying()) << "the tap prompt plays";
}

// The alpha is checked on both sides of the one second delay, then the animation is started again
// while its 3 s sequence is still running.
TEST(LeagueRewardClaimViewTest, StartingTwiceRestartsTheSequenceAndTheContentFadesInOneSecondLate) {
  Engine::Testing::EngineHarness engine;
  auto screen = Ui("LeagueRewardClaim");
  screen->SetActive(false);
  auto view = screen->AddComponent<LeagueRewardClaimView>();
  view->_canvasGroup = Ui("Content", screen.get())->AddComponent<Engine::CanvasGroup>();
  view->_leagueResultBindableView = Ui("Result", screen.get())->AddComponent<LeagueResultBindableView>();
  auto appear = std::make_shared<TimedSequences>(3);
  view->_appearAllSequenceController = appear;
  screen->SetActive(true);
  EXPECT_EQ(view->_canvasGroup->alpha(), 0.0f) << "hidden at wake";

  auto result = std::make_shared<LeagueResultViewModel>();
  result->rank = 1;
  view->DidLoadData(result);  // binds, then starts
  EXPECT_EQ(view->_leagueResultBindableView->model, result);
  EXPECT_EQ(appear->generated, 1);
  // Just short of the delay, so the content must be fully hidden and not merely faint.
  engine.Advance(0.9);
  EXPECT_EQ(view->_canvasGroup->alpha(), 0.0f) << "not before the second";
  EXPECT_FALSE(view->_canvasGroup->interactable());
  // 1.4 s since the start: the delay and the whole fade fit in, so alpha is exactly 1 and the
  // content takes input.
  engine.Advance(0.5);
  EXPECT_EQ(view->_canvasGroup->alpha(), 1.0f);
  EXPECT_TRUE(view->_canvasGroup->interactable());

  // The first sequence is 1.4 s into its 3 s here. Restarting completes it instead of dropping it,
  // so its completion callback still runs and the count is already 1 before time moves on.
  view->StartAnimation();  // the controller's first appearance, later: restarts
  EXPECT_EQ(appear->generated, 2);
  EXPECT_EQ(appear->completed, 1) << "the running sequence was completed";
  // Longer than the second sequence's 3 s, so it ends by itself and the content must be visible
  // again after the restart.
  engine.Advance(5);
  EXPECT_EQ(appear->completed, 2);
  EXPECT_EQ(view->_canvasGroup->alpha(), 1.0f);
}

}  // namespace
}  // namespace VNT::Leagues
