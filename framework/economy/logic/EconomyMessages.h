#pragma once
// The economy's bus messages, each made anew per publication.
#include <cstdint>
#include <string>

#include "engine/platform/StorePurchasing.h"

#include "framework/core/bus/IMessageBus.h"
#include "framework/economy/data/EconomyModels.h"

namespace Orvex::Economy {

// `before` is a copy taken before the change; `after` is the cached balance itself.
struct BalanceChangedMessage : Core::IMessage {
  BalancePtr before;
  BalancePtr after;
  std::int64_t currencyId() const { return before ? before->currencyId : 0; }
};
struct BalanceReplenishmentUpdatedMessage : Core::IMessage {
  BalanceReplenishmentPtr balanceReplenishment;
};
struct BalanceReplenishmentDeletedMessage : Core::IMessage {
  std::int64_t balanceId = 0;
};
struct ProductVirtualPurchasedMessage : Core::IMessage {
  std::int64_t productId = 0;
  std::int64_t priceId = 0;
};
// A store purchase the server validated; published before its grants are assigned.
struct ProductIAPPurchasedMessage : Core::IMessage {
  std::int64_t productId = 0;
  std::string receipt;  // the purchase data
  std::string signature;
  std::string transactionId;
  Engine::StoreProductPtr purchasedProduct;
};
struct EntitySoldMessage : Core::IMessage {
  std::int64_t entityId = 0;
  std::int64_t ownedEntityId = 0;
  std::int32_t typeId = 0;
  std::int64_t currencyId = 0;
  std::int64_t price = 0;
};

}  // namespace Orvex::Economy
