/*
 * Turns the economy's calls into game server requests and keeps the answers that may be reused.
 * Server forms build the path and body and leave sending and decoding to the API client; cached
 * forms wrap a source of the same interface and load through it on a miss. Calls that buy go past
 * the cache, while cycle refreshes and claims also patch the cached list. The entries share one
 * cache, so their keys must stay distinct. Optional answers become null pointers before they reach
 * callers.
 */
#include "framework/economy/data/EconomyDataSources.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "framework/content/core/VersionDataSource.h"
#include "framework/economy/data/StoreReceipt.h"

namespace Orvex::Economy {

namespace {
using Content::kContentLifetime;

// "No cycle": an empty body or 404 decodes to an empty optional, JSON null likewise.
Engine::Task<BalanceReplenishmentPtr> Shared(Engine::Task<std::optional<BalanceReplenishment>> answer) {
  // The task is a by-value parameter, so it lives in the coroutine's frame for the whole wait.
  std::optional<BalanceReplenishment> cycle = co_await answer;
  if (!cycle) co_return nullptr;
  co_return std::make_shared<BalanceReplenishment>(*cycle);
}
Engine::Task<StorePaymentPtr> SharedPayment(Engine::Task<std::optional<StorePayment>> answer) {
  std::optional<StorePayment> payment = co_await answer;
  if (!payment) co_return nullptr;
  co_return std::make_shared<StorePayment>(*payment);
}

// Percent-encodes byte by byte, so an id cannot add path segments: in "a/b" the slash is 0x2F,
// giving kHex[2] and kHex[15], hence "a%2Fb". A UTF-8 character of two bytes becomes two escapes.
// Empty text stays empty.
std::string EscapeSegment(const std::string& text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  // The byte must be unsigned: as a negative char, a value from 0x80 up would give a negative
  // index into kHex.
  for (unsigned char c : text) {
    // The ranges are written out instead of calling isalnum, whose answer depends on the locale.
    bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
                      c == '_' || c == '~';
    if (unreserved) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    }
  }
  return out;
}
}  // namespace

Engine::Task<CurrencyList> CurrencyDataSource::GetAllAsync() { return ExecuteAsync<CurrencyList>("api/v2/content/currencies"); }

// The loader captures a copy of the inner pointer, not this, so a load under way does not depend
// on the decorator staying alive. The other cached lists follow the same pattern.
Engine::Task<CurrencyList> CurrencyCachedDataSource::GetAllAsync() {
  auto inner = _innerComponent;
  return GetOrAddFromCacheAsync<CurrencyList>(GetCacheKey(), [inner] { return inner->GetAllAsync(); }, kContentLifetime);
}

Engine::Task<CurrencySettingsList> CurrencySettingsDataSource::GetAllAsync() {
  return ExecuteAsync<CurrencySettingsList>("api/v2/content/currencies/settings");
}

Engine::Task<CurrencySettingsList> CurrencySettingsCachedDataSource::GetAllAsync() {
  auto inner = _innerComponent;
  return GetOrAddFromCacheAsync<CurrencySettingsList>(GetCacheKey(), [inner] { return inner->GetAllAsync(); },
                                                      kContentLifetime);
}

// The true flag makes a 404 fail with NotFoundException; the lookups of a single record pass
// false, so there a 404 reads as none.
Engine::Task<BalanceList> BalanceDataSource::GetAllAsync() { return _apiClient->GetAsync<BalanceList>("api/v2/user/balances", true); }

Engine::Task<BalanceList> BalanceCachedDataSource::GetAllAsync() {
  auto inner = _innerComponent;
  return GetOrAddFromCacheAsync<BalanceList>(GetCacheKey(), [inner] { return inner->GetAllAsync(); }, kContentLifetime);
}

Engine::Task<BalanceReplenishmentList> BalanceReplenishmentDataSource::GetAllAsync() {
  return _apiClient->GetAsync<BalanceReplenishmentList>("api/v2/user/balances/replenishments", true);
}

// The id goes under "replenishments", while RefreshByBalanceAsync puts a balance id under
// "balances"; the two are not interchangeable. An id of 7 asks for
// "api/v2/user/balances/replenishments/7/claim".
Engine::Task<BalanceReplenishmentPtr> BalanceReplenishmentDataSource::ReplenishBalanceAsync(std::int64_t id) {
  return Shared(_apiClient->PutAsync<std::optional<BalanceReplenishment>>("api/v2/user/balances/replenishments/" +
                                                                          std::to_string(id) + "/claim"));
}

Engine::Task<BalanceReplenishmentPtr> BalanceReplenishmentDataSource::RefreshByBalanceAsync(std::int64_t balanceId) {
  return Shared(_apiClient->GetAsync<std::optional<BalanceReplenishment>>(
      "api/v2/user/balances/" + std::to_string(balanceId) + "/replenishment", false));
}

Engine::Task<BalanceReplenishmentList> BalanceReplenishmentCachedDataSource::GetAllAsync() {
  auto inner = _innerComponent;
  return GetOrAddFromCacheAsync<BalanceReplenishmentList>(GetCacheKey(), [inner] { return inner->GetAllAsync(); },
                                                          kContentLifetime);
}

// Passes copies of both pointers to a static coroutine, whose frame then owns them; after the wait
// it never touches this.
Engine::Task<BalanceReplenishmentPtr> BalanceReplenishmentCachedDataSource::RefreshByBalanceAsync(std::int64_t balanceId) {
  return Refresh(_innerComponent, _cache, balanceId);
}

Engine::Task<BalanceReplenishmentPtr> BalanceReplenishmentCachedDataSource::ReplenishBalanceAsync(std::int64_t id) {
  return Replenish(_innerComponent, _cache, id);
}

Engine::Task<BalanceReplenishmentPtr> BalanceReplenishmentCachedDataSource::Refresh(
    std::shared_ptr<IBalanceReplenishmentDataSource> inner, std::shared_ptr<Core::ICache> cache, std::int64_t balanceId) {
  // The cache is read only after the answer is in, so the cycle is merged into the list as it
  // stands then, not as it stood before the request.
  BalanceReplenishmentPtr cycle = co_await inner->RefreshByBalanceAsync(balanceId);
  if (!cycle) co_return nullptr;
  // A new list, so a snapshot someone holds never changes under them.
  auto cached = cache->Get<BalanceReplenishmentList>(GetCacheKey());
  // Copies the vector of pointers, not the cycles; untouched entries are shared between the old
  // and the new list.
  auto list = cached ? std::make_shared<std::vector<BalanceReplenishmentPtr>>(*cached)
                     : std::make_shared<std::vector<BalanceReplenishmentPtr>>();
  // Cycles are matched by their own equality, not by address, and null entries are skipped. With
  // two entries, a match leaves two and no match makes three, so repeated refreshes of one cycle
  // do not grow the list.
  bool replaced = false;
  for (auto& entry : *list)
    if (entry && *entry == *cycle) {
      entry = cycle;
      replaced = true;
      break;
    }
  if (!replaced) list->push_back(cycle);
  cache->AddOrUpdate(GetCacheKey(), list, kContentLifetime);
  co_return cycle;
}

Engine::Task<BalanceReplenishmentPtr> BalanceReplenishmentCachedDataSource::Replenish(
    std::shared_ptr<IBalanceReplenishmentDataSource> inner, std::shared_ptr<Core::ICache> cache, std::int64_t id) {
  BalanceReplenishmentPtr cycle = co_await inner->ReplenishBalanceAsync(id);
  // Without a next cycle the cached list is left as it is; this method does not remove the claimed
  // one.
  if (!cycle) co_return nullptr;
  auto cached = cache->Get<BalanceReplenishmentList>(GetCacheKey());
  // A missing list stays missing. Storing one with just this cycle would make the next GetAllAsync
  // take it for the complete set.
  if (cached) {
    auto list = std::make_shared<std::vector<BalanceReplenishmentPtr>>(*cached);
    for (auto& entry : *list)
      if (entry && *entry == *cycle) {
        entry = cycle;
        break;
      }
    // Unlike in Refresh, a cycle without a match is not appended; the copy is then stored with the
    // same entries.
    cache->Update(GetCacheKey(), list);
  }
  co_return cycle;
}

Engine::Task<ProductList> ProductDataSource::GetAllAsync() { return ExecuteAsync<ProductList>("api/v2/content/products"); }

// Only the price is sent; the request names no product.
Engine::Task<UserEntityReferenceList> ProductDataSource::BuyVirtualAsync(std::int64_t priceId) {
  nlohmann::ordered_json body{{"priceId", priceId}};
  return _apiClient->PostAsync<UserEntityReferenceList>("api/v2/user/payment/buy", &body);
}

Engine::Task<UserEntityReferenceList> ProductDataSource::BuyIAPAsync(std::int64_t productId, std::string receipt,
                                                                     std::string /*signature: validated from the token alone*/,
                                                                     std::string isoCurrencyCode, double localizedPrice) {
  std::optional<std::string> token;
  // Reading the receipt may throw. The exception is put into the returned task, so callers meet it
  // where they await, just like a failed request, and nothing is posted.
  try {
    token = ReadPurchaseToken(receipt);
  } catch (...) {
    return Engine::Task<UserEntityReferenceList>::FromException(std::current_exception());
  }
  // An absent token is sent as an explicit JSON null, so the field is there either way.
  // ordered_json keeps the fields in the order written here.
  nlohmann::ordered_json body{{"transactionToken", token ? nlohmann::ordered_json(*token) : nlohmann::ordered_json(nullptr)},
                              {"productId", productId},
                              {"isoCurrencyCode", isoCurrencyCode},
                              {"localizedPrice", localizedPrice}};
  return _apiClient->PostAsync<UserEntityReferenceList>("api/v2/user/payment/playstore/process", &body);
}

Engine::Task<ProductList> ProductCachedDataSource::GetAllAsync() {
  auto inner = _innerComponent;
  return GetOrAddFromCacheAsync<ProductList>(GetCacheKey(), [inner] { return inner->GetAllAsync(); }, kContentLifetime);
}

// Goes past the cache, as each purchase must reach the server; a stored answer would return old
// grants without buying.
Engine::Task<UserEntityReferenceList> ProductCachedDataSource::BuyVirtualAsync(std::int64_t priceId) {
  return _innerComponent->BuyVirtualAsync(priceId);
}

Engine::Task<UserEntityReferenceList> ProductCachedDataSource::BuyIAPAsync(std::int64_t productId, std::string receipt,
                                                                           std::string signature, std::string isoCurrencyCode,
                                                                           double localizedPrice) {
  return _innerComponent->BuyIAPAsync(productId, std::move(receipt), std::move(signature), std::move(isoCurrencyCode),
                                      localizedPrice);
}

Engine::Task<SellResult> PaymentDataSource::SellAsync(std::int64_t ownedEntityId, std::int32_t entityTypeId) {
  nlohmann::ordered_json body{{"ownedEntityId", ownedEntityId}, {"entityTypeId", entityTypeId}};
  return _apiClient->PostAsync<SellResult>("api/v2/user/payment/sell", &body);
}

// The platform is sent as its number. With id "a/b" and platform number 2 the path is
// "api/v1.5/user/payment/a%2Fb/platform/2".
std::string StorePaymentDataSource::PathOf(const std::string& paymentId, StorePayment::Platform platformId) {
  return "api/v1.5/user/payment/" + EscapeSegment(paymentId) + "/platform/" +
         std::to_string(static_cast<std::int32_t>(platformId));
}

Engine::Task<StorePaymentPtr> StorePaymentDataSource::GetById(std::string paymentId, StorePayment::Platform platformId) {
  return SharedPayment(_apiClient->GetAsync<std::optional<StorePayment>>(PathOf(paymentId, platformId), false));
}

// The id is used unescaped here. The platform number is the last part and holds no slash, so even
// ids with slashes cannot make two different pairs share a key: "a/b" on 2 gives
// "StorePayment/a/b/2".
std::string StorePaymentCachedDataSource::GetCacheKey(const std::string& paymentId, StorePayment::Platform platformId) {
  return "StorePayment/" + paymentId + "/" + std::to_string(static_cast<std::int32_t>(platformId));
}

// The loader holds its own copies of the id and platform, so it does not depend on this call's
// parameters still existing when it runs.
Engine::Task<StorePaymentPtr> StorePaymentCachedDataSource::GetById(std::string paymentId, StorePayment::Platform platformId) {
  auto inner = _innerComponent;
  return GetOrAddFromCacheAsync<StorePaymentPtr>(
      GetCacheKey(paymentId, platformId), [inner, paymentId, platformId] { return inner->GetById(paymentId, platformId); },
      kContentLifetime);
}

}  // namespace Orvex::Economy
