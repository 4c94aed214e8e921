/*
 * Connects the economy's interfaces to their implementations and attaches the messages that
 * announce balance changes. Register takes the API client, the cache and the content version
 * source from the container, builds the data sources around them at once, and records the actions
 * as type pairs to be built later. RegisterHandlers then ties message publishing to four of those
 * actions, filling each message from the action's output. The actions themselves therefore need no
 * publishing code for these messages.
 */
#include "framework/economy/bootstrap/OrvexEconomyRegistrators.h"

#include "framework/actions/ScriptableActionFactory.h"
#include "framework/actions/ScriptableActionRegistratorExtensions.h"
#include "framework/content/core/VersionDataSource.h"
#include "framework/core/api/ApiClient.h"
#include "framework/core/storage/ICache.h"
#include "framework/economy/data/EconomyDataSources.h"
#include "framework/economy/data/ProductTrack.h"
#include "framework/economy/data/UserProductPurchase.h"
#include "framework/economy/logic/BalanceActions.h"
#include "framework/economy/logic/BalanceReplenishmentReplenishAction.h"
#include "framework/economy/logic/EconomyMessages.h"
#include "framework/economy/logic/ProductActions.h"
#include "framework/economy/logic/ProductInAppPurchaseAction.h"
#include "framework/economy/logic/ProductTrackActions.h"
#include "framework/economy/logic/SellActions.h"
#include "framework/economy/logic/StorePaymentActions.h"
#include "framework/economy/logic/StoreProvider.h"
#include "framework/economy/logic/UserProductPurchaseActions.h"

namespace Orvex::Economy {

// Data sources are built while this runs, so each can use only what exists by its own line.
// Actions are built on first resolve, so one may depend on another that is registered further
// down.
void OrvexEconomyDependencyRegistrator::Register(Core::DependencyContainer& container) {
  auto apiClient = container.Resolve<Core::IApiClient>();
  auto cache = container.Resolve<Core::ICache>();
  auto version = container.Resolve<Content::IVersionDataSource>();

  // Only the cached form is registered; the server form is reachable through it alone, so a
  // consumer of IBalanceDataSource cannot bypass the cache by accident.
  container.RegisterSingleton<IBalanceDataSource>(
      std::make_shared<BalanceCachedDataSource>(std::make_shared<BalanceDataSource>(apiClient), cache));
  container.RegisterSingleton<IBalanceReplenishmentDataSource>(std::make_shared<BalanceReplenishmentCachedDataSource>(
      std::make_shared<BalanceReplenishmentDataSource>(apiClient), cache));
  // Sources of shared content also take the version source, while the user's own data, such as
  // balances and cycles, is requested without it.
  container.RegisterSingleton<ICurrencyDataSource>(
      std::make_shared<CurrencyCachedDataSource>(std::make_shared<CurrencyDataSource>(apiClient, version), cache));
  container.RegisterSingleton<ICurrencySettingsDataSource>(std::make_shared<CurrencySettingsCachedDataSource>(
      std::make_shared<CurrencySettingsDataSource>(apiClient, version), cache));
  // The cached form keeps only the product list. Purchases made through the same interface are
  // passed straight on to the server form.
  container.RegisterSingleton<IProductDataSource>(
      std::make_shared<ProductCachedDataSource>(std::make_shared<ProductDataSource>(apiClient, version), cache));
  container.RegisterSingleton<IUserProductPurchaseDataSource>(std::make_shared<UserProductPurchaseDataSource>(apiClient));
  // A sale changes state on the server, so each call has to reach it; a cached answer would skip
  // the sale.
  container.RegisterSingleton<IPaymentDataSource>(std::make_shared<PaymentDataSource>(apiClient));
  // Store payments are looked up one at a time, so the cache holds an entry for each payment and
  // platform rather than one list.
  container.RegisterSingleton<IStorePaymentDataSource>(
      std::make_shared<StorePaymentCachedDataSource>(std::make_shared<StorePaymentDataSource>(apiClient), cache));
  container.RegisterSingleton<IProductTrackDataSource>(
      std::make_shared<ProductTrackCachedDataSource>(std::make_shared<ProductTrackDataSource>(apiClient, version), cache));

  using Core::DependencyScope;
  // One instance serves everyone who resolves the interface, so anything an action stores in
  // itself outlives the call and is shared between callers.
  container.Register<IBalanceAssignAction, BalanceAssignAction>(DependencyScope::Singleton);
  container.Register<IBalanceGetAllAction, BalanceGetAllAction>(DependencyScope::Singleton);
  container.Register<IBalanceReplenishmentReplenishAction, BalanceReplenishmentReplenishAction>(DependencyScope::Singleton);
  container.Register<IBalanceReplenishmentGetAllAction, BalanceReplenishmentGetAllAction>(DependencyScope::Singleton);
  container.Register<IBalanceReplenishmentRefreshByBalanceAction, BalanceReplenishmentRefreshByBalanceAction>(
      DependencyScope::Singleton);
  container.Register<IBalanceReplenishmentDeleteByBalanceAction, BalanceReplenishmentDeleteByBalanceAction>(
      DependencyScope::Singleton);
  container.Register<ICurrencyGetAllAction, CurrencyGetAllAction>(DependencyScope::Singleton);
  container.Register<ICurrencySettingsGetAllAction, CurrencySettingsGetAllAction>(DependencyScope::Singleton);
  container.Register<ICurrencySettingsGetByCurrencyAction, CurrencySettingsGetByCurrencyAction>(DependencyScope::Singleton);
  container.Register<IEntitySellAction, EntitySellAction>(DependencyScope::Singleton);
  container.Register<IProductGetAllAction, ProductGetAllAction>(DependencyScope::Singleton);
  container.Register<IProductGetByIdAction, ProductGetByIdAction>(DependencyScope::Singleton);
  container.Register<IProductGetByStorePaymentIdAction, ProductGetByStorePaymentIdAction>(DependencyScope::Singleton);
  // The video-priced purchase depends on this interface too, so a change of the implementation
  // here reaches both ways of buying.
  container.Register<IProductVirtualPurchaseAction, ProductVirtualPurchaseAction>(DependencyScope::Singleton);
  container.Register<IProductInAppPurchaseAction, ProductInAppPurchaseAction>(DependencyScope::Singleton);
  container.Register<IUserProductPurchaseGetAllAction, UserProductPurchaseGetAllAction>(DependencyScope::Singleton);
  // The implementation is the generic action factory over IEntityRemoveHandler, not a class
  // written for the economy; consumers ask for it by the table's name.
  container.Register<EntityRemoveHandlerTable, Actions::ActionFactory<IEntityRemoveHandler>>(DependencyScope::Singleton);
  container.Register<IStorePaymentGetByIdAction, StorePaymentGetByIdAction>(DependencyScope::Singleton);
  container.Register<IStorePaymentAllowedByCountryAction, StorePaymentAllowedByCountryAction>(DependencyScope::Singleton);
  container.Register<IProductTrackGetAllAction, ProductTrackGetAllAction>(DependencyScope::Singleton);
  container.Register<IStoreProvider, StoreProvider>(DependencyScope::Singleton);
}

// The container parameter is unnamed because nothing is resolved here: the handlers are attached
// to this registrator. The lambdas capture nothing, so they hold no reference that could expire
// before an action runs.
void OrvexEconomyScriptableActionHandlerRegistrator::RegisterHandlers(Core::DependencyContainer&) {
  Actions::AddHandlers<IBalanceAssignAction, BalanceAssignAction, BalanceAssignInput, BalanceAssignResult>(this)
      .AddPublishMessageHandler<BalanceChangedMessage>([](BalanceChangedMessage& message, const BalanceAssignResult& output) {
        // Both sides of the change come from the action's output, so a listener need not remember
        // the earlier balance.
        message.before = output.before;
        message.after = output.after;
      });
  // A refresh may find no cycle. The null output is filtered out, so listeners of this message are
  // never handed a null cycle from here.
  Actions::AddHandlers<IBalanceReplenishmentRefreshByBalanceAction, BalanceReplenishmentRefreshByBalanceAction, std::int64_t,
                       BalanceReplenishmentPtr>(this)
      .AddConditionalPublishMessageHandler<BalanceReplenishmentUpdatedMessage>(
          [](const BalanceReplenishmentPtr& output) { return output != nullptr; },
          [](BalanceReplenishmentUpdatedMessage& message, const BalanceReplenishmentPtr& output) {
            message.balanceReplenishment = output;
          });
  // The output is the balance id itself, so there is nothing to test and the message needs no
  // condition.
  Actions::AddHandlers<IBalanceReplenishmentDeleteByBalanceAction, BalanceReplenishmentDeleteByBalanceAction, std::int64_t,
                       std::int64_t>(this)
      .AddPublishMessageHandler<BalanceReplenishmentDeletedMessage>(
          [](BalanceReplenishmentDeletedMessage& message, const std::int64_t& output) { message.balanceId = output; });
  using ClaimResult = BalanceReplenishmentReplenishResult;
  // The two conditions are exact opposites on output.replenishment, so one claim result matches
  // one message and never both: a next cycle gives Updated, null gives Deleted. Keep them in step
  // when changing either.
  Actions::AddHandlers<IBalanceReplenishmentReplenishAction, BalanceReplenishmentReplenishAction, std::int64_t, ClaimResult>(this)
      .AddConditionalPublishMessageHandler<BalanceReplenishmentUpdatedMessage>(
          [](const ClaimResult& output) { return output.replenishment != nullptr; },
          [](BalanceReplenishmentUpdatedMessage& message, const ClaimResult& output) {
            message.balanceReplenishment = output.replenishment;
          })
      .AddConditionalPublishMessageHandler<BalanceReplenishmentDeletedMessage>(
          [](const ClaimResult& output) { return output.replenishment == nullptr; },
          [](BalanceReplenishmentDeletedMessage& message, const ClaimResult& output) {
            // The result may lack a balance as well; the id is then 0 instead of a read through a
            // null pointer.
            message.balanceId = output.balance ? output.balance->id : 0;
          });
}

}  // namespace Orvex::Economy
