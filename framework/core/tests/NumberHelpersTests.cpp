/*
 * Pins down the integer range check, the float normalize and remap helpers, and the double
 * comparison with a tolerance. Cases sit mostly in tables that a loop feeds to the helper, with
 * single assertions for values that do not fit a table. The tests share no state, so their order
 * does not matter.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "framework/core/text/FloatExtensions.h"
#include "framework/core/text/IntExtensions.h"

using namespace Orvex::Core::Extensions;

TEST(NumberIsBetween, BothEndsInclusiveAndAnEmptyRangeHoldsNothing) {
  // The rows are 64-bit but also run through the 32-bit helper after a cast, so each value must
  // fit int32_t. In {5, 5, 4} the value equals min, yet min lies above max and the range holds
  // nothing.
  const struct {
    int64_t value, min, max;
    bool expected;
  } cases[] = {
      {5, 5, 5, true},    {5, 6, 4, false},  {5, 4, 6, true},   {4, 4, 6, true},   {6, 4, 6, true},
      {3, 4, 6, false},   {7, 4, 6, false},  {5, 5, 4, false},  {-1, -2, 0, true},
      {INT32_MIN, INT32_MIN, INT32_MAX, true}, {INT32_MAX, INT32_MIN, INT32_MAX, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IntExtensions::IsBetween(static_cast<int32_t>(c.value), static_cast<int32_t>(c.min),
                                       static_cast<int32_t>(c.max)),
              c.expected)
        << c.value << " in [" << c.min << ", " << c.max << "]";
    EXPECT_EQ(LongExtensions::IsBetween(c.value, c.min, c.max), c.expected);
  }
  // These need 64 bits and so stay out of the table. The width of this range overflows int64_t, so
  // a check based on max - min would be wrong here.
  EXPECT_TRUE(LongExtensions::IsBetween(INT64_MAX, INT64_MIN, INT64_MAX));
  EXPECT_FALSE(LongExtensions::IsBetween(INT64_MIN, INT64_MIN + 1, INT64_MAX));
}

TEST(NumberFloatExtensions, NormalizeAndRemap) {
  EXPECT_FLOAT_EQ(FloatExtensions::Normalize(5.0f, 10.0f), 0.5f);
  // With a minimum the result is (value - min) / (max - min): (15 - 10) / (20 - 10) = 0.5.
  EXPECT_FLOAT_EQ(FloatExtensions::Normalize(15.0f, 10.0f, 20.0f), 0.5f);
  EXPECT_FLOAT_EQ(FloatExtensions::Normalize(25.0f, 10.0f, 20.0f), 1.5f);  // unclamped
  EXPECT_FLOAT_EQ(FloatExtensions::Remap(5.0f, 0.0f, 10.0f, 100.0f, 200.0f), 150.0f);
  // Remap extrapolates outside the source range: -5 lies at -0.5 of 0..10, and 100 - 0.5 * 100 =
  // 50.
  EXPECT_FLOAT_EQ(FloatExtensions::Remap(-5.0f, 0.0f, 10.0f, 100.0f, 200.0f), 50.0f);
  EXPECT_FLOAT_EQ(FloatExtensions::Remap(2.0f, 0.0f, 4.0f, 10.0f, 0.0f), 5.0f);  // a reversed target range

  const struct {
    float value, min, max, expected;
  } clamped[] = {
      {15, 0, 10, 1.0f}, {-5, 0, 10, 0.0f}, {5, 0, 10, 0.5f}, {0, 0, 10, 0.0f}, {10, 0, 10, 1.0f},
      {5, 10, 0, 0.5f},  {6, 5, 5, 1.0f},   {4, 5, 5, 0.0f},  // zero range: ±infinity clamps
  };
  // Reversed bounds still work: for {5, 10, 0}, -5 / -10 = 0.5. With equal bounds, 6 over 5..5
  // gives 1 / 0 = +infinity, clamped to 1, and 4 gives -infinity, clamped to 0.
  for (const auto& c : clamped) {
    EXPECT_FLOAT_EQ(FloatExtensions::NormalizeClamped(c.value, c.min, c.max), c.expected)
        << c.value << " in [" << c.min << ", " << c.max << "]";
  }
}

TEST(NumberFloatExtensions, ZeroRangeGivesInfinityOrNaN) {
  EXPECT_EQ(FloatExtensions::Normalize(1.0f, 0.0f), std::numeric_limits<float>::infinity());
  // 0 / 0 is NaN, which compares unequal even to itself, hence isnan instead of an equality check.
  EXPECT_TRUE(std::isnan(FloatExtensions::Normalize(0.0f, 0.0f)));
  EXPECT_TRUE(std::isnan(FloatExtensions::Normalize(5.0f, 5.0f, 5.0f)));
  EXPECT_TRUE(std::isnan(FloatExtensions::NormalizeClamped(5.0f, 5.0f, 5.0f)));  // NaN stays NaN
  // The position is -1 / 0 = -infinity, and multiplying that by the zero-width target gives NaN.
  EXPECT_TRUE(std::isnan(FloatExtensions::Remap(1.0f, 2.0f, 2.0f, 0.0f, 0.0f)));
  EXPECT_TRUE(std::isnan(FloatExtensions::NormalizeClamped(std::nanf(""), 0.0f, 1.0f)));
}

TEST(NumberDoubleExtensions, Approximately) {
  const struct {
    double value, other, tolerance;
    bool expected;
  } cases[] = {
      {1.0, 1.0000005, 1e-06, true},
      {1.0, 1.000002, 1e-06, false},
      {1.0, 0.9999995, 1e-06, true},
      {0.0, 0.5, 0.5, true},    // the tolerance itself is within
      {0.0, 0.5, -0.5, true},   // its magnitude counts
      {0.0, 0.5, 0.25, false},
      {1.0, 1.0, 0.0, true},
      {std::nan(""), std::nan(""), 1.0, false},
      {1.0, std::numeric_limits<double>::infinity(), 1e300, false},
  };
  // The boundary rows use 0.5 because it is exact in binary, so the difference equals the
  // tolerance without rounding. NaN is near nothing, not even NaN, and an infinite difference
  // exceeds even 1e300.
  for (const auto& c : cases) {
    EXPECT_EQ(DoubleExtensions::Approximately(c.value, c.other, c.tolerance), c.expected)
        << c.value << " ~ " << c.other << " within " << c.tolerance;
  }
  // Called without a tolerance, the default must lie between the two differences, 5e-7 and 1.5e-6.
  EXPECT_TRUE(DoubleExtensions::Approximately(1.0, 1.0000005));
  EXPECT_FALSE(DoubleExtensions::Approximately(1.0, 1.0000015));
}
