/*
 * Checks that touches, scrolling, sequences, particles and timelines turn into boost requests to
 * the refresh-rate manager, and that the requests stop when the activity does. Most tests first
 * put a recording manager into the container, then create the effect and its booster, run frames
 * and take the recorded requests; taking them empties the list, so each check sees only what came
 * since the last one. One test asks the combined input handlers directly. The last one uses the
 * real manager and follows its idle state frame by frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/anim/AnimationSequenceController.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/services/performance/BaseRefreshRatePlatform.h"
#include "framework/services/performance/InputHandlers.h"
#include "framework/services/performance/ParticleSystemBooster.h"
#include "framework/services/performance/RefreshRateAnimationSequenceControllerBooster.h"
#include "framework/services/performance/RefreshRateInputManager.h"
#include "framework/services/performance/RefreshRateInputPlatform.h"
#include "framework/services/performance/RefreshRateInputPlatformFactory.h"
#include "framework/services/performance/RefreshRateScrollViewBooster.h"
#include "framework/services/performance/RefreshRateTimelineDirectorAnimationBooster.h"
#include "framework/services/performance/tests/PerformanceTestSupport.h"

namespace Orvex::Performance {
namespace {

using Testing::PerformanceFixture;

class RefreshRateBoosterTest : public PerformanceFixture {
 protected:
  // The requests expected as 0.2f below are this maximum step. The particle booster does not
  // follow it and asks for 0.1f.
  RefreshRateBoosterTest() { Engine::Time::SetMaximumDeltaTime(0.2f); }

  template <class T>
  std::shared_ptr<T> AddToNewObject(const char* name) {
    return Engine::GameObject::Create(name)->AddComponent<T>();
  }
  // A booster added to a new inactive object, set up, then woken by activating it.
  template <class T, class Setup>
  std::shared_ptr<T> Wake(Setup setup) {
    auto object = Engine::GameObject::Create("Booster");
    // Must come before the component is added: on an active object the booster would wake before
    // setup has told it what to watch.
    object->SetActive(false);
    auto booster = object->AddComponent<T>();
    setup(*booster);
    object->SetActive(true);
    return booster;
  }
};

TEST_F(RefreshRateBoosterTest, OnlyAMovingFingerBoostsThroughTheTouchBooster) {
  auto recording = UseRecordingManager();
  // UseRecordingManager empties the container, so a factory registered before that call would be
  // lost. It also has to be there before the input manager is added, which gets its touch platform
  // on its own object.
  Core::DependencyContainer::Instance().Register<IRefreshRateInputPlatformFactory, RefreshRateInputPlatformFactory>();
  auto inputManager = AddToNewObject<RefreshRateInputManager>("Input");
  ASSERT_NE(inputManager->GetGameObject()->GetComponent<RefreshRateInputPlatformTouch>(), nullptr);

  struct Step {
    const char* what;
    void (*input)();
    bool boosts;
  };
  // The steps build on each other and cannot be reordered: the finger put down in the second step
  // stays down until it lifts, so "it rests" tests a finger that touches without moving.
  const std::vector<Step> steps{
      {"nothing", [] {}, false},
      {"a finger touches", [] { Engine::Input::QueuePointerDown(0, {10, 10}); }, false},
      {"it moves", [] { Engine::Input::QueuePointerMove(0, {10, 40}); }, true},
      {"it moves on", [] { Engine::Input::QueuePointerMove(0, {10, 80}); }, true},
      {"it rests", [] {}, false},
      {"it lifts", [] { Engine::Input::QueuePointerUp(0, {10, 80}); }, false},
      {"a tap: down and up", [] {
         // Down and up arrive in the same frame at the same place, so there is a touch but no
         // movement to boost for.
         Engine::Input::QueuePointerDown(0, {5, 5});
         Engine::Input::QueuePointerUp(0, {5, 5});
       }, false},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    step.input();
    // Queued input takes effect in a frame, so each step needs exactly one before its requests are
    // taken.
    engine.RunFrames(1);
    EXPECT_EQ(recording->TakeBoosts(), step.boosts ? std::vector<float>{0.2f} : std::vector<float>{});
  }
}

TEST_F(RefreshRateBoosterTest, TheHybridHandlersAnswerTrueAsSoonAsOneOfTheirsDoes) {
  // Serves as touch and as mouse handler and counts its calls, so the test can tell a handler that
  // said no from one that was never asked.
  struct Scripted : IInputTouchHandler, IInputMouseHandler {
    explicit Scripted(bool answer) : answer(answer) {}
    // The comma counts the call first and then gives the scripted answer.
    bool HasActiveTouch() override { return ++asked, answer; }
    bool IsLeftMouseClicked() override { return ++asked, answer; }
    void Cleanup() override { ++cleaned; }
    bool answer;
    int asked = 0, cleaned = 0;
  };
  HybridInputTouchHandler touch;
  // The later checks rely on the order: the legacy handler is asked first and says no, and only
  // then is the question passed on to the added ones.
  ASSERT_EQ(touch._handlers.size(), 1u);  // the legacy handler, with no touch now
  auto yes = std::make_shared<Scripted>(true), after = std::make_shared<Scripted>(true);
  touch._handlers.push_back(yes);
  touch._handlers.push_back(after);
  EXPECT_TRUE(touch.HasActiveTouch());
  // The second handler's yes ends the search, so the third is not asked.
  EXPECT_EQ(after->asked, 0);
  // Unlike the question, the cleanup does not stop early: it also reaches the handler that was
  // never asked.
  touch.Cleanup();
  EXPECT_EQ(yes->cleaned + after->cleaned, 2);

  HybridInputMouseHandler mouse;
  EXPECT_FALSE(mouse.IsLeftMouseClicked());
  mouse._handlers.push_back(std::make_shared<Scripted>(false));
  EXPECT_FALSE(mouse.IsLeftMouseClicked());
  // Pointer 0 counts as the left button for the legacy handler. The scripted handler still says
  // no, so the yes below can only come from the one the hybrid brought along.
  Engine::Input::QueuePointerDown(0, {1, 1});
  engine.RunFrames(1);
  EXPECT_TRUE(mouse.IsLeftMouseClicked());  // down in this frame
  engine.RunFrames(1);
  EXPECT_TRUE(LegacyInputManagerMouseHandler().IsLeftMouseClicked());  // held
}

TEST_F(RefreshRateBoosterTest, EventDrivenBoostersAskForOneFrameStepPerReport) {
  auto recording = UseRecordingManager();
  auto scroll = AddToNewObject<Engine::ScrollRect>("Scroll");
  auto scrollBooster = Wake<RefreshRateScrollViewBooster>([&](auto& b) { b._scrollRect = scroll.get(); });
  // Raised by hand with no frame in between: each report makes its own request at once, and two in
  // a row are not merged.
  scroll->onValueChanged.Raise({0, 0.5f});
  scroll->onValueChanged.Raise({0, 0.4f});
  EXPECT_EQ(recording->TakeBoosts(), (std::vector<float>{0.2f, 0.2f}));

  auto controller = AddToNewObject<Engine::AnimationSequenceController>("Sequence");
  float value = 0;
  // The sequence reads and writes the local variable through these two functions, so it may only
  // play while that variable exists.
  controller->BindValue<float>("value", [&] { return value; }, [&](float v) { value = v; });
  controller->SetDefinition(Engine::AnimationSequenceDefinition::FromAsset(
      Engine::AssetReader::Parse(R"({"steps": [{"type": "tween", "target": "value", "to": {"x": 1}, "duration": 0.1}]})",
                                 "test")));
  // Woken before Play, so that the booster is listening from the first report on.
  Wake<RefreshRateAnimationSequenceControllerBooster>([&](auto& b) { b._animationSequenceController = controller.get(); });
  controller->Play();
  // Runs far past the end of the 0.1 s tween. At sixty frames a second that is 0.1 * 60 = 6
  // frames, and the bounds leave room for one or two more at the edges; the upper bound also shows
  // that the reports end with the playback.
  engine.RunFrames(20);
  const auto boosts = recording->TakeBoosts();
  EXPECT_GE(boosts.size(), 6u);  // every frame of the 0.1 s playback reports
  EXPECT_LE(boosts.size(), 8u);
  for (float boost : boosts) EXPECT_FLOAT_EQ(boost, 0.2f);

  // Destroyed boosters hear nothing more, and a booster watching nothing does nothing.
  Engine::DestroyImmediate(scrollBooster->GetGameObject());
  scroll->onValueChanged.Raise({0, 0.3f});
  EXPECT_EQ(scroll->onValueChanged.Count(), 0u);
  // The setup leaves the watched scroll view unset, and waking and running frames must cope with
  // that.
  Wake<RefreshRateScrollViewBooster>([](auto&) {});
  engine.RunFrames(2);
  EXPECT_TRUE(recording->TakeBoosts().empty());
}

TEST_F(RefreshRateBoosterTest, PerFrameBoostersAskWhileTheirEffectsLiveOrTheTimelinePlays) {
  auto recording = UseRecordingManager();
  auto first = AddToNewObject<Engine::ParticleSystem>("Sparks");
  auto second = AddToNewObject<Engine::ParticleSystem>("Smoke");
  // The list may hold empty places; the null in front must not keep the systems after it from
  // being checked.
  Wake<ParticleSystemBooster>([&](auto& b) { b._particleSystems = {nullptr, first.get(), second.get()}; });
  engine.RunFrames(1);
  EXPECT_TRUE(recording->TakeBoosts().empty());
  // Both systems are alive with different counts, yet the requests depend neither on the number of
  // systems nor on that of particles.
  second->SetParticleCount(3);
  first->SetParticleCount(1);
  engine.RunFrames(2);
  EXPECT_EQ(recording->TakeBoosts(), (std::vector<float>{0.1f, 0.1f}));  // one request a frame
  first->SetParticleCount(0);
  second->SetParticleCount(0);
  engine.RunFrames(1);
  EXPECT_TRUE(recording->TakeBoosts().empty());

  auto director = AddToNewObject<Engine::PlayableDirector>("Timeline");
  Wake<RefreshRateTimelineDirectorAnimationBooster>([&](auto& b) { b._playableDirector = director.get(); });
  engine.RunFrames(1);
  EXPECT_TRUE(recording->TakeBoosts().empty());
  // Even a timeline without content counts as playing in both frames when it is held at its end.
  director->Play(std::make_shared<Engine::TimelineAsset>(), Engine::DirectorWrapMode::Hold);
  engine.RunFrames(2);
  EXPECT_EQ(recording->TakeBoosts(), (std::vector<float>{0.2f, 0.2f}));
  director->Pause();
  engine.RunFrames(1);
  EXPECT_TRUE(recording->TakeBoosts().empty());
}

TEST_F(RefreshRateBoosterTest, FinishedParticlesLetTheManagerGoIdleATenthOfASecondLater) {
  // No recording manager here: the container still has the fixture's registrations, and the real
  // manager counts the time down.
  auto manager = CreateManager();
  auto& platform = dynamic_cast<BaseRefreshRatePlatform&>(*manager->platform());
  auto particles = AddToNewObject<Engine::ParticleSystem>("Sparks");
  particles->SetParticleCount(5);
  Wake<ParticleSystemBooster>([&](auto& b) { b._particleSystems = {particles.get()}; });
  // A step of 1/32 s is exact in binary, so the countdown below has no rounding in its steps.
  engine.RunFrames(3, 0.03125);
  EXPECT_FALSE(platform.isIdle());
  particles->SetParticleCount(0);
  // The manager stepped before the booster's last request: 0.1 s from that request.
  std::vector<bool> idle;
  for (int frame = 0; frame < 5; ++frame) {
    engine.RunFrames(1, 0.03125);
    idle.push_back(platform.isIdle());
  }
  // Counting from 0.1 s, the frames leave 0.06875, 0.0375 and 0.00625 s, all still active. The
  // fourth uses up the rest and turns the platform idle.
  EXPECT_EQ(idle, (std::vector<bool>{false, false, false, true, true}));
}

}  // namespace
}  // namespace Orvex::Performance
