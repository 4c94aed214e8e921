/*
 * Decides whether an overlay is due because the user's balance of one currency has reached a
 * threshold. Deserialize reads the currency and threshold fields, and ShouldShow compares the
 * balance with the amount from GetTargetBalanceAmount.
 */
#include "framework/economy/presentation/CurrencyThresholdReachedOverlayDefinition.h"

#include "engine/content/AssetReader.h"

namespace Orvex::Economy {

// With the flag set, a currency maximum of 500 wins over a _targetThreshold of 200; a maximum of 0
// or a currency that is not found falls back to 200.
std::int32_t CurrencyThresholdReachedOverlayDefinition::GetTargetBalanceAmount() const {
  if (_useBalanceMaxAsThreshold) {
    CurrencyViewModelPtr currency = _currency.GetData();
    if (currency && currency->settings.maxAmount > 0) return currency->settings.maxAmount;
  }
  return _targetThreshold;
}

Engine::Task<bool> CurrencyThresholdReachedOverlayDefinition::ShouldShow() {
  BalanceViewModelPtr balance = _userBalances ? _userBalances->GetBalanceByCurrency(_currency.identifier) : nullptr;
  // Reaching the threshold exactly counts, and a missing balance is never due.
  const bool due = balance && balance->amount >= static_cast<std::int64_t>(GetTargetBalanceAmount());
  return Engine::Task<bool>::FromResult(due);
}

void CurrencyThresholdReachedOverlayDefinition::Deserialize(const Engine::AssetReader& fields) {
  Presentation::OverlayDefinition::Deserialize(fields);
  _currency.identifier = fields.GetLong("currency");
  _useBalanceMaxAsThreshold = fields.GetBool("useBalanceMaxAsThreshold");
  _targetThreshold = fields.GetInt("targetThreshold");
}

void CurrencyThresholdReachedOverlayDefinition::CollectInjectionMethods(Core::InjectionMethods& methods) {
  Presentation::OverlayDefinition::CollectInjectionMethods(methods);
  // The cast selects the Constructor overload by its exact signature, so both must change
  // together.
  methods.Add(static_cast<void (CurrencyThresholdReachedOverlayDefinition::*)(std::shared_ptr<IUserBalances>)>(
      &CurrencyThresholdReachedOverlayDefinition::Constructor));
}

}  // namespace Orvex::Economy
