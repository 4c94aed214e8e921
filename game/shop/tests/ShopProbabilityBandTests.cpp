/*
 * Checks how odds per rating turn into the short list of bands on the odds panel, and how a
 * percentage is written. Set fills a map from rating to percentage, Lines sends the map through
 * ComputeRatingBands and the two text functions, and the table test compares the finished lines.
 * Two further tests look at the raw band values and at the percentage text on their own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "game/shop/presentation/ShopProbabilityBands.h"

namespace VNT::Shop {
namespace {

// Ratings first .. last at one percentage.
void Set(std::map<std::int64_t, double>& odds, std::int64_t first, std::int64_t last, double percentage) {
  for (std::int64_t rating = first; rating <= last; ++rating) odds[rating] = percentage;
}

// The panel's lines: band text and percentage text.
std::vector<std::string> Lines(const std::map<std::int64_t, double>& odds) {
  std::vector<std::string> lines;
  for (const auto& band : ComputeRatingBands(odds)) lines.push_back(RatingBandText(band) + " " + PercentageText(band.percentage));
  return lines;
}

TEST(ShopProbabilityBands, RatingOddsBecomeTheBandsOfThePanel) {
  struct Case {
    const char* name;
    std::map<std::int64_t, double> odds;
    std::vector<std::string> lines;
  };
  std::vector<Case> cases;
  {
    // A band takes the percentage of its first rating: 75 has 45 and 76 to 84 have 40, so the line
    // reads 75-84 45%. Ratings 93 to 99 are 0, which cuts the last band at 92.
    Case c{"bands cut to the top rating, halves to even", {}, {"68 100%", "69-74 80%", "75-84 45%", "85-90 12%", "91-92 6%"}};
    Set(c.odds, 55, 68, 100);
    Set(c.odds, 69, 74, 80);
    c.odds[75] = 45;
    Set(c.odds, 76, 84, 40);
    c.odds[85] = 12.5;
    Set(c.odds, 86, 90, 10);
    Set(c.odds, 91, 92, 6.5);
    Set(c.odds, 93, 99, 0);
    cases.push_back(c);
  }
  {
    Case c{"a second band below 1 % stops the list", {}, {"90 100%", "91-93 < 1%"}};
    Set(c.odds, 55, 90, 100);
    Set(c.odds, 91, 93, 0.8);
    Set(c.odds, 94, 95, 0.3);
    Set(c.odds, 96, 99, 0.1);
    cases.push_back(c);
  }
  {
    // 76-84 and 85-90 start at 20, the same as the band after each, so both drop out and 91-93
    // stays. 94-95 drops out before 96-99 in the same way, and 1.5 is written as 2%.
    Case c{"bands starting at their successor's percentage are left out", {}, {"75 100%", "91-93 20%", "96-99 2%"}};
    Set(c.odds, 55, 75, 100);
    Set(c.odds, 76, 93, 20);
    Set(c.odds, 94, 99, 1.5);
    cases.push_back(c);
  }
  {
    // The gaps read as 0 do not shorten a band: 77 to 84 have no entry, yet 76-84 keeps its full
    // width.
    Case c{"single entries, the rest read as 0", {}, {"75 100%", "76-84 60%", "85-90 10%", "91-93 2%", "94-95 < 1%"}};
    Set(c.odds, 55, 75, 100);
    c.odds[76] = 60;
    c.odds[85] = 10;
    c.odds[91] = 2;
    c.odds[94] = 0.5;
    c.odds[96] = 0.2;
    c.odds[97] = 0.1;
    cases.push_back(c);
  }
  {
    Case c{"a guaranteed 99 leaves the first band alone", {}, {"99 100%"}};
    Set(c.odds, 55, 99, 100);
    cases.push_back(c);
  }
  {
    Case c{"about 100 counts as guaranteed", {}, {"80 100%", "81-84 50%"}};
    Set(c.odds, 55, 79, 100);
    c.odds[80] = 99.99999;
    Set(c.odds, 81, 84, 50);
    cases.push_back(c);
  }
  // No rating at 100, or none above 0: no band, every line hidden.
  cases.push_back({"no guaranteed rating", {{55, 90}, {80, 10}}, {}});
  cases.push_back({"nothing above 0", {{55, 0}, {99, -3}}, {}});
  cases.push_back({"no odds", {}, {}});
  // Every comparison with NaN is false, so such an entry counts neither as guaranteed nor as above
  // 0.
  cases.push_back({"not a number", {{55, std::nan("")}, {70, std::numeric_limits<double>::quiet_NaN()}}, {}});
  for (const Case& c : cases) EXPECT_EQ(Lines(c.odds), c.lines) << c.name;
}

TEST(ShopProbabilityBands, TheLastBandEndsAtTheHighestRatingWithAChance) {
  std::map<std::int64_t, double> odds;
  Set(odds, 55, 90, 100);
  Set(odds, 91, 92, 3);
  const auto bands = ComputeRatingBands(odds);
  ASSERT_EQ(bands.size(), 2u);
  // The band keeps its start of 55, although the table above expects the text of the same range to
  // show 90 alone.
  EXPECT_EQ(bands[0], (ShopProbabilityBand{55, 90, 100}));
  EXPECT_EQ(bands[1], (ShopProbabilityBand{91, 92, 3}));
}

TEST(ShopProbabilityBands, PercentagesAreWholeWithHalvesToEvenAndBelowOneSaysSo) {
  // A null text marks a value whose exact digits are not checked, just its closing percent sign.
  const std::pair<double, const char*> cases[] = {
      {0.4, "< 1%"}, {0.999, "< 1%"}, {-2, "< 1%"}, {1, "1%"},   {2.5, "2%"},
      {3.5, "4%"},   {12.5, "12%"},   {99.6, "100%"}, {100, "100%"}, {1e300, nullptr}};
  for (const auto& [percentage, text] : cases) {
    if (text) {
      EXPECT_EQ(PercentageText(percentage), text) << percentage;
    } else {
      EXPECT_EQ(PercentageText(percentage).back(), '%') << "a huge value is written, never cast";
    }
  }
}

}  // namespace
}  // namespace VNT::Shop
