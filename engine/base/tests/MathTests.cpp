/*
 * Checks the maths types through known numbers: rotations, affine inverses, colour rounding,
 * rectangle edges and vector equality. Each test stands alone, and transformed vectors are
 * compared through ExpectNear because rounding can creep in.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Matrix4x4.h"
#include "engine/base/Quaternion.h"
#include "engine/base/Rect.h"

using namespace Engine;

namespace {

void ExpectNear(Vector3 a, Vector3 b, float tolerance = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST(MathTest, EulerAnglesRoundTripAndTurnZThenXThenY) {
  for (Vector3 e : {Vector3{0, 0, 90}, Vector3{0, 0, 270}, Vector3{30, 0, 0}, Vector3{0, 45, 0},
                    Vector3{10, 20, 30}, Vector3{350, 100, 5}}) {
    SCOPED_TRACE(std::to_string(e.x) + "," + std::to_string(e.y) + "," + std::to_string(e.z));
    Quaternion q = Quaternion::Euler(e);
    // Compares rotations, not angles, because different angle triples can mean the same turn, such
    // as 350 and -10 degrees.
    EXPECT_TRUE(Quaternion::Euler(q.eulerAngles()) == q);
  }
  ExpectNear(Quaternion::Euler(0, 0, 90).eulerAngles(), {0, 0, 90});
  // 90° about z turns x into y; then 90° about x turns that y into z.
  ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3{1, 0, 0}, {0, 1, 0});
  ExpectNear(Quaternion::Euler(90, 0, 90) * Vector3{1, 0, 0}, {0, 0, 1});
  ExpectNear(Quaternion::Inverse(Quaternion::Euler(10, 20, 30)) * (Quaternion::Euler(10, 20, 30) * Vector3{1, 2, 3}),
             {1, 2, 3});
}

TEST(MathTest, AffineInverseUndoesTranslationRotationAndScale) {
  // The scale differs per axis, so the inverse has to undo translation, rotation and scale in the
  // reverse order to get p back.
  Matrix4x4 m = Matrix4x4::TRS({5, -3, 2}, Quaternion::Euler(0, 30, 60), {2, 0.5f, 4});
  for (Vector3 p : {Vector3{0, 0, 0}, Vector3{1, 2, 3}, Vector3{-7, 0.25f, 9}})
    ExpectNear(m.InverseAffine().MultiplyPoint3x4(m.MultiplyPoint3x4(p)), p);
  // A collapsed axis maps everything back to one point instead of infinities.
  Matrix4x4 flat = Matrix4x4::TRS({1, 1, 0}, Quaternion::identity(), {0, 1, 1});
  ExpectNear(flat.InverseAffine().MultiplyPoint3x4({3, 4, 5}), {0, 0, 0});
}

TEST(MathTest, Color32RoundsToTheNearestByteAndClamps) {
  // 0.5 * 255 is 127.5 and rounds up to 128, 0.25 * 255 is 63.75 and gives 64; 1.5 and -1 are
  // clamped to 255 and 0.
  EXPECT_EQ(Color32(Color{0.5f, 1.5f, -1, 0.25f}), (Color32{128, 255, 0, 64}));
  EXPECT_EQ(Color32(Color{0.5f, 1.5f, -1, 0.25f}).ToColor().g, 1.0f);
}

TEST(MathTest, RectContainsItsMinimumEdgesOnly) {
  // Covers x from 10 up to but not including 40, and y from 20 up to but not including 60.
  Rect r{10, 20, 30, 40};
  EXPECT_TRUE(r.Contains({10, 20}));
  EXPECT_FALSE(r.Contains({40, 30}));
  EXPECT_FALSE(r.Contains({20, 60}));
  EXPECT_TRUE(Rect(40, 60, -30, -40).Contains({10, 20}));  // a negative size counts from the other side
  EXPECT_TRUE(r.Overlaps({35, 55, 10, 10}));
  EXPECT_FALSE(r.Overlaps({40, 20, 10, 10}));  // touching edges do not overlap
}

TEST(MathTest, VectorEqualityIsApproximate) {
  // The tolerance lies between 1e-6 and 1e-4; a float still tells 1 + 1e-6 from 1, which is what
  // Exactly shows.
  EXPECT_TRUE((Vector2{1, 1}) == (Vector2{1 + 1e-6f, 1}));
  EXPECT_FALSE((Vector2{1, 1}) == (Vector2{1 + 1e-4f, 1}));
  EXPECT_FALSE(Vector2::Exactly({1, 1}, {1 + 1e-6f, 1}));
}

}  // namespace
