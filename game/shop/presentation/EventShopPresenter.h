#pragma once
// The event shop's logic, over the remote "Event" dictionary: the shop entry of the tracked event
// currency, its products, its five shortcut links, its picture, and buying with the currency.
//
//   Entry       "Event"[currency id as decimal text]["Shop"]; no event: the screen is asked to
//               close and the load stops there (nothing reaches the view).
//   Ended       an "endTimestamp" that is not 0 and lies before the server's now: the screen is
//               asked to close, nothing is shown.
//   Products    the keys of "products" mapped in key order; kept when "isEnabled" is true and no
//               promotion end (>= 1) has passed; by "priority" ascending, ties in key order.
//   Links       the values of "deeplinks" in their order; a button is active when its link is a
//               "vnt://" route or an "https://" address. Any other link is logged and its button
//               hidden, and pressing it does nothing: the values come from remote configuration.
//   Buying      (franchise, product, price) → grants: RoutingRewardRequestMessage, DidBuyProduct;
//               none or a failure: DidFailToBuyProduct.
//
// Mended: without an event the load stops after asking to close, instead of going on with an empty
// entry. Main thread.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/core/config/IRemoteConfigCollection.h"
#include "framework/core/foundation/Value.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/economy/logic/ProductActions.h"
#include "framework/economy/presentation/CurrencyProductViewModels.h"
#include "framework/presentation/presenters/Presenter.h"
#include "framework/services/IRemoteTextureDataSource.h"
#include "framework/ui/contracts/IView.h"
#include "game/shop/presentation/EventShopViewModel.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace Engine {
class Sprite;
}

namespace VNT::Shop {

using EventShopContext = std::shared_ptr<Orvex::Core::Dictionary>;

class IEventShopView : public virtual Orvex::Presentation::IView {
 public:
  virtual void SetEventSprite(std::shared_ptr<Engine::Sprite> sprite) = 0;
  virtual void SetEndTimeStamp(std::int64_t timestamp) = 0;
  virtual void DidLoadData(std::shared_ptr<EventShopViewModel> model) = 0;
  virtual void DidBuyProduct(Orvex::Economy::ProductViewModelPtr product) = 0;
  virtual void DidFailToBuyProduct(Orvex::Economy::ProductViewModelPtr product) = 0;
  virtual void SetActiveDeeplinks(std::vector<std::int32_t> activeIndex, std::int32_t amountOfDeeplinks) = 0;
  void DidLoadNoData() override {}
};

class IEventShopPresenter : public virtual Orvex::Presentation::IPresenter<IEventShopView> {
 public:
  virtual Engine::Task<void> LoadDataAsync(std::int64_t currencyId) = 0;
  virtual Engine::Task<void> BuyProductVirtualAsync(Orvex::Economy::ProductViewModelPtr product, std::int64_t priceId,
                                                    EventShopContext context) = 0;
  virtual void HandleDeeplink(std::int32_t index) = 0;
};

class IEventShopViewModelMapper {
 public:
  virtual ~IEventShopViewModelMapper() = default;
  virtual std::shared_ptr<EventShopViewModel> MapSingle(std::int64_t endTimeStamp, std::int64_t earnTimestamp,
                                                        const std::vector<std::int64_t>& productKeys) = 0;
  virtual std::vector<std::shared_ptr<EventShopViewModel>> MapMany(const std::vector<std::int64_t>& endTimestamps,
                                                                   const std::vector<std::int64_t>& earnTimestamps,
                                                                   const std::vector<std::int64_t>& productIds) = 0;
};

class EventShopViewModelMapper final : public IEventShopViewModelMapper {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Economy::IProductViewModelCollection>;
  explicit EventShopViewModelMapper(std::shared_ptr<Orvex::Economy::IProductViewModelCollection> products)
      : _products(std::move(products)) {}
  std::shared_ptr<EventShopViewModel> MapSingle(std::int64_t endTimeStamp, std::int64_t earnTimestamp,
                                                const std::vector<std::int64_t>& productKeys) override;
  std::vector<std::shared_ptr<EventShopViewModel>> MapMany(const std::vector<std::int64_t>& endTimestamps,
                                                           const std::vector<std::int64_t>& earnTimestamps,
                                                           const std::vector<std::int64_t>& productIds) override;

 private:
  std::shared_ptr<Orvex::Economy::IProductViewModelCollection> _products;
};

// Pure steps of the load, shared with the fuzz target. Readers throw what the dictionary readers
// throw for an entry of the wrong type.
namespace EventShop {
// The "Shop" entry of the event of `currencyId`; none when "Event" has no such event.
std::shared_ptr<Orvex::Core::Dictionary> FindShopEntry(const Orvex::Core::Dictionary* events, std::int64_t currencyId);
// The keys of "products" as 64-bit ids (keys that are no number are left out).
std::vector<std::int64_t> ProductKeys(const Orvex::Core::Dictionary& shop);
// The products that are shown, in display order.
std::vector<Orvex::Economy::ProductViewModelPtr> FilterProducts(const std::vector<Orvex::Economy::ProductViewModelPtr>& products,
                                                                const Orvex::Core::Dictionary* configuration,
                                                                std::int64_t now);
// The "deeplinks" values as texts, in their order (missing or not text: empty).
std::vector<std::string> Deeplinks(const Orvex::Core::Dictionary& shop);
// Whether a shortcut may follow the link: a "vnt://" route or an "https://" address.
bool IsFollowableLink(const std::string& url);
}  // namespace EventShop

class EventShopPresenter final : public Orvex::Presentation::Presenter<IEventShopView>, public IEventShopPresenter {
 public:
  using Dependencies =
      Orvex::Core::Deps<Orvex::Core::IMessageBus, Orvex::Core::IRemoteConfigCollection,
                        Orvex::Economy::IProductVirtualPurchaseAction, Account::IFranchise,
                        Orvex::Services::IRemoteTextureDataSource, IEventShopViewModelMapper, Orvex::Core::IServerDateTime>;

  EventShopPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                     std::shared_ptr<Orvex::Core::IRemoteConfigCollection> remoteConfigCollection,
                     std::shared_ptr<Orvex::Economy::IProductVirtualPurchaseAction> productVirtualPurchaseAction,
                     std::shared_ptr<Account::IFranchise> franchise,
                     std::shared_ptr<Orvex::Services::IRemoteTextureDataSource> remoteTextureDataSource,
                     std::shared_ptr<IEventShopViewModelMapper> mapper,
                     std::shared_ptr<Orvex::Core::IServerDateTime> serverDateTime);

  Engine::Task<void> LoadDataAsync(std::int64_t currencyId) override;
  Engine::Task<void> BuyProductVirtualAsync(Orvex::Economy::ProductViewModelPtr product, std::int64_t priceId,
                                            EventShopContext context) override;
  void HandleDeeplink(std::int32_t index) override;

  void Bind(std::shared_ptr<IEventShopView> view) override { Presenter::Bind(std::move(view)); }
  void Unbind() override { Presenter::Unbind(); }

 private:
  // The shop entry of the tracked currency; none (after asking to close) without an event.
  std::shared_ptr<Orvex::Core::Dictionary> ReadShopEntry();
  void RequestClose();

  std::shared_ptr<Orvex::Core::IRemoteConfigCollection> _remoteConfigCollection;
  std::shared_ptr<Orvex::Economy::IProductVirtualPurchaseAction> _productVirtualPurchaseAction;
  std::shared_ptr<Account::IFranchise> _franchise;
  std::shared_ptr<Orvex::Services::IRemoteTextureDataSource> _remoteTextureDataSource;
  std::shared_ptr<IEventShopViewModelMapper> _mapper;
  std::shared_ptr<Orvex::Core::IServerDateTime> _serverDateTime;
  std::int64_t _trackedCurrencyId = 0;
  std::shared_ptr<Orvex::Core::Dictionary> _config;
};

}  // namespace VNT::Shop
