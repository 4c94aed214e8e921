/*
 * Finds economy records by linear search, passing over null entries, and answers a null list or a
 * missing id with null. The records come back as the list's own, not as copies.
 */
#include "framework/economy/data/EconomyModels.h"

namespace Orvex::Economy {

const std::shared_ptr<const CurrencySettings>& CurrencySettings::empty() {
  // Built once on the first call and shared by all callers.
  static const auto instance = std::make_shared<const CurrencySettings>();
  return instance;
}

BalancePtr BalanceCollection::GetByCurrencyId(const BalanceList& balances, std::int64_t currencyId) {
  if (!balances) return nullptr;
  for (const auto& balance : *balances)
    if (balance && balance->currencyId == currencyId) return balance;
  return nullptr;
}

BalanceReplenishmentPtr BalanceReplenishmentCollection::GetByBalanceId(const BalanceReplenishmentList& cycles,
                                                                       std::int64_t balanceId) {
  if (!cycles) return nullptr;
  for (const auto& cycle : *cycles)
    if (cycle && cycle->balanceId == balanceId) return cycle;
  return nullptr;
}

const Product::Price* Product::FindPrice(std::int64_t priceId) const {
  // The result points into the product's own vector, so it dangles once the product goes or its
  // prices change.
  for (const auto& price : prices)
    if (price.id == priceId) return &price;
  return nullptr;
}

}  // namespace Orvex::Economy
