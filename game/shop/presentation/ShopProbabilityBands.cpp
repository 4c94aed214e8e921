/*
 * Turns a pack's rating odds into the few bands the panel lists, and bands and percentages into
 * text. The first band runs up to the highest rating at about 100 %; the fixed ranges above it
 * follow, cut to start past that rating and dropped where they would add nothing. Everything here
 * is stateless and works on its arguments alone.
 */
#include "game/shop/presentation/ShopProbabilityBands.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>

namespace VNT::Shop {

namespace {

constexpr std::int64_t kLowestRating = 55;

float At(const std::map<std::int64_t, double>& probabilities, std::int64_t rating) {
  const auto found = probabilities.find(rating);
  return found == probabilities.end() ? 0.0f : static_cast<float>(found->second);
}

// The highest rating whose percentage passes `test`, none when no rating does.
template <class Test>
std::optional<std::int64_t> Highest(const std::map<std::int64_t, double>& probabilities, Test test) {
  // The map is sorted by rating, so walking it backwards makes the first hit the highest.
  for (auto it = probabilities.rbegin(); it != probabilities.rend(); ++it)
    if (test(static_cast<float>(it->second))) return it->first;
  return std::nullopt;
}

}  // namespace

bool AboutEqual(float x, float y) {
  // Near 100 the tolerance is about 0.0001. The tiny floor is what lets 0 equal 0, since the
  // comparison is strict.
  const float larger = std::max(std::fabs(x), std::fabs(y));
  return std::fabs(x - y) < std::max(1e-6f * larger, std::numeric_limits<float>::denorm_min() * 8);
}

std::vector<ShopProbabilityBand> ComputeRatingBands(const std::map<std::int64_t, double>& probabilities) {
  const auto isCertain = [](float p) { return AboutEqual(p, 100); };
  const auto guaranteed = Highest(probabilities, isCertain);
  const auto top = Highest(probabilities, [](float p) { return p > 0; });
  // Without a guaranteed rating or any chance above 0 there is nothing to band.
  if (!guaranteed || !top) return {};
  std::vector<ShopProbabilityBand> bands{{kLowestRating, *guaranteed, At(probabilities, kLowestRating)}};
  const std::int64_t g = *guaranteed;
  constexpr std::size_t count = std::size(kRatingBandRanges);
  bool addedBelowOne = false;
  for (std::size_t i = 0; i < count; ++i) {
    const auto [minimum, maximum] = kRatingBandRanges[i];
    if (!(g < maximum)) continue;
    // With 68 guaranteed, 55-64 is skipped and 65-74 becomes 69-74.
    const std::int64_t start = g < minimum ? minimum : g + 1;
    const float q = At(probabilities, start);
    if (i + 1 < count) {
      const float next = At(probabilities, kRatingBandRanges[i + 1].first);
      // A range with the same chance as the next one is left out: with 80 at both 69 and 75, only
      // 75-84 is listed.
      if (!(q > next) || AboutEqual(q, next)) continue;
    }
    if (AboutEqual(q, 0)) continue;
    if (q < 1) {
      // Only one band below 1 % is kept, as a second would also read "< 1%"; the higher ranges are
      // dropped with it.
      if (addedBelowOne) break;
      addedBelowOne = true;
    }
    bands.push_back({start, maximum, q});
  }
  // The last band ends at the highest rating with a chance: 75-84 becomes 75-82 when 82 is the
  // top.
  if (*top < bands.back().maximum) bands.back().maximum = *top;
  return bands;
}

std::string RatingBandText(const ShopProbabilityBand& band) {
  if (band.minimum == kLowestRating || band.minimum == band.maximum) return std::to_string(band.maximum);
  return std::to_string(band.minimum) + "-" + std::to_string(band.maximum);
}

std::string PercentageText(double percentage) {
  if (percentage < 1) return "< 1%";
  // Written from the rounded double itself: a huge or non-finite value is never cast to an integer.
  char text[400];
  // The largest double has 309 digits, so the text fits the buffer.
  std::snprintf(text, sizeof text, "%.0f%%", std::nearbyint(percentage));
  return text;
}

}  // namespace VNT::Shop
