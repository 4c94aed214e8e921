/*
 * Joins two reads, all balances and all refill cycles, into view models for the bound view, and
 * claims refills. Both presenters start the two reads before awaiting them and look the view up
 * again in the callbacks, since it may be unbound by then. A BalanceChangedMessage only triggers a
 * new read; its contents never reach the view. BalancePresenter filters by the currency its last
 * load stored, while the other presenter keeps a list of running claims.
 */
#include "game/shop/presentation/BalancePresenters.h"

#include <algorithm>
#include <functional>

namespace VNT::Shop {

using Orvex::Economy::BalanceList;
using Orvex::Economy::BalanceReplenishmentList;
using Orvex::Economy::BalanceViewModelPtr;

// Null entries are skipped and the first match wins. The cycle is found by the balance's id, not
// by the currency: when tracking currency 7, a balance with id 42 takes the cycle whose balanceId
// is 42. Without a match, or without a cycle list, the balance is mapped with a null cycle.
Orvex::Economy::BalanceViewModelPtr BalancePresenter::Tracked(const BalanceList& balances, const BalanceReplenishmentList& cycles) {
  if (!balances) return nullptr;
  Orvex::Economy::BalancePtr balance;
  for (const auto& entry : *balances)
    if (entry && entry->currencyId == _trackingCurrencyId) {
      balance = entry;
      break;
    }
  if (!balance) return nullptr;
  Orvex::Economy::BalanceReplenishmentPtr cycle;
  if (cycles)
    for (const auto& entry : *cycles)
      if (entry && entry->balanceId == balance->id) {
        cycle = entry;
        break;
      }
  return _mapper->MapSingle(balance, cycle);
}

Engine::Task<void> BalancePresenter::LoadDataAsync(std::int64_t currencyId) {
  // Stored before the reads because Tracked and OnMessage both use it. Tracked reads it when the
  // data arrives, so after a second load an earlier read is also searched for the newer currency.
  _trackingCurrencyId = currencyId;
  auto balances = _balanceGetAllAction->ProcessAsync();
  auto cycles = _balanceReplenishmentGetAllAction->ProcessAsync();
  std::function<void(const BalanceList&, const BalanceReplenishmentList&)> onLoaded =
      [this](const BalanceList& read, const BalanceReplenishmentList& readCycles) {
        auto view = _view();
        if (!view) return;
        if (!read || read->empty()) {
          view->DidLoadNoData();
          return;
        }
        if (auto balance = Tracked(read, readCycles)) view->DidLoadBalance(std::move(balance));
      };
  Orvex::Presentation::FailureCallback onFailed = [this](std::exception_ptr) {
    if (auto view = _view()) view->DidFailToLoadData();
  };
  co_await ExecuteAsync(balances, cycles, onLoaded, onFailed);
}

void BalancePresenter::OnMessage(const Orvex::Economy::BalanceChangedMessage& message) {
  if (message.currencyId() != _trackingCurrencyId || !_view()) return;
  // Runs detached, since OnMessage cannot await; a failed read still reaches the view through
  // UpdateAsync's failure callback.
  UpdateAsync().Forget();
}

Engine::Task<void> BalancePresenter::UpdateAsync() {
  auto balances = _balanceGetAllAction->ProcessAsync();
  auto cycles = _balanceReplenishmentGetAllAction->ProcessAsync();
  std::function<void(const BalanceList&, const BalanceReplenishmentList&)> onLoaded =
      [this](const BalanceList& read, const BalanceReplenishmentList& readCycles) {
        auto balance = Tracked(read, readCycles);
        // Unlike the first load, an empty list is not reported here: the view keeps showing its
        // last balance.
        if (!balance) return;
        if (auto view = _view()) view->DidUpdateBalance(std::move(balance), nullptr);
      };
  Orvex::Presentation::FailureCallback onFailed = [this](std::exception_ptr) {
    if (auto view = _view()) view->DidFailToLoadData();
  };
  co_await ExecuteAsync(balances, cycles, onLoaded, onFailed);
}

Engine::Task<void> BalanceReplenishmentPresenter::LoadDataAsync() {
  auto balances = _balanceGetAllAction->ProcessAsync();
  auto cycles = _balanceReplenishmentGetAllAction->ProcessAsync();
  std::function<void(const BalanceList&, const BalanceReplenishmentList&)> onLoaded =
      [this](const BalanceList& read, const BalanceReplenishmentList& readCycles) {
        auto view = _view();
        if (!view) return;
        if (!read || read->empty()) {
          view->DidFailToLoadData();
          return;
        }
        view->DidLoadData(_mapper->MapMany(read, readCycles));
      };
  Orvex::Presentation::FailureCallback onFailed = [this](std::exception_ptr) {
    if (auto view = _view()) view->DidFailToLoadData();
  };
  co_await ExecuteAsync(balances, cycles, onLoaded, onFailed);
}

void BalanceReplenishmentPresenter::OnMessage(const Orvex::Economy::BalanceChangedMessage&) { LoadDataAsync().Forget(); }

// Models without a currency all give 0 and so share one claim slot.
std::int64_t BalanceReplenishmentPresenter::CurrencyOf(const BalanceViewModelPtr& balance) {
  return balance && balance->currency ? balance->currency->id : 0;
}

void BalanceReplenishmentPresenter::ForgetClaim(std::int64_t currencyId) {
  std::erase_if(_refreshingBalances, [currencyId](const BalanceViewModelPtr& entry) { return CurrencyOf(entry) == currencyId; });
}

Engine::Task<void> BalanceReplenishmentPresenter::ReplenishBalanceAsync(BalanceViewModelPtr balance) {
  const std::int64_t currencyId = CurrencyOf(balance);
  // Compared by currency and not by pointer, because a reload during the claim may hand the view
  // another model of the same currency.
  if (std::any_of(_refreshingBalances.begin(), _refreshingBalances.end(),
                  [currencyId](const BalanceViewModelPtr& entry) { return CurrencyOf(entry) == currencyId; }))
    co_return;
  // Listed before the request starts, so that a call arriving while this one is suspended finds
  // it.
  _refreshingBalances.push_back(balance);
  const std::int64_t cycleId = balance && balance->replenishment ? balance->replenishment->id : 0;
  auto claim = _balanceReplenishmentReplenishAction->ProcessAsync(cycleId);
  std::function<void(const Orvex::Economy::BalanceReplenishmentReplenishResult&)> onClaimed =
      [this, currencyId, balance](const Orvex::Economy::BalanceReplenishmentReplenishResult& result) {
        // Dropped before the view is told, so a view that claims again from its callback is not
        // turned away.
        ForgetClaim(currencyId);
        auto mapped = _mapper->MapSingle(result.balance, result.replenishment);
        if (auto view = _view()) view->DidReplenishBalance(std::move(mapped));
      };
  Orvex::Presentation::FailureCallback onFailed = [this, currencyId, balance](std::exception_ptr) {
    ForgetClaim(currencyId);
    // The model is shared with the caller, so whoever holds it sees the cycle gone.
    if (balance) balance->replenishment = nullptr;
    if (auto view = _view()) view->DidFailToReplenishBalance();
  };
  co_await ExecuteAsync(claim, onClaimed, onFailed);
}

}  // namespace VNT::Shop
