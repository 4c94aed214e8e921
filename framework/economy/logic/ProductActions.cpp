#include "framework/economy/logic/ProductActions.h"

#include <string>

#include "engine/base/Exceptions.h"
#include "framework/economy/logic/EconomyMessages.h"
#include "framework/economy/logic/MoneyChecks.h"

namespace Orvex::Economy {

namespace {
Engine::Task<ProductPtr> FindProduct(std::shared_ptr<IProductDataSource> dataSource, std::int64_t productId) {
  ProductList products = co_await dataSource->GetAllAsync();
  co_return Content::FindFirstById(products, productId);
}
}  // namespace

Engine::Task<ProductPtr> ProductGetByIdAction::GenerateOutputAsync(std::int64_t productId) {
  return FindProduct(_dataSource, productId);
}

Engine::Task<UserEntityReferenceList> ProductVirtualPurchaseAction::GenerateOutputAsync(ProductVirtualPurchaseInput input) {
  return Purchase(_with, input);
}

Engine::Task<UserEntityReferenceList> ProductVirtualPurchaseAction::Purchase(Collaborators with,
                                                                            ProductVirtualPurchaseInput input) {
  ProductPtr product = co_await with.products->ProcessAsync(input.productId);
  if (!product) throw Engine::InvalidOperationException("There is no product " + std::to_string(input.productId) + ".");
  const Product::Price* found = product->FindPrice(input.priceId);
  if (!found)
    throw Engine::InvalidOperationException("Product " + std::to_string(input.productId) + " has no price " +
                                            std::to_string(input.priceId) + ".");
  // A copy: the debit must not depend on the cached list staying as it is across the request.
  const Product::Price price = *found;
  // Refused before the server is asked: a negative price would credit, the lowest 64-bit amount
  // has no debit.
  const std::int64_t debitAmount = DebitOfPrice(price.amount, "Product " + std::to_string(input.productId));

  UserEntityReferenceList grants = co_await with.dataSource->BuyVirtualAsync(input.priceId);

  ProductVirtualPurchasedMessage purchased;
  purchased.productId = input.productId;
  purchased.priceId = input.priceId;
  with.messageBus->Publish(purchased);

  // Inputs held in named locals across the waits (no temporaries inside a co_await expression).
  const BalanceAssignInput debit{price.currencyId, debitAmount};
  co_await with.balances->ProcessAsync(debit);
  const Content::UserEntityReferencesAssignInput assignment{grants, input.ownerId};
  co_await with.assign->ProcessAsync(assignment);
  co_return grants;
}

}  // namespace Orvex::Economy
