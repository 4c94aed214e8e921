/*
 * Checks how a rect's anchors, pivot, anchored position and size delta turn into local rects,
 * world corners, matrices and screen hit tests. Each test builds a small tree under a canvas made
 * by the fixture, changes transforms through their setters and compares the getters or utility
 * results with values worked out by hand. Unless a test places its child explicitly, the
 * arithmetic relies on MakeChild giving a 100 × 100 rect centred in its parent. No test here runs
 * a frame, so the values read must already reflect the latest setter call.
 */
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/tests/UiTestSupport.h"

using namespace Engine;
using Engine::UiTest::ExpectNear;

namespace {

class RectTransformTest : public UiTest::UiFixture {};

// The cases fill this with designated initialisers, which must name the members in declaration
// order, so reordering the fields breaks them.
struct Placement {
  Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
};

// Overwrites all five layout values, so a transform can be reused without carrying over an earlier
// placement. Local rotation and scale are left alone, and tests that change those must reset them
// separately.
void Apply(RectTransform& t, const Placement& p) {
  t.SetAnchorMin(p.anchorMin);
  t.SetAnchorMax(p.anchorMax);
  t.SetPivot(p.pivot);
  t.SetAnchoredPosition(p.anchoredPosition);
  t.SetSizeDelta(p.sizeDelta);
}

// Counts the callbacks that reach the object it is attached to, so separate recorders on a parent
// and its children show exactly who was notified.
class DimensionsRecorder : public Component {
 public:
  int changes = 0;

 protected:
  void OnRectTransformDimensionsChange() override { ++changes; }
};

// The canvas covers the 1000 × 2000 screen: its world rect is (0, 0)–(1000, 2000).
TEST_F(RectTransformTest, WorldCornersUnderTheCanvasFollowAnchorsPivotAndOffsets) {
  struct Case {
    std::string name;
    Placement placement;
    Vector3 bottomLeft, topRight;
  };
  // The anchored position is measured from the point found by interpolating between the anchors
  // with the pivot. In the third case the anchors span x 200 to 800, so that point is 200 + 0.25 ×
  // 600 = 350. The offset of 5 puts the pivot at 355, and a quarter of the 600 width lies to its
  // left, giving 205 to 805. In y the pivot is the top edge, 2000 − 10 = 1990, with the 100 height
  // below it.
  const std::vector<Case> cases = {
      {"point anchors at the centre, pivot bottom-left",
       {.anchorMin = {0.5f, 0.5f}, .anchorMax = {0.5f, 0.5f}, .pivot = {0, 0}, .anchoredPosition = {10, 20},
        .sizeDelta = {100, 50}},
       {510, 1020}, {610, 1070}},
      {"stretched, pivot top-right, shrunk by the size delta",
       {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .pivot = {1, 1}, .anchoredPosition = {0, 0},
        .sizeDelta = {-20, -40}},
       {20, 40}, {1000, 2000}},
      {"stretched across x, anchored to the top, pivot (0.25, 1)",
       {.anchorMin = {0.2f, 1}, .anchorMax = {0.8f, 1}, .pivot = {0.25f, 1}, .anchoredPosition = {5, -10},
        .sizeDelta = {0, 100}},
       {205, 1890}, {805, 1990}},
      {"point anchors at the bottom-left corner, pivot (0.75, 0.25)",
       {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .pivot = {0.75f, 0.25f}, .anchoredPosition = {100, 200},
        .sizeDelta = {40, 80}},
       {70, 180}, {110, 260}},
  };
  auto canvas = MakeCanvas();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto child = MakeChild(*canvas);
    Apply(RT(*child), c.placement);
    auto corners = RT(*child).GetWorldCorners();
    // Corners come in the order bottom-left, top-left, top-right, bottom-right; the two mixed ones
    // are built from the x of one expected corner and the y of the other.
    ExpectNear(corners[0], c.bottomLeft);
    ExpectNear(corners[1], {c.bottomLeft.x, c.topRight.y, 0});
    ExpectNear(corners[2], c.topRight);
    ExpectNear(corners[3], {c.topRight.x, c.bottomLeft.y, 0});
  }
}

TEST_F(RectTransformTest, WorldCornersUnderRotatedAndScaledParents) {
  auto canvas = MakeCanvas();
  auto parent = MakeChild(*canvas, "Parent");
  RT(*parent).SetSizeDelta({200, 100});

  {
    SCOPED_TRACE("parent turned 90° about z, child at its bottom-left corner");
    RT(*parent).SetLocalEulerAngles({0, 0, 90});
    auto child = MakeChild(*parent);
    Apply(RT(*child), {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .pivot = {0, 0}, .anchoredPosition = {0, 0},
                       .sizeDelta = {10, 20}});
    // Local corners in the parent (−100, −50)…(−90, −30), turned (x, y) → (−y, x), moved to (500, 1000).
    auto corners = RT(*child).GetWorldCorners();
    // The order follows the rect's own axes, not the screen: local bottom-left (−100, −50) turns
    // to (50, −100) and lands at (550, 900), which is the lower right on screen.
    ExpectNear(corners[0], {550, 900});
    ExpectNear(corners[1], {530, 900});
    ExpectNear(corners[2], {530, 910});
    ExpectNear(corners[3], {550, 910});
    // The next block reuses this parent and expects scaling alone, so the turn has to be undone
    // first.
    RT(*parent).SetLocalRotation(Quaternion::identity());
  }
  {
    SCOPED_TRACE("parent scaled (2, 0.5), child stretched over it");
    RT(*parent).SetLocalScale({2, 0.5f, 1});
    auto child = MakeChild(*parent);
    // With no offset and no size delta the child coincides with its parent whatever its pivot is.
    // The off-centre pivot therefore must not show: 200 × 100 scaled to 400 × 50 around (500,
    // 1000) gives (300, 975) to (700, 1025).
    Apply(RT(*child), {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .pivot = {0.3f, 0.9f}, .anchoredPosition = {0, 0},
                       .sizeDelta = {0, 0}});
    auto corners = RT(*child).GetWorldCorners();
    ExpectNear(corners[0], {300, 975});
    ExpectNear(corners[2], {700, 1025});
    ExpectNear(RT(*child).lossyScale(), {2, 0.5f, 1});
  }
}

// An unrotated child takes a shorter path to its world matrix than the general product: it must
// give the same bits, under any parent and with any scale of its own.
TEST_F(RectTransformTest, AnUnrotatedChildsWorldMatrixIsTheFullProductBitForBit) {
  auto canvas = MakeCanvas();
  auto parent = MakeChild(*canvas, "Parent");
  RT(*parent).SetSizeDelta({200, 100});
  RT(*parent).SetAnchoredPosition({13.25f, -7.5f});
  auto child = MakeChild(*parent);
  Apply(RT(*child), {.anchorMin = {0.1f, 0.2f}, .anchorMax = {0.7f, 0.9f}, .pivot = {0.3f, 0.6f},
                     .anchoredPosition = {1.1f, -2.3f}, .sizeDelta = {5, 7}});
  struct Case {
    const char* name;
    Vector3 parentEuler, parentScale, childScale;
  };
  // Negative and zero scales matter here because they produce signed zeros, which a shortcut can
  // easily get wrong while still comparing equal as floats.
  const Case cases[] = {
      {"both plain", {0, 0, 0}, {1, 1, 1}, {1, 1, 1}},
      {"parent turned 30°", {0, 0, 30}, {1, 1, 1}, {0.95f, 0.95f, 0.95f}},
      {"parent turned about all axes and scaled", {10, -20, 33}, {2, 0.5f, 3}, {1.5f, 1, 1}},
      {"mirrored child", {0, 0, 0}, {1, 1, 1}, {-1, 2, 1}},
      {"collapsed parent", {0, 0, 45}, {0, 1, 1}, {1, 1, 1}},
      {"collapsed child", {0, 0, 0}, {1, 1, 1}, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RT(*parent).SetLocalEulerAngles(c.parentEuler);
    RT(*parent).SetLocalScale(c.parentScale);
    RT(*child).SetLocalScale(c.childScale);
    // Positions of many significant bits, where a sum in another order rounds differently.
    std::uint32_t seed = 12345;
    // The seed restarts for each case, so every case sees the same 16 positions and a failure can
    // be repeated. The unsigned arithmetic wraps by definition; x falls between −1000 and about
    // 1062, y between −1000 and about 1247.
    for (int k = 0; k < 16; ++k) {
      seed = seed * 1664525u + 1013904223u;
      const float x = static_cast<float>(seed % 200000) / 97.0f - 1000.0f;
      seed = seed * 1664525u + 1013904223u;
      const float y = static_cast<float>(seed % 200000) / 89.0f - 1000.0f;
      RT(*child).SetAnchoredPosition({x, y});
      // The reference takes the child's local position as already derived from its anchors, so
      // only the composition with the parent is compared, not the layout.
      const Matrix4x4 expected =
          RT(*parent).localToWorldMatrix() * Matrix4x4::TRS(RT(*child).localPosition(), Quaternion::identity(), c.childScale);
      const Matrix4x4 actual = RT(*child).localToWorldMatrix();
      // Comparing bit patterns is stricter than comparing floats: 0 and −0 are equal as floats but
      // differ here. A tolerance would hide the change in rounding this test looks for.
      for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
          EXPECT_EQ(std::bit_cast<std::uint32_t>(actual.m[i][j]), std::bit_cast<std::uint32_t>(expected.m[i][j]))
              << "at (" << x << ", " << y << ") m[" << i << "][" << j << "] " << actual.m[i][j] << " vs " << expected.m[i][j];
    }
  }
}

TEST_F(RectTransformTest, ScaleFactorKeepsTheCanvasOnTheScreen) {
  auto canvas = MakeCanvas();
  canvas->GetComponent<Canvas>()->SetScaleFactor(2);
  auto& t = RT(*canvas);
  // Scale factor 2 halves the canvas in its own units, 1000 / 2 by 2000 / 2, and the local scale
  // of 2 brings it back to the full screen.
  ExpectNear(t.sizeDelta(), {500, 1000});
  ExpectNear(t.localScale(), {2, 2, 2});
  auto corners = t.GetWorldCorners();
  ExpectNear(corners[0], {0, 0});
  ExpectNear(corners[2], {1000, 2000});
  // A 100-unit child is 200 pixels wide on screen.
  auto child = MakeChild(*canvas);
  auto childCorners = RT(*child).GetWorldCorners();
  EXPECT_NEAR(childCorners[2].x - childCorners[0].x, 200, 1e-3);
}

TEST_F(RectTransformTest, OffsetsAndAnchoredPositionStayConsistentWhicheverIsSet) {
  auto canvas = MakeCanvas();
  auto child = MakeChild(*canvas);
  auto& t = RT(*child);
  // Setting either offset rewrites both the size delta and the anchored position, so each section
  // has to start again from the same placement.
  auto reset = [&] {
    Apply(t, {.anchorMin = {0.1f, 0.2f}, .anchorMax = {0.6f, 0.9f}, .pivot = {0.25f, 0.75f},
              .anchoredPosition = {10, 20}, .sizeDelta = {100, 40}});
  };
  reset();
  // The minimum offset is position − size × pivot: 10 − 100 × 0.25 = −15 and 20 − 40 × 0.75 = −10.
  // The maximum adds size × (1 − pivot): 10 + 75 = 85 and 20 + 10 = 30.
  ExpectNear(t.offsetMin(), {-15, -10});
  ExpectNear(t.offsetMax(), {85, 30});

  t.SetOffsetMin({-5, -20});
  // With the maximum held at (85, 30), the size delta becomes 85 + 5 = 90 by 30 + 20 = 50. The
  // position then moves to minimum + size × pivot: −5 + 22.5 and −20 + 37.5, both 17.5.
  ExpectNear(t.sizeDelta(), {90, 50});
  ExpectNear(t.anchoredPosition(), {17.5f, 17.5f});
  ExpectNear(t.offsetMin(), {-5, -20});
  ExpectNear(t.offsetMax(), {85, 30});  // the other corner stays

  reset();
  t.SetOffsetMax({100, 50});
  ExpectNear(t.sizeDelta(), {115, 60});
  // This time the minimum is fixed, so the position is −15 + 115 × 0.25 = 13.75 and −10 + 60 ×
  // 0.75 = 35.
  ExpectNear(t.anchoredPosition(), {13.75f, 35});
  ExpectNear(t.offsetMin(), {-15, -10});
  ExpectNear(t.offsetMax(), {100, 50});

  // Whatever order they are set in, the rect spans the anchors plus both offsets.
  struct Offsets {
    Vector2 min, max;
  };
  for (const Offsets& o : {Offsets{{0, 0}, {0, 0}}, Offsets{{12, -7}, {-3, 40}}, Offsets{{-50, 25}, {60, -5}}}) {
    reset();
    t.SetOffsetMax(o.max);
    t.SetOffsetMin(o.min);
    ExpectNear(t.offsetMin(), o.min);
    ExpectNear(t.offsetMax(), o.max);
    // Parent 1000 × 2000: anchors span 500 × 1400.
    ExpectNear(t.rect().size(), Vector2{500, 1400} + o.max - o.min);
    auto corners = t.GetWorldCorners();
    // The anchors sit at (100, 400) and (600, 1800) in the world, and each offset moves its own
    // corner from there.
    ExpectNear(corners[0], {100 + o.min.x, 400 + o.min.y});
    ExpectNear(corners[2], {600 + o.max.x, 1800 + o.max.y});
  }
}

TEST_F(RectTransformTest, InsetFromParentEdgeAndSizeWithCurrentAnchors) {
  auto canvas = MakeCanvas();
  auto parent = MakeChild(*canvas, "Parent");
  RT(*parent).SetSizeDelta({200, 100});
  auto child = MakeChild(*parent);
  auto& t = RT(*child);
  // An off-centre pivot makes the anchored position differ per edge, so a calculation that assumed
  // a centred pivot would miss the expected edges.
  t.SetPivot({0.2f, 0.6f});

  struct Case {
    RectTransform::Edge edge;
    float inset, size;
    int axis;
    float expectMin, expectMax;  // in the parent's local space
  };
  // The parent is 200 × 100 around its origin, so its edges are at ±100 and ±50. From the right,
  // an inset of 10 puts the far edge at 90 and a size of 30 puts the near one at 60.
  const std::vector<Case> cases = {
      {RectTransform::Edge::Left, 10, 30, 0, -90, -60},
      {RectTransform::Edge::Right, 10, 30, 0, 60, 90},
      {RectTransform::Edge::Bottom, 5, 20, 1, -45, -25},
      {RectTransform::Edge::Top, 5, 20, 1, 25, 45},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.edge));
    t.SetInsetAndSizeFromParentEdge(c.edge, c.inset, c.size);
    Rect r = t.rect();
    Vector3 local = t.localPosition();
    // The rect is relative to the child's pivot, so adding the local position converts its edges
    // to the parent's space.
    EXPECT_NEAR(local[c.axis] + r.min()[c.axis], c.expectMin, 1e-4);
    EXPECT_NEAR(local[c.axis] + r.max()[c.axis], c.expectMax, 1e-4);
    // Both anchors must meet on the affected axis; otherwise the size would still change with the
    // parent.
    EXPECT_EQ(t.anchorMin()[c.axis], t.anchorMax()[c.axis]);
  }

  t.SetAnchorMin({0.1f, 0});
  t.SetAnchorMax({0.6f, 0});
  t.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 150);
  EXPECT_FLOAT_EQ(t.sizeDelta().x, 50);  // the anchors span 100 of the parent's 200
  EXPECT_FLOAT_EQ(t.rect().width, 150);
}

TEST_F(RectTransformTest, ScreenPointsRoundTripThroughLocalSpace) {
  auto canvas = MakeCanvas();
  canvas->GetComponent<Canvas>()->SetScaleFactor(1.5f);
  auto parent = MakeChild(*canvas, "Parent");
  RT(*parent).SetLocalEulerAngles({0, 0, 30});
  RT(*parent).SetLocalScale({1.25f, 0.8f, 1});
  RT(*parent).SetAnchoredPosition({40, -60});
  auto child = MakeChild(*parent);
  Apply(RT(*child), {.anchorMin = {0, 1}, .anchorMax = {0, 1}, .pivot = {0.1f, 0.9f}, .anchoredPosition = {7, -3},
                     .sizeDelta = {80, 30}});
  auto& t = RT(*child);
  // With size 80 × 30 and pivot (0.1, 0.9) the local rect runs from (−8, −27) to (72, 3), so these
  // are the pivot, two opposite corners and an inner point.
  for (Vector2 local : {Vector2{0, 0}, Vector2{-8, -27}, Vector2{72, 3}, Vector2{33.5f, -12.25f}}) {
    Vector2 screen = RectTransformUtility::WorldToScreenPoint(t.TransformPoint(local));
    Vector2 back;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(t, screen, back));
    ExpectNear(back, local);
  }
  // The pivot is the local origin: its screen point is the world position.
  Vector2 back;
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(t, t.position().xy(), back));
  ExpectNear(back, {0, 0});

  // Tilted about y the plane still meets the screen ray; edge-on it does not.
  RT(*parent).SetLocalEulerAngles({0, 60, 0});
  Vector2 local{20, -10};
  // Dropping z is enough to get the screen point, and the conversion back must recover the depth
  // by meeting the tilted plane.
  Vector2 screen = t.TransformPoint(local).xy();
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(t, screen, back));
  ExpectNear(back, local);
  // At 90° the rect's plane runs parallel to the view ray, so there is no single intersection and
  // the call has to report failure.
  RT(*parent).SetLocalEulerAngles({0, 90, 0});
  EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(t, screen, back));
}

TEST_F(RectTransformTest, PointInRectFollowsRotationAndPadding) {
  auto canvas = MakeCanvas();
  auto child = MakeChild(*canvas);
  RT(*child).SetSizeDelta({200, 100});
  RT(*child).SetLocalEulerAngles({0, 0, 90});  // now 100 wide, 200 tall on screen, centred at (500, 1000)
  // Screen (sx, sy) is local (sy − 1000, 500 − sx): local y −50..50 runs from screen x 550 to 450.
  struct Case {
    Vector2 point;
    Vector4 padding;
    bool inside;
  };
  // Padding is applied in local space, and its second component moves the local bottom edge, which
  // this rotation puts on the right of the screen. Screen x 545 is local y −45: inside the edge at
  // −50, but outside once a padding of 10 raises it to −40. A padding of −10 lowers it to −60, so
  // x 555, local y −55, becomes inside.
  const std::vector<Case> cases = {
      {.point = {500, 1000}, .padding = {}, .inside = true},
      {.point = {545, 1095}, .padding = {}, .inside = true},
      {.point = {560, 1000}, .padding = {}, .inside = false},
      {.point = {500, 1150}, .padding = {}, .inside = false},
      {.point = {549.9f, 1000}, .padding = {}, .inside = true},
      {.point = {449.9f, 1000}, .padding = {}, .inside = false},
      {.point = {545, 1000}, .padding = {0, 10, 0, 0}, .inside = false},
      {.point = {539, 1000}, .padding = {0, 10, 0, 0}, .inside = true},
      {.point = {555, 1000}, .padding = {0, -10, 0, 0}, .inside = true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.point.x) + "," + std::to_string(c.point.y));
    EXPECT_EQ(RectTransformUtility::RectangleContainsScreenPoint(RT(*child), c.point, c.padding), c.inside);
  }
  // Unrotated, the minimum edges are inside and the maximum edges are not.
  RT(*child).SetLocalRotation(Quaternion::identity());
  // The rect is now (400, 950) to (600, 1050). Half-open edges keep two rects that share a border
  // from both claiming a point on it.
  EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(RT(*child), {400, 950}));
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(RT(*child), {600, 1000}));
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(RT(*child), {500, 1050}));
}

TEST_F(RectTransformTest, DerivedValuesFollowTheParentWithoutAFrame) {
  auto canvas = MakeCanvas();
  auto parent = MakeChild(*canvas, "Parent");
  auto child = MakeChild(*parent);
  Apply(RT(*child), {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .pivot = {0.5f, 0.5f}, .anchoredPosition = {0, 0},
                     .sizeDelta = {-10, -10}});
  EXPECT_FLOAT_EQ(RT(*child).rect().width, 90);
  RT(*parent).SetSizeDelta({300, 100});
  EXPECT_FLOAT_EQ(RT(*child).rect().width, 290);
  RT(*parent).SetAnchoredPosition({100, 0});
  // The stretched child has no offset of its own, so its pivot follows the parent's centre from x
  // 500 to 600.
  ExpectNear(RT(*child).position(), {600, 1000});

  // Moving the child under another parent places it in that parent's rectangle.
  auto other = MakeChild(*canvas, "Other");
  RT(*other).SetSizeDelta({40, 40});
  // Anchors and offsets survive the move while the world rect does not: the same size delta of −10
  // now gives 40 − 10 = 30.
  child->SetParent(other.get());
  EXPECT_FLOAT_EQ(RT(*child).rect().width, 30);
  ExpectNear(RT(*child).position(), {500, 1000});
}

TEST_F(RectTransformTest, DimensionChangesNotifyTheObjectAndItsStretchedChildren) {
  auto canvas = MakeCanvas();
  auto parent = MakeChild(*canvas, "Parent");
  auto stretched = MakeChild(*parent, "Stretched");
  RT(*stretched).SetAnchorMin({0, 0});
  // Stretched along x only, which is enough for a change of the parent's width to resize it.
  RT(*stretched).SetAnchorMax({1, 0});
  auto point = MakeChild(*parent, "Point");
  auto onParent = parent->AddComponent<DimensionsRecorder>();
  auto onStretched = stretched->AddComponent<DimensionsRecorder>();
  auto onPoint = point->AddComponent<DimensionsRecorder>();

  RT(*parent).SetSizeDelta({300, 100});
  // One setter call must give exactly one callback per affected object. The point-anchored child
  // keeps its size, so it hears nothing.
  EXPECT_EQ(onParent->changes, 1);
  EXPECT_EQ(onStretched->changes, 1);
  EXPECT_EQ(onPoint->changes, 0);

  RT(*parent).SetSizeDelta({300, 100});  // same value
  RT(*parent).SetAnchoredPosition({5, 5});  // moves, same size
  RT(*parent).SetLocalScale({2, 2, 1});
  EXPECT_EQ(onParent->changes, 1);

  // The size stays 300 × 100, but the rect's edges are measured from the pivot and so shift, which
  // counts as a change of dimensions.
  RT(*parent).SetPivot({0, 0});
  EXPECT_EQ(onParent->changes, 2);

  // A new parent is a new reference rectangle.
  point->SetParent(canvas.get());
  // The notification comes even though a point-anchored rect keeps its size under the new parent.
  EXPECT_EQ(onPoint->changes, 1);
}

TEST_F(RectTransformTest, RelativeBoundsCoverTheChildAndItsActiveDescendants) {
  auto canvas = MakeCanvas();
  auto viewport = MakeChild(*canvas, "Viewport");
  RT(*viewport).SetSizeDelta({200, 200});
  auto content = MakeChild(*viewport, "Content");
  RT(*content).SetSizeDelta({100, 50});
  auto item = MakeChild(*content, "Item");
  RT(*item).SetAnchoredPosition({0, -100});
  RT(*item).SetSizeDelta({20, 20});
  auto hidden = MakeChild(*content, "Hidden");
  RT(*hidden).SetAnchoredPosition({500, 0});
  // Left active, this object at x 500 would push the maximum x far beyond 50.
  hidden->SetActive(false);
  Bounds b = RectTransformUtility::CalculateRelativeRectTransformBounds(RT(*viewport), RT(*content));
  // In the viewport's space the content covers ±50 by ±25, and the item, centred at y −100 and 20
  // high, extends the bottom to −110.
  ExpectNear(b.min(), {-50, -110, 0});
  ExpectNear(b.max(), {50, 25, 0});
}

TEST_F(RectTransformTest, HierarchyCountCountsTheWholeTree) {
  auto canvas = MakeCanvas();
  auto a = MakeChild(*canvas, "A");
  auto b = MakeChild(*canvas, "B");
  auto c = MakeChild(*a, "C");
  b->SetActive(false);
  // The canvas, A, B and C make 4: the inactive B counts too, and a leaf reports the same total as
  // the root.
  EXPECT_EQ(RT(*c).hierarchyCount(), 4);
  EXPECT_EQ(RT(*canvas).hierarchyCount(), 4);
}

}  // namespace
