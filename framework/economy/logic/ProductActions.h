#pragma once
// The product actions.
//
//   IProductGetAllAction            the product list (the cached array; treat it as read-only)
//   IProductGetByIdAction           the first product of that id, or none (also with no list)
//   IProductVirtualPurchaseAction   buys a product with one of its prices in game currency
//
// A virtual purchase, each step awaited: the product and the named price are looked up in the
// cached list; the server is asked to buy ("priceId" only); `ProductVirtualPurchasedMessage` is
// published; the price's currency is debited locally by the cached price's amount (the server's
// own debit is not read back); the grants are assigned under the owner id the caller named; the
// grants are the output.
//
// An unknown product, or a price id the product does not list, fails with an
// InvalidOperationException before anything is sent: had the request gone out first, the server
// would have charged the player for a purchase the client then neither debits nor assigns. A
// failed request publishes, debits and assigns nothing. A failing debit or assignment fails the
// purchase with the steps before it done (the server has charged; the next data load shows it).
#include <cstdint>
#include <memory>

#include "framework/actions/ScriptableAction.h"
#include "framework/content/entities/UserEntityReferencesAssignAction.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/economy/data/EconomyDataSources.h"
#include "framework/economy/logic/BalanceActions.h"

namespace Orvex::Economy {

struct ProductVirtualPurchaseInput {
  std::int64_t ownerId = 0;  // the grants are assigned under it (the shop passes the franchise's id)
  std::int64_t productId = 0;
  std::int64_t priceId = 0;
};

class IProductGetAllAction : public virtual Actions::IScriptableActionOutput<ProductList> {};
class IProductGetByIdAction : public virtual Actions::IScriptableActionInputOutput<std::int64_t, ProductPtr> {};
class IProductVirtualPurchaseAction
    : public virtual Actions::IScriptableActionInputOutput<ProductVirtualPurchaseInput, UserEntityReferenceList> {};

class ProductGetAllAction : public Actions::ScriptableActionOutput<ProductList>, public IProductGetAllAction {
 public:
  using Dependencies = Core::Deps<IProductDataSource>;
  explicit ProductGetAllAction(std::shared_ptr<IProductDataSource> dataSource) : _dataSource(std::move(dataSource)) {}

 protected:
  Engine::Task<ProductList> GenerateOutputAsync() override { return _dataSource->GetAllAsync(); }

 private:
  std::shared_ptr<IProductDataSource> _dataSource;
};

class ProductGetByIdAction : public Actions::ScriptableActionInputOutput<std::int64_t, ProductPtr>, public IProductGetByIdAction {
 public:
  using Dependencies = Core::Deps<IProductDataSource>;
  explicit ProductGetByIdAction(std::shared_ptr<IProductDataSource> dataSource) : _dataSource(std::move(dataSource)) {}

 protected:
  Engine::Task<ProductPtr> GenerateOutputAsync(std::int64_t productId) override;

 private:
  std::shared_ptr<IProductDataSource> _dataSource;
};

class ProductVirtualPurchaseAction
    : public Actions::ScriptableActionInputOutput<ProductVirtualPurchaseInput, UserEntityReferenceList>,
      public IProductVirtualPurchaseAction {
 public:
  using Dependencies = Core::Deps<IProductDataSource, IProductGetByIdAction, Content::IUserEntityReferencesAssignAction,
                                  IBalanceAssignAction, Core::IMessageBus>;
  ProductVirtualPurchaseAction(std::shared_ptr<IProductDataSource> dataSource,
                               std::shared_ptr<IProductGetByIdAction> productGetByIdAction,
                               std::shared_ptr<Content::IUserEntityReferencesAssignAction> assignAction,
                               std::shared_ptr<IBalanceAssignAction> balanceAssignAction,
                               std::shared_ptr<Core::IMessageBus> messageBus)
      : _with{std::move(dataSource), std::move(productGetByIdAction), std::move(assignAction),
              std::move(balanceAssignAction), std::move(messageBus)} {}

 protected:
  Engine::Task<UserEntityReferenceList> GenerateOutputAsync(ProductVirtualPurchaseInput input) override;

 private:
  struct Collaborators {
    std::shared_ptr<IProductDataSource> dataSource;
    std::shared_ptr<IProductGetByIdAction> products;
    std::shared_ptr<Content::IUserEntityReferencesAssignAction> assign;
    std::shared_ptr<IBalanceAssignAction> balances;
    std::shared_ptr<Core::IMessageBus> messageBus;
  };
  static Engine::Task<UserEntityReferenceList> Purchase(Collaborators with, ProductVirtualPurchaseInput input);

  Collaborators _with;
};

}  // namespace Orvex::Economy
