/*
 * Turns an age into a training multiplier along a falling straight line, and a focus value into a
 * bounded count of steps. The two are independent: the first needs the setting named in the asset,
 * the second only constants and the shared focus conversion.
 */
#include "game/training/logic/PlayerTrainingEfficiencyCalculator.h"

#include <algorithm>

#include "engine/content/AssetReader.h"
#include "game/training/data/PlayerTrainingRecords.h"
#include "game/training/logic/PlayerTrainingFocusConversionCalculator.h"

namespace VNT::Training {

float PlayerTrainingEfficiencyCalculator::Calculate(const Players::UserPlayerViewModel& model) const {
  using C = VNTPlayerTrainingConstants;
  // A model without content counts as age 0, which gives a factor of 1.5625.
  const float age = static_cast<float>(model.content ? model.content->age : 0);
  const float perYear = -1.0f / static_cast<float>(C::trainingEfficiencyMaxAge - C::trainingEfficiencyMinAge);
  const float factor = (age - static_cast<float>(C::trainingEfficiencyMinAge)) * perYear + 1.0f;
  auto setting = _playerTrainingAgeMultiplierPercentage.GetData();
  const float percentage = static_cast<float>(setting ? setting->value : 0);
  // Age 34 gives a factor of 0.5, so a setting of 20 yields 0.1.
  return factor * percentage / 100.0f;
}

std::int32_t PlayerTrainingEfficiencyCalculator::CalculateProjectedIncreasedRating(std::int32_t focusValue) const {
  using C = VNTPlayerTrainingConstants;
  // Limits apply after flooring, so the result stays a whole step.
  return std::clamp(PlayerTrainingFocusConversionCalculator::GetFlooredScaledFocus(static_cast<float>(focusValue)),
                    C::minimumScaledFocusValue, C::maximumScaledFocusValue);
}

void PlayerTrainingEfficiencyCalculator::Deserialize(const Engine::AssetReader& fields) {
  _playerTrainingAgeMultiplierPercentage.identifier = fields.GetString("_playerTrainingAgeMultiplierPercentage");
}

}  // namespace VNT::Training
