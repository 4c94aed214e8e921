/*
 * Pins down the pure arithmetic behind product tiles with tables of inputs and expected results,
 * without an engine or fixture. The percentage functions return an optional, the availability
 * counter takes the current time as an argument, and the guarantee takes a map from rating to
 * odds. Because nothing is shared, the cases are independent and can be reordered or extended
 * freely.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <optional>

#include "game/shop/presentation/ProductBindingArithmetic.h"

namespace VNT::Shop {
namespace {

TEST(ProductBindingArithmetic, DiscountAndValuePercentagesRoundHalvesToEvenAndHaveNoAnswerWithoutAnOriginal) {
  struct Case {
    const char* name;
    bool value;  // PercentageValue, else PercentageDiscount
    float current, original;
    std::optional<std::int32_t> shown;
  };
  // A discount is 100 minus the rounded percentage: 5 of 8 is 62.5, rounds to the even 62 and
  // shows 38, while 7 of 8 is 87.5, rounds to 88 and shows 12. A value is the rounded percentage
  // minus 100: 5 against 3 is 166.67, so 167 and then 67. A zero original, a ratio far beyond an
  // int32 and NaN give no answer.
  const Case cases[] = {
      {"62.5 % rounds to 62", false, 5, 8, 38},
      {"87.5 % rounds to 88", false, 7, 8, 12},
      {"a third", false, 1, 3, 67},
      {"store prices", false, 4.99f, 9.99f, 50},
      {"75 of 100", false, 75, 100, 25},
      {"1 of 8: 12.5 rounds to 12", false, 1, 8, 88},
      {"three quarters more", true, 7, 4, 75},
      {"166.67 %", true, 5, 3, 67},
      {"half as much again", true, 150, 100, 50},
      {"an original of 0", false, 5, 0, std::nullopt},
      {"an original amount of 0", true, 5, 0, std::nullopt},
      {"a huge ratio", false, 3e38f, 1e-3f, std::nullopt},
      {"not a number", true, std::numeric_limits<float>::quiet_NaN(), 4, std::nullopt},
  };
  for (const Case& c : cases) {
    const auto shown = c.value ? ValuePercentage(c.current, c.original) : DiscountPercentage(c.current, c.original);
    EXPECT_EQ(shown, c.shown) << c.name;
  }
}

TEST(ProductBindingArithmetic, TheAvailabilityCounterEasesOutFromItsMaximumToZeroOnTheDeviceClock) {
  struct Case {
    std::int64_t start, end;
    std::int32_t maximum;
    std::int64_t now;
    std::int32_t shown;
  };
  // With t as the elapsed share of the window, the values follow maximum * sqrt(1 - t²) with the
  // fraction dropped: at t = 0.75 that is 40 * 0.661 = 26.4, so 26, and halfway 34.64 shows as 34.
  // The last case requires the largest int32 to come through without overflow.
  const Case cases[] = {
      {1'000'000, 1'003'600, 40, 1'000'000, 40},
      {1'000'000, 1'003'600, 40, 1'002'700, 26},
      {1'000'000, 1'003'600, 40, 1'003'240, 17},
      {1'000'000, 1'003'600, 40, 1'003'600, 0},
      {1'000'000, 1'003'600, 40, 1'009'000, 0},
      {1'000'000, 1'003'600, 40, 1'001'800, 34},  // halfway: 0.866 of 40
      // Before the start the ratio counts as 1; a window of no length (or reversed) shows 0.
      {1'000'000, 1'003'600, 40, 990'000, 40},
      {1'000'000, 1'000'000, 40, 999'000, 0},
      {1'003'600, 1'000'000, 40, 999'000, 0},
      {0, std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::max(), 0,
       std::numeric_limits<std::int32_t>::max()},
  };
  for (const Case& c : cases) EXPECT_EQ(AvailableAmount(c.start, c.end, c.maximum, c.now), c.shown) << c.now;
  // The mspace tag gives the digits one fixed width, so the number does not shift sideways as it
  // counts down.
  EXPECT_EQ(AvailableAmountText(26), "<mspace=0.6em>26</mspace>");
}

TEST(ProductBindingArithmetic, TheGuaranteeIsTheHighestRatingAtAbout100OrElse65) {
  // 74 is the highest rating but stands only at 50, so 71 wins.
  EXPECT_EQ(GuaranteedRating({{68, 100}, {71, 100}, {74, 50}}), 71);
  EXPECT_EQ(GuaranteedRating({{68, 99.99999}, {74, 50}}), 68) << "about 100";
  // 99 is not close enough to 100 to count, unlike 99.99999 above, so the floor of 65 applies.
  EXPECT_EQ(GuaranteedRating({{68, 99}, {74, 50}}), 65);
  EXPECT_EQ(GuaranteedRating({}), 65);
}

}  // namespace
}  // namespace VNT::Shop
