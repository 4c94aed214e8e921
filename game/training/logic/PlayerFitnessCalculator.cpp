/*
 * Measures fitness by how many setting-sized steps of rest are still left until a timestamp.
 * CalculateIsFit goes through Calculate, so the shown figure and the verdict share one rounding,
 * while DecreaseFitness only shifts the timestamp and never reads the clock.
 */
#include "game/training/logic/PlayerFitnessCalculator.h"

#include <cmath>

#include "engine/content/AssetReader.h"

namespace VNT::Training {

namespace {
std::int64_t ValueOf(const Orvex::Content::SettingIdentifier& identifier) {
  auto setting = identifier.GetData();
  return setting ? setting->value : 0;
}
}  // namespace

std::int64_t PlayerFitnessCalculator::Duration() const { return ValueOf(_fitnessReplenishmentDuration); }

std::int32_t PlayerFitnessCalculator::Calculate(std::int64_t fitnessReplenishedTimestamp) const {
  const std::int64_t now =
      _serverDateTime ? _serverDateTime->GetCurrentTimestamp() : Orvex::Core::ServerDateTime::Instance()->GetCurrentTimestamp();
  // Read once, so the zero test and the divisor below are the same value.
  const std::int64_t duration = Duration();
  if (fitnessReplenishedTimestamp < now || duration == 0) return 100;
  // Single precision on purpose: the figure shown everywhere is computed so.
  const float points = static_cast<float>(fitnessReplenishedTimestamp - now) / static_cast<float>(duration);
  // Rounding up charges a started step in full: with a duration of 600, 600 seconds left give 99
  // and 601 give 98. A timestamp equal to now gives 100.
  return 100 - static_cast<std::int32_t>(std::ceil(points));
}

bool PlayerFitnessCalculator::CalculateIsFit(std::int64_t fitnessReplenishedTimestamp) const {
  return static_cast<std::int64_t>(Calculate(fitnessReplenishedTimestamp)) >= ValueOf(_fitnessThreshold);
}

std::int64_t PlayerFitnessCalculator::DecreaseFitness(std::int64_t fitnessReplenishedTimestamp, std::int32_t reductionAmount) const {
  return fitnessReplenishedTimestamp + Duration() * static_cast<std::int64_t>(reductionAmount);
}

void PlayerFitnessCalculator::Deserialize(const Engine::AssetReader& fields) {
  _fitnessReplenishmentDuration.identifier = fields.GetString("_fitnessReplenishmentDuration");
  _fitnessThreshold.identifier = fields.GetString("_fitnessThreshold");
}

}  // namespace VNT::Training
