/*
 * Drives a plain and a stacked progress bar inside a test engine and checks what reaches the fill
 * images, the listener and the rects placed beside the fill. The first fixture wires one bar to a
 * fill, a fill area and a listener that logs into calls; the second gives a stacked bar two image
 * segments and a colour table. Where a range matters it is set before the value, because values
 * are given in range units and become a fill amount during the set. Immediate results are read at
 * once, while animation, handle placement and the border's first sync need frames run by the
 * engine.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/base/Exceptions.h"
#include "engine/core/Runtime.h"
#include "framework/ui/progress/PlayerTrainingStackedProgressBarColorRanges.h"
#include "framework/ui/progress/UIProgressBar.h"
#include "framework/ui/progress/UIProgressBarBorderView.h"
#include "framework/ui/progress/UIStackedProgressBar.h"
#include "framework/ui/tests/UiComponentTestSupport.h"

namespace Orvex::UI {
namespace {

// The fill has the bar's full 200 × 20 size, so a fill amount of 0.25 covers 50 units across or 5
// units up.
class ProgressBarTest : public Testing::UiComponentFixture {
 protected:
  ProgressBarTest() : canvas(MakeCanvas()), object(MakeUi("bar", canvas.get())) {
    Place(RT(*object), {200, 20});
    bar = object->AddComponent<UIProgressBar>();
    fillObject = MakeUi("fill", object.get());
    Place(RT(*fillObject), {200, 20});
    fill = fillObject->AddComponent<UISlicedFilledImageView>();
    fill->SetFillAmount(0);
    bar->fill = fill.get();
    areaObject = MakeUi("area", object.get());
    bar->fillArea = &RT(*areaObject);
    // The listener gets the normalized value, not the input: 50 in 0..200 logs 0.25.
    bar->OnValueChanged.Add([this](float p) { calls.push_back(p); });
  }
  static void Place(Engine::RectTransform& t, Engine::Vector2 size) {
    t.SetAnchorMin({0, 0});
    t.SetAnchorMax({0, 0});
    t.SetPivot({0, 0});
    t.SetSizeDelta(size);
  }

  std::shared_ptr<Engine::GameObject> canvas, object, fillObject, areaObject;
  std::shared_ptr<UIProgressBar> bar;
  std::shared_ptr<UISlicedFilledImageView> fill;
  std::vector<float> calls;
};

// The value is reported twice even without animation. The completion runs inside SetValue, after
// both reports, so the size check sits in the callback itself.
TEST_F(ProgressBarTest, ImmediateSetCallsTheListenerTwiceThenCompletes) {
  bar->SetRange(0, 200);
  bool completed = false;
  bar->SetValue(50, true, false, [&] {
    EXPECT_EQ(calls.size(), 2u) << "completion after both calls";
    completed = true;
  });
  EXPECT_FLOAT_EQ(bar->value, 0.25f);
  EXPECT_FLOAT_EQ(fill->fillAmount(), 0.25f);
  EXPECT_EQ(calls, (std::vector<float>{0.25f, 0.25f}));
  EXPECT_TRUE(completed);
}

TEST_F(ProgressBarTest, ValueToFillMapping) {
  struct Case {
    // input is in range units and value is the normalized result: 30 in 20..60 gives (30 − 20) /
    // 40 = 0.25, and inputs past either end clamp to 0 or 1.
    float min, max, input, value;
  };
  const Case cases[] = {
      {.min = 0, .max = 100, .input = -20, .value = 0},
      {.min = 0, .max = 100, .input = 140, .value = 1},
      {.min = 20, .max = 60, .input = 30, .value = 0.25f},
      // Reversed: span 10, input − 10 clamped into 0..10.
      {.min = 10, .max = 0, .input = 5, .value = 0},
      {.min = 10, .max = 0, .input = 15, .value = 0.5f},
      // An empty range shows an empty fill instead of 0 / 0.
      {.min = 5, .max = 5, .input = 5, .value = 0},
      {.min = 5, .max = 5, .input = 9, .value = 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.min << ".." << c.max << " input " << c.input);
    // No case expects 0.7, so a set that failed to write the fill would show, also where the
    // result is 0.
    fill->SetFillAmount(0.7f);
    bar->SetRange(c.min, c.max);
    EXPECT_EQ(bar->range().min, c.min);
    bar->SetValue(c.input, false);
    EXPECT_FALSE(std::isnan(bar->value));
    EXPECT_FLOAT_EQ(bar->value, c.value);
    EXPECT_FLOAT_EQ(fill->fillAmount(), c.value);
  }
}

TEST_F(ProgressBarTest, WithoutCallbackOnlyTheCompletionRuns) {
  bool completed = false;
  bar->SetValue(0.5f, false, false, [&] { completed = true; });
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(completed);
  bar->SetValue(1, false, true, [&] { completed = true; });
  // The reset comes after the call, so the final check passes only if the completion runs during
  // Advance; one run inside SetValue would be wiped out here.
  completed = false;
  engine.Advance(1);
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(completed);
}

TEST_F(ProgressBarTest, AnimatedSetStepsAndRepeatsTheTargetAtTheEnd) {
  int completions = 0;
  bar->SetValue(1, true, true, [&] { ++completions; });
  EXPECT_FLOAT_EQ(fill->fillAmount(), 0) << "an animated set moves nothing in the call";
  engine.Advance(0.25f);
  ASSERT_FALSE(calls.empty());
  EXPECT_GT(fill->fillAmount(), 0);
  EXPECT_LT(fill->fillAmount(), 1);
  EXPECT_EQ(completions, 0);
  engine.Advance(0.5f);
  EXPECT_EQ(completions, 1);
  // The check at 0.25 s saw a step before the end, and the end adds 1 twice, so three is the least
  // count.
  ASSERT_GE(calls.size(), 3u);
  EXPECT_FLOAT_EQ(calls[calls.size() - 1], 1);
  EXPECT_FLOAT_EQ(calls[calls.size() - 2], 1);
  for (size_t i = 1; i < calls.size(); ++i) EXPECT_GE(calls[i], calls[i - 1]);
}

TEST_F(ProgressBarTest, NewValueContinuesFromTheCurrentFill) {
  bool firstCompleted = false;
  bar->SetValue(1, true, true, [&] { firstCompleted = true; });
  engine.Advance(0.25f);
  float reached = fill->fillAmount();
  // Keeps the later 0.1 bound meaningful: one 0.02 s frame back towards 0 must land between 0.1
  // and the amount reached here.
  ASSERT_GT(reached, 0.2f);
  calls.clear();
  bar->SetValue(0, true, true);
  engine.RunFrames(1, 0.02f);
  ASSERT_FALSE(calls.empty());
  EXPECT_LT(calls.front(), reached);
  EXPECT_GT(calls.front(), 0.1f) << "started from the current fill, not from 0 or 1";
  engine.Advance(1);
  EXPECT_FLOAT_EQ(fill->fillAmount(), 0);
  EXPECT_FALSE(firstCompleted) << "the replaced animation is stopped, not completed";
}

// The fixture still holds shared pointers to the object and the bar, so a missing completion
// cannot be put down to freed memory.
TEST_F(ProgressBarTest, AnimationDiesWithTheBar) {
  bool completed = false;
  bar->SetValue(1, true, true, [&] { completed = true; });
  engine.Advance(0.1f);
  Engine::Destroy(object.get());
  engine.Advance(1);
  EXPECT_FALSE(completed);
}

TEST_F(ProgressBarTest, HandleFollowsTheFillAtTheEndOfTheFrame) {
  auto handleObject = MakeUi("handle", object.get());
  auto handle = handleObject->AddComponent<UIImageView>();
  // The y of 7 must survive: the bar moves the handle along x alone, to 0.5 × 200 = 100.
  RT(*handleObject).SetAnchoredPosition({0, 7});
  bar->uiImageViewHandle = handle.get();
  bar->SetHandleActive(true);
  EXPECT_TRUE(bar->hasHandle);
  bar->SetValue(0.5f, false);
  EXPECT_FLOAT_EQ(RT(*handleObject).anchoredPosition().x, 0) << "placed only at the end of the frame";
  engine.RunFrames(1);
  EXPECT_FLOAT_EQ(RT(*handleObject).anchoredPosition().x, 100);
  EXPECT_FLOAT_EQ(RT(*handleObject).anchoredPosition().y, 7);

  bar->SetHandleActive(false);
  EXPECT_FALSE(handleObject->ActiveSelf());
}

TEST_F(ProgressBarTest, SetHandleActiveWithoutHandleChangesNothing) {
  bar->SetHandleActive(true);
  EXPECT_FALSE(bar->hasHandle);
}

TEST_F(ProgressBarTest, FillAreaFollowsTheFillInEachDirection) {
  struct Case {
    FillDirection direction;
    // The pivot lies on the edge where the fill starts, so the area grows away from it: Left at
    // 0.25 keeps its right edge at 200 and spans 150..200.
    Engine::Vector2 pivot;
    Engine::Rect world;  // inside the bar at (0, 0)–(200, 20)
  };
  // The fill image is 200 × 20, filled to 0.25.
  const Case cases[] = {
      {.direction = FillDirection::Right, .pivot = {0, 0.5f}, .world = {0, 0, 50, 20}},
      {.direction = FillDirection::Left, .pivot = {1, 0.5f}, .world = {150, 0, 50, 20}},
      {.direction = FillDirection::Up, .pivot = {0.5f, 0}, .world = {0, 0, 200, 5}},
      {.direction = FillDirection::Down, .pivot = {0.5f, 1}, .world = {0, 15, 200, 5}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.direction));
    bar->SetDirection(c.direction);
    EXPECT_EQ(fill->fillDirection(), c.direction);
    // From the second case on the value is already 0.25, so the area has to be right for the new
    // direction although the value does not change.
    bar->SetValue(0.25f, false);
    auto& area = RT(*areaObject);
    EXPECT_EQ(area.pivot(), c.pivot);
    auto corners = area.GetWorldCorners();  // bottom-left first, top-right third
    EXPECT_NEAR(corners[0].x, c.world.x, 1e-4);
    EXPECT_NEAR(corners[0].y, c.world.y, 1e-4);
    EXPECT_NEAR(corners[2].x, c.world.x + c.world.width, 1e-4);
    EXPECT_NEAR(corners[2].y, c.world.y + c.world.height, 1e-4);
  }
}

TEST_F(ProgressBarTest, BorderViewFollowsTheBarAndLetsGo) {
  // Set before the view exists and without a notification, so the view has to read 0.3 from the
  // bar by itself.
  bar->SetValue(0.3f, false);
  auto borderObject = MakeUi("border", object.get());
  auto borderImage = borderObject->AddComponent<UISlicedFilledImageView>();
  borderImage->SetFillAmount(1);
  auto viewObject = Engine::GameObject::Create("border view", object.get());
  // Adding the view to an active object would wake it with no bar assigned; staying inactive lets
  // both fields be filled first.
  viewObject->SetActive(false);
  Engine::RectTransform::GetOrAdd(*viewObject);
  auto view = viewObject->AddComponent<UIProgressBarBorderView>();
  view->_progressBar = bar.get();
  view->_borderImageViews = {borderImage.get()};
  size_t listeners = bar->OnValueChanged.Count();
  viewObject->SetActive(true);  // wakes
  EXPECT_EQ(bar->OnValueChanged.Count(), listeners + 1);
  EXPECT_FLOAT_EQ(borderImage->fillAmount(), 1);
  engine.RunFrames(1);
  EXPECT_FLOAT_EQ(borderImage->fillAmount(), 0.3f);

  bar->SetValue(0.8f, true);
  EXPECT_FLOAT_EQ(borderImage->fillAmount(), 0.8f);

  // The view must unsubscribe as it is destroyed; a listener left behind would carry the 0.1 below
  // to the border.
  Engine::DestroyImmediate(viewObject.get());
  EXPECT_EQ(bar->OnValueChanged.Count(), listeners);
  bar->SetValue(0.1f, true);
  EXPECT_FLOAT_EQ(borderImage->fillAmount(), 0.8f);
}

// ---- Stacked bar ------------------------------------------------------------------------------

class StackedProgressBarTest : public Testing::UiComponentFixture {
 protected:
  StackedProgressBarTest() : object(MakeUi("stacked")) {
    bar = object->AddComponent<View::Elements::UIStackedProgressBar>();
    for (int i = 0; i < 2; ++i) {
      auto o = MakeUi("segment", object.get());
      auto image = o->AddComponent<UIImageView>();
      image->SetType(Engine::Image::Type::Filled);
      image->SetFillAmount(0.5f);
      segments.push_back(o);
      images.push_back(image);
      bar->_data.push_back({.fill = image.get(), .value = 0, .color = {}});
    }
    ranges = std::make_shared<View::Elements::PlayerTrainingStackedProgressBarColorRanges>();
    // The ranges leave a gap between 40 and 41, which fractional values such as 40.5 fall into.
    ranges->_ranges = {
        {.startColor = red, .endColor = yellow, .start = 0, .end = 40},
        {.startColor = blue, .endColor = green, .start = 41, .end = 100},
    };
    bar->_colorRanges = ranges;
  }

  const Engine::Color red{1, 0, 0, 1}, yellow{1, 1, 0, 1}, blue{0, 0, 1, 1}, green{0, 1, 0, 1};
  std::shared_ptr<Engine::GameObject> object;
  std::shared_ptr<View::Elements::UIStackedProgressBar> bar;
  std::vector<std::shared_ptr<Engine::GameObject>> segments;
  std::vector<std::shared_ptr<UIImageView>> images;
  std::shared_ptr<View::Elements::PlayerTrainingStackedProgressBarColorRanges> ranges;
};

TEST_F(StackedProgressBarTest, StoresOffsetValuesClampedAndFillsStoredOverMaximum) {
  struct Case {
    // value is an offset from the minimum: in 10..20, 5 is stored as 10 + 5 = 15 and fills 15 / 20
    // = 0.75, while 50 would reach 60 and is held at 20.
    float min, max, value, stored, fillAmount;
  };
  const Case cases[] = {
      {.min = 0, .max = 100, .value = 150, .stored = 100, .fillAmount = 1},
      {.min = 0, .max = 100, .value = -5, .stored = 0, .fillAmount = 0},
      {.min = 0, .max = 100, .value = 25, .stored = 25, .fillAmount = 0.25f},
      // A minimum other than 0 offsets the value; the fill is stored over maximum.
      {.min = 10, .max = 20, .value = 5, .stored = 15, .fillAmount = 0.75f},
      {.min = 10, .max = 20, .value = 50, .stored = 20, .fillAmount = 1},
      // A maximum of 0 shows an empty fill instead of 0 / 0.
      {.min = 0, .max = 0, .value = 3, .stored = 0, .fillAmount = 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.min << ".." << c.max << " value " << c.value);
    bar->SetRange(c.min, c.max);
    bar->SetValue(1, c.value);
    EXPECT_FLOAT_EQ(bar->GetValue(1), c.stored);
    EXPECT_FLOAT_EQ(images[1]->fillAmount(), c.fillAmount);
  }
  EXPECT_FLOAT_EQ(images[0]->fillAmount(), 0.5f) << "other segments untouched";
}

TEST_F(StackedProgressBarTest, SetRangeAloneLeavesTheFills) {
  bar->SetRange(0, 10);
  bar->SetValue(0, 5);
  // The new range would make 5 a fill of 0.05, yet the image stays at 5 / 10 until the next
  // SetValue.
  bar->SetRange(0, 100);
  EXPECT_FLOAT_EQ(images[0]->fillAmount(), 0.5f);
  bar->SetValue(0, 5);
  EXPECT_FLOAT_EQ(images[0]->fillAmount(), 0.05f);
}

TEST_F(StackedProgressBarTest, ColoursByValueRange) {
  bar->SetColorByRange(0, 37.9f);  // 41..100 is looked at first and skipped
  Engine::Color expected = Engine::Color::Lerp(red, yellow, 37.9f / 40);
  EXPECT_EQ(images[0]->color(), expected);
  EXPECT_EQ(bar->_data[0].color, expected);
  bar->SetColorByRange(1, 70);
  // Blending is measured from the range's own start: (70 − 41) / (100 − 41) = 29 / 59.
  EXPECT_EQ(images[1]->color(), Engine::Color::Lerp(blue, green, 29.0f / 59));
  bar->SetColorByRange(1, 40.5f);  // whole part 40: the first range, blended to its end
  EXPECT_EQ(images[1]->color(), yellow);
  // No range holds 250, so the segment turns white rather than keeping its last colour.
  bar->SetColorByRange(1, 250);
  EXPECT_EQ(images[1]->color(), (Engine::Color{1, 1, 1, 1}));

  // While playing, 30 would blend 30 / 40 of the way from red to yellow. The flag is set through a
  // static call, so it is switched back before the test ends.
  Engine::Application::SetPlaying(false);
  EXPECT_EQ(ranges->GetColor(30), red) << "outside a running application: the start colour";
  Engine::Application::SetPlaying(true);
}

TEST_F(StackedProgressBarTest, AnimatedSetColoursEachStepAndCompletes) {
  bar->SetRange(0, 100);
  bar->SetValue(0, 10);
  bool completed = false;
  // Here the target comes first and the index second, the reverse of SetValue(index, value).
  auto tween = bar->SetValueAnimated(80, 0, Engine::Ease::Linear, 1, [&] { completed = true; });
  EXPECT_TRUE(tween.IsActive());
  engine.Advance(0.5f);
  float midway = bar->GetValue(0);
  EXPECT_GT(midway, 10);
  EXPECT_LT(midway, 80);
  EXPECT_EQ(images[0]->color(), ranges->GetColor(midway));
  engine.Advance(1);
  EXPECT_TRUE(completed);
  EXPECT_FLOAT_EQ(bar->GetValue(0), 80);
  EXPECT_EQ(images[0]->color(), ranges->GetColor(80));
}

// Two segments make 0 and 1 the valid indices; 2 is the first past the end, and setters and getter
// alike throw instead of ignoring it.
TEST_F(StackedProgressBarTest, IndexOutsideTheSegmentsIsAnError) {
  EXPECT_THROW(bar->SetValue(2, 1), Engine::ArgumentOutOfRangeException);
  EXPECT_THROW(bar->GetValue(-1), Engine::ArgumentOutOfRangeException);
  EXPECT_THROW(bar->SetColor(5, {}), Engine::ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace Orvex::UI
