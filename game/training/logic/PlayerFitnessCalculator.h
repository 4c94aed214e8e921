#pragma once
// A player's fitness (up to 100) from the moment the player is fully rested again, on the server
// clock. Each point stands for D seconds of rest, D being the setting the asset names.
//
//   Calculate(ts)        100 when ts is before now or D is 0, else 100 - ceil((ts - now) / D) in
//                        single precision; not clamped below (ts far ahead gives a negative figure)
//   CalculateIsFit(ts)   Calculate(ts) >= the threshold setting's value
//   DecreaseFitness(ts, n)  ts + D * n: the timestamp that costs the player n points
//
// A setting that cannot be resolved counts as 0. A configuration asset (data file fields
// "_fitnessReplenishmentDuration" and "_fitnessThreshold": setting names), registered under
// IPlayerFitnessCalculator with the start-up's assets; main thread.
#include <cstdint>
#include <memory>

#include "framework/content/settings/SettingIdentifier.h"
#include "framework/core/config/BaseConfigAsset.h"
#include "framework/core/container/ServiceInstance.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/ui/overrides/OrvexSpriteAssetReference.h"

namespace VNT::Training {

class IPlayerFitnessCalculator {
 public:
  virtual ~IPlayerFitnessCalculator() = default;
  virtual std::int32_t Calculate(std::int64_t fitnessReplenishedTimestamp) const = 0;
  virtual bool CalculateIsFit(std::int64_t fitnessReplenishedTimestamp) const = 0;
  virtual std::int64_t DecreaseFitness(std::int64_t fitnessReplenishedTimestamp, std::int32_t reductionAmount) const = 0;
};

class PlayerFitnessCalculator : public Orvex::Core::BaseConfigAsset, public IPlayerFitnessCalculator {
 public:
  using Interfaces = Orvex::Core::Deps<IPlayerFitnessCalculator>;
  // The server clock; none reads the process's own.
  explicit PlayerFitnessCalculator(std::shared_ptr<Orvex::Core::IServerDateTime> serverDateTime = nullptr)
      : _serverDateTime(std::move(serverDateTime)) {}

  std::int32_t Calculate(std::int64_t fitnessReplenishedTimestamp) const override;
  bool CalculateIsFit(std::int64_t fitnessReplenishedTimestamp) const override;
  std::int64_t DecreaseFitness(std::int64_t fitnessReplenishedTimestamp, std::int32_t reductionAmount) const override;
  void Deserialize(const Engine::AssetReader& fields) override;

  // ---- Editor data ------------------------------------------------------------------------------
  Orvex::Content::SettingIdentifier _fitnessReplenishmentDuration;
  Orvex::Content::SettingIdentifier _fitnessThreshold;

 private:
  std::int64_t Duration() const;
  std::shared_ptr<Orvex::Core::IServerDateTime> _serverDateTime;
};

class PlayerFitnessCalculatorAssetReference : public Orvex::UI::OrvexAssetReferenceT<PlayerFitnessCalculator> {
 public:
  using OrvexAssetReferenceT::OrvexAssetReferenceT;
};

}  // namespace VNT::Training
