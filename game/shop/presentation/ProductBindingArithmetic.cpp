#include "game/shop/presentation/ProductBindingArithmetic.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "game/shop/presentation/ShopProbabilityBands.h"

namespace VNT::Shop {

namespace {

// current / original × 100 in single precision, to the nearest whole number with halves to even.
std::optional<float> RoundedRatio(float current, float original) {
  if (original == 0) return std::nullopt;
  const float rounded = std::nearbyint(current / original * 100.0f);
  // Beyond ±2^30 (or not a number) no whole 32-bit percentage is left after the offset by 100.
  if (!(std::fabs(rounded) < 1073741824.0f)) return std::nullopt;
  return rounded;
}

}  // namespace

std::optional<std::int32_t> DiscountPercentage(float current, float original) {
  const auto r = RoundedRatio(current, original);
  if (!r) return std::nullopt;
  return 100 - static_cast<std::int32_t>(std::fabs(*r));
}

std::optional<std::int32_t> ValuePercentage(float current, float original) {
  const auto r = RoundedRatio(current, original);
  if (!r) return std::nullopt;
  return static_cast<std::int32_t>(std::fabs(*r)) - 100;
}

std::int32_t AvailableAmount(std::int64_t startTimestamp, std::int64_t endTimestamp, std::int32_t maxAvailableAmount,
                             std::int64_t now) {
  // The differences wrap as 32-bit numbers, as the counter keeps them.
  const auto remaining = static_cast<std::int32_t>(static_cast<std::uint64_t>(endTimestamp) - static_cast<std::uint64_t>(now));
  const double duration = static_cast<double>(endTimestamp) - static_cast<double>(startTimestamp);
  // A window of no length, or one that has ended, leaves nothing; before the start all is left.
  if (remaining <= 0 || !(duration > 0)) return 0;
  const float x = std::fmin(static_cast<float>(remaining / duration), 1.0f);
  const float eased = std::sqrt(1.0f - (x - 1.0f) * (x - 1.0f));
  // In single precision the largest amounts round past 2^31: the count keeps to the 32-bit range.
  const auto count = static_cast<std::int64_t>(eased * static_cast<float>(maxAvailableAmount));
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(count, INT32_MIN, INT32_MAX));
}

std::string AvailableAmountText(std::int32_t amount) { return "<mspace=0.6em>" + std::to_string(amount) + "</mspace>"; }

std::int64_t GuaranteedRating(const std::map<std::int64_t, double>& ratingProbabilities) {
  std::int64_t rating = 0;
  bool found = false;
  for (const auto& [value, percentage] : ratingProbabilities)
    if (AboutEqual(static_cast<float>(percentage), 100)) {
      rating = found ? std::max(rating, value) : value;
      found = true;
    }
  return rating == 0 ? 65 : rating;
}

}  // namespace VNT::Shop
