#include "engine/platform/StorePurchasing.h"

#include <array>

namespace Engine {

std::string NameOf(InitializationFailureReason reason) {
  static constexpr std::array<const char*, 3> kNames{"PurchasingUnavailable", "NoProductsAvailable", "AppNotKnown"};
  const auto index = static_cast<std::size_t>(reason);
  return index < kNames.size() ? kNames[index] : "Unknown";
}

std::string NameOf(PurchaseFailureReason reason) {
  static constexpr std::array<const char*, 8> kNames{"PurchasingUnavailable", "ExistingPurchasePending", "ProductUnavailable",
                                                     "SignatureInvalid",      "UserCancelled",           "PaymentDeclined",
                                                     "DuplicateTransaction",  "Unknown"};
  const auto index = static_cast<std::size_t>(reason);
  return index < kNames.size() ? kNames[index] : "Unknown";
}

StoreConfiguration& StoreConfiguration::AddProduct(std::string id, StoreProductType type) {
  products_.push_back({id, id, type});
  return *this;
}

PlatformServiceSlot<IStorePurchasing>& StorePurchasing() {
  static PlatformServiceSlot<IStorePurchasing> slot;
  return slot;
}

}  // namespace Engine
