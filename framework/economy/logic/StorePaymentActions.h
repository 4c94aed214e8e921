#pragma once
// Payments made outside the app store (the web shop).
//
//   IStorePaymentGetByIdAction            (payment id, platform) → the payment, or none (404)
//   IProductGetByStorePaymentIdAction     (payment id, platform) → the product it bought, or none
//   IStorePaymentAllowedByCountryAction   (country code, platform) → whether web payments are offered
//
// The country check: a platform other than `Web` is always allowed, without reading anything;
// for `Web`, the remote variable "AllowedExternalPurchaseCountries" is split at every ",", each
// piece trimmed, empty pieces dropped, and the code is looked up ignoring ASCII case. A missing or
// empty variable, or one of only commas and blanks, refuses every country. The set is built from
// the remote value on every call (nothing keeps it), so a changed value counts from the next call.
#include <cstdint>
#include <memory>
#include <string>

#include "framework/actions/ScriptableAction.h"
#include "framework/core/config/IRemoteConfigCollection.h"
#include "framework/core/storage/ICache.h"
#include "framework/economy/data/EconomyDataSources.h"
#include "framework/economy/logic/ProductActions.h"

namespace Orvex::Economy {

struct StorePaymentInput {
  std::string paymentId;
  StorePayment::Platform platform = StorePayment::Platform::None;
};
struct StorePaymentCountryInput {
  std::string countryCode;
  StorePayment::Platform platform = StorePayment::Platform::None;
};

class IStorePaymentGetByIdAction : public virtual Actions::IScriptableActionInputOutput<StorePaymentInput, StorePaymentPtr> {};
class IProductGetByStorePaymentIdAction : public virtual Actions::IScriptableActionInputOutput<StorePaymentInput, ProductPtr> {};
class IStorePaymentAllowedByCountryAction : public virtual Actions::IScriptableActionInputOutput<StorePaymentCountryInput, bool> {};

class StorePaymentGetByIdAction : public Actions::ScriptableActionInputOutput<StorePaymentInput, StorePaymentPtr>,
                                  public IStorePaymentGetByIdAction {
 public:
  using Dependencies = Core::Deps<IStorePaymentDataSource>;
  explicit StorePaymentGetByIdAction(std::shared_ptr<IStorePaymentDataSource> dataSource) : _dataSource(std::move(dataSource)) {}

 protected:
  Engine::Task<StorePaymentPtr> GenerateOutputAsync(StorePaymentInput input) override {
    return _dataSource->GetById(std::move(input.paymentId), input.platform);
  }

 private:
  std::shared_ptr<IStorePaymentDataSource> _dataSource;
};

class ProductGetByStorePaymentIdAction : public Actions::ScriptableActionInputOutput<StorePaymentInput, ProductPtr>,
                                         public IProductGetByStorePaymentIdAction {
 public:
  using Dependencies = Core::Deps<IStorePaymentGetByIdAction, IProductGetByIdAction>;
  ProductGetByStorePaymentIdAction(std::shared_ptr<IStorePaymentGetByIdAction> paymentGetByIdAction,
                                   std::shared_ptr<IProductGetByIdAction> productGetByIdAction)
      : _paymentGetByIdAction(std::move(paymentGetByIdAction)), _productGetByIdAction(std::move(productGetByIdAction)) {}

 protected:
  Engine::Task<ProductPtr> GenerateOutputAsync(StorePaymentInput input) override;

 private:
  static Engine::Task<ProductPtr> Find(std::shared_ptr<IStorePaymentGetByIdAction> payments,
                                       std::shared_ptr<IProductGetByIdAction> products, StorePaymentInput input);
  std::shared_ptr<IStorePaymentGetByIdAction> _paymentGetByIdAction;
  std::shared_ptr<IProductGetByIdAction> _productGetByIdAction;
};

class StorePaymentAllowedByCountryAction : public Actions::ScriptableActionInputOutput<StorePaymentCountryInput, bool>,
                                           public IStorePaymentAllowedByCountryAction {
 public:
  static constexpr const char* kAllowedCountriesVariable = "AllowedExternalPurchaseCountries";

  using Dependencies = Core::Deps<Core::ICache, Core::IRemoteConfigCollection>;
  StorePaymentAllowedByCountryAction(std::shared_ptr<Core::ICache> cache, std::shared_ptr<Core::IRemoteConfigCollection> remoteConfig)
      : _cache(std::move(cache)), _remoteConfig(std::move(remoteConfig)) {}

 protected:
  Engine::Task<bool> GenerateOutputAsync(StorePaymentCountryInput input) override;

 private:
  std::shared_ptr<Core::ICache> _cache;
  std::shared_ptr<Core::IRemoteConfigCollection> _remoteConfig;
};

}  // namespace Orvex::Economy
