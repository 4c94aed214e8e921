#pragma once
// A balance view that follows one currency by itself: when it wakes (after injection) its currency
// view binds the currency, it listens to the currency's balance and its balance view binds the
// session balance; every update binds the updated balance; destruction stops listening. Expects the
// balances to be loaded when it wakes. Main thread.
#include <cstdint>
#include <memory>

#include "framework/economy/presentation/BalanceViewModels.h"
#include "framework/economy/presentation/EconomyBindableViews.h"
#include "framework/ui/components/BaseView.h"

namespace Orvex::Economy {

class OrvexBalanceView : public UI::BaseView, public IBalanceUpdateListener {
 public:
  void Constructor(std::shared_ptr<IUserBalances> userBalances) { _userBalances = std::move(userBalances); }
  const CurrencyIdentifier& currencyIdentifier() const { return _currencyIdentifier; }
  void OnUpdated(const BalanceViewModelPtr& viewModel, std::int64_t amount) override;

  // ---- Editor data ----
  CurrencyIdentifier _currencyIdentifier;
  std::shared_ptr<BalanceBindableView> _balanceBindableView;
  std::shared_ptr<CurrencyBindableView> _currencyBindableView;

 protected:
  void Awake() override;
  void OnDestroy() override;
  void CollectInjectionMethods(Core::InjectionMethods& methods) override;

 private:
  std::shared_ptr<IBalanceUpdateListener> AsListener();
  std::shared_ptr<IUserBalances> _userBalances;
};

}  // namespace Orvex::Economy
