#pragma once
// The daily product track screen's logic: reads the track of one currency from "ProductTrack",
// maps it with the player's balances and refills, and takes a day with a currency price or through
// the app store; every grant goes to the reward router.
//
//   Load        the group under the currency id in decimal, its "ProductTrack" entry, the entry's
//               "products" narrowed to those with "isEnabled" true (written back, order kept); kept
//               as the entry of every reload. Balances and refills together: none at all →
//               DidLoadNoData; a mapping failure or a failed request → DidFailToLoadData.
//   Buying      grants → RoutingRewardRequestMessage (no completion, no context); none or a failure
//               → DidFailToBuyProduct (the task policy's toast first).
//   Reloads     RewardHandlingStoppedMessage and a change of the user's limited purchases load the
//               last entry again; before any load: DidLoadNoData. Reloads may overlap, the last to
//               finish wins.
//
// Mended: a currency without a group, or a group without "ProductTrack" (or a variable that is no
// dictionary), is logged and reaches the view as DidLoadNoData, so the screen always learns that it
// can close; before, the load failed before the view heard anything.
//
// Main thread.
#include <cstdint>
#include <memory>

#include "engine/async/Task.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/core/config/IRemoteConfigCollection.h"
#include "framework/core/foundation/Value.h"
#include "framework/economy/logic/BalanceActions.h"
#include "framework/economy/logic/ProductActions.h"
#include "framework/economy/logic/StoreProvider.h"
#include "framework/economy/presentation/UserProductPurchases.h"
#include "framework/presentation/presenters/Presenter.h"
#include "framework/ui/contracts/IView.h"
#include "game/progression/rewards/RewardMessages.h"
#include "game/shop/presentation/ProductTrackViewModel.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Shop {

using ProductTrackContext = std::shared_ptr<Orvex::Core::Dictionary>;

class IProductTrackView : public virtual Orvex::Presentation::IView {
 public:
  virtual void DidLoadData(ProductTrackViewModelPtr model) = 0;
  virtual void DidFailToBuyProduct() = 0;
};

class IProductTrackPresenter : public virtual Orvex::Presentation::IPresenter<IProductTrackView> {
 public:
  virtual Engine::Task<void> LoadDataAsync(std::int64_t currencyId) = 0;
  // `currencyId` and `context` are accepted and not used.
  virtual Engine::Task<void> PurchaseProductAsync(std::int64_t productId, std::int64_t priceId, std::int64_t currencyId,
                                                  ProductTrackContext context) = 0;
  virtual Engine::Task<void> BuyProductIAPAsync(Orvex::Economy::ProductViewModelPtr product, ProductTrackContext context) = 0;
};

// The track entry of `currencyId` in the variable's value with its products narrowed to the enabled
// ones (written back into the entry); none when the variable holds no group for it or the group no
// "ProductTrack" dictionary. Throws what the dictionary readers throw for a product entry's
// "isEnabled" that is no boolean. No services: the fuzz target drives it.
std::shared_ptr<Orvex::Core::Dictionary> ReadProductTrackEntry(const std::shared_ptr<Orvex::Core::Dictionary>& variable,
                                                               std::int64_t currencyId);

class ProductTrackPresenter final : public Orvex::Presentation::Presenter<IProductTrackView>,
                                    public IProductTrackPresenter,
                                    public Orvex::Core::ISubscriber<Progression::RewardHandlingStoppedMessage>,
                                    public Orvex::Economy::IUserProductPurchaseListener {
 public:
  static constexpr const char* kVariableName = "ProductTrack";

  using Dependencies =
      Orvex::Core::Deps<Orvex::Core::IMessageBus, Orvex::Economy::IStoreProvider, Orvex::Core::IRemoteConfigCollection,
                        Orvex::Economy::IBalanceReplenishmentGetAllAction, Orvex::Economy::IProductVirtualPurchaseAction,
                        Orvex::Economy::IBalanceGetAllAction, IProductTrackViewModelMapper, Account::IFranchise,
                        Orvex::Economy::IUserProductPurchases>;

  ProductTrackPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                        std::shared_ptr<Orvex::Economy::IStoreProvider> storeProvider,
                        std::shared_ptr<Orvex::Core::IRemoteConfigCollection> remoteConfigCollection,
                        std::shared_ptr<Orvex::Economy::IBalanceReplenishmentGetAllAction> balanceReplenishmentGetAllAction,
                        std::shared_ptr<Orvex::Economy::IProductVirtualPurchaseAction> productVirtualPurchaseAction,
                        std::shared_ptr<Orvex::Economy::IBalanceGetAllAction> balanceGetAllAction,
                        std::shared_ptr<IProductTrackViewModelMapper> productTrackViewModelMapper,
                        std::shared_ptr<Account::IFranchise> franchise,
                        std::shared_ptr<Orvex::Economy::IUserProductPurchases> userProductPurchases);

  Engine::Task<void> LoadDataAsync(std::int64_t currencyId) override;
  Engine::Task<void> PurchaseProductAsync(std::int64_t productId, std::int64_t priceId, std::int64_t currencyId,
                                          ProductTrackContext context) override;
  Engine::Task<void> BuyProductIAPAsync(Orvex::Economy::ProductViewModelPtr product, ProductTrackContext context) override;

  void OnMessage(const Progression::RewardHandlingStoppedMessage& message) override;
  void OnUpdated(std::int64_t productId, const Orvex::Economy::UserProductPurchaseViewModels& purchases) override;

  void Bind(std::shared_ptr<IProductTrackView> view) override;
  void Unbind() override;

 private:
  Engine::Task<void> LoadEntryAsync(std::shared_ptr<Orvex::Core::Dictionary> entry);
  void ReceiveEntities(const Orvex::Content::UserEntityReferenceList& grants);
  void FailToBuy();
  std::int64_t FranchiseId() const;

  std::shared_ptr<Orvex::Economy::IStoreProvider> _storeProvider;
  std::shared_ptr<Orvex::Core::IRemoteConfigCollection> _remoteConfigCollection;
  std::shared_ptr<Orvex::Economy::IBalanceReplenishmentGetAllAction> _balanceReplenishmentGetAllAction;
  std::shared_ptr<Orvex::Economy::IProductVirtualPurchaseAction> _productVirtualPurchaseAction;
  std::shared_ptr<Orvex::Economy::IBalanceGetAllAction> _balanceGetAllAction;
  std::shared_ptr<IProductTrackViewModelMapper> _productTrackViewModelMapper;
  std::shared_ptr<Account::IFranchise> _franchise;
  std::shared_ptr<Orvex::Economy::IUserProductPurchases> _userProductPurchases;
  std::shared_ptr<Orvex::Core::Dictionary> _eventData;
};

}  // namespace VNT::Shop
