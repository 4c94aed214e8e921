#pragma once
// The phone store's in-app purchasing as the client sees it: a configuration of products (by store
// product id and kind), one initialisation with a listener, then a store controller that lists the
// store's products, starts purchases and takes confirmations.
//
// Order of reports, all on the main thread:
//   Initialize(listener, configuration)
//     → OnInitialized(controller, extensions)   or   OnInitializeFailed(reason[, message])
//     → after OnInitialized: ProcessPurchase for every purchase the store still holds unconfirmed
//       (bought in this run or an earlier one), in the order they were bought
//   controller.InitiatePurchase(product) → the store's own payment dialog, then
//     → ProcessPurchase(product)  (the product carries the transaction id and the receipt)
//     or OnPurchaseFailed(product, reason)  (or its description form)
// A ProcessPurchase answered Pending stays unconfirmed until ConfirmPendingPurchase(product): the
// store delivers it again at every later initialisation until then. Complete confirms at once.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/PlatformServiceSlot.h"

namespace Engine {

enum class StoreProductType : std::int32_t { Consumable = 0, NonConsumable = 1, Subscription = 2 };

enum class InitializationFailureReason : std::int32_t { PurchasingUnavailable = 0, NoProductsAvailable = 1, AppNotKnown = 2 };
// The reason's name ("AppNotKnown"); "Unknown" past the table.
std::string NameOf(InitializationFailureReason reason);

enum class PurchaseFailureReason : std::int32_t {
  PurchasingUnavailable = 0,
  ExistingPurchasePending = 1,
  ProductUnavailable = 2,
  SignatureInvalid = 3,
  UserCancelled = 4,
  PaymentDeclined = 5,
  DuplicateTransaction = 6,
  Unknown = 7
};
std::string NameOf(PurchaseFailureReason reason);

enum class PurchaseProcessingResult : std::int32_t { Complete = 0, Pending = 1 };

struct StoreProductDefinition {
  std::string id;
  std::string storeSpecificId;
  StoreProductType type = StoreProductType::Consumable;
};

struct StoreProductMetadata {
  std::string localizedPriceString;  // "€4.99"
  std::string isoCurrencyCode;       // "EUR"
  double localizedPrice = 0;         // 4.99
};

// One product as the store knows it; a delivered purchase carries its transaction and receipt.
struct StoreProduct {
  StoreProductDefinition definition;
  StoreProductMetadata metadata;
  bool availableToPurchase = true;
  std::string transactionID;  // empty until a purchase of it is delivered
  std::string receipt;        // empty until a purchase of it is delivered
  bool hasReceipt() const { return !receipt.empty(); }
};
using StoreProductPtr = std::shared_ptr<StoreProduct>;

struct PurchaseFailureDescription {
  std::string productId;
  PurchaseFailureReason reason = PurchaseFailureReason::Unknown;
  std::string message;
};

// What the store adds per platform; the client uses none of it.
class IStoreExtensionProvider {
 public:
  virtual ~IStoreExtensionProvider() = default;
};

class IStoreController {
 public:
  virtual ~IStoreController() = default;
  // The store's products (those of the configuration the store offers); none before it has any.
  virtual std::shared_ptr<const std::vector<StoreProductPtr>> products() const = 0;
  virtual StoreProductPtr WithStoreSpecificID(const std::string& storeSpecificId) const = 0;
  virtual void InitiatePurchase(StoreProductPtr product) = 0;
  virtual void ConfirmPendingPurchase(StoreProductPtr product) = 0;
};

class IStoreListener {
 public:
  virtual ~IStoreListener() = default;
  virtual void OnInitialized(std::shared_ptr<IStoreController> controller, std::shared_ptr<IStoreExtensionProvider> extensions) = 0;
  virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
  virtual void OnInitializeFailed(InitializationFailureReason reason, std::string message) = 0;
  virtual PurchaseProcessingResult ProcessPurchase(StoreProductPtr purchasedProduct) = 0;
  virtual void OnPurchaseFailed(StoreProductPtr product, PurchaseFailureReason reason) = 0;
  virtual void OnPurchaseFailed(StoreProductPtr product, PurchaseFailureDescription description) = 0;
};

// The products a client registers, in the order added.
class StoreConfiguration {
 public:
  StoreConfiguration& AddProduct(std::string id, StoreProductType type);
  const std::vector<StoreProductDefinition>& Products() const { return products_; }

 private:
  std::vector<StoreProductDefinition> products_;
};

class IStorePurchasing {
 public:
  virtual ~IStorePurchasing() = default;
  // The listener is held until the store answers; it receives every later report.
  virtual void Initialize(std::shared_ptr<IStoreListener> listener, StoreConfiguration configuration) = 0;
};

// The store's purchasing service, when the build carries it.
PlatformServiceSlot<IStorePurchasing>& StorePurchasing();

}  // namespace Engine
