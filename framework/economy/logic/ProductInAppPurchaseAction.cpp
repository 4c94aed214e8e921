/*
 * Has the server validate a store purchase, then publishes the purchase and assigns the grants
 * under the user id. For a receipt that was sent before, it also reads the balances again. A
 * failed validation or assignment ends the purchase with its exception, whereas a failed balance
 * read is only logged.
 */
#include "framework/economy/logic/ProductInAppPurchaseAction.h"

#include "framework/core/foundation/Log.h"
#include "framework/economy/logic/BalanceReload.h"
#include "framework/economy/logic/EconomyMessages.h"

namespace Orvex::Economy {

Engine::Task<UserEntityReferenceList> ProductInAppPurchaseAction::GenerateOutputAsync(ProductInAppPurchaseInput input) {
  return Validate(_with, std::move(input));
}

Engine::Task<UserEntityReferenceList> ProductInAppPurchaseAction::Validate(Collaborators with, ProductInAppPurchaseInput input) {
  // Without a store product the request still goes out, with an empty currency code and a price of
  // 0.
  const std::string isoCurrencyCode = input.storeProduct ? input.storeProduct->metadata.isoCurrencyCode : std::string();
  const double localizedPrice = input.storeProduct ? input.storeProduct->metadata.localizedPrice : 0;
  UserEntityReferenceList grants =
      co_await with.dataSource->BuyIAPAsync(input.productId, input.receipt, input.signature, isoCurrencyCode, localizedPrice);

  ProductIAPPurchasedMessage purchased;
  purchased.productId = input.productId;
  purchased.receipt = input.receipt;
  purchased.signature = input.signature;
  purchased.transactionId = input.transactionId;
  purchased.purchasedProduct = input.storeProduct;
  with.messageBus->Publish(purchased);

  const Content::UserEntityReferencesAssignInput assignment{grants, input.userId};
  co_await with.assign->ProcessAsync(assignment);
  // An earlier sending may already have changed the balances on the server, so the cached amounts
  // cannot be relied on here.
  if (input.sentBefore) {
    std::exception_ptr failure;
    try {
      co_await ReloadBalancesAsync(with.cache, with.balances, with.messageBus);
    } catch (...) {
      // Kept for logging and not rethrown: the grants are already assigned by now, so the caller
      // still receives them.
      failure = std::current_exception();
    }
    // The balance is left uncached then, so its next read asks the server.
    if (failure) {
      Core::Log::Warning(Core::LogChannel::IAP, "The balances could not be read again after transaction " + input.transactionId +
                                                    " was validated a second time.");
      Core::Log::Exception(failure);
    }
  }
  co_return grants;
}

}  // namespace Orvex::Economy
