#pragma once
// The odds panel's arithmetic: the rating bands of a pack's rating odds and a line's percentage text.
//
//   ComputeRatingBands({{55, 100}, …, {68, 100}, {69, 80}, …})  → (55, 68, 100), (69, 74, 80), …
//   RatingBandText(band)      → "68" (a band from 55, or of one rating), else "69-74"
//   PercentageText(12.5)      → "12%" (halves to the even neighbour); below 1 → "< 1%"
//
// Odds without a rating at about 100 % or without one above 0 give no band at all (the panel then
// hides every rating line). Ratings without an entry read as 0.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace VNT::Shop {

struct ShopProbabilityBand {
  std::int64_t minimum = 0;
  std::int64_t maximum = 0;
  float percentage = 0;
  bool operator==(const ShopProbabilityBand&) const = default;
};

// The bands after the first, in this order: (minimum, maximum).
inline constexpr std::pair<std::int64_t, std::int64_t> kRatingBandRanges[] = {{55, 64}, {65, 74}, {75, 84}, {85, 90},
                                                                              {91, 93}, {94, 95}, {96, 99}};

// Single precision, equal within a millionth of the larger (or a few of the smallest steps).
bool AboutEqual(float x, float y);

std::vector<ShopProbabilityBand> ComputeRatingBands(const std::map<std::int64_t, double>& ratingProbabilities);
std::string RatingBandText(const ShopProbabilityBand& band);
std::string PercentageText(double percentage);

}  // namespace VNT::Shop
