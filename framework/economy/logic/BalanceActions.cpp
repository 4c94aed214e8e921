/*
 * Applies changes to the cached balances and keeps the refill cycles in step with them. A change
 * loads the balances and the currency's settings, alters the cached record in place, writes the
 * list back, and then refreshes or removes the refill cycle if the amount crossed the refill
 * ceiling. The settings come from the segmented list, searched by currency. The public methods
 * pass their collaborators by value into separate coroutines, which therefore work from their own
 * parameters across each wait.
 */
#include "framework/economy/logic/BalanceActions.h"

#include <algorithm>
#include <exception>

#include "engine/async/WhenAll.h"
#include "engine/base/Exceptions.h"
#include "framework/core/foundation/Log.h"

namespace Orvex::Economy {

namespace {
Engine::Task<BalanceReplenishmentList> CopyOf(std::shared_ptr<IBalanceReplenishmentDataSource> dataSource) {
  BalanceReplenishmentList list = co_await dataSource->GetAllAsync();
  if (!list) co_return nullptr;
  // Copies the list but not the cycles: adding or removing entries leaves the source's list alone,
  // while changing a cycle changes the shared one.
  co_return std::make_shared<std::vector<BalanceReplenishmentPtr>>(*list);
}
Engine::Task<CurrencySettingsPtr> ByCurrency(std::shared_ptr<ICurrencySettingsGetAllAction> getAllAction, std::int64_t currencyId) {
  CurrencySettingsList all = co_await getAllAction->ProcessAsync();
  if (all)
    for (const auto& settings : *all)
      if (settings && settings->currencyId == currencyId) co_return settings;
  // Callers get usable rules even for an unknown currency: no cap and no refill.
  co_return CurrencySettings::empty();
}
}  // namespace

Engine::Task<BalanceReplenishmentList> BalanceReplenishmentGetAllAction::GenerateOutputAsync() { return CopyOf(_dataSource); }

Engine::Task<std::int64_t> BalanceReplenishmentDeleteByBalanceAction::GenerateOutputAsync(std::int64_t balanceId) {
  const std::string key = BalanceReplenishmentCachedDataSource::GetCacheKey();
  auto cached = _cache->Get<BalanceReplenishmentList>(key);
  // The remaining cycles go into a new list, so anyone still holding the old one sees no entries
  // vanish while reading it.
  auto kept = std::make_shared<std::vector<BalanceReplenishmentPtr>>();
  if (cached)
    std::copy_if(cached->begin(), cached->end(), std::back_inserter(*kept),
                 [balanceId](const BalanceReplenishmentPtr& cycle) { return !cycle || cycle->balanceId != balanceId; });
  _cache->Update(key, kept);
  // Nothing here waits, so the task is already complete when it is returned.
  return Engine::Task<std::int64_t>::FromResult(balanceId);
}

Engine::Task<CurrencySettingsList> CurrencySettingsGetAllAction::GenerateOutputAsync() {
  return LoadSegmented(_segmentationResultGetAction, _dataSource);
}

Engine::Task<CurrencySettingsList> CurrencySettingsGetAllAction::LoadSegmented(
    std::shared_ptr<Content::ISegmentationResultGetAction> segmentation, std::shared_ptr<ICurrencySettingsDataSource> dataSource) {
  CurrencySettingsList all = co_await dataSource->GetAllAsync();
  // Segmentation chooses between records by their own id, since several may share a currency; the
  // search by currency comes after it.
  CurrencySettingsList kept = co_await Segment(std::move(segmentation), std::move(all), CurrencySettings::contentKey,
                                               [](const std::shared_ptr<CurrencySettings>& settings) { return settings->id; });
  co_return kept;
}

Engine::Task<CurrencySettingsPtr> CurrencySettingsGetByCurrencyAction::GenerateOutputAsync(std::int64_t currencyId) {
  return ByCurrency(_getAllAction, currencyId);
}

Engine::Task<BalanceAssignResult> BalanceAssignAction::GenerateOutputAsync(BalanceAssignInput input) {
  return Assign({_cache, _balanceGetAllAction, _refreshAction, _deleteAction, _settingsAction}, input);
}

Engine::Task<BalanceAssignResult> BalanceAssignAction::Assign(Collaborators with, BalanceAssignInput input) {
  // With no balances cached yet, the list comes from the server, after it made the change: the
  // fetched amount already holds it, and adding the change again would count it twice.
  const bool wasCached = with.cache->TryGet<BalanceList>(BalanceCachedDataSource::GetCacheKey()).has_value();
  // This may fill the cache, so the check above has to come first.
  auto balancesTask = with.balances->ProcessAsync();
  auto settingsTask = with.settings->ProcessAsync(input.currencyId);
  auto [balances, settings] = co_await Engine::WhenAll(balancesTask, settingsTask);
  if (!settings) settings = CurrencySettings::empty();

  // From here to the cache write nothing waits, so no other flow sees a half-changed balance.
  BalancePtr balance = BalanceCollection::GetByCurrencyId(balances, input.currencyId);
  if (!balance)
    throw Engine::InvalidOperationException("The player holds no balance of currency " + std::to_string(input.currencyId) + ".");
  // The record found is the cached one, so the old amounts must be copied before it changes.
  auto before = std::make_shared<Balance>(*balance);
  // Both halves of the result then show the fetched amount, and the refill cycle is not touched.
  if (!wasCached) co_return BalanceAssignResult{before, balance};
  const std::int64_t oldAmount = balance->amount;
  std::int64_t amount = 0;
  // A server amount near the 64-bit limit would wrap the sum round to the other end; it is a bad
  // answer, refused with the balance as it was.
  if (__builtin_add_overflow(oldAmount, input.amount, &amount))
    throw Engine::FormatException("The change of " + std::to_string(input.amount) + " to the balance of currency " +
                                  std::to_string(input.currencyId) + " (" + std::to_string(oldAmount) +
                                  ") passes the 64-bit limit; the balance is left unchanged.");
  // The capped amount is what the highest amount and the ceiling tests below see.
  if (settings->maxAmount > 0) amount = std::min<std::int64_t>(amount, settings->maxAmount);
  balance->amount = amount;
  if (amount > balance->highestAmount) balance->highestAmount = amount;
  // The balance was changed inside this list, so the list already carries the new amount.
  with.cache->Update(BalanceCachedDataSource::GetCacheKey(), balances);

  const std::int64_t ceiling = settings->replenishmentMaximum;
  // Only crossing the ceiling matters. With a ceiling of 5, going from 5 to 4 refreshes the cycle
  // and from 4 to 5 removes it, while 4 to 3 or 7 to 6 does neither.
  if (settings->replenishmentCycleDuration != 0 && ceiling != 0) {
    if (amount < ceiling && oldAmount >= ceiling) {
      // The balance has changed already: a failed refresh must not hide that from its listeners.
      std::exception_ptr failure;
      try {
        co_await with.refresh->ProcessAsync(balance->id);
      } catch (...) {
        failure = std::current_exception();
      }
      if (failure) {
        Core::Log::Warning(Core::LogChannel::Data,
                           "The refill cycle of balance " + std::to_string(balance->id) + " could not be refreshed.");
        Core::Log::Exception(failure);
      }
    } else if (amount >= ceiling && oldAmount < ceiling) {
      // A balance at or above the ceiling has nothing to refill, so its cycle goes.
      co_await with.remove->ProcessAsync(balance->id);
    }
  }
  co_return BalanceAssignResult{before, balance};
}

}  // namespace Orvex::Economy
