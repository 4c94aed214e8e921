/*
 * Drives the animation sequence controller from JSON step data and steps frames by hand to see
 * what it writes, raises and reports. The fixture binds the data's target names to its own fields,
 * so a test plays the controller, runs frames of a chosen length and reads those fields. Most
 * tests share one 0.75 s animation, and their expected numbers follow from its timeline. The tests
 * of bad data need no engine and only parse.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimationSequenceController.h"
#include "engine/base/Console.h"
#include "engine/base/Exceptions.h"
#include "engine/content/AssetReader.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"

using namespace Engine;
using Engine::Testing::EngineHarness;

namespace {

// The resulting timeline: fade and the joined offset both run 0 to 0.5, "shown" fires at 0.5, and
// the interval extends the end to 0.75. "early" is inserted at 0.25 and lengthens nothing,
// although it comes last in the data.
constexpr const char* kAppear = R"({
  "loops": 1,
  "steps": [
    {"type": "tween", "target": "fade", "from": {"x": 0}, "to": {"x": 1}, "duration": 0.5, "ease": "Linear"},
    {"type": "tween", "target": "offset", "to": {"x": 10, "y": 20}, "duration": 0.5, "ease": "Linear",
     "placement": "join"},
    {"type": "callback", "event": "shown"},
    {"type": "interval", "duration": 0.25},
    {"type": "callback", "event": "early", "placement": "insert", "at": 0.25}
  ]})";

class ControllerTest : public ::testing::Test {
 protected:
  // Declared first, so the harness is constructed before the object and its controller and
  // destroyed after them.
  EngineHarness engine;
  std::shared_ptr<GameObject> object = GameObject::Create("Screen");
  std::shared_ptr<AnimationSequenceController> controller = object->AddComponent<AnimationSequenceController>();
  // Starts at neither end of the fade, so a write of its from value (0) or its end value (1) is
  // visible.
  float alpha = 0.5f;
  Vector2 offset;
  std::vector<std::string> events;

  // The bound names must match the targets in the data; a step whose name has no binding animates
  // nothing and logs an error.
  void SetUp() override {
    controller->SetDefinition(AnimationSequenceDefinition::FromAsset(AssetReader::Parse(kAppear, "Appear")));
    controller->BindValue<float>("fade", [this] { return alpha; }, [this](float v) { alpha = v; });
    controller->BindValue<Vector2>("offset", [this] { return offset; }, [this](Vector2 v) { offset = v; });
    controller->onStepEvent().Add([this](const std::string& name) { events.push_back(name); });
  }
};

TEST_F(ControllerTest, PlaysTheStepsOfItsDataInPlaceAndCompletesOnce) {
  int completed = 0;
  controller->Play([&] { ++completed; });
  EXPECT_EQ(alpha, 0.0f);  // the from value shows at once
  EXPECT_TRUE(controller->IsPlaying());
  engine.RunFrames(1, 0.25);
  EXPECT_FLOAT_EQ(alpha, 0.5f);
  EXPECT_EQ(offset, (Vector2{5, 10}));
  EXPECT_EQ(events, (std::vector<std::string>{"early"}));
  // Progress is measured over the whole sequence, interval included: 0.25 / 0.75, not 0.25 / 0.5.
  EXPECT_FLOAT_EQ(controller->GetProgress(), 1.0f / 3.0f);
  engine.RunFrames(1, 0.25);
  EXPECT_EQ(events, (std::vector<std::string>{"early", "shown"}));
  // Both tweens are done at 0.5, but the trailing interval still holds completion back until 0.75.
  EXPECT_EQ(completed, 0);
  // The first of these frames reaches 0.75 and completes; the second shows that the callback does
  // not come again.
  engine.RunFrames(2, 0.25);
  EXPECT_EQ(alpha, 1.0f);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(controller->IsPlaying());
}

TEST_F(ControllerTest, PlayBackwardsReturnsToTheStartAndCompletes) {
  int back = 0;
  // Playback starts from the end, so the end value shows before any frame has run.
  controller->PlayBackwards(true, [&] { ++back; });
  EXPECT_EQ(alpha, 1.0f);
  engine.RunFrames(2, 0.25);  // 0.75 → 0.25
  EXPECT_FLOAT_EQ(alpha, 0.5f);
  engine.RunFrames(2, 0.25);
  EXPECT_EQ(alpha, 0.0f);
  EXPECT_EQ(back, 1);
  EXPECT_FALSE(controller->IsPlaying());
  // Going forward again starts from the beginning that the backward run reached, so 0.25 s brings
  // the fade half-way.
  controller->PlayForward(false);
  engine.RunFrames(1, 0.25);
  EXPECT_FLOAT_EQ(alpha, 0.5f);
}

TEST_F(ControllerTest, KillWithCompletionJumpsToTheEnd) {
  controller->Play();
  engine.RunFrames(1, 0.1);
  controller->Kill(true);
  EXPECT_EQ(alpha, 1.0f);
  EXPECT_EQ(offset, (Vector2{10, 20}));
  EXPECT_FALSE(controller->PlayingSequence().IsActive());
  controller->Kill(true);  // nothing running: nothing happens
  EXPECT_FALSE(controller->IsPlaying());
}

// Generated sequences belong to the caller: each has its own handle, waits for Play, and leaves
// the controller's IsPlaying false even though it writes the same bound values.
TEST_F(ControllerTest, GenerateGivesANewPausedSequenceEachTime) {
  Sequence a = controller->GenerateSequence();
  Sequence b = controller->GenerateSequence();
  EXPECT_FALSE(a == b);
  EXPECT_FALSE(a.IsPlaying());
  EXPECT_FLOAT_EQ(a.Duration(), 0.75f);
  EXPECT_FALSE(controller->IsPlaying());
  a.Play();
  engine.RunFrames(4, 0.25);
  EXPECT_EQ(alpha, 1.0f);
  b.Kill();
}

TEST_F(ControllerTest, SetProgressMovesWithoutPlaying) {
  // Half of 0.75 is 0.375 s, which is 0.375 / 0.5 = 0.75 of the fade. Resume goes on from there,
  // and 0.125 s more reaches the fade's end at 0.5.
  controller->SetProgress(0.5f);
  EXPECT_FLOAT_EQ(alpha, 0.75f);
  EXPECT_FALSE(controller->IsPlaying());
  controller->Resume();
  engine.RunFrames(1, 0.125);
  EXPECT_FLOAT_EQ(alpha, 1.0f);
}

TEST_F(ControllerTest, DestroyingItsObjectEndsThePlaybackWithoutCompletion) {
  int completed = 0;
  controller->Play([&] { ++completed; });
  engine.RunFrames(1);
  DestroyImmediate(object.get());
  engine.RunFrames(60);
  EXPECT_EQ(completed, 0);
  // The fixture's shared_ptr keeps the controller itself alive, so it can still be asked after its
  // object is destroyed.
  EXPECT_FALSE(controller->PlayingSequence().IsActive());
}

TEST_F(ControllerTest, AnUnboundTargetKeepsItsTimeAndIsLogged) {
  ConsoleCapture capture;
  AnimationSequenceDefinition definition;
  definition.steps.push_back({.kind = AnimationStep::Kind::Tween, .target = "missing", .duration = 0.5f});
  // For a callback step, target holds the event name. The event must wait for 0.5 s, which proves
  // that the unbound tween before it still takes up its duration.
  definition.steps.push_back({.kind = AnimationStep::Kind::Callback, .target = "after"});
  controller->SetDefinition(definition);
  controller->Play();
  EXPECT_EQ(capture.Texts(LogType::Error),
            (std::vector<std::string>{"Animation step 0 names the unbound target \"missing\"."}));
  engine.RunFrames(1, 0.25);
  EXPECT_TRUE(events.empty());
  engine.RunFrames(1, 0.25);
  EXPECT_EQ(events, (std::vector<std::string>{"after"}));
}

TEST(AnimationSequenceDefinition, BadDataIsAFormatErrorNamingTheAsset) {
  struct Case {
    const char* json;
    const char* message;
  };
  // Messages carry the asset's name and the path to the fault; the loop type sits at the top
  // level, so its message has no step index.
  const Case cases[] = {
      {R"({"steps": [{"ease": "Wobbly"}]})", "Asset Bad.steps[0]: the unknown ease \"Wobbly\"."},
      {R"({"steps": [{"type": "jump"}]})", "Asset Bad.steps[0]: the unknown type \"jump\"."},
      {R"({"loopType": "Sideways"})", "Asset Bad: the unknown loop type \"Sideways\"."},
      {R"({"steps": [{"placement": "later"}]})", "Asset Bad.steps[0]: the unknown placement \"later\"."},
  };
  for (const auto& c : cases) {
    try {
      AnimationSequenceDefinition::FromAsset(AssetReader::Parse(c.json, "Bad"));
      // Reached only when nothing was thrown; without it, data that was wrongly accepted would
      // pass unnoticed.
      ADD_FAILURE() << c.json;
    } catch (const FormatException& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
  EXPECT_THROW(AnimationSequenceDefinition::FromAsset(AssetReader::Parse(R"({"steps": [{"duration": "long"}]})", "Bad")),
               FormatException);
}

}  // namespace

namespace {

TEST_F(ControllerTest, ProgressIsReportedOnEveryUpdateOfItsOwnPlaybackOnly) {
  std::vector<float> progress;
  controller->onProgress().Add([&](float p) { progress.push_back(p); });
  auto generated = controller->GenerateSequence();
  generated.Play();
  engine.RunFrames(2, 0.25);
  EXPECT_TRUE(progress.empty()) << "a generated sequence is the caller's";
  generated.Kill();

  controller->Play();
  engine.RunFrames(4, 0.25);
  // An ASSERT, since front() and back() on an empty vector are undefined. Reports are due at 0.25,
  // 0.5 and 0.75, giving 1/3, 2/3 and 1.
  ASSERT_GE(progress.size(), 3u);
  EXPECT_FLOAT_EQ(progress.front(), 1.0f / 3.0f);
  EXPECT_FLOAT_EQ(progress.back(), 1.0f);
  const auto reports = progress.size();
  engine.RunFrames(2, 0.25);
  EXPECT_EQ(progress.size(), reports) << "a finished playback reports nothing more";
}

}  // namespace
