#pragma once
// The economy's data sources: each server form asks the game server, each cached form reads through
// the one cache for 365 days.
//
//   currencies        GET "api/v2/content/currencies?version=…"           "Currency"
//   settings          GET "api/v2/content/currencies/settings?version=…"  "CurrencySettings" (unsegmented)
//   balances          GET "api/v2/user/balances" (404: NotFoundException)  "Balance"
//   cycles            GET "api/v2/user/balances/replenishments" (404: NotFoundException)  "BalanceReplenishment"
//   one cycle         GET "api/v2/user/balances/{id}/replenishment" (404: none)
//   claim             PUT "api/v2/user/balances/replenishments/{id}/claim", no body: the next cycle or none
//   products          GET "api/v2/content/products?version=…"              "Product"
//   buy               POST "api/v2/user/payment/buy" {"priceId"}: the grants (never cached)
//   store purchase    POST "api/v2/user/payment/playstore/process" {"transactionToken","productId",
//                     "isoCurrencyCode","localizedPrice"}: the grants (never cached); the token is the
//                     purchase data's "purchaseToken" (null for a null one); the signature is never sent
//   sell              POST "api/v2/user/payment/sell" {"ownedEntityId","entityTypeId"}: SellResult
//   store payment     GET "api/v1.5/user/payment/{id}/platform/{n}" (404: none)  "StorePayment/{id}/{n}"
//
// "No cycle" is none whatever way the server says it (an empty body, JSON null, 404): a cycle is
// never made up from nothing (the API client makes an empty record of an empty body).
#include <cstdint>
#include <memory>
#include <string>

#include "framework/content/core/BaseVersionApiDataSource.h"
#include "framework/core/api/BaseApiDataSource.h"
#include "framework/core/api/BaseCachedDataSource.h"
#include "framework/economy/data/EconomyModels.h"

namespace Orvex::Economy {

using Content::UserEntityReferenceList;

class ICurrencyDataSource {
 public:
  virtual ~ICurrencyDataSource() = default;
  virtual Engine::Task<CurrencyList> GetAllAsync() = 0;
};
class CurrencyDataSource : public Content::BaseVersionApiDataSource, public ICurrencyDataSource {
 public:
  using BaseVersionApiDataSource::BaseVersionApiDataSource;
  Engine::Task<CurrencyList> GetAllAsync() override;
};
class CurrencyCachedDataSource : public Core::BaseCachedDataSource<ICurrencyDataSource>, public ICurrencyDataSource {
 public:
  using Core::BaseCachedDataSource<ICurrencyDataSource>::BaseCachedDataSource;
  static std::string GetCacheKey() { return "Currency"; }
  Engine::Task<CurrencyList> GetAllAsync() override;
};

class ICurrencySettingsDataSource {
 public:
  virtual ~ICurrencySettingsDataSource() = default;
  virtual Engine::Task<CurrencySettingsList> GetAllAsync() = 0;
};
class CurrencySettingsDataSource : public Content::BaseVersionApiDataSource, public ICurrencySettingsDataSource {
 public:
  using BaseVersionApiDataSource::BaseVersionApiDataSource;
  Engine::Task<CurrencySettingsList> GetAllAsync() override;
};
class CurrencySettingsCachedDataSource : public Core::BaseCachedDataSource<ICurrencySettingsDataSource>,
                                         public ICurrencySettingsDataSource {
 public:
  using Core::BaseCachedDataSource<ICurrencySettingsDataSource>::BaseCachedDataSource;
  static std::string GetCacheKey() { return "CurrencySettings"; }
  Engine::Task<CurrencySettingsList> GetAllAsync() override;
};

class IBalanceDataSource {
 public:
  virtual ~IBalanceDataSource() = default;
  virtual Engine::Task<BalanceList> GetAllAsync() = 0;
};
class BalanceDataSource : public Core::BaseApiDataSource, public IBalanceDataSource {
 public:
  using Core::BaseApiDataSource::BaseApiDataSource;
  Engine::Task<BalanceList> GetAllAsync() override;
};
class BalanceCachedDataSource : public Core::BaseCachedDataSource<IBalanceDataSource>, public IBalanceDataSource {
 public:
  using Core::BaseCachedDataSource<IBalanceDataSource>::BaseCachedDataSource;
  static std::string GetCacheKey() { return "Balance"; }
  Engine::Task<BalanceList> GetAllAsync() override;
};

class IBalanceReplenishmentDataSource {
 public:
  virtual ~IBalanceReplenishmentDataSource() = default;
  virtual Engine::Task<BalanceReplenishmentList> GetAllAsync() = 0;
  virtual Engine::Task<BalanceReplenishmentPtr> ReplenishBalanceAsync(std::int64_t id) = 0;
  virtual Engine::Task<BalanceReplenishmentPtr> RefreshByBalanceAsync(std::int64_t balanceId) = 0;
};
class BalanceReplenishmentDataSource : public Core::BaseApiDataSource, public IBalanceReplenishmentDataSource {
 public:
  using Core::BaseApiDataSource::BaseApiDataSource;
  Engine::Task<BalanceReplenishmentList> GetAllAsync() override;
  Engine::Task<BalanceReplenishmentPtr> ReplenishBalanceAsync(std::int64_t id) override;
  Engine::Task<BalanceReplenishmentPtr> RefreshByBalanceAsync(std::int64_t balanceId) override;
};
class BalanceReplenishmentCachedDataSource : public Core::BaseCachedDataSource<IBalanceReplenishmentDataSource>,
                                             public IBalanceReplenishmentDataSource {
 public:
  using Core::BaseCachedDataSource<IBalanceReplenishmentDataSource>::BaseCachedDataSource;
  static std::string GetCacheKey() { return "BalanceReplenishment"; }
  Engine::Task<BalanceReplenishmentList> GetAllAsync() override;
  // A cycle that came back joins the cached list (a missing list is made), stored anew for 365 days.
  Engine::Task<BalanceReplenishmentPtr> RefreshByBalanceAsync(std::int64_t balanceId) override;
  // A cycle that came back replaces its balance's cycle in a cached list only; the lifetime stays.
  Engine::Task<BalanceReplenishmentPtr> ReplenishBalanceAsync(std::int64_t id) override;

 private:
  static Engine::Task<BalanceReplenishmentPtr> Refresh(std::shared_ptr<IBalanceReplenishmentDataSource> inner,
                                                       std::shared_ptr<Core::ICache> cache, std::int64_t balanceId);
  static Engine::Task<BalanceReplenishmentPtr> Replenish(std::shared_ptr<IBalanceReplenishmentDataSource> inner,
                                                         std::shared_ptr<Core::ICache> cache, std::int64_t id);
};

class IProductDataSource {
 public:
  virtual ~IProductDataSource() = default;
  virtual Engine::Task<ProductList> GetAllAsync() = 0;
  virtual Engine::Task<UserEntityReferenceList> BuyVirtualAsync(std::int64_t priceId) = 0;
  // `receipt` is the purchase data; an unreadable one fails before anything is sent.
  virtual Engine::Task<UserEntityReferenceList> BuyIAPAsync(std::int64_t productId, std::string receipt, std::string signature,
                                                            std::string isoCurrencyCode, double localizedPrice) = 0;
};
class ProductDataSource : public Content::BaseVersionApiDataSource, public IProductDataSource {
 public:
  using BaseVersionApiDataSource::BaseVersionApiDataSource;
  Engine::Task<ProductList> GetAllAsync() override;
  Engine::Task<UserEntityReferenceList> BuyVirtualAsync(std::int64_t priceId) override;
  Engine::Task<UserEntityReferenceList> BuyIAPAsync(std::int64_t productId, std::string receipt, std::string signature,
                                                    std::string isoCurrencyCode, double localizedPrice) override;
};
class ProductCachedDataSource : public Core::BaseCachedDataSource<IProductDataSource>, public IProductDataSource {
 public:
  using Core::BaseCachedDataSource<IProductDataSource>::BaseCachedDataSource;
  static std::string GetCacheKey() { return "Product"; }
  Engine::Task<ProductList> GetAllAsync() override;
  Engine::Task<UserEntityReferenceList> BuyVirtualAsync(std::int64_t priceId) override;
  Engine::Task<UserEntityReferenceList> BuyIAPAsync(std::int64_t productId, std::string receipt, std::string signature,
                                                    std::string isoCurrencyCode, double localizedPrice) override;
};

class IPaymentDataSource {
 public:
  virtual ~IPaymentDataSource() = default;
  virtual Engine::Task<SellResult> SellAsync(std::int64_t ownedEntityId, std::int32_t entityTypeId) = 0;
};
class PaymentDataSource : public Core::BaseApiDataSource, public IPaymentDataSource {
 public:
  using Core::BaseApiDataSource::BaseApiDataSource;
  Engine::Task<SellResult> SellAsync(std::int64_t ownedEntityId, std::int32_t entityTypeId) override;
};

class IStorePaymentDataSource {
 public:
  virtual ~IStorePaymentDataSource() = default;
  virtual Engine::Task<StorePaymentPtr> GetById(std::string paymentId, StorePayment::Platform platformId) = 0;
};
class StorePaymentDataSource : public Core::BaseApiDataSource, public IStorePaymentDataSource {
 public:
  using Core::BaseApiDataSource::BaseApiDataSource;
  // The payment id is one path segment: every byte but the unreserved ones is %XX.
  static std::string PathOf(const std::string& paymentId, StorePayment::Platform platformId);
  Engine::Task<StorePaymentPtr> GetById(std::string paymentId, StorePayment::Platform platformId) override;
};
class StorePaymentCachedDataSource : public Core::BaseCachedDataSource<IStorePaymentDataSource>,
                                     public IStorePaymentDataSource {
 public:
  using Core::BaseCachedDataSource<IStorePaymentDataSource>::BaseCachedDataSource;
  static std::string GetCacheKey(const std::string& paymentId, StorePayment::Platform platformId);
  Engine::Task<StorePaymentPtr> GetById(std::string paymentId, StorePayment::Platform platformId) override;
};

}  // namespace Orvex::Economy
