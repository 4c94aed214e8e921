/*
 * Keeps a balance view current by registering itself as a listener for one currency between Awake
 * and OnDestroy. Both use `_currencyIdentifier`, so it must not change in between, or the removal
 * would name another currency than the registration did.
 */
#include "framework/economy/presentation/OrvexBalanceView.h"

namespace Orvex::Economy {

void OrvexBalanceView::CollectInjectionMethods(Core::InjectionMethods& methods) {
  UI::BaseView::CollectInjectionMethods(methods);
  methods.Add(&OrvexBalanceView::Constructor);
}

std::shared_ptr<IBalanceUpdateListener> OrvexBalanceView::AsListener() {
  // The aliasing constructor shares ownership with this view while pointing at its listener base,
  // so handles from separate calls compare equal.
  return std::shared_ptr<IBalanceUpdateListener>(shared_from_this(), static_cast<IBalanceUpdateListener*>(this));
}

void OrvexBalanceView::Awake() {
  UI::BaseView::Awake();
  if (_currencyBindableView) _currencyBindableView->Bind(_currencyIdentifier.GetData());
  if (!_userBalances) return;
  _userBalances->AddBalanceListener(AsListener(), _currencyIdentifier.identifier);
  if (_balanceBindableView) _balanceBindableView->Bind(_userBalances->GetBalanceByCurrency(_currencyIdentifier.identifier));
}

void OrvexBalanceView::OnUpdated(const BalanceViewModelPtr& viewModel, std::int64_t) {
  if (_balanceBindableView) _balanceBindableView->Bind(viewModel);
}

void OrvexBalanceView::OnDestroy() {
  UI::BaseView::OnDestroy();
  if (_userBalances) _userBalances->RemoveBalanceListener(AsListener(), _currencyIdentifier.identifier);
}

}  // namespace Orvex::Economy
