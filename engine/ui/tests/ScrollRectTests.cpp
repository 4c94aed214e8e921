#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/tests/InputTestSupport.h"

using namespace Engine;
using namespace Engine::UiTest;

namespace {

// A 200 × 200 scroll area at screen (100, 100)–(300, 300) whose content is as wide as the view,
// 600 high and anchored to its top: anchored y 0 shows the top, 400 the bottom.
class ScrollRectTest : public InputFixture {
 protected:
  ScrollRectTest() {
    auto area = PlaceGraphic(*canvas, "Scroll", 100, 100, 200, 200);
    auto content = MakeChild(*area, "Content");
    contentRect = &RT(*content);
    contentRect->SetAnchorMin({0, 1});
    contentRect->SetAnchorMax({1, 1});
    contentRect->SetPivot({0, 1});
    contentRect->SetSizeDelta({0, 600});
    contentRect->SetAnchoredPosition({0, 0});
    content->AddComponent<Graphic>();
    scroll = area->AddComponent<ScrollRect>();
    scroll->content = contentRect;
    scroll->horizontal = false;
    scroll->onValueChanged.Add([this](Vector2 p) { changes.push_back(p); });
    engine.RunFrames(1);
  }
  float Y() const { return contentRect->anchoredPosition().y; }

  RectTransform* contentRect = nullptr;
  std::shared_ptr<ScrollRect> scroll;
  std::vector<Vector2> changes;
};

constexpr float kFrame = static_cast<float>(Testing::EngineHarness::kFrame);

}  // namespace

TEST_F(ScrollRectTest, SettingTheNormalizedPositionMovesTheContentExactly) {
  struct Case {
    float normalized;
    float anchoredY;
  };
  const Case cases[] = {{.normalized = 0, .anchoredY = 400}, {.normalized = 0.25f, .anchoredY = 300},
                        {.normalized = 0.5f, .anchoredY = 200}, {.normalized = 1, .anchoredY = 0}};
  for (const auto& c : cases) {
    scroll->SetVerticalNormalizedPosition(c.normalized);
    EXPECT_FLOAT_EQ(Y(), c.anchoredY) << c.normalized;
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), c.normalized);
  }
  // The horizontal axis has nothing to scroll: a finite position in [0, 1] all the same.
  const float horizontal = scroll->horizontalNormalizedPosition();
  EXPECT_TRUE(std::isfinite(horizontal));
  EXPECT_TRUE(horizontal == 0 || horizontal == 1);
  // So has content shorter than the view.
  contentRect->SetSizeDelta({0, 100});
  const float vertical = scroll->verticalNormalizedPosition();
  EXPECT_TRUE(vertical == 0 || vertical == 1);
}

TEST_F(ScrollRectTest, ValueChangedIsRaisedInTheLateUpdateAfterAChange) {
  changes.clear();
  scroll->SetVerticalNormalizedPosition(0.5f);
  EXPECT_TRUE(changes.empty());
  engine.RunFrames(1);
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_FLOAT_EQ(changes[0].y, 0.5f);
  engine.RunFrames(2);
  EXPECT_EQ(changes.size(), 1u);
}

// Velocity decays by decelerationRate^dt each frame and moves the content by velocity × dt.
TEST_F(ScrollRectTest, InertiaDeceleratesTheContentFrameByFrame) {
  scroll->movementType = ScrollRect::MovementType::Unrestricted;
  scroll->SetVelocity({0, 600});
  engine.RunFrames(1);
  const float v1 = 600 * std::pow(0.135f, kFrame);
  EXPECT_FLOAT_EQ(scroll->velocity().y, v1);
  EXPECT_FLOAT_EQ(Y(), v1 * kFrame);
  engine.RunFrames(1);
  const float v2 = v1 * std::pow(0.135f, kFrame);
  EXPECT_FLOAT_EQ(Y(), v1 * kFrame + v2 * kFrame);
  scroll->StopMovement();
  const float stopped = Y();
  engine.RunFrames(3);
  EXPECT_FLOAT_EQ(Y(), stopped);
}

TEST_F(ScrollRectTest, AFlickDeceleratesAndClampsOrBouncesBackPerMovementType) {
  struct Case {
    ScrollRect::MovementType type;
    bool passesTheEnd;
    float restsAt;
  };
  const Case cases[] = {
      {.type = ScrollRect::MovementType::Clamped, .passesTheEnd = false, .restsAt = 400},
      {.type = ScrollRect::MovementType::Elastic, .passesTheEnd = true, .restsAt = 400},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    scroll->movementType = c.type;
    scroll->SetVerticalNormalizedPosition(1);
    scroll->SetVelocity({0, 2000});
    float peak = 0;
    for (int frame = 0; frame < 300; ++frame) {
      engine.RunFrames(1);
      peak = std::max(peak, Y());
    }
    EXPECT_EQ(peak > 400.5f, c.passesTheEnd) << peak;
    EXPECT_NEAR(Y(), c.restsAt, 0.01f);
    EXPECT_FLOAT_EQ(scroll->velocity().y, 0);
  }
  // Unrestricted keeps going: the frames' steps v0 × r^k × dt (r = 0.135^dt) add up to
  // v0 × dt × r / (1 − r), less what the stop below 1 unit/s cuts off.
  scroll->movementType = ScrollRect::MovementType::Unrestricted;
  scroll->SetVerticalNormalizedPosition(1);
  scroll->SetVelocity({0, 2000});
  engine.Advance(10);
  const float r = std::pow(0.135f, kFrame);
  EXPECT_NEAR(Y(), 2000 * kFrame * r / (1 - r), 1.0f);
}

// The drag begins 11 pixels down (threshold 10), then pulls the top edge 60 pixels into view.
TEST_F(ScrollRectTest, ADragPastTheEdgeIsElastic) {
  const float rubber = (1 - 1 / (60 * 0.55f / 200 + 1)) * 200;
  struct Case {
    ScrollRect::MovementType type;
    float whileDragged;
  };
  const Case cases[] = {
      {.type = ScrollRect::MovementType::Elastic, .whileDragged = -rubber},
      {.type = ScrollRect::MovementType::Clamped, .whileDragged = 0},
      {.type = ScrollRect::MovementType::Unrestricted, .whileDragged = -60},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    scroll->movementType = c.type;
    scroll->SetVerticalNormalizedPosition(1);
    scroll->StopMovement();
    engine.RunFrames(1);
    input.Press({200, 200});
    engine.RunFrames(1);
    input.MoveTo({200, 189});
    engine.RunFrames(1);
    EXPECT_TRUE(scroll->isDragging());
    input.MoveTo({200, 129});
    engine.RunFrames(1);
    EXPECT_NEAR(Y(), c.whileDragged, 1e-3f);
    input.Release();
    engine.Advance(2);
    if (c.type != ScrollRect::MovementType::Unrestricted) {
      EXPECT_NEAR(Y(), 0, 0.01f);
    }
  }
}

TEST_F(ScrollRectTest, ADragMovesTheContentWithThePointer) {
  scroll->movementType = ScrollRect::MovementType::Clamped;
  input.Press({200, 120});
  input.MoveTo({200, 140});  // begins the drag here
  input.MoveTo({200, 240});
  engine.RunFrames(1);
  EXPECT_FLOAT_EQ(Y(), 100);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.75f);
  input.Release();
  engine.RunFrames(1);
  EXPECT_FALSE(scroll->isDragging());
}

TEST_F(ScrollRectTest, TheWheelScrollsBySensitivityAndClamps) {
  scroll->movementType = ScrollRect::MovementType::Clamped;
  scroll->scrollSensitivity = 50;
  input.Scroll({200, 200}, {0, -2});
  engine.RunFrames(1);
  EXPECT_FLOAT_EQ(Y(), 100);
  input.Scroll({200, 200}, {0, -20});
  engine.RunFrames(1);
  EXPECT_FLOAT_EQ(Y(), 400);
}

TEST_F(ScrollRectTest, ALostContentOrANonNumberLeavesTheAreaStill) {
  scroll->SetVerticalNormalizedPosition(std::nanf(""));
  EXPECT_FLOAT_EQ(Y(), 0);
  scroll->SetVelocity({0, 500});
  DestroyImmediate(contentRect->GetGameObject());
  engine.RunFrames(3);
  EXPECT_EQ(scroll->content.get(), nullptr);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
}

// A button in the list clicks on a tap; a press on it that moves past the threshold scrolls the
// list instead, and the button gets no click.
TEST_F(ScrollRectTest, AButtonInTheListClicksOrGivesWayToTheScroll) {
  scroll->movementType = ScrollRect::MovementType::Clamped;
  auto row = Place(*contentRect->GetGameObject(), "Row", 100, 200, 200, 100);
  row->AddComponent<Graphic>();
  auto button = row->AddComponent<Button>();
  int clicks = 0;
  button->onClick.Add([&] { ++clicks; });

  input.Tap({200, 250});
  engine.RunFrames(1);
  EXPECT_EQ(clicks, 1);

  input.Press({200, 250});
  engine.RunFrames(1);
  input.MoveInSteps({200, 290}, 4);
  engine.RunFrames(1);
  EXPECT_FLOAT_EQ(Y(), 30);  // the drag began 10 pixels up, then followed 30 more
  EXPECT_FALSE(button->IsPressed());
  input.Release();
  engine.RunFrames(1);
  EXPECT_EQ(clicks, 1);
  EXPECT_GT(Y(), 30);  // and the list flies on with the drag's velocity
}

// The content's bounds are measured once and kept while nothing under the area changes: each change
// that moves or resizes them is read at once. Vertical position = 1 - y / (content height - view height).
TEST_F(ScrollRectTest, KeptBoundsFollowEveryChangeOfTheContentOrTheView) {
  auto* area = contentRect->parent();
  ASSERT_NE(area, nullptr);
  contentRect->SetAnchoredPosition({0, 200});
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.5f);
  engine.RunFrames(1);
  struct Case {
    const char* change;
    std::function<void()> apply;
    float expected;
  };
  const Case cases[] = {
      {"the content grows", [&] { contentRect->SetSizeDelta({0, 1000}); }, 0.75f},
      {"the view grows", [&] { area->SetSizeDelta({200, 400}); }, 1 - 200.0f / 600},
      {"the content is scaled", [&] { contentRect->SetLocalScale({1, 2, 1}); }, 1 - 200.0f / 1600},
      {"the content moves", [&] { contentRect->SetAnchoredPosition({0, 400}); }, 1 - 400.0f / 1600},
  };
  for (const auto& c : cases) {
    c.apply();
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), c.expected) << c.change;
    engine.RunFrames(1);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), c.expected) << c.change << ", a frame later";
  }
}

// A still area skips its late update; whatever changes between frames is still taken up by the
// next one: each case comes to rest first, then changes one thing.
TEST_F(ScrollRectTest, AnAreaAtRestStillTakesUpEveryChangeInTheNextFrame) {
  auto* area = contentRect->parent();
  ASSERT_NE(area, nullptr);
  struct Case {
    const char* change;
    ScrollRect::MovementType movement;
    float restY;
    std::function<void()> apply;
    float expectedY;
  };
  const Case cases[] = {
      {"the content is moved past its end", ScrollRect::MovementType::Clamped, 200,
       [&] { contentRect->SetAnchoredPosition({0, 500}); }, 400},
      {"the view grows", ScrollRect::MovementType::Clamped, 400, [&] { area->SetSizeDelta({200, 400}); }, 200},
      {"the content shrinks", ScrollRect::MovementType::Clamped, 400, [&] { contentRect->SetSizeDelta({0, 300}); }, 100},
      {"the movement turns clamped", ScrollRect::MovementType::Unrestricted, 500,
       [&] { scroll->movementType = ScrollRect::MovementType::Clamped; }, 400},
      {"a velocity is given", ScrollRect::MovementType::Clamped, 0, [&] { scroll->SetVelocity({0, 600}); },
       600 * kFrame * std::pow(scroll->decelerationRate, kFrame)},
  };
  for (const auto& c : cases) {
    area->SetSizeDelta({200, 200});
    contentRect->SetSizeDelta({0, 600});
    scroll->movementType = c.movement;
    contentRect->SetAnchoredPosition({0, c.restY});
    engine.RunFrames(3);
    ASSERT_FLOAT_EQ(Y(), c.restY) << c.change;
    const std::size_t before = changes.size();
    engine.RunFrames(2);
    ASSERT_EQ(changes.size(), before) << c.change << ": nothing changed at rest";
    c.apply();
    engine.RunFrames(1);
    EXPECT_NEAR(Y(), c.expectedY, 1e-3f) << c.change;
    EXPECT_GT(changes.size(), before) << c.change;
  }
}
