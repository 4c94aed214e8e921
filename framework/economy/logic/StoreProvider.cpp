/*
 * Turns the store's callbacks into awaitable tasks: callers await completion sources, which the
 * store's reports complete. One source carries the initialisation answer; a map keyed by the
 * product's store id holds the callers waiting for purchases. Process checks a delivery against
 * the transactions already assigned or being validated, sends the validation and, on success,
 * records it, confirms it and completes the caller. The in-memory sets serve this run, the stored
 * preferences later ones. A purchase can start only after initialisation has succeeded.
 */
#include "framework/economy/logic/StoreProvider.h"

#include <algorithm>
#include <charconv>

#include "engine/base/Exceptions.h"
#include "framework/core/foundation/Log.h"
#include "framework/economy/data/StoreReceipt.h"
#include "framework/economy/logic/StoreExceptions.h"

namespace Orvex::Economy {

namespace {
using Core::Log;
using Core::LogChannel;

// Only products with this tag are registered with the store; the others never reach its
// configuration.
bool HasIapTag(const Product& product) {
  return std::find(product.tags.begin(), product.tags.end(), Product::iapTag) != product.tags.end();
}

// The store product id back to the product id; only plain decimal text is one.
std::int64_t ProductIdOf(const std::string& storeSpecificId) {
  std::int64_t id = 0;
  const char* end = storeSpecificId.data() + storeSpecificId.size();
  // from_chars skips no blanks and stops at the first character that does not fit, so `stop` must
  // reach `end`: "101" gives 101, while "101a" stops at the "a" and throws. A number too large for
  // 64 bits sets `error` and throws too.
  auto [stop, error] = std::from_chars(storeSpecificId.data(), end, id);
  if (storeSpecificId.empty() || error != std::errc() || stop != end)
    throw Engine::FormatException("The store product id \"" + storeSpecificId + "\" is no product id.");
  return id;
}

// Leaves the validating set however the processing ends (also when its frame is destroyed).
struct ValidatingScope {
  // Points into the provider. Process holds the provider in its `self` parameter, which outlives
  // the frame's locals, so the set still exists when the destructor runs.
  std::set<std::string>* transactions;
  std::string transactionId;
  ~ValidatingScope() { transactions->erase(transactionId); }
};
}  // namespace

// The key must keep its form between releases, or transactions recorded earlier would no longer be
// recognised. "T1" is kept under "com.orvex.storeprovider.assigned.T1", apart from its "sent"
// record.
std::string StoreProvider::AssignedTransactionKey(const std::string& transactionId) {
  return "com.orvex.storeprovider.assigned." + transactionId;
}

std::string StoreProvider::SentTransactionKey(const std::string& transactionId) {
  return "com.orvex.storeprovider.sent." + transactionId;
}

Engine::Task<bool> StoreProvider::InitializeIfNeededAsync(std::int64_t userId) {
  return Initialize(shared_from_this(), userId);
}

// `self` keeps the provider alive while the coroutine is suspended.
Engine::Task<bool> StoreProvider::Initialize(std::shared_ptr<StoreProvider> self, std::int64_t userId) {
  // Stored before the early return, so a change of user takes effect even when the store is
  // already initialised.
  self->_userId = userId;
  if (self->IsInitialized()) co_return true;

  // A null list registers nothing, and the store is then initialised with an empty configuration.
  ProductList products = co_await self->_productGetAllAction->ProcessAsync();
  Engine::StoreConfiguration configuration;
  if (products)
    for (auto it = products->rbegin(); it != products->rend(); ++it)
      if (*it && HasIapTag(**it)) configuration.AddProduct(std::to_string((*it)->id), Engine::StoreProductType::Consumable);

  // Checked after the product list was awaited, because another call may have started the store
  // meanwhile. No await lies between this check and the emplace below, so two overlapping calls
  // cannot both start it.
  if (self->_initializationTaskCompletionSource) {
    Engine::Task<bool> started = self->_initializationTaskCompletionSource->Task();
    co_return co_await started;
  }
  self->_initializationTaskCompletionSource.emplace();
  // The source exists and its task is taken before the store is called, so a report made during
  // that call already finds the source to complete.
  Engine::Task<bool> answer = self->_initializationTaskCompletionSource->Task();
  if (auto store = Engine::StorePurchasing().Installed()) {
    store->Initialize(self, std::move(configuration));
  } else {
    // A build without the store's service: as if the store said purchasing is unavailable.
    Log::Warning(LogChannel::IAP, "The store's purchasing service is not available.");
    // The source stays in place, so later calls get this same false.
    self->_initializationTaskCompletionSource->TrySetResult(false);
  }
  co_return co_await answer;
}

Engine::Task<UserEntityReferenceList> StoreProvider::InitiatePurchaseAsync(std::int64_t productId) {
  if (!IsInitialized())
    return Engine::Task<UserEntityReferenceList>::FromException(
        std::make_exception_ptr(Engine::InvalidOperationException("The store is not initialised.")));
  const std::string key = std::to_string(productId);
  // The earlier caller is cancelled before the product is looked up, so it ends even if the store
  // turns out not to offer the product.
  if (auto earlier = _orderTaskCompletionSourceCache.find(key); earlier != _orderTaskCompletionSourceCache.end()) {
    // Dropped without an outcome its caller would wait for ever: it ends cancelled.
    OrderSource dropped = earlier->second;
    // Erased first, so that code resumed by the cancellation does not find the old entry.
    _orderTaskCompletionSourceCache.erase(earlier);
    dropped.TrySetCanceled();
  }
  Engine::StoreProductPtr product = _storeController->WithStoreSpecificID(key);
  if (!product)
    return Engine::Task<UserEntityReferenceList>::FromException(std::make_exception_ptr(
        Engine::InvalidOperationException("The store does not offer product " + key + ".")));
  OrderSource source;
  // Registered before the store is asked, so a report made during the call finds its caller. The
  // map's copy and `source` have to share one state, since the task is taken from the local one.
  _orderTaskCompletionSourceCache.emplace(key, source);
  _storeController->InitiatePurchase(product);
  return source.Task();
}

bool StoreProvider::IsPurchasingAvailable() const { return _storeController && _storeController->products(); }

Engine::StoreProductPtr StoreProvider::GetStoreProduct(std::int64_t productId) const {
  if (!IsPurchasingAvailable()) return nullptr;
  return _storeController->WithStoreSpecificID(std::to_string(productId));
}

void StoreProvider::OnInitialized(std::shared_ptr<Engine::IStoreController> controller,
                                  std::shared_ptr<Engine::IStoreExtensionProvider> extensions) {
  // Both pointers are set before the source completes: whoever it resumes must already find the
  // store initialised.
  _storeController = std::move(controller);
  _extensionProvider = std::move(extensions);
  if (_initializationTaskCompletionSource) _initializationTaskCompletionSource->TrySetResult(true);
}

void StoreProvider::OnInitializeFailed(Engine::InitializationFailureReason reason) {
  Log::Warning(LogChannel::IAP, "The store did not initialise: " + Engine::NameOf(reason));
  if (!_initializationTaskCompletionSource) return;
  if (reason == Engine::InitializationFailureReason::PurchasingUnavailable)
    _initializationTaskCompletionSource->TrySetResult(false);
  else
    _initializationTaskCompletionSource->TrySetException(IAPInitializationException(reason));
}

void StoreProvider::OnInitializeFailed(Engine::InitializationFailureReason reason, std::string message) {
  Log::Warning(LogChannel::IAP, "The store did not initialise: " + message);
  OnInitializeFailed(reason);
}

Engine::PurchaseProcessingResult StoreProvider::ProcessPurchase(Engine::StoreProductPtr purchasedProduct) {
  // Not awaited, since the store wants its answer at once. shared_from_this needs the provider to
  // be owned by a shared_ptr.
  Process(shared_from_this(), std::move(purchasedProduct)).Forget();
  return Engine::PurchaseProcessingResult::Pending;
}

Engine::Task<void> StoreProvider::Process(std::shared_ptr<StoreProvider> self, Engine::StoreProductPtr product) {
  if (!product) co_return;
  // A delivery can come before the controller is set, and confirming it needs the controller, so
  // initialisation is awaited with the user id stored last.
  if (!self->IsInitialized()) {
    const bool initialized = co_await self->InitializeIfNeededAsync(self->_userId);
    if (!initialized) co_return;
  }
  const std::string key = product->definition.storeSpecificId;
  const std::string transactionId = product->transactionID;
  // Without a transaction id a repeated delivery cannot be told from a new one, so these checks
  // are skipped and it goes on to validation.
  if (!transactionId.empty()) {
    if (self->_assignedTransactions.contains(transactionId) ||
        self->_playerPrefs->GetBool(AssignedTransactionKey(transactionId))) {
      Log::Debug(LogChannel::IAP, "Transaction " + transactionId + " was assigned before; confirmed again.");
      self->_storeController->ConfirmPendingPurchase(product);
      co_return;
    }
    if (self->_validatingTransactions.contains(transactionId)) co_return;
  }
  // No await separates the checks above from this insert, so a second delivery of the same
  // transaction cannot slip in between.
  self->_validatingTransactions.insert(transactionId);
  const ValidatingScope validating{&self->_validatingTransactions, transactionId};

  std::exception_ptr failure;
  UserEntityReferenceList grants;
  // An unreadable receipt or a malformed product id is caught here as well, and so reaches the
  // waiting caller like a refused validation.
  try {
    const StoreReceipt receipt = ReadStoreReceipt(product->receipt);
    ProductInAppPurchaseInput input;
    input.userId = self->_userId;
    input.storeProduct = product;
    input.productId = ProductIdOf(key);
    input.receipt = receipt.purchaseData;
    input.signature = receipt.signature;
    input.transactionId = transactionId;
    // Read before RecordSent writes the same record; in the other order it would be true even for
    // a first delivery. When "T1" first arrives this gives false; if the answer is lost, its next
    // delivery gives true.
    input.sentBefore = self->WasSent(transactionId);
    self->RecordSent(transactionId);
    grants = co_await self->_productInAppPurchaseAction->ProcessAsync(input);
  } catch (...) {
    failure = std::current_exception();
  }

  // Looked up only now, because the map may have changed during the await. No entry is normal for
  // a purchase delivered again after a restart: it is still validated and confirmed, with nobody
  // to tell.
  auto waiting = self->_orderTaskCompletionSourceCache.find(key);
  if (failure) {
    // Left pending with the store: it comes again at the next initialisation.
    Log::Warning(LogChannel::IAP, "The purchase of product " + key + " was not validated: " + Engine::DescribeException(failure));
    if (waiting != self->_orderTaskCompletionSourceCache.end()) waiting->second.TrySetException(failure);
    co_return;
  }
  // Recorded before the confirmation, so a delivery the store repeats is never granted twice: in
  // memory for this run, whatever the disk does, and in the stored preferences for later runs.
  std::exception_ptr unrecorded;
  if (!transactionId.empty()) {
    // Inserted before the write that may throw, so this run recognises the transaction either way.
    self->_assignedTransactions.insert(transactionId);
    try {
      self->_playerPrefs->SetBool(AssignedTransactionKey(transactionId), true);
    } catch (...) {
      unrecorded = std::current_exception();
    }
  }
  // Confirmed also when the record failed: the server validated it and its grants are assigned, and
  // left pending it would come again in a later run that cannot know it was granted.
  self->_storeController->ConfirmPendingPurchase(product);
  if (unrecorded)
    Log::Warning(LogChannel::IAP, "Transaction " + transactionId + " of product " + key +
                                      " was granted but could not be recorded: " + Engine::DescribeException(unrecorded));
  if (waiting == self->_orderTaskCompletionSourceCache.end()) co_return;
  // Copied out and erased before completion, so a caller that at once buys the same product again
  // does not meet its finished entry.
  OrderSource completed = waiting->second;
  self->_orderTaskCompletionSourceCache.erase(waiting);
  // The buyer is told, rather than waiting for ever on a purchase whose end could not be kept.
  if (unrecorded)
    completed.TrySetException(IAPException("The purchase of product " + key +
                                           " was granted, but it could not be recorded on this device: " +
                                           Engine::DescribeException(unrecorded)));
  else
    completed.TrySetResult(grants);
}

bool StoreProvider::WasSent(const std::string& transactionId) const {
  if (transactionId.empty()) return false;
  // The set answers first and also covers a transaction whose stored record could not be written.
  return _sentTransactions.contains(transactionId) || _playerPrefs->GetBool(SentTransactionKey(transactionId));
}

// Recorded before the request goes out: its answer may be lost after the server granted it.
void StoreProvider::RecordSent(const std::string& transactionId) {
  if (transactionId.empty()) return;
  _sentTransactions.insert(transactionId);
  try {
    _playerPrefs->SetBool(SentTransactionKey(transactionId), true);
  } catch (...) {
    // This run still knows; a later run that cannot would credit a lost grant's money again
    // until its balances are next read.
    Log::Warning(LogChannel::IAP, "The validation of transaction " + transactionId +
                                      " could not be recorded: " + Engine::DescribeException(std::current_exception()));
  }
}

// Does nothing when no caller waits under the key. Otherwise the entry is removed before the
// caller is resumed, which leaves the key free for a new purchase.
void StoreProvider::Fail(const std::string& key, Engine::PurchaseFailureReason reason) {
  auto waiting = _orderTaskCompletionSourceCache.find(key);
  if (waiting == _orderTaskCompletionSourceCache.end()) return;
  OrderSource failed = waiting->second;
  _orderTaskCompletionSourceCache.erase(waiting);
  if (reason == Engine::PurchaseFailureReason::UserCancelled) failed.TrySetCanceled();
  else failed.TrySetException(IAPProcessException(reason));
}

void StoreProvider::OnPurchaseFailed(Engine::StoreProductPtr product, Engine::PurchaseFailureReason reason) {
  if (!product) return;
  Log::Warning(LogChannel::IAP, "The purchase of product " + product->definition.storeSpecificId + " failed: " + Engine::NameOf(reason));
  Fail(product->definition.storeSpecificId, reason);
}

// Only the description's reason is used, so both forms of the report end the same way.
void StoreProvider::OnPurchaseFailed(Engine::StoreProductPtr product, Engine::PurchaseFailureDescription description) {
  OnPurchaseFailed(std::move(product), description.reason);
}

}  // namespace Orvex::Economy
