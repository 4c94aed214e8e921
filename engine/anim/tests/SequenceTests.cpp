#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/TweenShortcuts.h"
#include "engine/anim/Tweening.h"
#include "engine/base/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"

using namespace Engine;
using Engine::Testing::EngineHarness;

namespace {

// A component with the member names the fade shortcut looks for.
class FadingGroup : public Component {
 public:
  float Alpha() const { return alpha; }
  void SetAlpha(float v) {
    alpha = v;
    ++writes;
  }
  float alpha = 1;
  int writes = 0;
};

class SequenceTest : public ::testing::Test {
 protected:
  EngineHarness engine;
  std::vector<std::string> log;

  Tweener<float> Linear(float& value, float end, float duration) {
    return Tweener<float>(Tweening::To<float>([&value] { return value; }, [&value](float v) { value = v; }, end, duration));
  }
  // Runs frames of `dt` and notes at which elapsed time each event appeared in the log.
  void Frames(int n, double dt) {
    for (int i = 0; i < n; ++i) {
      engine.RunFrames(1, dt);
      elapsed += dt;
    }
  }
  double elapsed = 0;
};

TEST_F(SequenceTest, InsertAndCallbackRunAtTheirTimesUnderFrameStepping) {
  float a = 0, b = 0;
  double aStarted = -1, callbackAt = -1, bDone = -1;
  auto s = Tweening::Sequence();
  s.Append(Linear(a, 1, 0.5f).SetEase(Ease::Linear).OnStart([&] { aStarted = elapsed; }));
  s.Insert(0.3f, Linear(b, 2, 0.2f).SetEase(Ease::Linear).OnComplete([&] { bDone = elapsed; }));
  s.InsertCallback(0.25f, [&] { callbackAt = elapsed; });
  EXPECT_FLOAT_EQ(s.Duration(), 0.5f);

  Frames(1, 0.125);  // the frame's time is counted before the callbacks note it
  EXPECT_EQ(aStarted, 0.0);
  EXPECT_EQ(b, 0.0f);  // not reached yet: untouched
  Frames(1, 0.125);
  EXPECT_EQ(callbackAt, 0.125);  // fired in the frame that reached 0.25
  EXPECT_EQ(b, 0.0f);
  Frames(1, 0.125);                   // 0.375: b is 0.075 into its 0.2
  EXPECT_FLOAT_EQ(b, 2 * 0.375f);     // 0.075 / 0.2 = 0.375
  EXPECT_FLOAT_EQ(a, 0.75f);
  Frames(1, 0.125);
  EXPECT_EQ(bDone, 0.375);
  EXPECT_EQ(a, 1.0f);
  EXPECT_EQ(b, 2.0f);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, DurationCountsLoopsAndLoopsReplayCallbacks) {
  float v = 0;
  int calls = 0, steps = 0, completes = 0;
  auto s = Tweening::Sequence();
  s.Append(Linear(v, 1, 0.5f).SetEase(Ease::Linear));
  s.AppendCallback([&] { ++calls; });
  s.AppendInterval(0.25f);
  s.SetLoops(3, LoopType::Restart).OnStepComplete([&] { ++steps; }).OnComplete([&] { ++completes; });
  EXPECT_FLOAT_EQ(s.Duration(false), 0.75f);
  EXPECT_FLOAT_EQ(s.Duration(), 2.25f);
  engine.RunFrames(4, 0.25);  // 1.0: second loop, a third in
  EXPECT_EQ(calls, 1);
  EXPECT_FLOAT_EQ(v, 0.5f);  // replayed from the start
  engine.RunFrames(5, 0.25);
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(steps, 3);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(v, 1.0f);
}

TEST_F(SequenceTest, PlacementOfAppendPrependJoinAndIntervals) {
  float a = 0, b = 0, c = 0, d = 0;
  auto s = Tweening::Sequence();
  s.Append(Linear(a, 1, 1));                // a: 0..1
  s.Join(Linear(b, 1, 0.5f));               // b: 0..0.5
  s.Prepend(Linear(c, 1, 0.25f));           // c: 0..0.25, the others move by 0.25
  s.PrependInterval(0.5f);                  // all move by 0.5
  s.Append(Linear(d, 1, 0.5f).SetDelay(0.25f));  // d placed at 1.75, starts at 2.0
  EXPECT_FLOAT_EQ(s.Duration(), 2.5f);
  s.Pause();
  s.Goto(0.7f);  // c half-way, a and b untouched
  EXPECT_GT(c, 0.0f);
  EXPECT_LT(c, 1.0f);
  EXPECT_EQ(a, 0.0f);
  s.Goto(1.75f);
  EXPECT_EQ(a, 1.0f);
  EXPECT_EQ(b, 1.0f);
  EXPECT_EQ(c, 1.0f);
  EXPECT_EQ(d, 0.0f);  // still in its delay
  s.Goto(2.5f);
  EXPECT_EQ(d, 1.0f);
}

TEST_F(SequenceTest, YoyoGoesBackThroughItsChildrenAndCallbacks) {
  float v = 0;
  int calls = 0;
  auto s = Tweening::Sequence();
  s.Append(Linear(v, 4, 1).SetEase(Ease::Linear));
  s.InsertCallback(0.5f, [&] { ++calls; });
  s.SetLoops(2, LoopType::Yoyo);
  engine.RunFrames(6, 0.25);  // 1.5: half-way back
  EXPECT_FLOAT_EQ(v, 2.0f);
  EXPECT_EQ(calls, 2);  // passed forwards and backwards
  engine.RunFrames(2, 0.25);
  EXPECT_EQ(v, 0.0f);
}

TEST_F(SequenceTest, NestedSequencesAndManualStepping) {
  float a = 0, b = 0;
  std::vector<std::string> order;
  auto inner = Tweening::Sequence();
  inner.Append(Linear(a, 1, 0.5f).SetEase(Ease::Linear).OnComplete([&] { order.push_back("a"); }));
  inner.AppendCallback([&] { order.push_back("inner end"); });
  auto outer = Tweening::Sequence();
  outer.AppendInterval(0.25f);
  outer.Append(inner);
  outer.Append(Linear(b, 1, 0.25f).SetEase(Ease::Linear).OnComplete([&] { order.push_back("b"); }));
  outer.SetUpdate(UpdateType::Manual);
  EXPECT_FLOAT_EQ(outer.Duration(), 1.0f);
  engine.RunFrames(30);
  EXPECT_EQ(a, 0.0f);
  outer.ManualUpdate(0.5f);
  EXPECT_FLOAT_EQ(a, 0.5f);
  outer.ManualUpdate(0.5f);
  EXPECT_EQ(b, 1.0f);
  EXPECT_EQ(order, (std::vector<std::string>{"a", "inner end", "b"}));
  EXPECT_FALSE(outer.IsActive());
  // Nested tweens follow their sequence only.
  EXPECT_FALSE(inner.IsActive());
}

TEST_F(SequenceTest, GotoBackwardsRestoresEarlierValuesInReverse) {
  float v = 0;
  auto s = Tweening::Sequence();
  s.Append(Linear(v, 1, 1).SetEase(Ease::Linear));
  s.Append(Linear(v, 3, 1).SetEase(Ease::Linear));
  s.Pause();
  s.Goto(2);
  EXPECT_EQ(v, 3.0f);
  s.Goto(0.5f);
  EXPECT_FLOAT_EQ(v, 0.5f);
  s.Goto(1.5f);
  EXPECT_FLOAT_EQ(v, 2.0f);
}

TEST_F(SequenceTest, KillTrueEndsAnEndlessSequenceAtTheEndOfItsLoop) {
  float v = 0;
  int completes = 0;
  auto s = Tweening::Sequence();
  s.Append(Linear(v, 1, 1).SetEase(Ease::Linear));
  s.SetLoops(-1).OnComplete([&] { ++completes; });
  engine.Advance(3.5);
  s.Kill(true);
  EXPECT_EQ(v, 1.0f);
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, BuildingRulesAreEnforced) {
  float v = 0;
  auto s = Tweening::Sequence();
  auto t = Linear(v, 1, 1);
  s.Append(t);
  auto other = Tweening::Sequence();
  EXPECT_THROW(other.Append(t), InvalidOperationException);  // already nested
  EXPECT_THROW(s.Append(s), InvalidOperationException);
  auto killed = Linear(v, 1, 1);
  killed.Kill();
  EXPECT_THROW(other.Append(killed), InvalidOperationException);
  engine.RunFrames(1);
  EXPECT_THROW(s.Append(Linear(v, 2, 1)), InvalidOperationException);  // started
  EXPECT_THROW(s.AppendInterval(1), InvalidOperationException);
}

TEST_F(SequenceTest, ACallbackAtZeroFiresOnceAtTheStartAndSequencesOfOnlyCallbacksComplete) {
  int at0 = 0, completes = 0;
  auto s = Tweening::Sequence();
  s.InsertCallback(0, [&] { ++at0; });
  s.OnComplete([&] { ++completes; });
  engine.RunFrames(3);
  EXPECT_EQ(at0, 1);
  EXPECT_EQ(completes, 1);
}

// Frame by frame, what nested tweens and callbacks do and in which order: a looped child's step
// ends, a nested sequence's child starting at its interval's end, a delayed last child, and the
// outer sequence's own update and completion around them.
TEST_F(SequenceTest, NestedChildrenKeepTheirTimesAndCallbackOrderFrameByFrame) {
  float a = 0, b = 0, c = 0;
  int frame = 0, outerUpdates = 0;
  const auto note = [&](std::string what) { return [this, &frame, what] { log.push_back(std::to_string(frame) + " " + what); }; };
  auto inner = Tweening::Sequence();
  inner.AppendInterval(0.25f);
  inner.Append(Linear(b, 1, 0.5f).SetEase(Ease::Linear).OnStart(note("b start")).OnComplete(note("b done")));
  inner.AppendCallback(note("inner end"));
  auto outer = Tweening::Sequence();
  outer.Append(Linear(a, 1, 0.25f).SetEase(Ease::Linear).SetLoops(2).OnStepComplete(note("a step")).OnComplete(note("a done")));
  outer.Join(inner);
  outer.Append(Linear(c, 1, 0.25f).SetEase(Ease::Linear).SetDelay(0.125f).OnStart(note("c start")).OnComplete(note("c done")));
  outer.OnUpdate([&] { ++outerUpdates; }).OnComplete(note("outer done"));
  ASSERT_FLOAT_EQ(outer.Duration(), 1.125f);

  const std::vector<std::vector<float>> shown = {
      // a, b, c after each frame of 1/8 s
      {0.5f, 0, 0}, {1, 0, 0}, {0.5f, 0.25f, 0}, {1, 0.5f, 0}, {1, 0.75f, 0},
      {1, 1, 0},    {1, 1, 0}, {1, 1, 0.5f},     {1, 1, 1},
  };
  for (const auto& values : shown) {
    ++frame;
    engine.RunFrames(1, 0.125);
    EXPECT_EQ((std::vector<float>{a, b, c}), values) << "frame " << frame;
  }
  EXPECT_EQ(log, (std::vector<std::string>{"2 a step", "2 b start", "4 a step", "4 a done", "6 b done", "6 inner end",
                                           "7 c start", "9 c done", "9 outer done"}));
  EXPECT_EQ(outerUpdates, 9);
  EXPECT_FALSE(outer.IsActive());
}

// A nested tween that has ended is still its sequence's: loops added to it later play, as any
// setting takes effect from the next step.
TEST_F(SequenceTest, LoopsAddedToAnEndedNestedTweenPlayOnTheNextStep) {
  float a = 0, b = 0;
  auto first = Linear(a, 1, 0.25f).SetEase(Ease::Linear);
  auto s = Tweening::Sequence();
  s.Append(first);
  s.Append(Linear(b, 1, 1).SetEase(Ease::Linear));
  engine.RunFrames(3, 0.125);  // 0.375: the first has ended
  ASSERT_EQ(a, 1.0f);
  ASSERT_TRUE(first.IsComplete());
  first.SetLoops(3);
  engine.RunFrames(2, 0.125);  // 0.625: half-way through its third loop
  EXPECT_FLOAT_EQ(a, 0.5f);
  EXPECT_FLOAT_EQ(b, 0.375f);
}

// A callback that sends its own sequence back while the sequence moves its items: the children it
// moved back are moved on again by the next step, also when that step goes past where the
// interrupted one ended.
TEST_F(SequenceTest, ACallbackSendingItsSequenceBackLeavesEveryChildToBeMovedAgain) {
  float a = 0;
  bool sentBack = false;
  auto s = Tweening::Sequence();
  s.Append(Linear(a, 1, 0.2f).SetEase(Ease::Linear));
  s.InsertCallback(0.3f, [&] {
    if (sentBack) return;
    sentBack = true;
    s.Goto(0.1f, true);
  });
  s.AppendInterval(1);
  s.SetUpdate(UpdateType::Manual);
  s.ManualUpdate(0.25f);
  ASSERT_EQ(a, 1.0f);
  s.ManualUpdate(0.25f);  // passes 0.3: back to 0.1
  ASSERT_TRUE(sentBack);
  EXPECT_FLOAT_EQ(a, 0.5f);
  s.ManualUpdate(0.5f);  // 0.6, beyond the 0.5 the interrupted step reached
  EXPECT_EQ(a, 1.0f);
}

// Objects going away while a sequence plays: a nested tween's target object gone stops its writes
// while the others go on; a nested tween whose linked object is gone when it is reached dies
// (OnKill, no start or completion) and the sequence goes on; the sequence's own linked object gone
// kills the sequence without completion.
TEST_F(SequenceTest, ObjectsGoneWhileASequencePlays) {
  float v = 0;
  int completes = 0, kills = 0, lateStarts = 0, lateCompletes = 0;
  auto target = GameObject::Create("Target");
  auto group = target->AddComponent<FadingGroup>();
  auto linked = GameObject::Create("Linked");
  auto s = Tweening::Sequence();
  s.Append(DOFade(*group, 0, 1).SetEase(Ease::Linear));
  s.Join(Linear(v, 1, 1).SetEase(Ease::Linear));
  s.Append(Linear(v, 2, 0.5f)
               .SetLink(*linked)
               .OnStart([&] { ++lateStarts; })
               .OnComplete([&] { ++lateCompletes; })
               .OnKill([&] { ++kills; }));
  s.AppendInterval(0.25f);
  s.OnComplete([&] { ++completes; });
  engine.RunFrames(2, 0.125);
  const int writes = group->writes;
  DestroyImmediate(target.get());
  DestroyImmediate(linked.get());
  engine.RunFrames(2, 0.125);
  EXPECT_EQ(group->writes, writes);
  EXPECT_FLOAT_EQ(v, 0.5f);
  engine.RunFrames(6, 0.125);  // 1.25: the linked one was reached at 1
  EXPECT_EQ(v, 1.0f);
  EXPECT_EQ(kills, 1);
  EXPECT_EQ(lateStarts, 0);
  EXPECT_EQ(lateCompletes, 0);
  EXPECT_TRUE(s.IsActive());
  engine.RunFrames(4, 0.125);
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(s.IsActive());

  auto owner = GameObject::Create("Owner");
  float w = 0;
  int ownerCompletes = 0;
  auto owned = Tweening::Sequence();
  owned.Append(Linear(w, 1, 1).SetEase(Ease::Linear));
  owned.SetLink(*owner).OnComplete([&] { ++ownerCompletes; });
  engine.RunFrames(2, 0.125);
  DestroyImmediate(owner.get());
  engine.RunFrames(2, 0.125);
  EXPECT_FLOAT_EQ(w, 0.25f);
  EXPECT_FALSE(owned.IsActive());
  EXPECT_EQ(ownerCompletes, 0);
}

}  // namespace
