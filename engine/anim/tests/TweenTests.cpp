#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/TweenCore.h"
#include "engine/anim/TweenShortcuts.h"
#include "engine/anim/Tweening.h"
#include "engine/base/Console.h"
#include "engine/base/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"

using namespace Engine;
using Engine::Testing::EngineHarness;

namespace {

// A component with the member names the shortcuts look for.
class FakeGroup : public Component {
 public:
  float Alpha() const { return alpha; }
  void SetAlpha(float v) {
    alpha = v;
    ++writes;
  }
  Vector3 LocalScale() const { return scale; }
  void SetLocalScale(Vector3 v) { scale = v; }
  Vector3 LocalEulerAngles() const { return euler; }
  void SetLocalEulerAngles(Vector3 v) { euler = v; }
  Vector2 AnchoredPosition() const { return anchored; }
  void SetAnchoredPosition(Vector2 v) { anchored = v; }
  float alpha = 1;
  int writes = 0;
  Vector3 scale = Vector3::one();
  Vector3 euler;
  Vector2 anchored;
};

// A plain type that only has a colour (a graphic).
struct FakeGraphic {
  Color GetColor() const { return color; }
  void SetColor(Color c) { color = c; }
  Color color = Color::white();
};

struct Counts {
  int start = 0, update = 0, step = 0, complete = 0, kill = 0;
};

class TweenTest : public ::testing::Test {
 protected:
  EngineHarness engine;
  float value = 0;
  Counts counts;

  Tweener<float> Track(float end, float duration) {
    auto t = Tweening::To<float>([this] { return value; }, [this](float v) { value = v; }, end, duration);
    t.OnStart([this] { ++counts.start; })
        .OnUpdate([this] { ++counts.update; })
        .OnStepComplete([this] { ++counts.step; })
        .OnComplete([this] { ++counts.complete; })
        .OnKill([this] { ++counts.kill; });
    return t;
  }
};

TEST_F(TweenTest, UnevenFramesLandExactlyOnTheEndAndCompleteOnce) {
  value = 0.1f;
  auto t = Track(0.7f, 1.0f);
  t.SetEase(Ease::InOutSine);
  const double frames[] = {0.1, 0.27, 0.05, 0.3, 0.13, 0.2, 0.3};  // within the engine's largest step
  double elapsed = 0;
  for (double dt : frames) {
    engine.RunFrames(1, dt);
    elapsed += static_cast<float>(dt);
    if (elapsed < 1.0) {
      EXPECT_EQ(counts.complete, 0) << "at " << elapsed;
      EXPECT_NEAR(value, 0.1f + 0.6f * EaseManager::Evaluate01(Ease::InOutSine, elapsed), 1e-5);
    }
  }
  EXPECT_EQ(value, 0.7f);  // bit for bit
  EXPECT_EQ(counts.complete, 1);
  EXPECT_EQ(counts.start, 1);
  EXPECT_EQ(counts.kill, 1);  // auto-kill after completion
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, DefaultEaseIsOutQuadAndTweensMadeBeforeTheFrameAdvanceInIt) {
  auto t = Track(10, 1);
  engine.RunFrames(1, 0.25);
  EXPECT_FLOAT_EQ(value, 10 * 0.4375f);
  EXPECT_EQ(counts.start, 1);
  EXPECT_EQ(counts.update, 1);
}

TEST_F(TweenTest, CompleteAppliesTheEndValueAndCallsCompletionOnce) {
  auto t = Track(5, 2);
  engine.RunFrames(3);
  t.Complete();
  EXPECT_EQ(value, 5.0f);
  EXPECT_EQ(counts.complete, 1);
  EXPECT_FALSE(t.IsActive());
  t.Complete();
  engine.RunFrames(3);
  EXPECT_EQ(counts.complete, 1);
  EXPECT_EQ(counts.kill, 1);
}

TEST_F(TweenTest, CompleteWithoutAutoKillKeepsTheTweenAtItsEnd) {
  auto t = Track(5, 2);
  t.SetAutoKill(false);
  t.Complete();
  EXPECT_TRUE(t.IsActive());
  EXPECT_TRUE(t.IsComplete());
  EXPECT_FALSE(t.IsPlaying());
  t.Kill(true);  // already complete: no second completion
  EXPECT_EQ(counts.complete, 1);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, KillWithoutCompleteCallsNoCompletion) {
  auto t = Track(5, 1);
  engine.RunFrames(10);
  float shown = value;
  t.Kill();
  engine.RunFrames(60);
  EXPECT_EQ(value, shown);
  EXPECT_EQ(counts.complete, 0);
  EXPECT_EQ(counts.step, 0);
  EXPECT_EQ(counts.kill, 1);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, KillTrueAndCompleteEndEndlessLoops) {
  auto a = Track(1, 1);
  a.SetLoops(-1, LoopType::Restart);
  engine.Advance(2.5);
  EXPECT_TRUE(a.IsActive());
  a.Kill(true);
  EXPECT_EQ(value, 1.0f);
  EXPECT_EQ(counts.complete, 1);
  EXPECT_FALSE(a.IsActive());
  EXPECT_EQ(a.Duration(), INFINITY);

  float other = 0;
  int completed = 0;
  auto b = Tweening::To<float>([&] { return other; }, [&](float v) { other = v; }, 4, 1)
               .SetLoops(-1, LoopType::Yoyo)
               .OnComplete([&] { ++completed; });
  engine.Advance(1.5);  // in the backward leg
  b.Complete();
  EXPECT_EQ(other, 0.0f);  // the end of the loop in progress: back at the start
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(b.IsActive());
}

TEST_F(TweenTest, DestroyingTheLinkedObjectKillsWithoutCompletion) {
  auto object = GameObject::Create("Owner");
  auto t = Track(5, 1);
  t.SetLink(*object);
  engine.RunFrames(5);
  float shown = value;
  DestroyImmediate(object.get());
  engine.RunFrames(1);
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(value, shown);
  EXPECT_EQ(counts.complete, 0);
  EXPECT_EQ(counts.kill, 1);
  t.Complete();  // a killed tween ignores controls
  EXPECT_EQ(counts.complete, 0);
}

TEST_F(TweenTest, DestroyedEngineObjectTargetKillsBeforeAnythingIsSet) {
  auto object = GameObject::Create("Group");
  auto group = object->AddComponent<FakeGroup>();
  int completed = 0;
  auto t = DOFade(*group, 0, 1).OnComplete([&] { ++completed; });
  EXPECT_EQ(t.Target(), group.get());
  engine.RunFrames(2);
  int writes = group->writes;
  Destroy(object.get());  // at the end of this frame
  engine.RunFrames(1);
  engine.RunFrames(1);
  EXPECT_FALSE(t.IsActive());
  EXPECT_LE(group->writes, writes + 1);
  EXPECT_EQ(completed, 0);
}

// A jump to the end of two billion loops: without a step callback it is one move, not a walk over
// every loop (it hung the frame); the value and completion are those of the last loop.
TEST_F(TweenTest, AJumpOverTwoBillionLoopsWithoutAStepCallbackEndsAtOnce) {
  float shown = 0;
  int completed = 0;
  auto t = Tweening::To<float>([&] { return shown; }, [&](float v) { shown = v; }, 3, 1)
               .SetLoops(2147483647, LoopType::Restart)
               .SetUpdate(UpdateType::Manual)
               .OnComplete([&] { ++completed; });
  t.Goto(1e30f);
  EXPECT_EQ(shown, 3.0f);
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, YoyoOfTwoLoopsReturnsToTheStart) {
  value = 2;
  auto t = Track(6, 0.5f);
  t.SetLoops(2, LoopType::Yoyo).SetEase(Ease::Linear);
  engine.RunFrames(5, 0.1);
  EXPECT_NEAR(value, 6, 1e-5);
  engine.RunFrames(2, 0.1);
  EXPECT_NEAR(value, 6 - 4 * 0.4f, 1e-5);
  engine.RunFrames(3, 0.1);
  EXPECT_EQ(value, 2.0f);
  EXPECT_EQ(counts.step, 2);
  EXPECT_EQ(counts.complete, 1);
  EXPECT_FLOAT_EQ(t.Duration(), 1.0f);
}

TEST_F(TweenTest, RestartAndIncrementalLoops) {
  value = 0;
  auto t = Track(1, 1);
  t.SetLoops(3, LoopType::Incremental).SetEase(Ease::Linear);
  engine.RunFrames(6, 0.25);  // 1.5 s: middle of the second loop
  EXPECT_FLOAT_EQ(value, 1.5f);
  engine.RunFrames(6, 0.25);
  EXPECT_EQ(value, 3.0f);
  EXPECT_EQ(counts.step, 3);

  float r = 0;
  int steps = 0;
  Tweening::To<float>([&] { return r; }, [&](float v) { r = v; }, 10, 1)
      .SetLoops(2, LoopType::Restart)
      .SetEase(Ease::Linear)
      .OnStepComplete([&] { ++steps; });
  engine.RunFrames(5, 0.25);  // 1.25 s
  EXPECT_FLOAT_EQ(r, 2.5f);
  EXPECT_EQ(steps, 1);
}

TEST_F(TweenTest, ZeroDurationCompletesAtItsFirstUpdateNotWhenMade) {
  auto t = Track(3, 0);
  EXPECT_EQ(value, 0.0f);
  EXPECT_EQ(counts.complete, 0);
  engine.RunFrames(1);
  EXPECT_EQ(value, 3.0f);
  EXPECT_EQ(counts.start, 1);
  EXPECT_EQ(counts.complete, 1);
  EXPECT_FALSE(t.IsActive());

  Counts before = counts;
  auto delayed = Track(4, 0);
  delayed.SetDelay(0.5f);
  engine.RunFrames(2, 0.2);
  EXPECT_EQ(counts.complete, before.complete);
  engine.RunFrames(1, 0.2);
  EXPECT_EQ(value, 4.0f);
  EXPECT_EQ(counts.complete, before.complete + 1);
}

TEST_F(TweenTest, DelayAndIndependentUpdate) {
  auto t = Track(1, 1);
  t.SetDelay(0.5f).SetEase(Ease::Linear);
  engine.RunFrames(2, 0.25);
  EXPECT_EQ(counts.start, 1);  // the delay ran out exactly in the second frame
  EXPECT_EQ(value, 0.0f);
  engine.RunFrames(1, 0.25);
  EXPECT_FLOAT_EQ(value, 0.25f);

  Time::SetTimeScale(0);
  float scaled = 0, unscaled = 0;
  Tweening::To<float>([&] { return scaled; }, [&](float v) { scaled = v; }, 1, 1).SetEase(Ease::Linear);
  Tweening::To<float>([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1, 1)
      .SetEase(Ease::Linear)
      .SetUpdate(true);
  engine.RunFrames(2, 0.25);
  EXPECT_EQ(scaled, 0.0f);
  EXPECT_FLOAT_EQ(unscaled, 0.5f);
  Time::SetTimeScale(1);
}

TEST_F(TweenTest, RelativeAndFromTweens) {
  value = 3;
  Track(2, 1).SetRelative().SetEase(Ease::Linear);
  engine.Advance(1.1);
  EXPECT_EQ(value, 5.0f);

  value = 3;
  auto from = Track(10, 1);
  from.From();  // from 10 to the current 3, showing 10 at once
  EXPECT_EQ(value, 10.0f);
  engine.Advance(1.1);
  EXPECT_EQ(value, 3.0f);

  FakeGroup card;
  card.scale = {0, 0, 0};
  auto appear = DOScale(card, 1.0f, 0.2f);
  appear.From(Vector3{1.05f, 1.05f, 1.05f}, false).SetDelay(0.1f);
  EXPECT_EQ(card.scale, (Vector3{0, 0, 0}));  // not before the tween starts
  engine.RunFrames(1, 0.1);
  EXPECT_EQ(card.scale, (Vector3{1.05f, 1.05f, 1.05f}));
  engine.RunFrames(3, 0.1);
  EXPECT_EQ(card.scale, Vector3::one());
}

TEST_F(TweenTest, GotoOnAPausedTweenMovesWithoutPlaying) {
  value = 0;
  auto t = Track(8, 2);
  t.SetEase(Ease::Linear);
  t.Pause();
  t.Goto(0.5f);
  EXPECT_EQ(value, 2.0f);
  EXPECT_FALSE(t.IsPlaying());
  engine.RunFrames(10);
  EXPECT_EQ(value, 2.0f);
  t.Goto(2);  // the end: completes but stays alive for more scrubbing
  EXPECT_EQ(value, 8.0f);
  EXPECT_EQ(counts.complete, 1);
  EXPECT_TRUE(t.IsActive());
  t.Goto(1);
  EXPECT_EQ(value, 4.0f);
  EXPECT_FALSE(t.IsComplete());
  t.Goto(1.5f, true);
  engine.RunFrames(1, 0.25);
  EXPECT_EQ(value, 7.0f);
  EXPECT_TRUE(t.IsPlaying());
  EXPECT_FLOAT_EQ(t.ElapsedPercentage(), 0.875f);
}

TEST_F(TweenTest, PlayBackwardsRewindAndRestart) {
  value = 0;
  auto t = Track(4, 1);
  t.SetEase(Ease::Linear).SetAutoKill(false);
  engine.Advance(1.2);
  EXPECT_EQ(value, 4.0f);
  t.PlayBackwards();
  engine.RunFrames(2, 0.25);
  EXPECT_FLOAT_EQ(value, 2.0f);
  engine.RunFrames(3, 0.25);
  EXPECT_EQ(value, 0.0f);
  EXPECT_FALSE(t.IsPlaying());
  EXPECT_TRUE(t.IsActive());

  t.Restart();
  engine.RunFrames(1, 0.25);
  EXPECT_FLOAT_EQ(value, 1.0f);
  t.Rewind();
  EXPECT_EQ(value, 0.0f);
  EXPECT_FALSE(t.IsPlaying());
}

TEST_F(TweenTest, SnappingIntegersAndRotation) {
  float snapped = 0;
  Tweening::To<float>([&] { return snapped; }, [&](float v) { snapped = v; }, 10, 1)
      .SetOptions(true)
      .SetEase(Ease::Linear);
  std::int32_t i = 0;
  Tweening::To<std::int32_t>([&] { return i; }, [&](std::int32_t v) { i = v; }, 5, 1).SetEase(Ease::Linear);
  std::int64_t big = 5'000'000'000;
  Tweening::To<std::int64_t>([&] { return big; }, [&](std::int64_t v) { big = v; }, 5'000'000'100, 1)
      .SetEase(Ease::Linear);
  FakeGroup g;
  g.euler = {350, 10, 0};
  DOLocalRotate(g, Vector3{10, 350, 90}, 1).SetEase(Ease::Linear);
  engine.RunFrames(1, 0.25);  // quarter
  EXPECT_EQ(snapped, 2.0f);   // 2.5 rounds half to even
  EXPECT_EQ(i, 1);            // 1.25
  EXPECT_EQ(big, 5'000'000'025);
  EXPECT_FLOAT_EQ(g.euler.x, 355);  // the short way over 360
  EXPECT_FLOAT_EQ(g.euler.y, 5);    // the short way below 0
  EXPECT_FLOAT_EQ(g.euler.z, 22.5f);
  engine.RunFrames(2, 0.25);
  EXPECT_EQ(i, 4);  // 3.75
  engine.RunFrames(1, 0.25);
  EXPECT_EQ(i, 5);
}

TEST_F(TweenTest, AxisConstraintKeepsTheOtherAxes) {
  FakeGroup g;
  g.anchored = {1, 2};
  DOAnchorPos(g, Vector2{11, 50}, 1).SetOptions(AxisConstraint::X).SetEase(Ease::Linear);
  engine.RunFrames(2, 0.25);
  EXPECT_EQ(g.anchored, (Vector2{6, 2}));
}

TEST_F(TweenTest, AKeyFramedCurveEasesUnclamped) {
  double counted = 0;
  Tweening::To<double>([&] { return counted; }, [&](double v) { counted = v; }, 100.0, 2)
      .SetEase(AnimationCurve::EaseInOut(0, 0, 1, 1));
  engine.RunFrames(2, 0.25);  // a quarter: 3t² − 2t³ = 0.15625
  EXPECT_NEAR(counted, 15.625, 1e-4);
  // A curve above 1 overshoots the end value.
  float over = 0;
  Tweening::To<float>([&] { return over; }, [&](float v) { over = v; }, 10, 1)
      .SetEase(AnimationCurve({{.time = 0, .value = 0}, {.time = 0.5f, .value = 1.5f}, {.time = 1, .value = 1}}));
  engine.RunFrames(2, 0.25);
  EXPECT_FLOAT_EQ(over, 15.0f);
  engine.RunFrames(2, 0.25);
  EXPECT_EQ(over, 10.0f);
}

TEST_F(TweenTest, ColourFadeAndColourTween) {
  FakeGraphic graphic;
  graphic.color = {0.2f, 0.4f, 0.6f, 1};
  DOFade(graphic, 0, 1).SetEase(Ease::Linear);
  engine.RunFrames(2, 0.25);
  EXPECT_EQ(graphic.color, (Color{0.2f, 0.4f, 0.6f, 0.5f}));
  Tweening::Kill(&graphic);
  DOColor(graphic, Color{1, 1, 1, 1}, 1).SetEase(Ease::Linear);
  engine.Advance(1.1);
  EXPECT_EQ(graphic.color, Color::white());
}

TEST_F(TweenTest, KillByTargetAndById) {
  FakeGroup a, b;
  int completedA = 0;
  DOFade(a, 0, 1).OnComplete([&] { ++completedA; });
  DOScale(a, 2.0f, 1);
  auto onB = DOFade(b, 0, 1);
  auto byId = Track(1, 1);
  byId.SetId("intro");
  EXPECT_TRUE(Tweening::IsTweening(&a));
  EXPECT_EQ(DOKill(a, true), 2);
  EXPECT_EQ(completedA, 1);
  EXPECT_EQ(a.alpha, 0.0f);
  EXPECT_EQ(a.scale, (Vector3{2, 2, 2}));
  EXPECT_TRUE(onB.IsActive());
  EXPECT_EQ(Tweening::KillById("intro"), 1);
  EXPECT_EQ(counts.complete, 0);
  EXPECT_FALSE(byId.IsActive());
  EXPECT_EQ(Tweening::TotalActiveTweens(), 1);
}

TEST_F(TweenTest, ATweenMadeInACallbackFirstAdvancesInTheNextFrame) {
  float second = 0;
  Tween made;
  Track(1, 0.1f).OnComplete([&] {
    made = Tweening::To<float>([&] { return second; }, [&](float v) { second = v; }, 1, 1).SetEase(Ease::Linear);
  });
  engine.RunFrames(1, 0.125);
  ASSERT_TRUE(made.IsActive());
  EXPECT_EQ(second, 0.0f);
  EXPECT_EQ(made.Elapsed(), 0.0f);
  engine.RunFrames(1, 0.125);
  EXPECT_FLOAT_EQ(second, 0.125f);
}

TEST_F(TweenTest, ACallbackMayKillItsOwnTween) {
  auto t = Track(1, 1);
  t.OnUpdate([&] {
    ++counts.update;
    t.Kill();
  });
  engine.RunFrames(3);
  EXPECT_EQ(counts.update, 1);
  EXPECT_EQ(counts.kill, 1);
}

TEST_F(TweenTest, AKilledTweenLetsGoOfItsCallbacksEvenWhenTheyHoldItsHandle) {
  auto held = std::make_shared<int>(0);
  auto t = Track(1, 1);
  t.OnComplete([t, held] { (void)t; });  // a cycle through the tween's own handle
  t.Kill();
  engine.RunFrames(1);
  EXPECT_EQ(held.use_count(), 1);
}

TEST_F(TweenTest, AThrowingSetterKillsItsTweenWithALogLine) {
  ConsoleCapture capture;
  int completed = 0;
  auto t = Tweening::To<float>([] { return 0.0f; }, [](float) { throw InvalidOperationException("gone"); }, 1, 1)
               .OnComplete([&] { ++completed; });
  engine.RunFrames(2);
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(capture.Entries().size(), 1u);
}

TEST_F(TweenTest, ManualUpdateTypeAdvancesOnlyByHand) {
  auto t = Track(1, 1);
  t.SetUpdate(UpdateType::Manual).SetEase(Ease::Linear);
  engine.RunFrames(10);
  EXPECT_EQ(value, 0.0f);
  Tweening::ManualUpdate(0.5f, 0.5f);
  EXPECT_FLOAT_EQ(value, 0.5f);
}

TEST_F(TweenTest, SettingsRefusedAfterTheStart) {
  auto t = Track(1, 1);
  engine.RunFrames(1);
  EXPECT_THROW(t.From(), InvalidOperationException);
  EXPECT_THROW(t.SetRelative(), InvalidOperationException);
}

// A handle outlives its tween: once the tween finished (or was killed) and newer tweens took its
// place in the engine, every control of the old handle does nothing, to it or to the newer ones.
TEST_F(TweenTest, AStaleHandleDoesNothingToTheTweensMadeAfterIt) {
  Tween finished = Track(1, 0.1f);
  engine.RunFrames(2, 0.1);
  ASSERT_FALSE(finished.IsActive());
  Tween killed = Tweening::To<float>([] { return 0.0f; }, [](float) {}, 1, 1);
  killed.Kill();
  engine.RunFrames(1);

  std::vector<float> values(64, 0.0f);
  std::vector<Tween> newer;
  int completions = 0;
  for (auto& v : values)
    newer.push_back(Tweening::To<float>([&v] { return v; }, [&v](float x) { v = x; }, 1, 1)
                        .SetEase(Ease::Linear)
                        .OnComplete([&] { ++completions; }));
  engine.RunFrames(1, 0.25);
  const Counts before = counts;
  for (Tween* stale : {&finished, &killed}) {
    stale->Pause();
    stale->Goto(0.9f, true);
    stale->Restart();
    stale->Rewind();
    stale->Complete();
    stale->Kill(true);
    EXPECT_FALSE(stale->IsActive());
    EXPECT_FALSE(stale->IsPlaying());
  }
  EXPECT_EQ(counts.complete, before.complete);
  EXPECT_EQ(counts.kill, before.kill);
  EXPECT_EQ(completions, 0);
  engine.RunFrames(1, 0.25);
  for (size_t i = 0; i < values.size(); ++i) {
    EXPECT_FLOAT_EQ(values[i], 0.5f) << i;
    EXPECT_TRUE(newer[i].IsPlaying()) << i;
  }
  EXPECT_EQ(Tweening::TotalActiveTweens(), 64);
}

// Killing from inside callbacks: a tween's own step or completion, or another tween still to
// advance in the same frame (it neither advances nor completes).
TEST_F(TweenTest, CallbacksMayKillTheirOwnOrALaterTween) {
  std::vector<std::string> calls;
  float a = 0, b = 0;
  Tween later;
  Tween endless = Tweening::To<float>([&] { return a; }, [&](float v) { a = v; }, 1, 0.1f).SetLoops(-1);
  endless.OnStepComplete([&] {
    calls.push_back("step");
    endless.Kill();
    later.Kill();
  });
  endless.OnKill([&] { calls.push_back("kill endless"); });
  later = Tweening::To<float>([&] { return b; }, [&](float v) { b = v; }, 1, 1)
              .OnUpdate([&] { calls.push_back("update later"); })
              .OnKill([&] { calls.push_back("kill later"); });
  engine.RunFrames(1, 0.05);
  EXPECT_EQ(calls, (std::vector<std::string>{"update later"}));
  const float shown = b;
  engine.RunFrames(1, 0.06);  // the endless tween ends its first loop and kills both
  EXPECT_EQ(calls, (std::vector<std::string>{"update later", "step", "kill endless", "kill later"}));
  EXPECT_EQ(b, shown);
  EXPECT_FALSE(endless.IsActive());
  EXPECT_FALSE(later.IsActive());
  engine.RunFrames(3);
  EXPECT_EQ(calls.size(), 4u);

  int completes = 0;
  Tween self = Track(1, 0.1f);
  self.OnComplete([&] {
    ++completes;
    self.Kill();  // already being auto-killed: no second kill notice
  });
  engine.RunFrames(2, 0.1);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(counts.kill, 1);
}

// Many tweens made inside one tween's update: none advances in that frame; from the next frame
// all advance in the order they were made, their handles valid while the engine's list grows.
TEST_F(TweenTest, ManyTweensMadeDuringAnUpdateAdvanceFromTheNextFrameInOrder) {
  constexpr int kMade = 1000;
  std::vector<float> values(kMade, 0.0f);
  std::vector<Tween> made;
  std::vector<int> order;
  bool once = false;
  Track(1, 10).OnUpdate([&] {
    if (once) return;
    once = true;
    for (int i = 0; i < kMade; ++i) {
      float* v = &values[static_cast<size_t>(i)];
      made.push_back(Tweening::To<float>([v] { return *v; }, [v](float x) { *v = x; }, 2, 1)
                         .SetEase(Ease::Linear)
                         .OnUpdate([&order, i] { order.push_back(i); }));
    }
  });
  engine.RunFrames(1, 0.25);
  ASSERT_EQ(made.size(), static_cast<size_t>(kMade));
  EXPECT_TRUE(order.empty());
  EXPECT_EQ(values.front(), 0.0f);
  engine.RunFrames(1, 0.25);
  ASSERT_EQ(order.size(), static_cast<size_t>(kMade));
  for (int i = 0; i < kMade; ++i) ASSERT_EQ(order[static_cast<size_t>(i)], i);
  EXPECT_FLOAT_EQ(values.back(), 0.5f);
  made[10].Kill();
  made[kMade - 1].Complete();
  EXPECT_EQ(values.back(), 2.0f);
  engine.RunFrames(1, 0.25);
  EXPECT_FLOAT_EQ(values[10], 0.5f);
  EXPECT_FLOAT_EQ(values[11], 1.0f);
  EXPECT_EQ(Tweening::TotalActiveTweens(), kMade - 2 + 1);
}

// A killed tween's handle answers from the tween's last state however many tweens the engine
// makes and ends after it, and its controls reach none of them.
TEST_F(TweenTest, ADeadTweensHandleKeepsItsLastStateWhileNewerTweensComeAndGo) {
  Tween done = Track(2, 0.5f);
  done.SetLoops(2);
  engine.RunFrames(5, 0.25);
  ASSERT_FALSE(done.IsActive());
  std::vector<float> values(200, 0.0f);
  int completions = 0;
  for (int round = 0; round < 3; ++round) {
    for (auto& v : values)
      Tweening::To<float>([&v] { return v; }, [&v](float x) { v = x; }, 1, 0.25f).OnComplete([&] { ++completions; });
    engine.RunFrames(2, 0.25);  // all of them end: their places in the engine are free again
  }
  EXPECT_EQ(completions, 600);
  EXPECT_TRUE(done.IsComplete());
  EXPECT_FALSE(done.IsPlaying());
  EXPECT_FLOAT_EQ(done.Duration(), 1.0f);
  EXPECT_FLOAT_EQ(done.Elapsed(), 1.0f);
  EXPECT_EQ(done.CompletedLoops(), 2);
  EXPECT_EQ(done.Loops(), 2);
  EXPECT_FLOAT_EQ(done.ElapsedPercentage(), 1.0f);

  float fresh = 0;
  Tween live = Tweening::To<float>([&] { return fresh; }, [&](float x) { fresh = x; }, 1, 1).SetEase(Ease::Linear);
  EXPECT_FALSE(live == done);
  done.Pause();
  done.Kill(true);
  done.Goto(0.1f, true);
  engine.RunFrames(1, 0.25);
  EXPECT_FLOAT_EQ(fresh, 0.25f);
  EXPECT_TRUE(live.IsPlaying());
  EXPECT_EQ(counts.complete, 1);
  EXPECT_EQ(counts.kill, 1);
}

// The pair a handle holds (slot and generation) names a record only while some handle or the
// engine holds it; once both let go the slot is taken again under a new generation, and the old
// pair finds nothing.
TEST_F(TweenTest, ASlotIsReusedOnlyOnceItsTweenAndEveryHandleAreGone) {
  auto pairOf = [](const Tween& t) {
    auto* core = TweenAccess::Core(t);
    return std::pair{core->slot, TweenInternal::X(*core).generation};
  };
  std::optional<Tween> held = Tweening::To<float>([] { return 0.0f; }, [](float) {}, 1, 1);
  const auto [slot, generation] = pairOf(*held);
  held->Kill();
  engine.RunFrames(1);  // the engine lets go; the handle still holds the record
  EXPECT_NE(TweenInternal::Find(slot, generation), nullptr);
  Tween copy = *held;
  held.reset();
  EXPECT_NE(TweenInternal::Find(slot, generation), nullptr);
  EXPECT_FALSE(copy.IsActive());
  copy = Tween();
  EXPECT_EQ(TweenInternal::Find(slot, generation), nullptr);

  // The freed slot is the next one taken.
  Tween next = Tweening::To<float>([] { return 0.0f; }, [](float) {}, 1, 1);
  const auto [nextSlot, nextGeneration] = pairOf(next);
  EXPECT_EQ(nextSlot, slot);
  EXPECT_NE(nextGeneration, generation);
  EXPECT_TRUE(next.IsActive());
  // A handle dropped while its tween runs does not end the tween; the engine keeps it.
  float v = 0;
  Tweening::To<float>([&] { return v; }, [&](float x) { v = x; }, 1, 0.5f).SetEase(Ease::Linear);
  engine.RunFrames(1, 0.25);
  EXPECT_FLOAT_EQ(v, 0.5f);
}

// Within one update pass a callback kills a tween still to advance, drops its last handle and
// makes new tweens: the killed tween's record is not handed to the new ones during the pass (it
// neither advances nor completes, they first advance next frame).
TEST_F(TweenTest, ACallbackThatKillsAndMakesTweensDuringThePassKeepsEachTweenItsOwn) {
  std::vector<std::string> calls;
  float a = 0, b = 0;
  std::vector<float> made(8, 0.0f);
  std::optional<Tween> later;
  Tweening::To<float>([&] { return a; }, [&](float x) { a = x; }, 1, 1).OnUpdate([&] {
    if (!later) return;
    later->Kill();
    later.reset();
    for (auto& m : made)
      Tweening::To<float>([&m] { return m; }, [&m](float x) { m = x; }, 1, 1)
          .SetEase(Ease::Linear)
          .OnUpdate([&] { calls.push_back("made"); });
  });
  later = Tweening::To<float>([&] { return b; }, [&](float x) { b = x; }, 1, 1)
              .OnUpdate([&] { calls.push_back("later"); })
              .OnComplete([&] { calls.push_back("later complete"); })
              .OnKill([&] { calls.push_back("later kill"); });
  engine.RunFrames(1, 0.25);
  EXPECT_EQ(calls, (std::vector<std::string>{"later kill"}));
  EXPECT_EQ(b, 0.0f);
  EXPECT_EQ(made.front(), 0.0f);
  engine.RunFrames(1, 0.25);
  EXPECT_EQ(calls.size(), 1u + made.size());
  for (float m : made) EXPECT_FLOAT_EQ(m, 0.25f);
  EXPECT_EQ(b, 0.0f);
  EXPECT_EQ(Tweening::TotalActiveTweens(), 1 + static_cast<int>(made.size()));
}

// Letting go of a finished tween's callbacks may run code that kills or makes tweens (a captured
// object's destructor): the engine's list stays whole and each tween keeps its own record.
TEST_F(TweenTest, CallbacksLetGoOfAfterThePassMayKillAndMakeTweens) {
  struct OnDrop {
    std::function<void()> action;
    ~OnDrop() {
      if (action) action();
    }
  };
  float other = 0, made = 0;
  int otherKilled = 0;
  Tween victim = Tweening::To<float>([&] { return other; }, [&](float x) { other = x; }, 1, 1)
                     .SetEase(Ease::Linear)
                     .OnKill([&] { ++otherKilled; });
  Tween fresh;
  auto drop = std::make_shared<OnDrop>();
  drop->action = [&] {
    victim.Kill();
    fresh = Tweening::To<float>([&] { return made; }, [&](float x) { made = x; }, 1, 1).SetEase(Ease::Linear);
  };
  Track(1, 0.25f).OnComplete([drop] {});
  drop.reset();
  engine.RunFrames(1, 0.25);  // completes; its callbacks are let go after the pass
  EXPECT_EQ(counts.kill, 1);
  EXPECT_EQ(otherKilled, 1);
  ASSERT_TRUE(fresh.IsActive());
  EXPECT_EQ(made, 0.0f);
  const float otherShown = other;
  engine.RunFrames(1, 0.25);
  EXPECT_FLOAT_EQ(made, 0.25f);
  EXPECT_EQ(other, otherShown);
  EXPECT_FALSE(victim.IsActive());
  EXPECT_EQ(Tweening::TotalActiveTweens(), 1);
}

// Completion callbacks that add, remove or replace completion callbacks of their own tween: the
// ones present when completion began all run once, the ones added run at a later completion.
TEST_F(TweenTest, CompletionCallbacksMayChangeTheListWhileItRuns) {
  std::vector<std::string> calls;
  Tween t = Track(1, 0.25f);
  t.SetAutoKill(false).OnComplete(nullptr);
  Tween::CallbackToken second = 0;
  t.AddOnComplete([&] {
    calls.push_back("first");
    t.RemoveOnComplete(second);
    t.AddOnComplete([&] { calls.push_back("added"); });
  });
  second = t.AddOnComplete([&] { calls.push_back("second"); });
  t.AddOnComplete([&] {
    calls.push_back("third");
    t.OnComplete([&] { calls.push_back("replacement"); });
  });
  engine.RunFrames(1, 0.25);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "third"}));
  calls.clear();
  t.Goto(0);
  t.Goto(0.25f);  // completes again: only what the third left
  EXPECT_EQ(calls, (std::vector<std::string>{"replacement"}));
}

TEST(Tweening, TheEngineStopsItsTweensAndRestoresDefaults) {
  Tween t;
  {
    EngineHarness engine;
    Tweening::SetTweensCapacity(2500, 2500);
    EXPECT_EQ(Tweening::TweenersCapacity(), 2500);
    Tweening::defaultEaseType = Ease::Linear;
    float v = 0;
    t = Tweening::To<float>([&] { return v; }, [&](float x) { v = x; }, 1, 10);
    EXPECT_EQ(Tweening::TotalActiveTweens(), 1);
  }
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(Tweening::defaultEaseType, Ease::OutQuad);
  EngineHarness engine;
  EXPECT_EQ(Tweening::TotalActiveTweens(), 0);
}

}  // namespace
