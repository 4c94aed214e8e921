#pragma once
// The client's one listener of the phone store: registers the products sold there, starts store
// purchases, has each delivered purchase validated by the game server and completes the caller.
//
//   co_await provider->InitializeIfNeededAsync(userId);      // when the shop loads
//   grants = co_await provider->InitiatePurchaseAsync(101);  // a store button
//
// Set-up: every InitializeIfNeededAsync stores the user id and, until the store answered, loads the
// product list and registers each "Product:IAP" product (its id as decimal text) as a consumable,
// last product first. The store is initialised once per run: later calls await that one answer, so
// a refusal is not retried before a restart. "PurchasingUnavailable" answers false; any other
// refusal is IAPInitializationException with the reason's name.
//
// A purchase: the caller's completion source waits under the product's store id (one per product);
// the store's dialog ends in a failure report (a cancel cancels the caller, any other reason is
// IAPProcessException; the entry goes either way) or a delivery. A delivery (also one the store
// hands over again, from this run or an earlier one) is answered Pending, then processed: receipt
// read, validation (ProductInAppPurchaseAction: request, ProductIAPPurchasedMessage, grants assigned
// under the user id), the waiting caller completed with the server's grants. A failure fails the
// waiting caller and keeps its entry until the product's next purchase.
//
// Money is never lost or doubled:
//   - a delivery is confirmed to the store only once the server validated it and its grants are
//     assigned; on any failure it stays pending, so the store delivers it again at the next
//     initialisation (the server answers a repeated token with its original grants);
//   - before confirming, the transaction id is recorded in stored preferences; a delivery of a
//     recorded transaction (a confirmation the store did not keep, a restart in between) is
//     confirmed again without a request or an assignment;
//   - a record that cannot be written (a full disk) still confirms the delivery, and the transaction
//     is kept in memory for the rest of the run; the waiting caller fails with IAPException saying
//     that the purchase was granted but not recorded, instead of waiting for ever;
//   - one validation per transaction: a delivery of a transaction already being validated is left
//     to that validation;
//   - a new purchase of a product cancels the earlier caller still waiting under its id, which would
//     otherwise never end.
//
// Main thread only: the store reports there and the processing continues there after each await.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/async/TaskCompletionSource.h"
#include "engine/platform/StorePurchasing.h"
#include "framework/core/storage/PlayerPrefWrapper.h"
#include "framework/economy/logic/ProductActions.h"
#include "framework/economy/logic/ProductInAppPurchaseAction.h"

namespace Orvex::Economy {

class IStoreProvider {
 public:
  virtual ~IStoreProvider() = default;
  // Whether the store can be used.
  virtual Engine::Task<bool> InitializeIfNeededAsync(std::int64_t userId) = 0;
  // Starts a store purchase; completes with the validated grants. Before the store is initialised
  // it fails at once (InvalidOperationException) and starts nothing.
  virtual Engine::Task<UserEntityReferenceList> InitiatePurchaseAsync(std::int64_t productId) = 0;
  // The controller is set and has its product collection.
  virtual bool IsPurchasingAvailable() const = 0;
  // The store's product of that id; none while purchasing is unavailable or the store lacks it.
  virtual Engine::StoreProductPtr GetStoreProduct(std::int64_t productId) const = 0;
};

class StoreProvider final : public IStoreProvider,
                            public Engine::IStoreListener,
                            public std::enable_shared_from_this<StoreProvider> {
 public:
  // The stored-preference key that records an assigned transaction.
  static std::string AssignedTransactionKey(const std::string& transactionId);
  // The stored-preference key that records a transaction whose validation was sent.
  static std::string SentTransactionKey(const std::string& transactionId);

  using Dependencies = Core::Deps<IProductInAppPurchaseAction, IProductGetAllAction, Core::IPlayerPrefWrapper>;
  StoreProvider(std::shared_ptr<IProductInAppPurchaseAction> productInAppPurchaseAction,
                std::shared_ptr<IProductGetAllAction> productGetAllAction,
                std::shared_ptr<Core::IPlayerPrefWrapper> playerPrefs)
      : _productInAppPurchaseAction(std::move(productInAppPurchaseAction)),
        _productGetAllAction(std::move(productGetAllAction)),
        _playerPrefs(std::move(playerPrefs)) {}

  Engine::Task<bool> InitializeIfNeededAsync(std::int64_t userId) override;
  Engine::Task<UserEntityReferenceList> InitiatePurchaseAsync(std::int64_t productId) override;
  bool IsPurchasingAvailable() const override;
  Engine::StoreProductPtr GetStoreProduct(std::int64_t productId) const override;
  // Only stores the id; nothing calls it.
  void SetUserId(std::int64_t userId) { _userId = userId; }

  // ---- the store's reports ----
  void OnInitialized(std::shared_ptr<Engine::IStoreController> controller,
                     std::shared_ptr<Engine::IStoreExtensionProvider> extensions) override;
  void OnInitializeFailed(Engine::InitializationFailureReason reason) override;
  void OnInitializeFailed(Engine::InitializationFailureReason reason, std::string message) override;
  Engine::PurchaseProcessingResult ProcessPurchase(Engine::StoreProductPtr purchasedProduct) override;
  void OnPurchaseFailed(Engine::StoreProductPtr product, Engine::PurchaseFailureReason reason) override;
  void OnPurchaseFailed(Engine::StoreProductPtr product, Engine::PurchaseFailureDescription description) override;

 private:
  using OrderSource = Engine::TaskCompletionSource<UserEntityReferenceList>;

  bool IsInitialized() const { return _storeController && _extensionProvider; }
  static Engine::Task<bool> Initialize(std::shared_ptr<StoreProvider> self, std::int64_t userId);
  static Engine::Task<void> Process(std::shared_ptr<StoreProvider> self, Engine::StoreProductPtr product);
  void Fail(const std::string& key, Engine::PurchaseFailureReason reason);
  bool WasSent(const std::string& transactionId) const;
  void RecordSent(const std::string& transactionId);

  std::shared_ptr<IProductInAppPurchaseAction> _productInAppPurchaseAction;
  std::shared_ptr<IProductGetAllAction> _productGetAllAction;
  std::shared_ptr<Core::IPlayerPrefWrapper> _playerPrefs;
  std::shared_ptr<Engine::IStoreController> _storeController;
  std::shared_ptr<Engine::IStoreExtensionProvider> _extensionProvider;
  std::optional<Engine::TaskCompletionSource<bool>> _initializationTaskCompletionSource;
  std::map<std::string, OrderSource> _orderTaskCompletionSourceCache;
  std::set<std::string> _validatingTransactions;
  std::set<std::string> _assignedTransactions;  // this run's, also when their record failed
  std::set<std::string> _sentTransactions;      // this run's validations sent, also when their record failed
  std::int64_t _userId = 0;
};

}  // namespace Orvex::Economy
