#include "engine/platform/FakeStore.h"

#include <algorithm>
#include <cstdio>
#include <random>

#include <nlohmann/json.hpp>

namespace Engine {

class FakeStore::Controller final : public IStoreController {
 public:
  Controller(std::weak_ptr<FakeStore> store, std::shared_ptr<const std::vector<StoreProductPtr>> products)
      : store_(std::move(store)), products_(std::move(products)) {}

  std::shared_ptr<const std::vector<StoreProductPtr>> products() const override { return products_; }
  StoreProductPtr WithStoreSpecificID(const std::string& storeSpecificId) const override {
    for (const auto& product : *products_)
      if (product->definition.storeSpecificId == storeSpecificId) return product;
    return nullptr;
  }
  void InitiatePurchase(StoreProductPtr product) override {
    auto store = store_.lock();
    if (!store) return;
    const std::string id = product ? product->definition.storeSpecificId : std::string();
    store->started_.push_back(id);
    if (store->buyAtOnce && product) store->BuyStarted(id);
  }
  void ConfirmPendingPurchase(StoreProductPtr product) override {
    if (auto store = store_.lock(); store && product) store->Confirm(product->transactionID);
  }

 private:
  std::weak_ptr<FakeStore> store_;
  std::shared_ptr<const std::vector<StoreProductPtr>> products_;
};

void FakeStore::Offer(std::string storeSpecificId, StoreProductMetadata metadata) {
  offers_[std::move(storeSpecificId)] = std::move(metadata);
}

std::string FakeStore::PlayStoreReceipt(const std::string& purchaseData, const std::string& signature,
                                        const std::string& transactionId) {
  const nlohmann::ordered_json payload{{"json", purchaseData}, {"signature", signature}};
  const nlohmann::ordered_json receipt{{"Store", "GooglePlay"}, {"TransactionID", transactionId}, {"Payload", payload.dump()}};
  return receipt.dump();
}

void FakeStore::Initialize(std::shared_ptr<IStoreListener> listener, StoreConfiguration configuration) {
  ++initializations_;
  configured_ = configuration.Products();
  heldListener_ = std::move(listener);
  if (answerAtOnce) FinishInitialization();
}

bool FakeStore::FinishInitialization() {
  if (!heldListener_) return false;
  auto products = std::make_shared<std::vector<StoreProductPtr>>();
  for (const auto& definition : configured_) {
    auto offer = offers_.find(definition.storeSpecificId);
    if (offer == offers_.end()) continue;
    auto product = std::make_shared<StoreProduct>();
    product->definition = definition;
    product->metadata = offer->second;
    products->push_back(product);
  }
  listener_ = std::move(heldListener_);
  controller_ = std::make_shared<Controller>(weak_from_this(), products);
  listener_->OnInitialized(controller_, std::make_shared<IStoreExtensionProvider>());
  // The store hands over what it still holds unconfirmed; a copy, since answers change the list.
  const std::vector<StoreProductPtr> again = unconfirmed_;
  for (const auto& delivery : again) {
    auto copy = std::make_shared<StoreProduct>(*delivery);
    unconfirmed_.erase(std::remove(unconfirmed_.begin(), unconfirmed_.end(), delivery), unconfirmed_.end());
    Process(copy);
  }
  return true;
}

bool FakeStore::FailInitialization(InitializationFailureReason reason, std::optional<std::string> message) {
  if (!heldListener_) return false;
  auto listener = std::move(heldListener_);
  if (message) listener->OnInitializeFailed(reason, *message);
  else listener->OnInitializeFailed(reason);
  return true;
}

StoreProductPtr FakeStore::DeliveryOf(const std::string& storeSpecificId, std::string receipt, std::string transactionId) const {
  auto delivery = std::make_shared<StoreProduct>();
  if (controller_)
    if (auto known = controller_->WithStoreSpecificID(storeSpecificId)) *delivery = *known;
  delivery->definition.id = delivery->definition.storeSpecificId = storeSpecificId;
  delivery->transactionID = std::move(transactionId);
  delivery->receipt = std::move(receipt);
  return delivery;
}

void FakeStore::BuyStarted(const std::string& storeSpecificId) {
  // A token the server has never seen: a repeated one would be answered with its first grants.
  if (tokenPrefix_.empty()) {
    std::random_device random;
    char prefix[32];
    std::snprintf(prefix, sizeof prefix, "headless-%08x%08x", random(), random());
    tokenPrefix_ = prefix;
  }
  const std::string token = tokenPrefix_ + "-" + std::to_string(++bought_);
  Buy(storeSpecificId, token, "GPA." + token);
}

std::optional<PurchaseProcessingResult> FakeStore::Buy(const std::string& storeSpecificId, const std::string& purchaseToken,
                                                       const std::string& orderId, const std::string& signature) {
  const nlohmann::ordered_json data{{"orderId", orderId}, {"purchaseToken", purchaseToken}};
  return Deliver(storeSpecificId, PlayStoreReceipt(data.dump(), signature, purchaseToken), purchaseToken);
}

std::optional<PurchaseProcessingResult> FakeStore::Deliver(const std::string& storeSpecificId, std::string receipt,
                                                           std::string transactionId) {
  if (!listener_) return std::nullopt;
  return Process(DeliveryOf(storeSpecificId, std::move(receipt), std::move(transactionId)));
}

std::optional<PurchaseProcessingResult> FakeStore::Process(const StoreProductPtr& delivery) {
  // Held before the answer: the listener may confirm while it is still answering.
  unconfirmed_.push_back(delivery);
  const PurchaseProcessingResult result = listener_->ProcessPurchase(delivery);
  if (result == PurchaseProcessingResult::Complete) Confirm(delivery->transactionID);
  return result;
}

void FakeStore::Confirm(const std::string& transactionId) {
  // One transaction is one purchase, however often it was delivered.
  const auto held = std::remove_if(unconfirmed_.begin(), unconfirmed_.end(),
                                   [&](const StoreProductPtr& delivery) { return delivery->transactionID == transactionId; });
  if (held == unconfirmed_.end()) return;
  unconfirmed_.erase(held, unconfirmed_.end());
  confirmed_.push_back(transactionId);
}

bool FakeStore::Fail(const std::string& storeSpecificId, PurchaseFailureReason reason, bool described) {
  if (!listener_) return false;
  auto product = DeliveryOf(storeSpecificId, "", "");
  if (described) listener_->OnPurchaseFailed(product, PurchaseFailureDescription{storeSpecificId, reason, NameOf(reason)});
  else listener_->OnPurchaseFailed(product, reason);
  return true;
}

std::vector<std::string> FakeStore::UnconfirmedTransactions() const {
  std::vector<std::string> ids;
  for (const auto& delivery : unconfirmed_) ids.push_back(delivery->transactionID);
  return ids;
}

}  // namespace Engine
