/*
 * Converts training focus to its scaled form and averages it over a list of players. Both
 * GetAverageFocus overloads go through one template, since it needs nothing from a list entry but
 * a null test and a focus. The list form of GetScaledFocus takes the mean first and scales that
 * once, so rounding and clamping touch the mean and not the single players.
 */
#include "game/training/logic/PlayerTrainingFocusConversionCalculator.h"

#include <algorithm>
#include <cmath>

#include "game/training/data/PlayerTrainingRecords.h"

namespace VNT::Training {

namespace {

constexpr float kFactor = static_cast<float>(VNTPlayerTrainingConstants::maximumScaledFocusValue) /
                          static_cast<float>(VNTPlayerTrainingConstants::maximumFocusValue);

// An empty list has no mean; 0 keeps every caller clear of a division by zero.
template <class TPlayer>
float Mean(const std::vector<TPlayer>* players) {
  if (!players || players->empty()) return 0.0f;
  double sum = 0;
  // A null entry adds 0 but still counts in the divisor: 80, null and 40 give 120 / 3 = 40.
  for (const auto& player : *players) sum += player ? player->focus : 0;
  return static_cast<float>(sum / static_cast<double>(players->size()));
}

}  // namespace

float PlayerTrainingFocusConversionCalculator::GetScaledFocus(float unscaledFocus) {
  const float scaled = unscaledFocus * kFactor;
  return std::clamp(scaled, static_cast<float>(VNTPlayerTrainingConstants::minimumScaledFocusValue),
                    static_cast<float>(VNTPlayerTrainingConstants::maximumScaledFocusValue));
}

std::int32_t PlayerTrainingFocusConversionCalculator::GetFlooredScaledFocus(float unscaledFocus) {
  // The value is clamped before the cast, so a large focus cannot overflow the integer. A focus of
  // 59 scales to about 2.95 and gives 2.
  return static_cast<std::int32_t>(std::floor(GetScaledFocus(unscaledFocus)));
}

float PlayerTrainingFocusConversionCalculator::GetAverageFocus(const std::vector<Players::UserPlayerViewModelPtr>* players) {
  return Mean(players);
}

float PlayerTrainingFocusConversionCalculator::GetAverageFocus(const std::vector<Players::UserPlayerPtr>* players) { return Mean(players); }

float PlayerTrainingFocusConversionCalculator::GetScaledFocus(const std::vector<Players::UserPlayerPtr>* players) {
  return GetScaledFocus(GetAverageFocus(players));
}

}  // namespace VNT::Training
