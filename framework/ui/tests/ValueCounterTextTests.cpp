/*
 * Checks a component that counts a text view's number from a start value up or down to a target.
 * The target is read from the text itself or set explicitly; Play writes the running value into
 * the same text view, and at the end the target is shown. Tests step the engine in fixed slices,
 * mostly quarters of the one second count, and compare the text at known points of the easing
 * curve. A play counter in the fixture shows whether a count really began. The number parser
 * behind the target is tested at the end by its style flags.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Tweening.h"
#include "engine/text/Culture.h"
#include "framework/ui/tests/UiComponentTestSupport.h"
#include "framework/ui/text/NumberStyles.h"
#include "framework/ui/text/UITextViewValueCounterText.h"

namespace Orvex::UI {
namespace {

class ValueCounterTest : public Testing::UiComponentFixture {
 protected:
  ValueCounterTest() : canvas(MakeCanvas()), object(MakeUi("count", canvas.get())) {
    RT(*object).SetSizeDelta({400, 100});
    text = object->AddComponent<UITextView>();
    counter = object->AddComponent<UITextViewValueCounterText>();
    // The counter tells a count that began from a Play call that was turned down, which the text
    // alone cannot always show.
    counter->onPlay().Add([this] { ++plays; });
  }
  // What reached the drawn mesh: the text regenerated in the graphics pass.
  std::string Shown() {
    // A frame of zero length runs the graphics pass without moving the count on, so looking does
    // not change what is measured.
    engine.RunFrames(1, 0);
    return text->text();
  }
  std::shared_ptr<Engine::GameObject> canvas, object;
  std::shared_ptr<UITextView> text;
  std::shared_ptr<UITextViewValueCounterText> counter;
  int plays = 0;
};

TEST_F(ValueCounterTest, CountsFromTheStartToTheRawTargetText) {
  text->SetText("-2,500.75");
  counter->Play();
  EXPECT_EQ(text->text(), "0");
  // Two quarters reach t = 0.5, where the curve gives 3 × 0.25 - 2 × 0.125 = 0.5. Half of -2500.75
  // is -1250.375, shown without decimals.
  engine.RunFrames(2, 0.25);
  EXPECT_EQ(text->text(), "-1250") << "eased 3t^2-2t^3 at half time, written with \"0\"";
  engine.RunFrames(3, 0.25);
  EXPECT_EQ(Shown(), "-2,500.75") << "the end shows the raw target, not the formatted value";
  EXPECT_EQ(plays, 1);
  EXPECT_FALSE(counter->tween());
  // "-2,500.75" has nine characters, so the text information was rebuilt for the final text and
  // not left at that of a running value.
  EXPECT_EQ(text->textInfo().characterCount, 9);
}

TEST_F(ValueCounterTest, FollowsTheEaseInOutCurve) {
  text->SetText("1000");
  counter->Play();
  engine.RunFrames(1, 0.25);
  // At t = 0.25 the curve gives 3 × 0.0625 - 2 × 0.015625 = 0.15625, so 1000 shows as 156; a
  // linear count would show 250.
  EXPECT_EQ(text->text(), "156");
}

TEST_F(ValueCounterTest, TextsThatDoNotParsePlayNothing) {
  // Parentheses and exponents are not among the styles used for the target, so "(500)" and "1e3"
  // are refused like blank or mixed text. The start value must not be written first, or the text
  // would be lost.
  for (const char* target : {"(500)", "1e3", "", "   ", "12abc"}) {
    SCOPED_TRACE(target);
    text->SetText(target);
    counter->Play();
    EXPECT_EQ(text->text(), target) << "the text keeps what it shows";
    EXPECT_FALSE(counter->tween());
  }
  EXPECT_EQ(plays, 0);
}

TEST_F(ValueCounterTest, AnExplicitMaximumCapsTheRunningValueButTheEndIsTheTarget) {
  text->SetText("100");
  counter->SetMaximumValue(50.0);
  counter->Play();
  // At t = 0.75 the eased value is 84.375, so the "50" seen here comes from the cap.
  engine.RunFrames(3, 0.25);
  EXPECT_EQ(text->text(), "50");
  engine.RunFrames(2, 0.25);
  EXPECT_EQ(Shown(), "100");
}

TEST_F(ValueCounterTest, ClampsOvershootingCurvesAndCountsDown) {
  // The curve peaks at 2 halfway, which would give 100 + (40 - 100) × 2 = -20 for the count down.
  // In the second count 8 × 2 = 16 is held at 10, the larger of the two bounds given in reverse.
  counter->_curve = Engine::AnimationCurve({{.time = 0, .value = 0}, {.time = 0.5f, .value = 2}, {.time = 1, .value = 1}});
  text->SetText("40");
  counter->SetStartValue(100);
  counter->Play();
  engine.RunFrames(2, 0.25);
  EXPECT_EQ(text->text(), "40") << "a count down is clamped to 40..100 too";
  counter->SetClampRange(10.0, 5.0);
  counter->SetStartValue(0);
  text->SetText("8");
  counter->Play();
  engine.RunFrames(2, 0.25);
  EXPECT_EQ(text->text(), "10") << "swapped bounds are put in order";
}

TEST_F(ValueCounterTest, FormatsWithOneCultureIndependentFormat) {
  Engine::ScopedCulture german(Engine::Culture("de-DE"));
  counter->_outputFormat = "#,##0.0";
  // With an explicit end value there is no raw target text to show, so the final text is formatted
  // as well: 1234.56 becomes "1,234.6".
  counter->SetEndValue(1234.56);
  counter->Play();
  engine.RunFrames(2, 0.25);
  EXPECT_EQ(text->text(), "617.3") << "half of 1234.56, the decimal point a point";
  engine.RunFrames(3, 0.25);
  EXPECT_EQ(Shown(), "1,234.6");
}

TEST_F(ValueCounterTest, AMalformedPatternPreparesNoCount) {
  // Both ways of giving a target are tried, from the text and by SetEndValue; the pattern is
  // checked before anything is written, so "10" stays.
  counter->_outputFormat = "N999";
  text->SetText("10");
  counter->Play();
  EXPECT_EQ(text->text(), "10") << "the target's format check fails";
  counter->SetEndValue(20.0);
  counter->Play();
  EXPECT_EQ(text->text(), "10");
  EXPECT_EQ(plays, 0);
}

TEST_F(ValueCounterTest, NoCountWhenStartEqualsTargetOrDurationIsZero) {
  text->SetText("1,234");
  // A difference of 0.0000001 counts as equal, so the comparison has a tolerance and is not exact.
  counter->SetStartValue(1234.0000001);
  counter->Play();
  EXPECT_EQ(text->text(), "1,234");
  counter->SetStartValue(0);
  counter->_duration = 0;
  counter->Play();
  EXPECT_EQ(text->text(), "1,234");
  EXPECT_EQ(plays, 0);
  EXPECT_FALSE(counter->CreateTweenForTimeline(0));
  EXPECT_EQ(text->text(), "1,234");
}

TEST_F(ValueCounterTest, OwnWritesNeverRestartItButOtherWritesDo) {
  counter->_playOnValueChanged = true;
  text->SetText("500");
  engine.RunFrames(1, 0);  // regenerated: the change is seen
  EXPECT_EQ(plays, 1);
  // Thirty frames of 0.05 make 1.5 seconds, enough for the count to end and for a restart caused
  // by its own writes to show up in `plays`.
  engine.RunFrames(30, 0.05);
  EXPECT_EQ(plays, 1) << "the component's own writes are not changes";
  EXPECT_EQ(Shown(), "500");
  text->SetText("250");
  engine.RunFrames(1, 0);
  EXPECT_EQ(plays, 2);
  engine.RunFrames(30, 0.05);
  EXPECT_EQ(Shown(), "250");
  EXPECT_EQ(plays, 2);
}

TEST_F(ValueCounterTest, StopPauseAndResume) {
  std::vector<std::string> events;
  counter->onStop().Add([&] { events.push_back("stop"); });
  counter->onPause().Add([&](float at) { events.push_back("pause " + std::to_string(at).substr(0, 4)); });
  counter->onResume().Add([&](float at) { events.push_back("resume " + std::to_string(at).substr(0, 4)); });
  counter->TogglePause(true);
  EXPECT_TRUE(events.empty()) << "nothing to pause";
  text->SetText("800");
  counter->Play();
  engine.RunFrames(1, 0.25);
  counter->TogglePause(true);
  const std::string paused = text->text();
  // Half a second passes while paused, which would visibly move a running count.
  engine.RunFrames(5, 0.1);
  EXPECT_EQ(text->text(), paused);
  counter->TogglePause(false);
  counter->Stop();
  // Stop jumps to the target instead of leaving the partial value on screen.
  EXPECT_EQ(Shown(), "800");
  EXPECT_EQ(events, (std::vector<std::string>{"pause 0.25", "resume 0.25", "stop"}));
}

TEST_F(ValueCounterTest, PlaysOnceAtTheFirstRenderAfterEnable) {
  text->SetText("90");
  counter->_playOnEnable = true;
  counter->SetEnabled(false);
  counter->SetEnabled(true);
  // Enabling only arms the count; it begins with a later frame, once the text has been rendered.
  EXPECT_EQ(plays, 0);
  engine.RunFrames(3, 0.01);
  EXPECT_EQ(plays, 1);
  counter->_playOnAwake = true;
  counter->SetEnabled(false);
  counter->SetEnabled(true);
  engine.RunFrames(3, 0.01);
  EXPECT_EQ(plays, 1) << "with play on awake the enable does not play";
}

TEST_F(ValueCounterTest, TheCountDiesWithItsObject) {
  text->SetText("300");
  counter->Play();
  engine.RunFrames(1, 0.1);
  Engine::Destroy(object.get());
  engine.RunFrames(3, 0.1);
  // Only 0.4 of the second has passed, so the count cannot have ended by itself: the tween has to
  // go with the destroyed object.
  EXPECT_EQ(Engine::Tweening::TotalActiveTweens(), 0);
}

TEST(NumberStylesTest, ParsesByFlags) {
  struct Case {
    const char* text;
    int styles;
    std::optional<double> value;
  } cases[] = {
      {.text = " -2,500.75 ", .styles = 103, .value = -2500.75},
      {.text = "1,234", .styles = 103, .value = 1234},
      {.text = "(500)", .styles = 103, .value = std::nullopt},
      {.text = "(500)", .styles = 103 | 16, .value = -500},
      {.text = "1e3", .styles = 103, .value = std::nullopt},
      {.text = "1e3", .styles = 103 | 128, .value = 1000},
      {.text = "5-", .styles = 103 | 8, .value = -5},
      {.text = "1,234", .styles = 7, .value = std::nullopt},
      {.text = "1.5", .styles = 7, .value = std::nullopt},
      {.text = "ff", .styles = 512, .value = 255},
      {.text = "\xC2\xA4" "12", .styles = 103 | 256, .value = 12},
      {.text = "-", .styles = 103, .value = std::nullopt},
      {.text = ",5", .styles = 103, .value = std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(TryParseNumber(c.text, static_cast<NumberStyles>(c.styles)), c.value);
  }
}

}  // namespace
}  // namespace Orvex::UI
