// The animated text overlay: shown when its run starts, skip completes the run, the finish hides it
// and is raised once; a run at the end of the frame returns the sequence current at the call.
#include <gtest/gtest.h>

#include <memory>

#include "startup/effects/AnimatedTextOverlayView.h"
#include "engine/anim/Tweening.h"
#include "engine/anim/testing/SequenceControllerStub.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/RectTransform.h"

namespace VNT::Effects {
namespace {

// 0.3 s runs; counts the runs built and the ends reached.
class TextAnimation : public Engine::Testing::SequenceControllerStub {
 public:
  // The callback follows the interval, so ends goes up when a run gets there by time or when it is
  // completed early. It holds a bare this, so the animation must outlive its sequences.
  Engine::Sequence GenerateSequence() override {
    ++built;
    auto sequence = Engine::Tweening::Sequence();
    sequence.AppendInterval(0.3f);
    sequence.AppendCallback([this] { ++ends; });
    sequence.Pause();
    return sequence;
  }
  int built = 0;
  int ends = 0;
};

class AnimatedTextOverlayTest : public ::testing::Test {
 protected:
  // Fields are set while the object is inactive, because waking is what builds the first sequence.
  // The overlay is then hidden again, so a test can see that playing shows it. Without withButton
  // the button object still exists but the overlay does not know it.
  void Make(bool withButton) {
    object = Engine::GameObject::Create("overlay");
    object->SetActive(false);
    Engine::RectTransform::GetOrAdd(*object);
    overlay = object->AddComponent<AnimatedTextOverlayView>();
    buttonObject = Engine::GameObject::Create("skip");
    Engine::RectTransform::GetOrAdd(*buttonObject);
    auto button = buttonObject->AddComponent<Orvex::UI::UIButton>();
    if (withButton) overlay->_skipButton = button.get();
    overlay->_textAnimation = animation;
    overlay->onAnimationFinish.Add([this] { ++finishes; });
    object->SetActive(true);  // wakes
    object->SetActive(false);
  }
  void Skip() { buttonObject->GetComponent<Orvex::UI::UIButton>()->onClick.Raise(); }

  // Declared first, so it is built before the objects below and destroyed after them.
  Engine::Testing::EngineHarness engine;
  std::shared_ptr<TextAnimation> animation = std::make_shared<TextAnimation>();
  std::shared_ptr<Engine::GameObject> object, buttonObject;
  std::shared_ptr<AnimatedTextOverlayView> overlay;
  int finishes = 0;
};

TEST_F(AnimatedTextOverlayTest, SkipCompletesTheRunAndTheFinishHidesTheOverlayOnce) {
  Make(true);
  EXPECT_EQ(animation->built, 1) << "built, paused, when it wakes";
  auto played = overlay->PlayAnimation(false);
  ASSERT_TRUE(played.has_value());
  engine.RunFrames(1);
  EXPECT_TRUE(object->ActiveSelf()) << "shown when the run starts";
  // Only one frame of the 0.3 s run has passed, so the end counted next can come only from the
  // skip.
  Skip();
  EXPECT_EQ(animation->ends, 1) << "skip runs the run's callbacks";
  EXPECT_FALSE(object->ActiveSelf());
  EXPECT_FALSE(overlay->sequence().has_value());
  EXPECT_EQ(finishes, 1);
  // 0.5 s is longer than a whole run: a sequence still alive would end here and raise the finish
  // again.
  engine.Advance(0.5);
  Skip();
  EXPECT_EQ(finishes, 1);
}

TEST_F(AnimatedTextOverlayTest, ARunToItsEndFinishesAndAnEndOfFrameRunReturnsTheCurrentSequence) {
  Make(true);
  auto current = overlay->PlayAnimation(true);
  ASSERT_TRUE(current.has_value());
  EXPECT_FALSE(current->IsPlaying()) << "the paused one built at wake";
  EXPECT_EQ(animation->built, 1);
  engine.RunFrames(1);
  EXPECT_EQ(animation->built, 2) << "a fresh run at the end of the frame";
  ASSERT_TRUE(overlay->sequence().has_value());
  EXPECT_TRUE(overlay->sequence()->IsPlaying());
  engine.Advance(0.4);
  // Two sequences were built but only one end is counted: the paused one from waking was replaced
  // before it reached its callback.
  EXPECT_EQ(animation->ends, 1);
  EXPECT_EQ(finishes, 1);
  EXPECT_FALSE(object->ActiveSelf());
}

TEST_F(AnimatedTextOverlayTest, WithoutASkipButtonNothingIsSetUp) {
  Make(false);
  EXPECT_EQ(animation->built, 0);
  // With no button the wake builds no sequence, and a play request has none to return.
  EXPECT_FALSE(overlay->PlayAnimation(false).has_value());
  engine.Advance(0.5);
  EXPECT_EQ(finishes, 0);
}

}  // namespace
}  // namespace VNT::Effects
