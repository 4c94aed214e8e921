#pragma once
// The shop screen's logic: which sections and products it shows, in which order, from the remote
// "Shop" dictionary and "ShopSection.Order" list; the reward packs the user owns; the four ways of
// buying (in-game currency, app store, rewarded video, outside web shop) and the reward pack's
// opening; every grant goes to the reward router.
//
//   Load            store initialised for the user (a failure is logged, the last state kept), then
//                   owned packs and the web-payment country check together; their failure: the
//                   view's DidFailToLoadData. PrepareForReuse, DidLoadProducts per section in order,
//                   DidLoadRewards when reward packs are owned, DidLoadData, SetIsStoreConnected.
//   Sections        each key of "Shop" that names a section (store-bound ones, promotions and
//                   gold bars, only while the store is connected); entry i of the order list is key
//                   i's order (unknown keys count); ascending, ties in key order. A disabled section
//                   arrives with no products. Web payment refused: no outside-shop section.
//   Products        enabled keys naming a known product, leaving out promotions whose end (>= 1)
//                   lies before the server's now; by priority, then start schedule text descending
//                   (none last), then key order.
//   Buying          grants → RoutingRewardRequestMessage then DidBuyProduct; none or a failure →
//                   DidFailToBuyProduct (the task policy's toast first).
//   Reloads         loads never overlap: one asked meanwhile is dropped, configuration changes
//                   during a load give exactly one more load once it succeeded.
//
// Mended: an order entry that is missing or no integer puts its section after all others (key order
// kept) and is logged, instead of failing the load half-way with the reload flag left set; every way
// out of a load clears the flag; the sections are built before the view is emptied, so a "Shop" the
// builder rejects (an entry of the wrong type) leaves the view as it was and reaches it as
// DidFailToLoadData.
//
// Main thread.
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "framework/content/entities/EntityReference.h"
#include "framework/content/packs/PackActions.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/core/config/IRemoteConfigCollection.h"
#include "framework/core/config/RemoteConfigChangedMessage.h"
#include "framework/core/foundation/Value.h"
#include "framework/economy/ads/ProductVideoPurchaseAction.h"
#include "framework/economy/logic/StorePaymentActions.h"
#include "framework/economy/logic/StoreProvider.h"
#include "framework/economy/presentation/CurrencyProductViewModels.h"
#include "framework/presentation/presenters/Presenter.h"
#include "game/shop/presentation/ShopNavigation.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Shop {

using ShopContext = std::shared_ptr<Orvex::Core::Dictionary>;

class IShopPresenter : public virtual Orvex::Presentation::IPresenter<IShopView> {
 public:
  // `location` does not change what is shown (the screen opens on its section itself).
  virtual Engine::Task<void> LoadDataAsync(ShopLocation location) = 0;
  virtual Engine::Task<void> BuyProductVirtualAsync(Orvex::Economy::ProductViewModelPtr product, std::int64_t priceId,
                                                    ShopContext context) = 0;
  virtual Engine::Task<void> WatchVideoProductAsync(Orvex::Economy::ProductViewModelPtr product, std::int64_t priceId,
                                                    ShopContext context) = 0;
  virtual Engine::Task<void> BuyProductIAPAsync(Orvex::Economy::ProductViewModelPtr product, ShopContext context) = 0;
  virtual Engine::Task<void> BuyProductExternalPurchaseAsync(Orvex::Economy::ProductViewModelPtr product,
                                                             ShopContext context) = 0;
  virtual void OpenPackAsync(ShopRewardPack pack) = 0;
  virtual void OpenExternalShop() = 0;
};

// One section as the builder leaves it.
struct ShopSection {
  ShopLocation location = ShopLocation::Unset;
  std::vector<Orvex::Economy::ProductViewModelPtr> products;
  std::int32_t order = 0;
  bool hasOrder = true;  // false: the order list had no integer for it (sorted after all others)
};

// The sections of `shop` in display order (no services: the fuzz target drives it). Throws what the
// dictionary readers throw for an entry of the wrong type or a priority that is no integer.
std::vector<ShopSection> BuildShopSections(const Orvex::Core::Dictionary* shop, const std::string& sectionOrder,
                                           bool isConnectedToStore,
                                           const Orvex::Economy::IProductViewModelCollection& products,
                                           std::int64_t now);
// The section of a "Shop" key (exact, case-sensitive), Unset for none.
ShopLocation ShopLocationOfKey(const std::string& key);

class ShopPresenter final : public Orvex::Presentation::Presenter<IShopView>,
                            public IShopPresenter,
                            public Orvex::Core::ISubscriber<DeepLinkToStoreMessage>,
                            public Orvex::Core::ISubscriber<Orvex::Core::RemoteConfigChangedMessage> {
 public:
  static const std::vector<ShopLocation> sectionsRequiringStoreConnection;
  // The owned packs of this content pack fill the rewards section, shown through product 303.
  static constexpr std::int64_t kRewardPackId = 13612;
  static constexpr std::int64_t kRewardProductId = 303;

  using Dependencies =
      Orvex::Core::Deps<Orvex::Core::IMessageBus, Orvex::Economy::IProductVirtualPurchaseAction,
                        Orvex::Economy::IProductVideoPurchaseAction, Orvex::Economy::IStorePaymentAllowedByCountryAction,
                        Orvex::Economy::IStoreProvider, Orvex::Economy::IProductViewModelCollection,
                        Orvex::Economy::ICurrencyViewModelCollection, Orvex::Core::IRemoteConfigCollection,
                        Orvex::Content::IUserPackGetAllAction, Account::IUser, Account::IFranchise>;

  ShopPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                std::shared_ptr<Orvex::Economy::IProductVirtualPurchaseAction> productVirtualPurchaseAction,
                std::shared_ptr<Orvex::Economy::IProductVideoPurchaseAction> productWatchVideoAction,
                std::shared_ptr<Orvex::Economy::IStorePaymentAllowedByCountryAction> storePaymentAllowedByCountryAction,
                std::shared_ptr<Orvex::Economy::IStoreProvider> storeProvider,
                std::shared_ptr<Orvex::Economy::IProductViewModelCollection> productViewModelCollection,
                std::shared_ptr<Orvex::Economy::ICurrencyViewModelCollection> currencyViewModelCollection,
                std::shared_ptr<Orvex::Core::IRemoteConfigCollection> remoteConfigCollection,
                std::shared_ptr<Orvex::Content::IUserPackGetAllAction> userPackGetAllAction,
                std::shared_ptr<Account::IUser> user, std::shared_ptr<Account::IFranchise> franchise);

  Engine::Task<void> LoadDataAsync(ShopLocation location) override;
  Engine::Task<void> BuyProductVirtualAsync(Orvex::Economy::ProductViewModelPtr product, std::int64_t priceId,
                                            ShopContext context) override;
  Engine::Task<void> WatchVideoProductAsync(Orvex::Economy::ProductViewModelPtr product, std::int64_t priceId,
                                            ShopContext context) override;
  Engine::Task<void> BuyProductIAPAsync(Orvex::Economy::ProductViewModelPtr product, ShopContext context) override;
  Engine::Task<void> BuyProductExternalPurchaseAsync(Orvex::Economy::ProductViewModelPtr product, ShopContext context) override;
  void OpenPackAsync(ShopRewardPack pack) override;
  void OpenExternalShop() override;

  void OnMessage(const DeepLinkToStoreMessage& message) override;
  void OnMessage(const Orvex::Core::RemoteConfigChangedMessage& message) override;

  void Bind(std::shared_ptr<IShopView> view) override { Presenter::Bind(std::move(view)); }
  void Unbind() override { Presenter::Unbind(); }

 private:
  Engine::Task<bool> LoadOnceAsync();
  void ShowLoaded(const Orvex::Content::UserPackList& packs, bool isWebPaymentAllowed);
  void ShowRewards(const Orvex::Content::UserPackList& packs);
  void ReceiveEntities(const Orvex::Economy::ProductViewModelPtr& product, const Orvex::Content::UserEntityReferenceList& grants);
  Orvex::Presentation::FailureCallback FailToBuy(Orvex::Economy::ProductViewModelPtr product);
  std::int64_t UserId() const;
  std::string CountryCode() const;
  std::int64_t FranchiseId() const;

  std::shared_ptr<Orvex::Economy::IProductVirtualPurchaseAction> _productVirtualPurchaseAction;
  std::shared_ptr<Orvex::Economy::IProductVideoPurchaseAction> _productWatchVideoAction;
  std::shared_ptr<Orvex::Economy::IStorePaymentAllowedByCountryAction> _storePaymentAllowedByCountryAction;
  std::shared_ptr<Orvex::Economy::IStoreProvider> _storeProvider;
  std::shared_ptr<Orvex::Economy::IProductViewModelCollection> _productViewModelCollection;
  std::shared_ptr<Orvex::Economy::ICurrencyViewModelCollection> _currencyViewModelCollection;
  std::shared_ptr<Orvex::Core::IRemoteConfigCollection> _remoteConfigCollection;
  std::shared_ptr<Orvex::Content::IUserPackGetAllAction> _userPackGetAllAction;
  std::shared_ptr<Account::IUser> _user;
  std::shared_ptr<Account::IFranchise> _franchise;
  bool _isReloading = false;
  bool _hasPendingReload = false;
  bool _isConnectedToStore = false;
  Orvex::Content::UserEntityReferencePtr _rewardEntityReference;
};

}  // namespace VNT::Shop
