#include <gtest/gtest.h>

#include "framework/core/platform/DragExtensions.h"

using namespace Orvex::Core::Extensions;

namespace {

// The two positions of the engine's pointer event data that the classification reads.
struct Vector2 {
  float x = 0;
  float y = 0;
};
struct PointerEventData {
  Vector2 position;
  Vector2 pressPosition;
};

PointerEventData Drag(Vector2 from, Vector2 to) { return PointerEventData{to, from}; }

}  // namespace

TEST(DragClassification, VerticalAboveTheThresholdOtherwiseHorizontal) {
  struct Case {
    const char* name;
    Vector2 from, to;
    float threshold;
    bool vertical;
  };
  const Case cases[] = {
      {"diagonal: |y| 0.7071 > 0.7", {0, 0}, {10, 10}, kDefaultDragThreshold, true},
      {"(10, 7): |y| 0.5735", {0, 0}, {10, 7}, kDefaultDragThreshold, false},
      {"press without movement", {5, 5}, {5, 5}, kDefaultDragThreshold, false},
      {"shorter than 1e-5 counts as none", {0, 0}, {0, 5e-6f}, kDefaultDragThreshold, false},
      {"straight up", {0, 0}, {0, 10}, kDefaultDragThreshold, true},
      {"straight down: the sign does not matter", {3, 40}, {3, -2}, kDefaultDragThreshold, true},
      {"straight left", {10, 0}, {-10, 0}, kDefaultDragThreshold, false},
      {"down-left diagonal", {0, 0}, {-10, -10}, kDefaultDragThreshold, true},
      {"45.5 degrees off vertical", {0, 0}, {0.7132504f, 0.7009093f}, kDefaultDragThreshold, true},
      {"46 degrees off vertical", {0, 0}, {0.7193398f, 0.6946584f}, kDefaultDragThreshold, false},
      {"exactly at the threshold (3, 4): |y| 0.8", {0, 0}, {3, 4}, 0.8f, false},
      {"just above it", {0, 0}, {3, 4}, 0.79f, true},
      {"threshold 1: even straight up is horizontal", {0, 0}, {0, 10}, 1.0f, false},
      {"threshold 0: any vertical part is vertical", {0, 0}, {10, 0.01f}, 0.0f, true},
      {"threshold 0 and no vertical part", {0, 0}, {10, 0}, 0.0f, false},
      {"away from the origin", {100, 200}, {110, 210}, kDefaultDragThreshold, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto data = Drag(c.from, c.to);
    EXPECT_EQ(IsVerticalDrag(data, c.threshold), c.vertical);
    EXPECT_EQ(IsHorizontalDrag(data, c.threshold), !c.vertical);
  }
}

TEST(DragClassification, TheDefaultThresholdIsTheFloatNearestSevenTenths) {
  EXPECT_DOUBLE_EQ(static_cast<double>(kDefaultDragThreshold), 0.699999988079071);
  const auto diagonal = Drag({0, 0}, {10, 10});
  const auto flat = Drag({0, 0}, {10, 7});
  EXPECT_TRUE(IsVerticalDrag(diagonal));
  EXPECT_FALSE(IsHorizontalDrag(diagonal));
  EXPECT_FALSE(IsVerticalDrag(flat));
  EXPECT_TRUE(IsHorizontalDrag(flat));
}
