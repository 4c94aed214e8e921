// Shape animations: each run waits its interval, plays at its time scale and starts again.
#include <gtest/gtest.h>

#include <memory>

#include "startup/effects/AnimatedSpeedLinesView.h"
#include "engine/anim/Tweening.h"
#include "engine/anim/testing/SequenceControllerStub.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/RectTransform.h"

namespace VNT::Effects {
namespace {

// 1 s runs; counts the runs built and ended.
class Shape : public Engine::Testing::SequenceControllerStub {
 public:
  // The sequence is handed over paused, so its time starts only when the view plays it. The
  // callback sits after the 1 s interval and so counts only runs that reach their end.
  Engine::Sequence GenerateSequence() override {
    ++built;
    auto sequence = Engine::Tweening::Sequence();
    sequence.AppendInterval(1);
    sequence.AppendCallback([this] { ++ends; });
    sequence.Pause();
    return sequence;
  }
  int built = 0;
  int ends = 0;
};

TEST(AnimatedSpeedLines, RunsWaitTheirIntervalPlayAtTheirTimeScaleAndLoop) {
  Engine::Testing::EngineHarness engine;
  auto object = Engine::GameObject::Create("shapes");
  object->SetActive(false);
  Engine::RectTransform::GetOrAdd(*object);
  auto view = object->AddComponent<AnimatedSpeedLinesView>();
  auto shape = std::make_shared<Shape>();
  view->_shapeSequences = {shape};
  // Equal ends pin both ranges to one value, which makes the run length below exact.
  view->_delayMin = view->_delayMax = 0.5f;
  view->_timeScaleMin = view->_timeScaleMax = 2;
  object->SetActive(true);
  engine.RunFrames(1);
  EXPECT_EQ(shape->built, 1);
  engine.Advance(0.65);  // (0.5 + 1) ÷ 2 = 0.75 s a run
  EXPECT_EQ(shape->ends, 0);
  // The clock stands at 0.65 + 0.2 = 0.85 s, past one run (0.75 s) but short of two (1.5 s).
  engine.Advance(0.2);
  EXPECT_EQ(shape->ends, 1);
  EXPECT_EQ(shape->built, 2) << "built again with new values";
  engine.Advance(0.75);
  EXPECT_EQ(shape->ends, 2);
  Engine::Destroy(object.get());
  engine.RunFrames(1);
  // A surviving run would end within this second, since a run lasts 0.75 s. The test's own pointer
  // keeps the counters readable after the view is gone.
  engine.Advance(1.0);
  EXPECT_EQ(shape->ends, 2) << "the runs stop with the view";
}

}  // namespace
}  // namespace VNT::Effects
