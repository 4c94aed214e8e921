// The odds panel's and the product tiles' arithmetic over arbitrary input: the input is read as
// records of a 64-bit rating and a 64-bit float percentage (any bits: negative, above 100, NaN,
// infinite, huge), the last whole record wins for a repeated rating; the same records also give the
// prices and amounts of the discount texts and the windows, maximum and clock of the counter.
//
// Promises: the band computation answers without a crash or an undefined cast; with bands, the
// first starts at 55, every later band starts above the guaranteed rating and within its range,
// and no band's percentage is about 0 but the first's; the band texts and every percentage text
// are written (a percentage below 1 as "< 1%"); the discount and value percentages answer or have
// none, the counter keeps between 0 and its maximum, the guarantee is a rating of the odds or 65.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/shop/presentation/ProductBindingArithmetic.h"
#include "game/shop/presentation/ShopProbabilityBands.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::map<std::int64_t, double> odds;
  for (std::size_t at = 0; at + 16 <= size; at += 16) {
    std::int64_t rating = 0;
    double percentage = 0;
    std::memcpy(&rating, data + at, 8);
    std::memcpy(&percentage, data + at + 8, 8);
    // Half of the records land on the panel's ratings, so that bands are found.
    if (rating & 1) rating = 40 + static_cast<std::int64_t>(static_cast<std::uint64_t>(rating) % 70);
    odds[rating] = percentage;
  }
  const auto bands = VNT::Shop::ComputeRatingBands(odds);
  for (std::size_t i = 0; i < bands.size(); ++i) {
    const auto& band = bands[i];
    if (i == 0 && band.minimum != 55) __builtin_trap();
    if (i > 0 && (band.minimum > 99 || band.minimum <= bands[0].maximum)) __builtin_trap();
    if (i > 0 && VNT::Shop::AboutEqual(band.percentage, 0)) __builtin_trap();
    if (VNT::Shop::RatingBandText(band).empty()) __builtin_trap();
    const std::string text = VNT::Shop::PercentageText(band.percentage);
    if (text.empty() || text.back() != '%') __builtin_trap();
  }
  for (const auto& [rating, percentage] : odds) {
    const std::string text = VNT::Shop::PercentageText(percentage);
    if (percentage < 1 && text != "< 1%") __builtin_trap();
  }
  const std::int64_t guaranteed = VNT::Shop::GuaranteedRating(odds);
  if (guaranteed != 65 && !odds.contains(guaranteed)) __builtin_trap();

  // Consecutive records as (current, original) and as a counter's (start, end, maximum, now).
  std::vector<std::pair<std::int64_t, double>> records(odds.begin(), odds.end());
  for (std::size_t i = 0; i + 1 < records.size(); ++i) {
    const auto current = static_cast<float>(records[i].second);
    const auto original = static_cast<float>(records[i + 1].second);
    (void)VNT::Shop::DiscountPercentage(current, original);
    (void)VNT::Shop::ValuePercentage(current, original);
    const auto maximum = static_cast<std::int32_t>(records[i].first);
    const std::int32_t amount =
        VNT::Shop::AvailableAmount(records[i].first, records[i + 1].first, maximum, records[0].first);
    // In single precision the maximum itself may round up a little: that is the ceiling.
    const std::int64_t ceiling =
        std::min<std::int64_t>(static_cast<std::int64_t>(static_cast<float>(maximum)), INT32_MAX);
    if (maximum >= 0 && (amount < 0 || amount > ceiling)) __builtin_trap();
    if (VNT::Shop::AvailableAmountText(amount).empty()) __builtin_trap();
  }
  return 0;
}
