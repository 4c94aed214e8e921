/*
 * Checks helpers that mirror, measure, copy and photograph UI rects. Most tests build boxes under
 * one canvas, run a helper on them and read the result back; expected sizes follow from a canvas
 * of 1080 × 1920. Mirroring and copying act at once, while one of the two snapshot calls delivers
 * its texture through a callback at the end of the frame, so the engine has to run a frame before
 * that result is read.
 */
#include <gtest/gtest.h>

#include <memory>

#include "framework/ui/bootstrap/UICanvasScaler.h"
#include "framework/ui/extensions/RectTransformExtensions.h"
#include "framework/ui/components/UIView.h"
#include "framework/ui/extensions/ScreenHelper.h"
#include "framework/ui/tests/UiComponentTestSupport.h"

namespace Orvex::UI {
namespace {

namespace RTX = RectTransformExtensions;

class RectTransformExtensionsTest : public Testing::UiComponentFixture {
 protected:
  RectTransformExtensionsTest() : canvas(MakeCanvas()) {}
  // The returned reference is valid only while the box lives; destroying the box or its canvas
  // ends it.
  Engine::RectTransform& Make(Engine::Vector2 anchorMin, Engine::Vector2 anchorMax, Engine::Vector2 pivot,
                              Engine::Vector2 position, Engine::Vector2 size) {
    auto& rt = RT(*MakeUi("box", canvas.get()));
    rt.SetAnchorMin(anchorMin);
    rt.SetAnchorMax(anchorMax);
    rt.SetPivot(pivot);
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(position);
    return rt;
  }
  std::shared_ptr<Engine::GameObject> canvas;
};

TEST_F(RectTransformExtensionsTest, RightToLeftMirroring) {
  struct Case {
    const char* name;
    Engine::Vector2 anchorMin, anchorMax, pivot, position, size;
    // With point anchors the box is reflected about the anchor, so the new x depends on the pivot:
    // a left-pivot box at 40 with width 100 covers 40..140, mirrors to −140..−40 and gets x =
    // −140. With the anchors apart, x is just negated, as 25 to −25.
    float expectedX;
    // Anchors swap roles as they mirror, new min = 1 − old max: 0.2..0.3 becomes 0.7..0.8, which
    // keeps min below max.
    Engine::Vector2 expectedAnchorMin, expectedAnchorMax;
  };
  const Case cases[] = {
      {.name = "centred", .anchorMin = {0.5f, 0.5f}, .anchorMax = {0.5f, 0.5f}, .pivot = {0.5f, 0.5f},
       .position = {40, 7}, .size = {100, 50}, .expectedX = -40, .expectedAnchorMin = {0.5f, 0.5f},
       .expectedAnchorMax = {0.5f, 0.5f}},
      {.name = "pivot at the left", .anchorMin = {0.5f, 0.5f}, .anchorMax = {0.5f, 0.5f}, .pivot = {0, 0.5f},
       .position = {40, 7}, .size = {100, 50}, .expectedX = -140, .expectedAnchorMin = {0.5f, 0.5f},
       .expectedAnchorMax = {0.5f, 0.5f}},
      {.name = "left anchored", .anchorMin = {0, 0}, .anchorMax = {0, 1}, .pivot = {1, 0.5f},
       .position = {30, 7}, .size = {100, 0}, .expectedX = 70, .expectedAnchorMin = {1, 0},
       .expectedAnchorMax = {1, 1}},
      {.name = "stretched", .anchorMin = {0, 0}, .anchorMax = {1, 1}, .pivot = {0, 0.5f},
       .position = {25, 7}, .size = {-20, 0}, .expectedX = -25, .expectedAnchorMin = {0, 0},
       .expectedAnchorMax = {1, 1}},
      {.name = "anchors off the presets", .anchorMin = {0.2f, 0}, .anchorMax = {0.3f, 1}, .pivot = {0, 0.5f},
       .position = {10, 7}, .size = {0, 0}, .expectedX = -10, .expectedAnchorMin = {0.7f, 0},
       .expectedAnchorMax = {0.8f, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto& rt = Make(c.anchorMin, c.anchorMax, c.pivot, c.position, c.size);
    RTX::ApplySemanticContent(rt);
    EXPECT_NEAR(rt.anchoredPosition().x, c.expectedX, 1e-3);
    EXPECT_EQ(rt.anchoredPosition().y, 7);
    EXPECT_NEAR(rt.anchorMin().x, c.expectedAnchorMin.x, 1e-5);
    EXPECT_NEAR(rt.anchorMax().x, c.expectedAnchorMax.x, 1e-5);
    EXPECT_EQ(rt.anchorMin().y, c.expectedAnchorMin.y);
    EXPECT_EQ(rt.anchorMax().y, c.expectedAnchorMax.y);
    EXPECT_EQ(rt.localScale().x, 1) << "visuals stay unless asked";
  }
}

TEST_F(RectTransformExtensionsTest, MirroringVisualsFlipsScaleAndInvertsRotation) {
  auto& rt = Make({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10});
  rt.SetLocalScale({2, 3, 1});
  rt.SetLocalRotation(Engine::Quaternion::Euler(0, 0, 30));
  RTX::ApplySemanticContent(rt, true);
  EXPECT_EQ(rt.localScale().x, -2);
  EXPECT_EQ(rt.localScale().y, 3);
  // 30 turns into −30, which Euler angles in 0..360 read back as 330.
  EXPECT_NEAR(rt.localEulerAngles().z, 330, 1e-3);
}

TEST_F(RectTransformExtensionsTest, AnchorPresetsAndScreenBoundaries) {
  // The presets are 0, 0.5 and 1 with a small tolerance: being off by 0.0009 still counts, by
  // 0.002 no longer.
  for (float v : {0.0f, 0.0009f, 0.5f, 0.4995f, 1.0f, 1.0009f}) EXPECT_TRUE(RTX::IsAnchorPreset(v)) << v;
  for (float v : {0.002f, 0.25f, 0.51f, 0.998f, -0.01f}) EXPECT_FALSE(RTX::IsAnchorPreset(v)) << v;

  // Both corners of the screen count as inside; half a pixel beyond does not.
  EXPECT_TRUE(ScreenHelper::IsWithinScreenBoundaries({1080, 1920}));
  EXPECT_TRUE(ScreenHelper::IsWithinScreenBoundaries({0, 0}));
  EXPECT_FALSE(ScreenHelper::IsWithinScreenBoundaries({-0.5f, 10}));
  EXPECT_FALSE(ScreenHelper::IsWithinScreenBoundaries({10, 1920.5f}));
}

TEST_F(RectTransformExtensionsTest, CopyIsPlacedLikeTheSourceUnderTheSameParent) {
  // The two anchors, the pivot and the offsets all differ, so a field copied into the wrong place
  // would show.
  auto& source = Make({0.2f, 0.3f}, {0.6f, 0.7f}, {0.25f, 0.75f}, {12, -8}, {30, 40});
  source.SetLocalScale({1.5f, 0.5f, 1});
  source.SetLocalRotation(Engine::Quaternion::Euler(0, 0, 45));
  auto& copy = RTX::CreateCopy(source);
  EXPECT_EQ(copy.GetGameObject()->Name(), "box_Copy");
  EXPECT_EQ(copy.parent(), source.parent());
  EXPECT_EQ(copy.anchorMin(), source.anchorMin());
  EXPECT_EQ(copy.anchorMax(), source.anchorMax());
  EXPECT_EQ(copy.pivot(), source.pivot());
  EXPECT_EQ(copy.sizeDelta(), source.sizeDelta());
  EXPECT_EQ(copy.anchoredPosition(), source.anchoredPosition());
  EXPECT_EQ(copy.localScale(), source.localScale());
  EXPECT_EQ(copy.position(), source.position());
  EXPECT_NEAR(copy.localEulerAngles().z, 45, 1e-3);
}

TEST_F(RectTransformExtensionsTest, OffsetRectTakesTheSafeAreaAndScaledExtents) {
  auto& rt = Make({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-100, -60});  // 980 × 1860 in a 1080 × 1920 canvas
  const Engine::Rect r = RTX::OffsetRect(rt, {2, 0.5f}, {10, 20, 30, 40});
  EXPECT_EQ(r.x, 10);
  EXPECT_EQ(r.y, 20);
  // sizeDelta is negative here, so subtracting it adds: 1960 − 30 + 200 = 2130 for the width and
  // 930 − 40 + 30 = 920 for the height.
  EXPECT_NEAR(r.width, 2 * 980 - 30 - 2 * -100, 1e-3);
  EXPECT_NEAR(r.height, 0.5f * 1860 - 40 - 0.5f * -60, 1e-3);
}

TEST_F(RectTransformExtensionsTest, SnapshotsHaveTheRegionsRoundedSizeAndRestoreTheScaler) {
  auto scaler = canvas->AddComponent<UICanvasScaler>();
  auto& rt = Make({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100.5f, 51.5f});
  auto texture = RTX::SnapshotFromRoot(rt);
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->Width(), 100) << "halves round to even";
  EXPECT_EQ(texture->Height(), 52);
  // The snapshot must leave the scaler enabled, or the canvas would stop scaling afterwards.
  EXPECT_TRUE(scaler->Enabled());

  std::shared_ptr<Engine::Texture2D> deferred;
  RTX::Snapshot(rt, [&](std::shared_ptr<Engine::Texture2D> t) { deferred = std::move(t); });
  EXPECT_EQ(deferred, nullptr) << "read at the end of the frame";
  engine.RunFrames(1);
  ASSERT_NE(deferred, nullptr);
  EXPECT_EQ(deferred->Width(), 100);
  EXPECT_EQ(deferred->Height(), 52);

  bool called = false;
  auto& gone = Make({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10});
  gone.GetGameObject()->AddComponent<UIView>();
  RTX::Snapshot(gone, [&](std::shared_ptr<Engine::Texture2D>) { called = true; });
  // Destroyed between the request and the end of the frame: the pending snapshot must drop its
  // callback instead of reading a rect that is gone.
  Engine::DestroyImmediate(gone.GetGameObject());
  engine.RunFrames(1);
  EXPECT_FALSE(called);
}

}  // namespace
}  // namespace Orvex::UI
