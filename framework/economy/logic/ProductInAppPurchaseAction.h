#pragma once
// The validation of one store purchase, each step awaited: the server is asked
// (IProductDataSource::BuyIAPAsync with the store product's currency code and localized price);
// `ProductIAPPurchasedMessage` is published; the grants are assigned under the user id; the grants
// are the output. A refused or lost validation publishes and assigns nothing.
//
// A validation sent before whose answer never arrived (`sentBefore`) may have been granted by the
// server already, and its balances may since have been read with the grant in them: crediting the
// grants again would show the money twice. Its owned items are assigned (once per owned id), then
// the balances are read again from the server in place of the credited ones.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/platform/StorePurchasing.h"
#include "framework/actions/ScriptableAction.h"
#include "framework/content/entities/UserEntityReferencesAssignAction.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/core/storage/ICache.h"
#include "framework/economy/data/EconomyDataSources.h"
#include "framework/economy/logic/BalanceActions.h"

namespace Orvex::Economy {

struct ProductInAppPurchaseInput {
  std::int64_t userId = 0;  // store grants are assigned under the user
  Engine::StoreProductPtr storeProduct;
  std::int64_t productId = 0;
  std::string receipt;  // the purchase data
  std::string signature;
  std::string transactionId;
  bool sentBefore = false;
};

class IProductInAppPurchaseAction
    : public virtual Actions::IScriptableActionInputOutput<ProductInAppPurchaseInput, UserEntityReferenceList> {};

class ProductInAppPurchaseAction final
    : public Actions::ScriptableActionInputOutput<ProductInAppPurchaseInput, UserEntityReferenceList>,
      public IProductInAppPurchaseAction {
 public:
  using Dependencies = Core::Deps<IProductDataSource, Content::IUserEntityReferencesAssignAction, Core::IMessageBus,
                                  Core::ICache, IBalanceGetAllAction>;
  ProductInAppPurchaseAction(std::shared_ptr<IProductDataSource> dataSource,
                             std::shared_ptr<Content::IUserEntityReferencesAssignAction> assignAction,
                             std::shared_ptr<Core::IMessageBus> messageBus, std::shared_ptr<Core::ICache> cache,
                             std::shared_ptr<IBalanceGetAllAction> balances)
      : _with{std::move(dataSource), std::move(assignAction), std::move(messageBus), std::move(cache), std::move(balances)} {}

 protected:
  Engine::Task<UserEntityReferenceList> GenerateOutputAsync(ProductInAppPurchaseInput input) override;

 private:
  struct Collaborators {
    std::shared_ptr<IProductDataSource> dataSource;
    std::shared_ptr<Content::IUserEntityReferencesAssignAction> assign;
    std::shared_ptr<Core::IMessageBus> messageBus;
    std::shared_ptr<Core::ICache> cache;
    std::shared_ptr<IBalanceGetAllAction> balances;
  };
  static Engine::Task<UserEntityReferenceList> Validate(Collaborators with, ProductInAppPurchaseInput input);

  Collaborators _with;
};

}  // namespace Orvex::Economy
