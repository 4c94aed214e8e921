#pragma once
// The economy presentation's two start-up registrators, each directly after the economy module's
// own (bootstrap/OrvexEconomyRegistrators.h).
//
// OrvexEconomyPresentationDependencyRegistrator: singletons built on first resolve, in this order:
// the balance, currency, product, product-track, user-track and limited-purchase mappers; the
// balance, limited-purchase and user-track stores; the currency, product and product-track
// collections.
//
// OrvexEconomyPresentationScriptableActionHandlerRegistrator: five listeners for the whole run, each
// resolving what it needs when a message arrives:
//   BalanceChangedMessage               IUserBalances.AddAmount(currency, after − before, after's highest)
//   BalanceReplenishmentUpdatedMessage  IUserBalances.AddOrUpdateBalanceReplenishment
//   BalanceReplenishmentDeletedMessage  IUserBalances.DeleteBalanceReplenishment
//   ProductVirtualPurchasedMessage      a limited-product purchase of the product at the server's now
//   ProductIAPPurchasedMessage          the same
// Mended: a purchase message for a product the collection does not hold is logged and records
// nothing, and a failure while recording is logged, never thrown: the message is published inside
// the purchase, and a throw there skipped the debit and grants after the server had charged.
//
// The currency, product and balance map handlers are not attached here: the application puts them
// into its content preload group.
#include "framework/actions/ScriptableAction.h"
#include "framework/core/config/IOrvexDependencyRegistrator.h"

namespace Orvex::Economy {

class OrvexEconomyPresentationDependencyRegistrator : public Core::IOrvexDependencyRegistrator {
 public:
  void Register(Core::DependencyContainer& container) override;
};

class OrvexEconomyPresentationScriptableActionHandlerRegistrator : public Actions::IOrvexScriptableActionHandlerRegistrator {
 public:
  void RegisterHandlers(Core::DependencyContainer& container) override;
};

}  // namespace Orvex::Economy
