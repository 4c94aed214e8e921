/*
 * Checks when an activity indicator shows and hides, and which sprite an animator displays in each
 * engine frame. The indicator tests record the Show and Hide calls that the base class makes once
 * its delays and end-of-frame waits are over. The animator tests step time in fixed slices and
 * compare how long each sprite stays on screen.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/ui/indicators/UIActivityIndicator.h"
#include "framework/ui/indicators/UISpriteSheetAnimator.h"
#include "framework/ui/tests/UiComponentTestSupport.h"

namespace Orvex::UI {
namespace {

using Lines = std::vector<std::string>;

// Overrides the two hooks and none of the timing, so the recorded lines show what the base class
// decided and when.
class RecordingIndicator : public UIActivityIndicator {
 public:
  Lines calls;
  bool shown = false;

 protected:
  void Show(bool animated) override {
    calls.push_back(animated ? "show animated" : "show");
    shown = true;
  }
  void Hide(bool animated) override {
    calls.push_back(animated ? "hide animated" : "hide");
    shown = false;
  }
};

class IndicatorTest : public Testing::UiComponentFixture {
 protected:
  // Relies on object being declared before indicator: members are initialized in that order, and
  // the second needs the first.
  IndicatorTest() : object(MakeUi("spinner")), indicator(object->AddComponent<RecordingIndicator>()) {}
  std::shared_ptr<Engine::GameObject> object;
  std::shared_ptr<RecordingIndicator> indicator;
};

TEST_F(IndicatorTest, DelayedShowAppearsOnlyAfterTheDelay) {
  indicator->SetEnabledWithDelay();
  // The default delay must end between the two checks, after 0.15 s and by 0.25 s.
  engine.RunFrames(1, 0.15);
  EXPECT_FALSE(indicator->shown);
  engine.RunFrames(1, 0.1);
  EXPECT_EQ(indicator->calls, (Lines{"show animated"}));

  indicator->calls.clear();
  // The argument says whether to animate, not whether to enable, so this shows the indicator
  // without animation.
  indicator->SetEnabled(false);
  EXPECT_EQ(indicator->calls, (Lines{"show"})) << "SetEnabled shows at once";
}

TEST_F(IndicatorTest, AHideBeforeTheDelayedShowCancelsIt) {
  indicator->SetEnabledWithDelay();
  engine.RunFrames(1, 0.1);
  indicator->SetDisabled();
  EXPECT_TRUE(indicator->calls.empty()) << "the hide waits for the end of the frame";
  // Half a second more is well past the default delay, so a show that had survived would be
  // recorded.
  engine.RunFrames(5, 0.1);
  EXPECT_EQ(indicator->calls, (Lines{"hide animated"})) << "the work ended first: the spinner never appears";
}

TEST_F(IndicatorTest, TheLastOfDelayedShowAndHideWinsWithoutCounting) {
  // Two shows and one hide: no nesting count, the hide after them wins.
  indicator->SetEnabledWithDelay(0.1f);
  indicator->SetEnabledWithDelay(0.1f);
  indicator->SetDisabled(false);
  engine.RunFrames(3, 0.1);
  EXPECT_EQ(indicator->calls, (Lines{"hide"}));

  // A delayed show issued after a pending hide cancels that hide.
  indicator->calls.clear();
  indicator->SetDisabled();
  indicator->SetEnabledWithDelay(0.1f, false);
  engine.RunFrames(2, 0.1);
  EXPECT_EQ(indicator->calls, (Lines{"show"}));

  // SetEnabled stops nothing: a hide pending for the end of the frame still runs after it.
  indicator->calls.clear();
  indicator->SetDisabled(false);
  indicator->SetEnabled(true);
  engine.RunFrames(1);
  EXPECT_EQ(indicator->calls, (Lines{"show animated", "hide"}));
}

TEST_F(IndicatorTest, AnInactiveIndicatorHidesAtOnceWithoutAnimation) {
  object->SetActive(false);
  indicator->calls.clear();  // deactivation hid it already
  // Animation is requested, yet the inactive object gets a plain hide, and gets it without a frame
  // being run.
  indicator->SetDisabled(true);
  EXPECT_EQ(indicator->calls, (Lines{"hide"}));

  object->SetActive(true);
  indicator->calls.clear();
  indicator->SetEnabled(true);
  indicator->SetEnabled(false);
  indicator->calls.clear();
  // Repeated calls are not merged: each runs Show again, while the deactivation afterwards hides
  // once.
  indicator->SetEnabled(false);
  indicator->SetEnabled(false);
  object->SetActive(false);
  EXPECT_EQ(indicator->calls, (Lines{"show", "show", "hide"})) << "disabling the component hides it";
}

// Frames of 1/32 s at 8 frames per second: each sprite frame is exactly four engine frames.
class SpriteSheetTest : public Testing::UiComponentFixture {
 protected:
  SpriteSheetTest() {
    object = MakeUi("animator");
    // Configured while inactive, since the animation starts on activation and needs its target,
    // frames and timing by then.
    object->SetActive(false);
    image = object->AddComponent<Engine::Image>();
    animator = object->AddComponent<UISpriteSheetAnimator>();
    for (const char* name : {"f0", "f1", "f2", "f3"}) frames.push_back(Engine::Sprite::Create({.name = name}));
    animator->_target = image.get();
    animator->_frames = frames;
    // One sprite lasts 1/8 s, four steps of 1/32 s. Both are exact in binary, so the counts below
    // do not drift.
    animator->_framesPerSecond = 8;
    animator->_loopDelay = 1;
  }
  // A missing sprite reads as "none", so it shows up in a comparison instead of crashing.
  std::string Shown() const { return image->sprite() ? image->sprite()->name() : "none"; }
  // The sprite on screen in each of the next `count` frames.
  std::vector<std::string> Sample(int count) {
    std::vector<std::string> shown;
    for (int i = 0; i < count; ++i) {
      engine.RunFrames(1, 1.0 / 32);
      shown.push_back(Shown());
    }
    return shown;
  }
  // Run lengths of equal neighbours.
  static std::vector<std::pair<std::string, int>> Runs(const std::vector<std::string>& shown) {
    // For example f0, f0, f1 becomes {f0, 2}, {f1, 1}. A new run starts at 0 because the increment
    // after it counts its first element.
    std::vector<std::pair<std::string, int>> runs;
    for (const auto& s : shown) {
      if (runs.empty() || runs.back().first != s) runs.push_back({s, 0});
      ++runs.back().second;
    }
    return runs;
  }

  std::shared_ptr<Engine::GameObject> object;
  std::shared_ptr<Engine::Image> image;
  std::shared_ptr<UISpriteSheetAnimator> animator;
  std::vector<std::shared_ptr<Engine::Sprite>> frames;
};

TEST_F(SpriteSheetTest, FramesAdvanceAtTheFixedRateAndTheLastHoldsTheLoopDelay) {
  object->SetActive(true);
  EXPECT_EQ(Shown(), "f0") << "the first frame shows when it is enabled";
  // 59 samples, the sum of the expected runs. The last sprite holds 4 + 32 = 36 frames: its own
  // time plus the 1 s loop delay.
  const auto runs = Runs(Sample(3 + 4 * 3 + 36 + 8));
  // f0 already showed for one frame before sampling began.
  const std::vector<std::pair<std::string, int>> expected{{"f0", 3}, {"f1", 4}, {"f2", 4}, {"f3", 36}, {"f0", 4}, {"f1", 4}, {"f2", 4}};
  EXPECT_EQ(runs, expected) << "the last frame stays 1 s + 1/8 s";
}

TEST_F(SpriteSheetTest, ALoopWithoutDelayAndAOneShotAnimation) {
  animator->_loopDelay = 0;
  object->SetActive(true);
  auto runs = Runs(Sample(3 + 4 * 4 + 4));
  EXPECT_EQ(runs, (std::vector<std::pair<std::string, int>>{{"f0", 3}, {"f1", 4}, {"f2", 4}, {"f3", 4}, {"f0", 4}, {"f1", 4}}));

  animator->_loop = false;
  // Play shows the start frame at once, so sampling sees f2 for three more frames, as with f0
  // above.
  animator->Play(2);
  EXPECT_EQ(Shown(), "f2");
  runs = Runs(Sample(12));
  EXPECT_EQ(runs, (std::vector<std::pair<std::string, int>>{{"f2", 3}, {"f3", 4}, {"f0", 5}}))
      << "a one-shot animation shows its last frame for a frame's time, then ends on the first";
  EXPECT_FALSE(animator->isPlaying());
}

TEST_F(SpriteSheetTest, StartIndexIsClampedAndStopKeepsOrResetsTheFrame) {
  object->SetActive(true);
  animator->Play(10);
  EXPECT_EQ(Shown(), "f3");
  animator->Play(-3);
  EXPECT_EQ(Shown(), "f0");
  // f0 fills the first three of these samples and f1 the last two, so the stop lands in the middle
  // of a sprite's time.
  Sample(5);
  EXPECT_EQ(Shown(), "f1");
  animator->Stop(false);
  Sample(8);
  EXPECT_EQ(Shown(), "f1") << "stopped without reset: the current frame stays";
  animator->Play(2);
  // Without an argument Stop goes back to the first frame, unlike Stop(false) above.
  animator->Stop();
  EXPECT_EQ(Shown(), "f0");
  animator->Play(1);
  object->SetActive(false);
  EXPECT_EQ(Shown(), "f0") << "disabling resets by default";
}

}  // namespace
}  // namespace Orvex::UI
