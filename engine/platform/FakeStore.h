#pragma once
// A recording phone store, scripted by tests. It holds what the phone's store holds across runs of
// the client: the products it offers and the purchases that were delivered and not yet confirmed.
// A new run is a new listener initialising against the same fake.
//
//   store->Offer("101", {"€4.99", "EUR", 4.99});
//   Initialize(...)                → held; FinishInitialization() or FailInitialization(reason)
//   controller.InitiatePurchase(p) → recorded; the dialog's outcome is the test's:
//       Buy("101", "tok-9", "GPA.3") delivers a Play-store receipt; Deliver() any receipt text;
//       Fail("101", reason) reports a failed purchase.
//
// With answerAtOnce (a client run without a phone, such as vnt's) each Initialize finishes inside
// the call, as a store that knows the app and answers at once. With buyAtOnce each started purchase
// is bought inside the call, as a player who confirms the store's dialog: a Play-store receipt with
// a purchase token (and transaction id) of its own, never one an earlier run of the store used.
//
// Every delivery is a new StoreProduct (its own transaction id and receipt). A delivery answered
// Pending stays unconfirmed until ConfirmPendingPurchase names its transaction id (one transaction
// is one purchase: that confirms every delivery of it); each FinishInitialization delivers the
// unconfirmed ones again, oldest first, after OnInitialized.
// Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/StorePurchasing.h"

namespace Engine {

class FakeStore final : public IStorePurchasing, public std::enable_shared_from_this<FakeStore> {
 public:
  // ---- script ----
  bool answerAtOnce = false;
  bool buyAtOnce = false;
  // The store offers this product; configured products it does not offer are not in the controller.
  void Offer(std::string storeSpecificId, StoreProductMetadata metadata);
  // The Play store's receipt: {"Store","TransactionID","Payload"} where "Payload" is the text of
  // {"json": purchase data text, "signature"}.
  static std::string PlayStoreReceipt(const std::string& purchaseData, const std::string& signature,
                                      const std::string& transactionId);

  // ---- answers (false, or none, when there is nothing to answer) ----
  bool FinishInitialization();
  bool FailInitialization(InitializationFailureReason reason, std::optional<std::string> message = std::nullopt);
  // Delivers a bought purchase: purchase data {"orderId","purchaseToken"}, signature "c2ln" unless
  // given, transaction id = the token. The listener's answer, none without an initialised listener.
  std::optional<PurchaseProcessingResult> Buy(const std::string& storeSpecificId, const std::string& purchaseToken,
                                              const std::string& orderId, const std::string& signature = "c2ln");
  std::optional<PurchaseProcessingResult> Deliver(const std::string& storeSpecificId, std::string receipt,
                                                  std::string transactionId);
  // Reports a failed purchase of the product (with `described`, through the description form).
  bool Fail(const std::string& storeSpecificId, PurchaseFailureReason reason, bool described = false);

  // ---- record ----
  int Initializations() const { return initializations_; }
  // The configuration of the latest initialisation, in the order added.
  std::vector<StoreProductDefinition> ConfiguredProducts() const { return configured_; }
  std::vector<std::string> StartedPurchases() const { return started_; }
  std::vector<std::string> ConfirmedTransactions() const { return confirmed_; }
  std::vector<std::string> UnconfirmedTransactions() const;

  void Initialize(std::shared_ptr<IStoreListener> listener, StoreConfiguration configuration) override;

 private:
  class Controller;
  friend class Controller;
  StoreProductPtr DeliveryOf(const std::string& storeSpecificId, std::string receipt, std::string transactionId) const;
  std::optional<PurchaseProcessingResult> Process(const StoreProductPtr& delivery);
  void BuyStarted(const std::string& storeSpecificId);
  void Confirm(const std::string& transactionId);

  std::map<std::string, StoreProductMetadata> offers_;
  std::vector<StoreProductDefinition> configured_;
  std::shared_ptr<IStoreListener> heldListener_;  // initialising
  std::shared_ptr<IStoreListener> listener_;      // initialised
  std::shared_ptr<Controller> controller_;
  std::vector<StoreProductPtr> unconfirmed_;
  int initializations_ = 0;
  std::vector<std::string> started_;
  std::vector<std::string> confirmed_;
  std::string tokenPrefix_;  // made once: a store's tokens differ from every other store's
  int bought_ = 0;
};

}  // namespace Engine
