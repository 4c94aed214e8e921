// The range slider: clamping and rounding of both values, normalized positions, and the pointer:
// handle picks, overlapping handles, bar drags, releases.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerInputModule.h"
#include "engine/ui/testing/InputSimulator.h"
#include "framework/ui/slider/UIRangeSlider.h"
#include "framework/ui/tests/UiComponentTestSupport.h"

namespace Orvex::View::Elements {
namespace {

using Engine::Vector2;
using Events = std::vector<std::pair<float, float>>;

// A 400 × 40 slider at screen x 100..500, y 100..140: fill and handles (10 wide) in stretched areas.
class RangeSliderTest : public UI::Testing::UiComponentFixture {
 protected:
  RangeSliderTest() {
    canvas->AddComponent<Engine::GraphicRaycaster>();
    auto systemObject = Engine::GameObject::Create("EventSystem");
    systemObject->AddComponent<Engine::EventSystem>();
    systemObject->AddComponent<Engine::PointerInputModule>();
    systems.push_back(systemObject);

    sliderObject->SetActive(false);
    RT(*sliderObject).SetSizeDelta({400, 40});
    RT(*sliderObject).SetAnchoredPosition({300 - 540, 120 - 960});
    auto fillArea = Stretched("Fill Area", sliderObject.get());
    fill = Part("Fill", fillArea.get(), 0);
    auto handleArea = Stretched("Handle Area", sliderObject.get());
    low = Part("Low", handleArea.get(), 10);
    high = Part("High", handleArea.get(), 10);
    slider = sliderObject->AddComponent<UIRangeSlider>();
    slider->SetFillRect(&RT(*fill));
    slider->SetLowHandleRect(&RT(*low));
    slider->SetHighHandleRect(&RT(*high));
    sliderObject->SetActive(true);
    slider->OnValueChanged().Add([this](float l, float h) { events.emplace_back(l, h); });
  }

  std::shared_ptr<Engine::GameObject> Stretched(const std::string& name, Engine::GameObject* parent) {
    auto o = MakeUi(name, parent);
    RT(*o).SetAnchorMin({0, 0});
    RT(*o).SetAnchorMax({1, 1});
    RT(*o).SetSizeDelta({0, 0});
    return o;
  }
  std::shared_ptr<Engine::GameObject> Part(const std::string& name, Engine::GameObject* parent, float width) {
    auto o = MakeUi(name, parent);
    RT(*o).SetSizeDelta({width, 0});
    o->AddComponent<Engine::Image>();
    return o;
  }
  static float X(float normalized) { return 100 + 400 * normalized; }
  Events Take() { return std::exchange(events, {}); }

  void Set(float min, float max, float lowValue, float highValue) {
    slider->SetMinValue(min);
    slider->SetMaxValue(max);
    slider->SetValueWithoutNotify(min, max);  // low is clamped to the high value present, so widen first
    slider->SetValueWithoutNotify(lowValue, highValue);
    Take();
  }
  void Press(float x) {
    input.Press({x, 120});
    engine.RunFrames(1);
  }
  void DragTo(float x) {
    input.MoveTo({x, 120});
    engine.RunFrames(1);
  }
  void Release() {
    input.Release();
    engine.RunFrames(1);
  }

  std::shared_ptr<Engine::GameObject> canvas = MakeCanvas();
  std::shared_ptr<Engine::GameObject> sliderObject = MakeUi("Slider", canvas.get());
  std::vector<std::shared_ptr<Engine::GameObject>> systems;
  std::shared_ptr<Engine::GameObject> fill, low, high;
  std::shared_ptr<UIRangeSlider> slider;
  Engine::Testing::InputSimulator input;
  Events events;
};

TEST_F(RangeSliderTest, WholeNumbersRoundHalfToEvenWithinTheOtherValue) {
  slider->SetMinValue(-10);
  slider->SetMaxValue(10);
  slider->SetWholeNumbers(true);
  slider->SetHighValue(6);
  struct Case {
    float input, stored;
  };
  for (const Case c : {Case{-2.5f, -2}, Case{4.5f, 4}, Case{5.5f, 6}, Case{2.5f, 2}, Case{3.5f, 4}, Case{8, 6},
                       Case{-12, -10}}) {
    slider->SetLowValue(c.input);
    EXPECT_EQ(slider->lowValue(), c.stored) << c.input;
  }
  Take();
  slider->SetLowValue(-10);  // the same value again: no event
  EXPECT_TRUE(Take().empty());
  slider->SetValueWithoutNotify(1, 2);
  EXPECT_TRUE(Take().empty());
  EXPECT_EQ(slider->lowValue(), 1);
  EXPECT_EQ(slider->highValue(), 2);
  slider->SetMaxValue(1.5f);  // high clamped to 1.5 rounds half to even back to 2: no change
  EXPECT_TRUE(Take().empty());
  slider->SetMaxValue(1);  // high is clamped, raising the event once
  EXPECT_EQ(Take(), (Events{{1, 1}}));
}

// A minimum raised past the high value inverts the low value's bounds; taking them in order
// still gives one answer where an ordered clamp may not be given lower > upper.
TEST_F(RangeSliderTest, RaisedMinimumPassingTheHighValueTakesBothToIt) {
  Set(0, 10, 2, 4);
  slider->SetMinValue(6);
  EXPECT_EQ(Take(), (Events{{6, 4}, {6, 6}}));
  EXPECT_EQ(slider->lowValue(), 6);
  EXPECT_EQ(slider->highValue(), 6);
}

TEST_F(RangeSliderTest, NormalizedValuesPlaceTheFillAndHandles) {
  Set(0, 10, 2, 6);
  EXPECT_FLOAT_EQ(slider->NormalizedLowValue(), 0.2f);
  EXPECT_TRUE(Vector2::Exactly(RT(*fill).anchorMin(), {0.2f, 0}));
  EXPECT_TRUE(Vector2::Exactly(RT(*fill).anchorMax(), {0.6f, 1}));
  EXPECT_TRUE(Vector2::Exactly(RT(*high).anchorMin(), {0.6f, 0}));
  EXPECT_EQ(slider->tracker().entries().size(), 3u);
  slider->SetNormalizedHighValue(2);  // clamped to 1
  EXPECT_EQ(slider->highValue(), 10);

  Set(5, 5, 5, 5);  // an empty range: both at the left end
  EXPECT_EQ(slider->NormalizedLowValue(), 0);
  EXPECT_EQ(slider->NormalizedHighValue(), 0);
  EXPECT_TRUE(Vector2::Exactly(RT(*high).anchorMax(), {0, 1}));

  // The absolute floor is eight of the smallest subnormal, so a range of 1e-40 is still a range.
  Set(0, 1e-40f, 0, 1e-40f);
  EXPECT_EQ(slider->NormalizedHighValue(), 1);
  Set(0, 5e-45f, 0, 5e-45f);  // below the floor: empty
  EXPECT_EQ(slider->NormalizedHighValue(), 0);

  sliderObject->SetActive(false);
  EXPECT_TRUE(slider->tracker().entries().empty());
}

TEST_F(RangeSliderTest, BarDragsMoveLowThenHigh) {
  struct Case {
    float low, high, pointer;
    Events expected;
  };
  const Case cases[] = {
      {0.5f, 0.75f, 0.25f, {{0.125f, 0.75f}, {0.125f, 0.375f}}},
      {0.25f, 0.5f, 0, {{0, 0.5f}, {0, 0.25f}}},
      {0.2f, 0.4f, 0.4f, {{0.3f, 0.4f}, {0.3f, 0.5f}}},
      // The low value is capped at the old high on a large jump right: the bar shortens.
      {0.2f, 0.4f, 0.9f, {{0.4f, 0.4f}, {0.4f, 1.0f}}},
      {0.6f, 0.8f, 1.2f, {{0.8f, 0.8f}, {0.8f, 1.0f}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.low << ".." << c.high << " to " << c.pointer);
    Set(0, 1, c.low, c.high);
    Press(X((c.low + c.high) / 2));
    EXPECT_EQ(slider->interactionState, UIRangeSlider::InteractionState::Bar);
    EXPECT_TRUE(Take().empty());
    DragTo(X(c.pointer));
    const Events got = Take();
    ASSERT_EQ(got.size(), c.expected.size());
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_NEAR(got[i].first, c.expected[i].first, 1e-5) << i;
      EXPECT_NEAR(got[i].second, c.expected[i].second, 1e-5) << i;
    }
    Release();
    EXPECT_EQ(slider->interactionState, UIRangeSlider::InteractionState::None);
  }
}

TEST_F(RangeSliderTest, OverlappingHandlesLetTheFirstDragChoose) {
  // 3 and 3.0625 are less than 0.1 apart: the press takes the high handle, the first drag left
  // switches to the low one and moves nothing; the next drag moves it.
  Set(0, 10, 3, 3.0625f);
  Press(X(0.3f) + 1);
  EXPECT_EQ(slider->interactionState, UIRangeSlider::InteractionState::High);
  DragTo(X(0.3f) - 20);
  EXPECT_EQ(slider->interactionState, UIRangeSlider::InteractionState::Low);
  EXPECT_TRUE(Take().empty());
  DragTo(X(0.2f));
  ASSERT_EQ(events.size(), 1u);
  EXPECT_NEAR(events[0].first, 2 - 10 * (1.0f / 400), 1e-4);  // less the grab offset of 1
  EXPECT_EQ(events[0].second, 3.0625f);
  Take();
  Release();
  EXPECT_EQ(high->GetSiblingIndex(), 1u);  // the high handle goes to the front on release

  // 3 and 3.25 are apart: a drag of the high handle moves it at once.
  Set(0, 10, 3, 3.25f);
  Press(X(0.325f));
  EXPECT_EQ(slider->interactionState, UIRangeSlider::InteractionState::High);
  DragTo(X(0.4f));
  EXPECT_EQ(Take(), (Events{{3, 4}}));
  Release();

  // Overlapping, first drag to the right: the high handle.
  Set(0, 10, 5, 5);
  Press(X(0.5f));
  DragTo(X(0.5f) + 10);
  EXPECT_EQ(slider->interactionState, UIRangeSlider::InteractionState::High);
  EXPECT_TRUE(Take().empty());
  DragTo(X(0.7f));
  EXPECT_EQ(Take(), (Events{{5, 7}}));
}

TEST_F(RangeSliderTest, SecondaryButtonsAndNonInteractableSlidersDoNothing) {
  Set(0, 1, 0.2f, 0.4f);
  Engine::PointerEventData right;
  right.button = Engine::PointerEventData::InputButton::Right;
  right.position = {X(0.4f), 120};
  slider->OnPointerDown(right);
  slider->OnDrag(right);
  EXPECT_EQ(slider->interactionState, UIRangeSlider::InteractionState::None);
  slider->SetInteractable(false);
  Press(X(0.4f));
  DragTo(X(0.9f));
  EXPECT_TRUE(Take().empty());
  EXPECT_FLOAT_EQ(slider->highValue(), 0.4f);
}

}  // namespace
}  // namespace Orvex::View::Elements
