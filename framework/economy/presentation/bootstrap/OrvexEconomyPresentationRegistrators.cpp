/*
 * Connects the economy's messages to what the player is shown. One registrator binds the mappers,
 * stores and collections to their interfaces; the other subscribes handlers that forward balance
 * and refill messages to the balance store and turn both kinds of purchase message into a record
 * in the purchase store. Subscribing builds nothing: the handlers look their targets up in the
 * global container, so the bindings have to be in place by the time the first message is
 * published, not when the handlers are registered.
 */
#include "framework/economy/presentation/bootstrap/OrvexEconomyPresentationRegistrators.h"

#include <string>

#include "framework/actions/ScriptableActionRegistratorExtensions.h"
#include "framework/core/foundation/Log.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/economy/logic/EconomyMessages.h"
#include "framework/economy/presentation/BalanceViewModels.h"
#include "framework/economy/presentation/CurrencyProductViewModels.h"
#include "framework/economy/presentation/ProductTrackViewModels.h"
#include "framework/economy/presentation/UserProductPurchases.h"
#include "framework/economy/presentation/UserProductTracks.h"

namespace Orvex::Economy {

namespace {
using Core::Log;
using Core::LogChannel;

// Looks the product up before building the record, because the record holds the product's view
// model and not its id. The lookups are inside the try as well, so a throw from the container ends
// in the log just like one from the store.
void RecordPurchase(std::int64_t productId) {
  try {
    auto& container = Core::DependencyContainer::Instance();
    auto product = container.Resolve<IProductViewModelCollection>()->GetByIdentifier(productId);
    if (!product) {
      Log::Warning(LogChannel::IAP, "A purchase of product " + std::to_string(productId) +
                                        ", which the product collection does not hold, was not recorded.");
      return;
    }
    auto purchase = std::make_shared<UserProductPurchaseViewModel>();
    purchase->product = std::move(product);
    // Time of handling, read from the server clock; nothing of the message but the product id
    // reaches this point.
    purchase->createdTimestamp = Core::ServerDateTime::CurrentTimestamp();
    container.Resolve<IUserProductPurchases>()->AddPurchase(std::move(purchase));
  } catch (...) {
    Log::Exception(std::current_exception());
  }
}
}  // namespace

void OrvexEconomyPresentationDependencyRegistrator::Register(Core::DependencyContainer& container) {
  using Core::DependencyScope;
  container.Register<IBalanceViewModelMapper, BalanceViewModelMapper>(DependencyScope::Singleton);
  container.Register<ICurrencyViewModelMapper, CurrencyViewModelMapper>(DependencyScope::Singleton);
  container.Register<IProductViewModelMapper, ProductViewModelMapper>(DependencyScope::Singleton);
  container.Register<IProductTrackViewModelMapper, ProductTrackViewModelMapper>(DependencyScope::Singleton);
  // Takes the purchase and balance stores bound further down, which works because binding builds
  // nothing. Its server clock is not bound here and must come from another registrator before the
  // first resolve.
  container.Register<IUserProductTrackViewModelMapper, UserProductTrackViewModelMapper>(DependencyScope::Singleton);
  container.Register<IUserProductPurchaseViewModelMapper, UserProductPurchaseViewModelMapper>(DependencyScope::Singleton);
  container.Register<IUserBalances, UserBalances>(DependencyScope::Singleton);
  container.Register<IUserProductPurchases, UserProductPurchases>(DependencyScope::Singleton);
  container.Register<IUserProductTracks, UserProductTracks>(DependencyScope::Singleton);
  container.Register<ICurrencyViewModelCollection, CurrencyViewModelCollection>(DependencyScope::Singleton);
  container.Register<IProductViewModelCollection, ProductViewModelCollection>(DependencyScope::Singleton);
  container.Register<IProductTrackViewModelCollection, ProductTrackViewModelCollection>(DependencyScope::Singleton);
}

void OrvexEconomyPresentationScriptableActionHandlerRegistrator::RegisterHandlers(Core::DependencyContainer&) {
  // Captured by value below, since the handlers outlive this call. The lookup goes to the global
  // container and not to the unnamed parameter.
  auto balances = [] { return Core::DependencyContainer::Instance().Resolve<IUserBalances>(); };
  Actions::CreateScriptableEventListener<BalanceChangedMessage>(this, [balances](const BalanceChangedMessage& message) {
    // The store takes a difference but the highest amount as it stands: 100 before and 70 after
    // passes -30.
    balances()->AddAmount(message.currencyId(), message.after->amount - message.before->amount, message.after->highestAmount);
  });
  Actions::CreateScriptableEventListener<BalanceReplenishmentUpdatedMessage>(
      this, [balances](const BalanceReplenishmentUpdatedMessage& message) {
        const auto& cycle = *message.balanceReplenishment;
        balances()->AddOrUpdateBalanceReplenishment(cycle.id, cycle.balanceId, cycle.cycleStartTimestamp);
      });
  Actions::CreateScriptableEventListener<BalanceReplenishmentDeletedMessage>(
      this, [balances](const BalanceReplenishmentDeletedMessage& message) { balances()->DeleteBalanceReplenishment(message.balanceId); });
  Actions::CreateScriptableEventListener<ProductVirtualPurchasedMessage>(
      this, [](const ProductVirtualPurchasedMessage& message) { RecordPurchase(message.productId); });
  Actions::CreateScriptableEventListener<ProductIAPPurchasedMessage>(
      this, [](const ProductIAPPurchasedMessage& message) { RecordPurchase(message.productId); });
}

}  // namespace Orvex::Economy
