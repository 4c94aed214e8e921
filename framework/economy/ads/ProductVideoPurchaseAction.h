#pragma once
// The ad-priced purchase: a rewarded video for the placement, then the ordinary currency purchase
// with the video price.
//
//   watched  → VideoAdWatchedMessage{placement, product, price}, then the virtual purchase (which
//              debits the video currency); its grants are the output, its failures pass unchanged
//   not watched (false) → no grants (none), nothing published or bought
//   the video cancelled  → the cancellation passes unchanged
//   the video failed     → VideoAdException with the failure's message
//
// Main thread.
#include <cstdint>
#include <memory>
#include <string>

#include "framework/actions/ScriptableAction.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/core/container/ServiceInstance.h"
#include "framework/economy/logic/ProductActions.h"
#include "framework/services/ads/IAdProvider.h"

namespace Orvex::Economy {

struct ProductVideoPurchaseInput {
  std::int64_t ownerId = 0;
  std::int64_t productId = 0;
  std::int64_t priceId = 0;
  std::string placement;
};

class IProductVideoPurchaseAction
    : public virtual Actions::IScriptableActionInputOutput<ProductVideoPurchaseInput, UserEntityReferenceList> {};

class ProductVideoPurchaseAction
    : public Actions::ScriptableActionInputOutput<ProductVideoPurchaseInput, UserEntityReferenceList>,
      public IProductVideoPurchaseAction {
 public:
  using Dependencies = Core::Deps<Ads::IAdProvider, IProductVirtualPurchaseAction, Core::IMessageBus>;
  ProductVideoPurchaseAction(std::shared_ptr<Ads::IAdProvider> adProvider,
                             std::shared_ptr<IProductVirtualPurchaseAction> virtualPurchaseAction,
                             std::shared_ptr<Core::IMessageBus> messageBus)
      : _with{std::move(adProvider), std::move(virtualPurchaseAction), std::move(messageBus)} {}

 protected:
  Engine::Task<UserEntityReferenceList> GenerateOutputAsync(ProductVideoPurchaseInput input) override;

 private:
  struct Collaborators {
    std::shared_ptr<Ads::IAdProvider> adProvider;
    std::shared_ptr<IProductVirtualPurchaseAction> purchase;
    std::shared_ptr<Core::IMessageBus> messageBus;
  };
  static Engine::Task<UserEntityReferenceList> Purchase(Collaborators with, ProductVideoPurchaseInput input);

  Collaborators _with;
};

}  // namespace Orvex::Economy
