/*
 * Drives the auto-scroll component on a label that overflows its box, in simulated time, and
 * compares two readings: the offset the scroller reports and the place where the first character
 * is drawn. The fixture lays the label out once and keeps that position as the unscrolled
 * reference, so a positive laidOut - DrawnX() is a shift to the left. The tests cover the timing
 * of a cycle, how shifts reach the mesh, what counts as a text change, and the clean-up on stop,
 * disable and destroy.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Tweening.h"
#include "engine/ui/Screen.h"
#include "framework/ui/tests/UiComponentTestSupport.h"
#include "framework/ui/text/UITextViewAutoScrollText.h"

namespace Orvex::UI {
namespace {

// A single-line label 60 units wider than its box: 18 visible characters whose first and last
// advance positions lie 200 apart.
class AutoScrollTest : public Testing::UiComponentFixture {
 protected:
  AutoScrollTest() : canvas(MakeCanvas()), object(MakeUi("announcement", canvas.get())) {
    text = object->AddComponent<UITextView>();
    text->SetEnableWordWrapping(false);
    // 18 characters have 17 gaps between their advance positions, and 17 x 200 / 17 = 200.
    text->SetFontSize(400.f / 17.f);  // advance 0.5 em: 200 / 17 per character
    text->SetText("ABCDEFGHIJKLMNOPQR");
    // The text is first laid out in a roomy box so that its rendered width can be read; the box is
    // then made 60 units narrower than that.
    RT(*object).SetSizeDelta({1000, 50});
    text->ForceMeshUpdate();
    RT(*object).SetSizeDelta({text->renderedWidth() - 60, 50});
    scroller = object->AddComponent<UITextViewAutoScrollText>();
    scroller->textView = text.get();
    scroller->_scrollCharactersPerSecond = 0.5f;
    scroller->onPlay().Add([this] { ++plays; });
    // A frame of zero length finishes the layout without advancing time, so laidOut is the
    // position before any scrolling.
    engine.RunFrames(1, 0);
    laidOut = DrawnX();
  }
  // Where the first character's bottom-left corner reached the drawn mesh.
  float DrawnX() const { return text->mesh().vertices.at(0).position.x; }
  void Step(double seconds, double dt = 0.05) { engine.Advance(seconds, dt); }

  std::shared_ptr<Engine::GameObject> canvas, object;
  std::shared_ptr<UITextView> text;
  std::shared_ptr<UITextViewAutoScrollText> scroller;
  float laidOut = 0;
  int plays = 0;
};

TEST_F(AutoScrollTest, WaitsScrollsWaitsReturnsAndRepeats) {
  Engine::Screen::SetRefreshRate({.numerator = 60, .denominator = 1});
  scroller->Play();
  ASSERT_EQ(plays, 1);
  EXPECT_NEAR(scroller->sequence().Duration(false), 1 + 5.4 + 1 + 1.5, 1e-3) << "60 / (200/18 x 1) = 5.4 s";
  // One cycle is a wait until 1.0, the scroll until 6.4, a wait until 7.4 and the return until
  // 8.9. At 2.35 a quarter of the scroll time has passed but only an eighth of the way (7.5 of
  // 60), which shows the easing; 3.7 is halfway. 12.6 is 8.9 + 3.7, the same point in the second
  // cycle.
  struct Point {
    double at;       // seconds since Play
    float shifted;   // how far the characters stand left of their place
  } points[] = {
      {.at = 0.5, .shifted = 0},    {.at = 1.0, .shifted = 0},     {.at = 2.35, .shifted = 7.5},
      {.at = 3.7, .shifted = 30},   {.at = 6.45, .shifted = 60},    {.at = 7.0, .shifted = 60},
      {.at = 7.35, .shifted = 60},   {.at = 8.15, .shifted = 30},   {.at = 8.9, .shifted = 0},
      {.at = 9.4, .shifted = 0},    {.at = 12.6, .shifted = 30},
  };
  double now = 0;
  for (const auto& p : points) {
    SCOPED_TRACE(p.at);
    Step(p.at - now);
    now = p.at;
    EXPECT_NEAR(scroller->scrollOffset(), p.shifted, 0.02);
    EXPECT_NEAR(laidOut - DrawnX(), p.shifted, 0.02) << "the drawn mesh follows within one refresh period";
  }
  EXPECT_EQ(plays, 1);
}

TEST_F(AutoScrollTest, ShiftsBelowOneRefreshPeriodWaitForALaterWalk) {
  Engine::Screen::SetRefreshRate({.numerator = 60, .denominator = 1});
  scroller->Play();
  Step(1.0);
  EXPECT_DOUBLE_EQ(scroller->updateThreshold(), 1.0 / 60);
  // The wait ends at 1.0, so this single frame is the very start of the eased scroll, where the
  // offset is above zero but still smaller than the threshold.
  Step(1.0 / 60, 1.0 / 60);
  EXPECT_GT(scroller->scrollOffset(), 0);
  EXPECT_EQ(DrawnX(), laidOut) << "a shift under 1/60 waits";
  Step(0.5, 1.0 / 60);
  EXPECT_NEAR(laidOut - DrawnX(), scroller->scrollOffset(), 1.0 / 60) << "the pending shift is applied later";
}

TEST_F(AutoScrollTest, WithAMeshIntervalOfThreeEveryThirdWalkReachesTheMeshes) {
  Engine::Screen::SetRefreshRate({.numerator = 60, .denominator = 0});  // no rate reported
  scroller->_meshUpdateInterval = 3;
  scroller->Play();
  EXPECT_EQ(scroller->updateThreshold(), 0) << "no division by zero: every shift walks";
  // Two seconds in, the scroll is under way and lasts until 6.4, so the offset changes in each of
  // the nine sampled frames and only the interval can hold the mesh back.
  Step(2.0);
  std::vector<bool> moved;
  for (int frame = 0; frame < 9; ++frame) {
    const float before = DrawnX();
    Step(0.05);
    moved.push_back(DrawnX() != before);
  }
  EXPECT_EQ(std::count(moved.begin(), moved.end(), true), 3);
  // Comparing frames three apart checks the rhythm without assuming which frame of the three is
  // the one that draws.
  for (int i = 0; i + 3 < 9; ++i) EXPECT_EQ(moved[i], moved[i + 3]) << "every third walk, frame " << i;
}

TEST_F(AutoScrollTest, TheSameTextAgainIsNoTextChange) {
  // Set after the component was enabled, so the first play counted here is the explicit one below.
  scroller->_enableAutoPlay = true;
  int viewUpdates = 0, textUpdates = 0;
  scroller->onTextViewUpdated.Add([&] { ++viewUpdates; });
  scroller->onTextUpdated.Add([&] { ++textUpdates; });
  scroller->Play();
  text->SetText(text->text());
  engine.RunFrames(1, 0.01);
  EXPECT_EQ(viewUpdates, 2) << "Play's own regeneration and the rewrite";
  EXPECT_EQ(textUpdates, 0);
  EXPECT_EQ(plays, 1) << "auto-play does not restart";
  text->SetText("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  engine.RunFrames(1, 0.01);
  EXPECT_EQ(textUpdates, 1);
  EXPECT_EQ(plays, 2) << "a real change plays again";
}

// Three characters take about 35 units, which is less than the box, so Play neither reports a
// start nor creates a sequence.
TEST_F(AutoScrollTest, ATextThatFitsNeverScrolls) {
  text->SetText("ABC");
  engine.RunFrames(1, 0);
  scroller->Play();
  Step(3);
  EXPECT_EQ(plays, 0);
  EXPECT_FALSE(scroller->sequence());
}

TEST_F(AutoScrollTest, StopEndsAnEndlessCycleAndDisablingSnapsBack) {
  scroller->Play();
  Step(3);
  ASSERT_LT(DrawnX(), laidOut);
  scroller->Stop();
  EXPECT_FALSE(scroller->sequence().IsActive());
  EXPECT_EQ(Engine::Tweening::TotalActiveTweens(), 0) << "the endless cycle is gone, not one loop shorter";
  // No frame has run since Stop, so the mesh has to be put back within the call itself.
  EXPECT_EQ(DrawnX(), laidOut);
  // A surviving loop would show here: 13 s after Play is 4.1 s into the second cycle, in the
  // middle of the scroll.
  Step(10);
  EXPECT_EQ(DrawnX(), laidOut);

  scroller->Play();
  Step(3);
  scroller->SetEnabled(false);
  EXPECT_EQ(Engine::Tweening::TotalActiveTweens(), 0);
  EXPECT_EQ(DrawnX(), laidOut);
}

TEST_F(AutoScrollTest, TheOneShotRenderHandlerDiesWithDisableAndDestroy) {
  scroller->_enableAutoPlay = true;
  scroller->SetEnabled(false);
  // Enabling arms the auto-play for the next render. No frame runs before the next line disables
  // the component, so the handler is still pending then.
  scroller->SetEnabled(true);
  scroller->SetEnabled(false);
  engine.RunFrames(3, 0.05);
  EXPECT_EQ(plays, 0) << "a disabled component does not play";
  scroller->SetEnabled(true);
  // The fixture still holds a shared_ptr to the scroller, so the pending handler cannot rely on
  // the object's memory being released; the destruction itself has to end it.
  Engine::DestroyImmediate(scroller.get());
  engine.RunFrames(3, 0.05);
  EXPECT_EQ(plays, 0);
  EXPECT_EQ(Engine::Tweening::TotalActiveTweens(), 0);
}

TEST_F(AutoScrollTest, AutoPlayStartsAtTheFirstRender) {
  scroller->_enableAutoPlay = true;
  // The component was enabled in the fixture while auto-play was still off, so it is switched off
  // and on to go through enabling with the flag set.
  scroller->SetEnabled(false);
  scroller->SetEnabled(true);
  engine.RunFrames(1, 0.01);
  EXPECT_EQ(plays, 1);
  engine.RunFrames(3, 0.01);
  EXPECT_EQ(plays, 1) << "once per enable";
}

}  // namespace
}  // namespace Orvex::UI
