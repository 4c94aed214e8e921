/*
 * Swaps the cached balance list for a fresh read and announces the amounts that differ, by copying
 * the old balances, dropping the cache entry, reading through the get-all action and comparing by
 * currency.
 */
#include "framework/economy/logic/BalanceReload.h"

#include <vector>

#include "framework/economy/data/EconomyDataSources.h"
#include "framework/economy/logic/EconomyMessages.h"

namespace Orvex::Economy {

Engine::Task<void> ReloadBalancesAsync(std::shared_ptr<Core::ICache> cache, std::shared_ptr<IBalanceGetAllAction> balances,
                                       std::shared_ptr<Core::IMessageBus> messageBus) {
  const std::string key = BalanceCachedDataSource::GetCacheKey();
  auto before = std::make_shared<std::vector<BalancePtr>>();
  // Deep copies, because an assignment changes a cached balance in place and a shared pointer
  // would then show the new amount as the old one.
  if (auto cached = cache->TryGet<BalanceList>(key); cached && *cached)
    for (const auto& balance : **cached)
      if (balance) before->push_back(std::make_shared<Balance>(*balance));
  // Dropped first, so the read below cannot be answered from the old entry.
  cache->Delete(key);
  BalanceList fresh = co_await balances->ProcessAsync();
  if (!fresh) co_return;
  for (const auto& balance : *fresh) {
    if (!balance) continue;
    BalancePtr old = BalanceCollection::GetByCurrencyId(before, balance->currencyId);
    if (old && old->amount == balance->amount) continue;
    BalanceChangedMessage changed;
    changed.before = old ? old : std::make_shared<Balance>(*balance);
    changed.after = balance;
    messageBus->Publish(changed);
  }
}

}  // namespace Orvex::Economy
