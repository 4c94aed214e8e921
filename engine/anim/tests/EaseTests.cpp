/*
 * Compares the easing functions with a table of known values and the keyframe curve with results
 * worked out by hand. Every ease in the table goes through three checks: its values at quarter
 * points, its end points, and the bit-for-bit agreement of the two evaluation paths. Separate
 * cases then vary the overshoot, amplitude and period, which the table leaves at their defaults.
 * The curve tests cover interpolation between keys, wrapping outside them, and the upkeep of the
 * key list. No test needs a running engine or shares changing state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Ease.h"
#include "engine/base/Exceptions.h"

#include <cmath>
#include <cstring>

using namespace Engine;

namespace {

// One ease with its values. expected[i] pairs by index with ts[i] in the quarter-point test, so
// the two arrays must keep the same order and length; name only labels a failure.
struct EaseRow {
  Ease ease;
  const char* name;
  double expected[5];  // at t = 0, 0.25, 0.5, 0.75, 1 (defaults: overshoot 1.70158, period 0)
};

// Expected values computed apart from the engine from the formulas in engine/anim/Ease.h.
const EaseRow kRows[] = {
      {Ease::Linear, "Linear", {0, 0.25, 0.5, 0.75, 1}},
      {Ease::InSine, "InSine", {0, 0.0761204674887, 0.292893218813, 0.617316567635, 1}},
      {Ease::OutSine, "OutSine", {0, 0.382683432365, 0.707106781187, 0.923879532511, 1}},
      {Ease::InOutSine, "InOutSine", {0, 0.146446609407, 0.5, 0.853553390593, 1}},
      {Ease::InQuad, "InQuad", {0, 0.0625, 0.25, 0.5625, 1}},
      {Ease::OutQuad, "OutQuad", {0, 0.4375, 0.75, 0.9375, 1}},
      {Ease::InOutQuad, "InOutQuad", {0, 0.125, 0.5, 0.875, 1}},
      {Ease::InCubic, "InCubic", {0, 0.015625, 0.125, 0.421875, 1}},
      {Ease::OutCubic, "OutCubic", {0, 0.578125, 0.875, 0.984375, 1}},
      {Ease::InOutCubic, "InOutCubic", {0, 0.0625, 0.5, 0.9375, 1}},
      {Ease::InQuart, "InQuart", {0, 0.00390625, 0.0625, 0.31640625, 1}},
      {Ease::OutQuart, "OutQuart", {0, 0.68359375, 0.9375, 0.99609375, 1}},
      {Ease::InOutQuart, "InOutQuart", {0, 0.03125, 0.5, 0.96875, 1}},
      {Ease::InQuint, "InQuint", {0, 0.0009765625, 0.03125, 0.2373046875, 1}},
      {Ease::OutQuint, "OutQuint", {0, 0.7626953125, 0.96875, 0.9990234375, 1}},
      {Ease::InOutQuint, "InOutQuint", {0, 0.015625, 0.5, 0.984375, 1}},
      {Ease::InExpo, "InExpo", {0, 0.00552427172802, 0.03125, 0.176776695297, 1}},
      {Ease::OutExpo, "OutExpo", {0, 0.823223304703, 0.96875, 0.994475728272, 1}},
      {Ease::InOutExpo, "InOutExpo", {0, 0.015625, 0.5, 0.984375, 1}},
      {Ease::InCirc, "InCirc", {0, 0.0317541634481, 0.133974596216, 0.338562172234, 1}},
      {Ease::OutCirc, "OutCirc", {0, 0.661437827766, 0.866025403784, 0.968245836552, 1}},
      {Ease::InOutCirc, "InOutCirc", {0, 0.0669872981078, 0.5, 0.933012701892, 1}},
      {Ease::InElastic, "InElastic", {0, -0.00552427172802, -0.0528837404844, -0.122378916791, 1}},
      {Ease::OutElastic, "OutElastic", {0, 0.700844387912, 0.978366259516, 1.00552427173, 1}},
      {Ease::InOutElastic, "InOutElastic", {0, 0.0257966697171, 0.5, 1.00185778087, 1}},
      {Ease::InBack, "InBack", {0, -0.0641365625, -0.0876975, 0.1825903125, 1}},
      {Ease::OutBack, "OutBack", {0, 0.8174096875, 1.0876975, 1.0641365625, 1}},
      {Ease::InOutBack, "InOutBack", {0, -0.09968184375, 0.5, 1.09968184375, 1}},
      {Ease::InBounce, "InBounce", {0, 0.02734375, 0.234375, 0.52734375, 1}},
      {Ease::OutBounce, "OutBounce", {0, 0.47265625, 0.765625, 0.97265625, 1}},
      {Ease::InOutBounce, "InOutBounce", {0, 0.1171875, 0.5, 0.8828125, 1}},
      {Ease::Flash, "Flash", {0, 0.5, 1, 0.5, 0}},
      {Ease::InFlash, "InFlash", {0, 0.25, 1, 0.75, 0}},
      {Ease::OutFlash, "OutFlash", {0, 0.75, 1, 0.25, 0}},
      {Ease::InOutFlash, "InOutFlash", {0, 0.5, 1, 0.5, 0}},
};

// Each row is checked through both entry points: Evaluate01 takes normalized time, Evaluate takes
// elapsed time and a duration. With a duration of 2, t = 0.25 becomes an elapsed 0.5 and must give
// the same value. Quarter points are exact in float, so the cast adds no error of its own.
TEST(Ease, EachFunctionMatchesItsFormulaAtQuarterPoints) {
  const double ts[5] = {0, 0.25, 0.5, 0.75, 1};
  for (const auto& row : kRows) {
    for (int i = 0; i < 5; ++i) {
      EXPECT_NEAR(EaseManager::Evaluate01(row.ease, ts[i]), row.expected[i], 1e-6) << row.name << " at " << ts[i];
      EXPECT_NEAR(EaseManager::Evaluate(row.ease, static_cast<float>(ts[i]) * 2.0f, 2.0f), row.expected[i], 1e-6)
          << row.name << " over 2 s at " << ts[i];
    }
  }
}

TEST(Ease, StandardEasesLandExactlyOnZeroAndOne) {
  for (const auto& row : kRows) {
    // The flash eases return to 0 at t = 1, as their rows show. The skip relies on enum order: an
    // ease declared after Flash is left out of this check too.
    if (row.ease >= Ease::Flash) continue;
    // Compared exactly, unlike the quarter points, because a tween that stops at 0.9999999 would
    // never quite show its end value.
    EXPECT_EQ(EaseManager::Evaluate01(row.ease, 0), 0.0) << row.name;
    EXPECT_EQ(EaseManager::Evaluate01(row.ease, 1), 1.0) << row.name;
  }
}

// The frame's in-line path must not drift from the full one by a bit, at the edges included.
TEST(Ease, TheInLinePathAnswersAsEvaluate01ForEveryEase) {
  // NaN, times outside 0..1 and times a hair inside each edge are where two implementations are
  // likeliest to branch differently.
  const double ts[] = {std::nan(""), -0.5, 0, 1e-9, 0.1, 1.0 / 3, 0.5, 0.7, 1 - 1e-9, 1, 1.5};
  for (const auto& row : kRows) {
    for (double t : ts) {
      // Neither parameter is a default, so a path that ignored the overshoot or period it was
      // given would show up here.
      const double full = EaseManager::Evaluate01(row.ease, t, 2.5f, 0.4f);
      const double common = EaseManager::Evaluate01Common(row.ease, t, 2.5f, 0.4f);
      // Bytes are compared because == would fail for two identical NaNs and would let 0.0 pass for
      // -0.0.
      EXPECT_EQ(std::memcmp(&full, &common, sizeof full), 0) << row.name << " at " << t << ": " << full << " vs " << common;
    }
  }
}

TEST(Ease, ParametersShapeBackElasticAndFlash) {
  // Back with overshoot 3: t²(4t − 3) at 0.5 = −0.25.
  EXPECT_NEAR(EaseManager::Evaluate01(Ease::InBack, 0.5, 3.0), -0.25, 1e-12);
  // Elastic with amplitude 0.5 (< 1, taken as 1) and period 0.4: q = 0.1.
  EXPECT_NEAR(EaseManager::Evaluate01(Ease::OutElastic, 0.25, 0.5, 0.4),
              std::pow(2, -2.5) * std::sin((0.25 - 0.1) * 2 * 3.14159265358979323846 / 0.4) + 1, 1e-12);
  // Three flashes fading (period 1): second step half-way, weight 2/3 towards the end value 1.
  EXPECT_NEAR(EaseManager::Evaluate01(Ease::Flash, 0.5, 3.0, 1.0), 1 + (0.5 - 1) * 2.0 / 3.0, 1e-12);
  // Three steps run 0 to 1, 1 to 0 and 0 to 1, so an odd count finishes on the end value, where
  // the table's default parameters finish on 0.
  EXPECT_EQ(EaseManager::Evaluate01(Ease::Flash, 1, 3.0), 1.0);
  // A duration of 0 counts as done.
  EXPECT_EQ(EaseManager::Evaluate(Ease::InQuad, 0, 0), 1.0f);
}

TEST(AnimationCurve, EaseInOutIsTheSmoothStep) {
  auto curve = AnimationCurve::EaseInOut(0, 0, 1, 1);
  for (float t : {0.0f, 0.1f, 0.25f, 0.5f, 0.8f, 1.0f}) EXPECT_NEAR(curve.Evaluate(t), 3 * t * t - 2 * t * t * t, 1e-6);
}

TEST(AnimationCurve, HermiteSegmentsUseTheTangentsAndSpanTime) {
  // Over 0..2 from 1 to 5 with slopes 2 at both ends the Hermite curve is the straight line.
  AnimationCurve line({{.time = 0, .value = 1, .inTangent = 2, .outTangent = 2},
                       {.time = 2, .value = 5, .inTangent = 2, .outTangent = 2}});
  // Tangents are slopes per unit of time, so they must be scaled by the segment's length of 2.
  // Unscaled, the curve would give 1.8125 here instead of 2.
  EXPECT_NEAR(line.Evaluate(0.5f), 2.0f, 1e-6);
  EXPECT_NEAR(line.Evaluate(1.5f), 4.0f, 1e-6);
  // Three keys, unsorted on input: the middle segment is picked by time.
  AnimationCurve three({{.time = 2, .value = 0}, {.time = 0, .value = 0}, {.time = 1, .value = 1}});
  EXPECT_EQ(three.keys()[1].time, 1.0f);
  EXPECT_NEAR(three.Evaluate(1.5f), 0.5f, 1e-6);  // flat tangents: symmetric half-way
  // An infinite tangent makes a step.
  AnimationCurve step({{.time = 0, .value = 2, .outTangent = INFINITY}, {.time = 1, .value = 7}});
  // The step holds the left key's value right up to the next key and takes the new value exactly
  // at that key's time.
  EXPECT_EQ(step.Evaluate(0.99f), 2.0f);
  EXPECT_EQ(step.Evaluate(1.0f), 7.0f);
}

// By default a time outside the keys clamps to the nearest end value. Loop keeps the remainder, so
// 2.25 reads 0.25 and -0.25 reads 0.75. PingPong reverses every second pass: 1.25 reads 2 − 1.25 =
// 0.75, while 2.25 is on a forward pass again and reads 0.25.
TEST(AnimationCurve, WrapModesOutsideTheKeys) {
  auto curve = AnimationCurve::Linear(0, 0, 1, 1);
  EXPECT_EQ(curve.Evaluate(-3), 0.0f);
  EXPECT_EQ(curve.Evaluate(4), 1.0f);
  curve.postWrapMode = WrapMode::Loop;
  EXPECT_NEAR(curve.Evaluate(2.25f), 0.25f, 1e-6);
  curve.postWrapMode = WrapMode::PingPong;
  EXPECT_NEAR(curve.Evaluate(1.25f), 0.75f, 1e-6);
  EXPECT_NEAR(curve.Evaluate(2.25f), 0.25f, 1e-6);
  curve.preWrapMode = WrapMode::Loop;
  EXPECT_NEAR(curve.Evaluate(-0.25f), 0.75f, 1e-6);
}

// An empty curve evaluates to 0 and a single key holds its value everywhere. AddKey returns the
// index where the key landed, so the key at time 0 goes in front of the one at 1 and gets 0. A
// second key at an occupied time is refused with -1 and the length stays 2.
TEST(AnimationCurve, KeysAreKeptInOrderAndEdgeCases) {
  AnimationCurve curve;
  EXPECT_EQ(curve.Evaluate(0.5f), 0.0f);
  EXPECT_EQ(curve.AddKey({.time = 1, .value = 3}), 0);
  EXPECT_EQ(curve.Evaluate(-1), 3.0f);
  EXPECT_EQ(curve.AddKey({.time = 0, .value = 1}), 0);
  EXPECT_EQ(curve.AddKey({.time = 0, .value = 9}), -1);
  EXPECT_EQ(curve.length(), 2);
  curve.RemoveKey(0);
  // Removing index 0 took the key at time 0, so the key at time 1 has moved down into its place.
  EXPECT_EQ(curve.keys()[0].value, 3.0f);
  EXPECT_THROW(curve.RemoveKey(5), ArgumentOutOfRangeException);
}

}  // namespace
