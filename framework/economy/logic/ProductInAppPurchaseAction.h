#pragma once
// The validation of one store purchase, each step awaited: the server is asked
// (IProductDataSource::BuyIAPAsync with the store product's currency code and localized price);
// `ProductIAPPurchasedMessage` is published; the grants are assigned under the user id; the grants
// are the output. A refused or lost validation publishes and assigns nothing.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/platform/StorePurchasing.h"
#include "framework/actions/ScriptableAction.h"
#include "framework/content/entities/UserEntityReferencesAssignAction.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/economy/data/EconomyDataSources.h"

namespace Orvex::Economy {

struct ProductInAppPurchaseInput {
  std::int64_t userId = 0;  // store grants are assigned under the user
  Engine::StoreProductPtr storeProduct;
  std::int64_t productId = 0;
  std::string receipt;  // the purchase data
  std::string signature;
  std::string transactionId;
};

class IProductInAppPurchaseAction
    : public virtual Actions::IScriptableActionInputOutput<ProductInAppPurchaseInput, UserEntityReferenceList> {};

class ProductInAppPurchaseAction final
    : public Actions::ScriptableActionInputOutput<ProductInAppPurchaseInput, UserEntityReferenceList>,
      public IProductInAppPurchaseAction {
 public:
  using Dependencies = Core::Deps<IProductDataSource, Content::IUserEntityReferencesAssignAction, Core::IMessageBus>;
  ProductInAppPurchaseAction(std::shared_ptr<IProductDataSource> dataSource,
                             std::shared_ptr<Content::IUserEntityReferencesAssignAction> assignAction,
                             std::shared_ptr<Core::IMessageBus> messageBus)
      : _with{std::move(dataSource), std::move(assignAction), std::move(messageBus)} {}

 protected:
  Engine::Task<UserEntityReferenceList> GenerateOutputAsync(ProductInAppPurchaseInput input) override;

 private:
  struct Collaborators {
    std::shared_ptr<IProductDataSource> dataSource;
    std::shared_ptr<Content::IUserEntityReferencesAssignAction> assign;
    std::shared_ptr<Core::IMessageBus> messageBus;
  };
  static Engine::Task<UserEntityReferenceList> Validate(Collaborators with, ProductInAppPurchaseInput input);

  Collaborators _with;
};

}  // namespace Orvex::Economy
