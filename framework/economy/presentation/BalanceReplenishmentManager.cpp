/*
 * Claims due balance refills on each tick of the server clock. Tick starts a detached pass over
 * the store, and the pass awaits one claim at a time. Overlapping passes share one in-flight list,
 * which an entry joins before its claim is awaited and leaves after success and failure alike.
 */
#include "framework/economy/presentation/BalanceReplenishmentManager.h"

#include <algorithm>
#include <exception>

#include "framework/core/foundation/Log.h"

namespace Orvex::Economy {

namespace {
// Matches by id, not by pointer, as the store may hold another view model for the same balance by
// the time the claim ends.
void Forget(std::vector<BalanceViewModelPtr>& refreshing, std::int64_t balanceId) {
  refreshing.erase(std::remove_if(refreshing.begin(), refreshing.end(),
                                  [balanceId](const BalanceViewModelPtr& viewModel) { return viewModel->id == balanceId; }),
                   refreshing.end());
}
}  // namespace

void BalanceReplenishmentManager::Constructor(std::shared_ptr<Core::ITimestampTicker> timestampTicker,
                                              std::shared_ptr<IUserBalances> userBalances,
                                              std::shared_ptr<IBalanceReplenishmentReplenishAction> balanceReplenishmentReplenishAction) {
  _timestampTicker = std::move(timestampTicker);
  _userBalances = std::move(userBalances);
  _balanceReplenishmentReplenishAction = std::move(balanceReplenishmentReplenishAction);
  // Registered last, so the fields are already set when the first tick arrives.
  _timestampTicker->AddListener(Core::TimestampTickerUpdateMode::MainMenu, AsListener());
}

void BalanceReplenishmentManager::CollectInjectionMethods(Core::InjectionMethods& methods) {
  Core::BaseInjectedComponent::CollectInjectionMethods(methods);
  methods.Add(&BalanceReplenishmentManager::Constructor);
}

void BalanceReplenishmentManager::OnDestroy() {
  Core::BaseInjectedComponent::OnDestroy();
  // The ticker is null when the component is destroyed before its injection.
  if (_timestampTicker) _timestampTicker->RemoveListener(AsListener());
}

std::shared_ptr<Core::ITimestampTickListener> BalanceReplenishmentManager::AsListener() {
  // The aliasing constructor shares ownership with the component while pointing at its listener
  // base, so adding and removing pass the same pointer. The component must already be owned by a
  // shared_ptr.
  return std::shared_ptr<Core::ITimestampTickListener>(shared_from_this(), static_cast<Core::ITimestampTickListener*>(this));
}

void BalanceReplenishmentManager::Tick(std::int64_t timestamp) {
  if (!_userBalances || !_balanceReplenishmentReplenishAction) return;
  Pass(_userBalances, _balanceReplenishmentReplenishAction, _refreshingBalances, timestamp).Forget();
}

Engine::Task<void> BalanceReplenishmentManager::Pass(std::shared_ptr<IUserBalances> userBalances,
                                                     std::shared_ptr<IBalanceReplenishmentReplenishAction> claim,
                                                     InFlight refreshing, std::int64_t timestamp) {
  // The list is fetched again at each step because it can grow, shrink or be replaced during the
  // wait below; an iterator would not survive that.
  for (std::size_t i = 0; i < userBalances->current()->size(); ++i) {
    // This copy keeps the view model alive through the wait even if the store drops it.
    BalanceViewModelPtr viewModel = (*userBalances->current())[i];
    if (!viewModel || !viewModel->HasPendingReplenishment(timestamp)) continue;
    const std::int64_t balanceId = viewModel->id;
    if (std::any_of(refreshing->begin(), refreshing->end(), [balanceId](const BalanceViewModelPtr& held) { return held->id == balanceId; }))
      continue;
    refreshing->push_back(viewModel);
    // Remembered now, since the view model may carry another cycle, or none, once the claim
    // returns.
    const std::int64_t cycleId = viewModel->replenishment->id;
    std::exception_ptr failure;
    try {
      co_await claim->ProcessAsync(cycleId);
    } catch (...) {
      failure = std::current_exception();
    }
    if (failure) {
      // A newer cycle announced meanwhile stays: only the one that failed is forgotten.
      if (viewModel->replenishment && viewModel->replenishment->id == cycleId) viewModel->replenishment = nullptr;
      Forget(*refreshing, balanceId);
      Core::Log::Exception(failure);
      continue;
    }
    // Success leaves the cycle as it is; the store's replenishment methods replace or clear it.
    Forget(*refreshing, balanceId);
  }
}

}  // namespace Orvex::Economy
