#pragma once
// How well a player of a given age trains, and the focus steps a training adds.
//
//   Calculate(model)     factor x P / 100 in single precision: factor = (age - 18) x (-1/32) + 1
//                        (1 at 18, 0 at 50), P the percentage setting's value; age is the content
//                        card's (0 without one). Not clamped: outside 18..50 it leaves 0..P/100.
//   CalculateProjectedIncreasedRating(focus)  the floored scaled focus, 0 to 5
//
// A setting that cannot be resolved counts as 0. A configuration asset (data file field
// "_playerTrainingAgeMultiplierPercentage": a setting name), registered under
// IPlayerTrainingEfficiencyCalculator with the start-up's assets; main thread.
#include <cstdint>

#include "framework/content/settings/SettingIdentifier.h"
#include "framework/core/config/BaseConfigAsset.h"
#include "framework/core/container/ServiceInstance.h"
#include "framework/ui/overrides/OrvexSpriteAssetReference.h"
#include "game/players/presentation/UserPlayerViewModel.h"

namespace VNT::Training {

class IPlayerTrainingEfficiencyCalculator {
 public:
  virtual ~IPlayerTrainingEfficiencyCalculator() = default;
  virtual float Calculate(const Players::UserPlayerViewModel& model) const = 0;
  virtual std::int32_t CalculateProjectedIncreasedRating(std::int32_t focusValue) const = 0;
};

class PlayerTrainingEfficiencyCalculator : public Orvex::Core::BaseConfigAsset, public IPlayerTrainingEfficiencyCalculator {
 public:
  using Interfaces = Orvex::Core::Deps<IPlayerTrainingEfficiencyCalculator>;

  float Calculate(const Players::UserPlayerViewModel& model) const override;
  std::int32_t CalculateProjectedIncreasedRating(std::int32_t focusValue) const override;
  void Deserialize(const Engine::AssetReader& fields) override;

  // ---- Editor data ------------------------------------------------------------------------------
  Orvex::Content::SettingIdentifier _playerTrainingAgeMultiplierPercentage;
};

class PlayerTrainingEfficiencyCalculatorAssetReference : public Orvex::UI::OrvexAssetReferenceT<PlayerTrainingEfficiencyCalculator> {
 public:
  using OrvexAssetReferenceT::OrvexAssetReferenceT;
};

}  // namespace VNT::Training
