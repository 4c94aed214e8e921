#pragma once
// The numbers the product tiles' bindings write, kept apart from the bindings themselves:
//
//   DiscountPercentage(5, 8)  → 38    ("-38%": 5 of 8 is 62.5 %, halves to even, taken from 100)
//   ValuePercentage(7, 4)     → 75    ("+75%")
//   AvailableAmount(1'000'000, 1'003'600, 40, 1'002'700) → 26 (eased out from 40 at the start to 0)
//   GuaranteedRating({{68, 100}, {71, 100}, {74, 50}}) → 71; none at about 100 → 65
//
// Where the arithmetic has no answer (an original of 0, a result too large for a whole number, a
// window of no length) the percentages are none, so the text stays as it is, and the amount is 0.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace VNT::Shop {

std::optional<std::int32_t> DiscountPercentage(float current, float original);
std::optional<std::int32_t> ValuePercentage(float current, float original);
std::int32_t AvailableAmount(std::int64_t startTimestamp, std::int64_t endTimestamp, std::int32_t maxAvailableAmount,
                             std::int64_t now);
// The counter's number as the tile writes it: a monospace run.
std::string AvailableAmountText(std::int32_t amount);
std::int64_t GuaranteedRating(const std::map<std::int64_t, double>& ratingProbabilities);

}  // namespace VNT::Shop
