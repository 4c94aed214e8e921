#pragma once
// An overlay that is due while the player's balance of one currency is at or above a threshold:
// the currency's `maxAmount` when `_useBalanceMaxAsThreshold` is set and the currency has a cap,
// else `_targetThreshold`. The answer is ready at once and nothing is stored, so it is due again at
// every run of its queue while the balance stays there.
//
// Mended: without a balance of the watched currency in the store (nothing loaded, or a currency the
// player does not hold) the overlay is not due, instead of reading an amount that is not there.
#include <cstdint>
#include <memory>

#include "framework/economy/presentation/BalanceViewModels.h"
#include "framework/presentation/navigation/OverlayDefinition.h"

namespace Orvex::Economy {

class CurrencyThresholdReachedOverlayDefinition : public Presentation::OverlayDefinition {
 public:
  CurrencyIdentifier _currency;
  bool _useBalanceMaxAsThreshold = false;
  std::int32_t _targetThreshold = 0;

  void Constructor(std::shared_ptr<IUserBalances> userBalances) { _userBalances = std::move(userBalances); }

  Engine::Task<bool> ShouldShow() override;
  std::int32_t GetTargetBalanceAmount() const;

  void Deserialize(const Engine::AssetReader& fields) override;

 protected:
  void CollectInjectionMethods(Core::InjectionMethods& methods) override;

  std::shared_ptr<IUserBalances> _userBalances;
};

}  // namespace Orvex::Economy
