#pragma once
// The economy module's two start-up registrators.
//
// OrvexEconomyDependencyRegistrator (after the core, API, segmentation and content registrators,
// whose IApiClient, ICache and IVersionDataSource it needs; before the economy presentation's):
// each data source built once, cached ones over their server form, in this order: balances,
// cycles, currencies, currency settings, products, limited purchases (uncached), sales
// (uncached), store payments, product tracks; then the actions as singletons built on first
// resolve: assign, balances, claim, cycles, cycle refresh, cycle delete, currencies, settings,
// settings of a currency, sell, products, product by id, product by store payment, virtual
// purchase, store purchase, limited purchases, the remove-handler table, store payment, payment
// allowed by country, product tracks, the store provider.
//
// OrvexEconomyScriptableActionHandlerRegistrator (before the economy presentation's): the balance
// actions announce their results, and nothing else gets a handler here:
//   IBalanceAssignAction                          BalanceChangedMessage (before, after)
//   IBalanceReplenishmentRefreshByBalanceAction   BalanceReplenishmentUpdatedMessage when a cycle came back
//   IBalanceReplenishmentDeleteByBalanceAction    BalanceReplenishmentDeletedMessage (balance id)
//   IBalanceReplenishmentReplenishAction          Updated when the claim gave a next cycle, else Deleted
#include "framework/actions/ScriptableAction.h"
#include "framework/core/config/IOrvexDependencyRegistrator.h"

namespace Orvex::Economy {

class OrvexEconomyDependencyRegistrator : public Core::IOrvexDependencyRegistrator {
 public:
  void Register(Core::DependencyContainer& container) override;
};

class OrvexEconomyScriptableActionHandlerRegistrator : public Actions::IOrvexScriptableActionHandlerRegistrator {
 public:
  void RegisterHandlers(Core::DependencyContainer& container) override;
};

}  // namespace Orvex::Economy
