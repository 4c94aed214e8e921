/*
 * Holds the player's balances in one list and tells listeners, grouped by currency id, about
 * changes. A load fetches balances and cycles, maps each pair to a view model, puts it into the
 * store and finally drops what the load did not return. Later changes arrive as amount differences
 * or cycle updates, which alter the held view model first and notify afterwards, so a listener
 * reads the new state. View models without a currency reach no listener, because the currency id
 * is the key to the lists.
 */
#include "framework/economy/presentation/BalanceViewModels.h"

#include <algorithm>

#include "engine/async/WhenAll.h"

namespace Orvex::Economy {

namespace {
// Two null pointers are equal by the first test; one null against an object is unequal; otherwise
// the objects are compared.
template <class T>
bool SameValue(const std::shared_ptr<T>& a, const std::shared_ptr<T>& b) {
  if (a == b) return true;
  return a && b && *a == *b;
}

// An emptied list stays in the map, so a notifying walk that holds a reference to it remains valid
// when a listener removes itself.
template <class TListener>
void RemoveAll(std::map<std::int64_t, std::vector<std::shared_ptr<TListener>>>& lists, const std::shared_ptr<TListener>& listener,
               std::int64_t currencyId) {
  auto found = lists.find(currencyId);
  if (found == lists.end()) return;
  auto& list = found->second;
  list.erase(std::remove(list.begin(), list.end(), listener), list.end());
}
}  // namespace

// With 1 per cycle, amount 3, ceiling 5, start 1000 and duration 300, the refill is pending at
// 1301 but not yet at 1300. At amount 5 it is not pending, however old the cycle is.
bool BalanceViewModel::HasPendingReplenishment(std::int64_t timestamp) const {
  if (!currency || !replenishment) return false;
  const auto& settings = currency->settings;
  return settings.replenishmentPerCycle > 0 && amount < settings.replenishmentMaximum &&
         replenishment->cycleStartTimestamp + settings.replenishmentCycleDuration < timestamp;
}

// With start 1000 and duration 300, time 1100 gives 200 and time 1350 gives -50. A missing
// currency counts as a duration of 0.
std::int64_t BalanceViewModel::GetTimeUntilReplenishment(std::int64_t timestamp) const {
  const std::int64_t duration = currency ? currency->settings.replenishmentCycleDuration : 0;
  if (!replenishment) return duration;
  return replenishment->cycleStartTimestamp + duration - timestamp;
}

bool BalanceViewModel::operator==(const BalanceViewModel& other) const {
  return id == other.id && SameValue(currency, other.currency) && amount == other.amount &&
         highestAmount == other.highestAmount && SameValue(replenishment, other.replenishment);
}

// The store's methods dereference current() without a null check, so a list has to exist from the
// start.
UserBalances::UserBalances() { SessionVariable::SetCurrent(std::make_shared<std::vector<BalanceViewModelPtr>>()); }

void UserBalances::AddBalanceListener(std::shared_ptr<IBalanceUpdateListener> listener, std::int64_t currencyId) {
  _balanceListeners[currencyId].push_back(std::move(listener));
}

void UserBalances::RemoveBalanceListener(const std::shared_ptr<IBalanceUpdateListener>& listener, std::int64_t currencyId) {
  RemoveAll(_balanceListeners, listener, currencyId);
}

void UserBalances::AddBalanceReplenishmentListener(std::shared_ptr<IBalanceReplenishmentUpdateListener> listener,
                                                   std::int64_t currencyId) {
  _balanceReplenishmentListeners[currencyId].push_back(std::move(listener));
}

void UserBalances::RemoveBalanceReplenishmentListener(const std::shared_ptr<IBalanceReplenishmentUpdateListener>& listener,
                                                      std::int64_t currencyId) {
  RemoveAll(_balanceReplenishmentListeners, listener, currencyId);
}

// The amount is a difference, while the highest amount is an absolute value: 10 with -3 becomes 7,
// and listeners receive -3.
void UserBalances::AddAmount(std::int64_t currencyId, std::int64_t amount, std::int64_t highestAmount) {
  BalanceViewModelPtr viewModel = GetBalanceByCurrency(currencyId);
  if (!viewModel) return;
  viewModel->amount += amount;
  viewModel->highestAmount = highestAmount;
  NotifyBalance(viewModel, amount);
}

// Entries that are null or have no currency are skipped.
BalanceViewModelPtr UserBalances::GetBalanceByCurrency(std::int64_t currencyId) const {
  for (const auto& viewModel : *current())
    if (viewModel && viewModel->currency && viewModel->currency->id == currencyId) return viewModel;
  return nullptr;
}

BalanceViewModelPtr UserBalances::FindById(std::int64_t balanceId) const {
  for (const auto& viewModel : *current())
    if (viewModel && viewModel->id == balanceId) return viewModel;
  return nullptr;
}

void UserBalances::AddOrUpdateBalance(BalanceViewModelPtr viewModel) {
  if (!viewModel) return;
  auto& list = *current();
  auto found = std::find_if(list.begin(), list.end(), [&](const BalanceViewModelPtr& held) { return held && held->id == viewModel->id; });
  // Replacing in place keeps the entry's position. Whoever still holds the former view model keeps
  // an object that later updates no longer reach.
  if (found == list.end()) list.push_back(viewModel);
  else *found = viewModel;
  NotifyBalance(viewModel, 0);
}

void UserBalances::AddOrUpdateBalanceReplenishment(std::int64_t id, std::int64_t balanceId, std::int64_t cycleStartTimestamp) {
  BalanceViewModelPtr viewModel = FindById(balanceId);
  if (!viewModel) return;
  // A new object is made instead of changing the old one, so a holder of the previous cycle still
  // sees its old id and start.
  viewModel->replenishment = std::make_shared<BalanceViewModel::ReplenishmentViewModel>(
      BalanceViewModel::ReplenishmentViewModel{id, cycleStartTimestamp});
  NotifyReplenishment(viewModel);
}

void UserBalances::DeleteBalanceReplenishment(std::int64_t balanceId) {
  BalanceViewModelPtr viewModel = FindById(balanceId);
  if (!viewModel) return;
  // Listeners are told even when there was no cycle to clear.
  viewModel->replenishment = nullptr;
  NotifyReplenishment(viewModel);
}

// Null entries go too, and an empty id list clears the store. The remaining entries keep their
// order: 1, 2, 3 retained by 3 and 1 leaves 1, 3.
void UserBalances::RetainBalances(const std::vector<std::int64_t>& ids) {
  auto& list = *current();
  list.erase(std::remove_if(list.begin(), list.end(),
                            [&](const BalanceViewModelPtr& viewModel) {
                              return !viewModel || std::find(ids.begin(), ids.end(), viewModel->id) == ids.end();
                            }),
             list.end());
}

void UserBalances::NotifyBalance(const BalanceViewModelPtr& viewModel, std::int64_t amount) {
  if (!viewModel->currency) return;
  auto found = _balanceListeners.find(viewModel->currency->id);
  if (found == _balanceListeners.end()) return;
  auto& listeners = found->second;  // map nodes stay put while listeners add to other currencies
  // Walking by index survives the vector's reallocation when a listener adds another for the same
  // currency; iterators would not.
  for (std::size_t i = 0; i < listeners.size(); ++i) {
    std::shared_ptr<IBalanceUpdateListener> listener = listeners[i];  // a copy: the call may add or remove
    if (listener) listener->OnUpdated(viewModel, amount);
  }
}

void UserBalances::NotifyReplenishment(const BalanceViewModelPtr& viewModel) {
  if (!viewModel->currency) return;
  auto found = _balanceReplenishmentListeners.find(viewModel->currency->id);
  if (found == _balanceReplenishmentListeners.end()) return;
  auto& listeners = found->second;
  for (std::size_t i = 0; i < listeners.size(); ++i) {
    // Copied for the same reason as in NotifyBalance: the call may change the list and release the
    // entry.
    std::shared_ptr<IBalanceReplenishmentUpdateListener> listener = listeners[i];
    if (listener) listener->OnUpdated(viewModel);
  }
}

BalanceViewModelPtr BalanceViewModelMapper::MapSingle(const BalancePtr& balance, const BalanceReplenishmentPtr& balanceReplenishment) {
  if (!balance) return nullptr;
  // The currency may end up null here; the caller decides whether such a view model is of use, as
  // Map does below.
  auto viewModel = std::make_shared<BalanceViewModel>(
      balance->id, _currencyViewModelCollection ? _currencyViewModelCollection->GetByIdentifier(balance->currencyId) : nullptr);
  viewModel->amount = balance->amount;
  viewModel->highestAmount = balance->highestAmount;
  if (balanceReplenishment)
    viewModel->replenishment = std::make_shared<BalanceViewModel::ReplenishmentViewModel>(
        BalanceViewModel::ReplenishmentViewModel{balanceReplenishment->id, balanceReplenishment->cycleStartTimestamp});
  return viewModel;
}

std::vector<BalanceViewModelPtr> BalanceViewModelMapper::MapMany(const BalanceList& balances,
                                                                 const BalanceReplenishmentList& balanceReplenishments) {
  std::vector<BalanceViewModelPtr> out;
  if (!balances) return out;
  // A null balance yields a null entry, so positions in the result match those of the input.
  for (const auto& balance : *balances)
    out.push_back(MapSingle(balance, balance ? BalanceReplenishmentCollection::GetByBalanceId(balanceReplenishments, balance->id) : nullptr));
  return out;
}

Engine::Task<void> UserBalanceMapAction::HandleAsync() {
  // The static coroutine receives its own shared pointers and so does not depend on the handler
  // staying alive during the load.
  return Map(_userBalances, _balanceGetAllAction, _balanceReplenishmentGetAllAction, _mapper);
}

Engine::Task<void> UserBalanceMapAction::Map(std::shared_ptr<IUserBalances> userBalances, std::shared_ptr<IBalanceGetAllAction> balances,
                                             std::shared_ptr<IBalanceReplenishmentGetAllAction> cycles,
                                             std::shared_ptr<IBalanceViewModelMapper> mapper) {
  // Both tasks are created before the wait, so they are awaited together. If that wait throws, the
  // store is left as it was.
  auto balancesTask = balances->ProcessAsync();
  auto cyclesTask = cycles->ProcessAsync();
  auto [balanceList, cycleList] = co_await Engine::WhenAll(balancesTask, cyclesTask);
  std::vector<std::int64_t> loaded;
  if (balanceList)
    for (const auto& balance : *balanceList) {
      if (!balance) continue;
      // Noted before the currency check: a balance with an unknown currency is not put in, yet a
      // view model already held under its id stays.
      loaded.push_back(balance->id);
      BalanceViewModelPtr viewModel =
          mapper->MapSingle(balance, BalanceReplenishmentCollection::GetByBalanceId(cycleList, balance->id));
      if (viewModel && viewModel->currency) userBalances->AddOrUpdateBalance(viewModel);
    }
  // Comes last, once the list of loaded ids is complete; run earlier, it would drop balances that
  // this load does return.
  userBalances->RetainBalances(loaded);
}

}  // namespace Orvex::Economy
