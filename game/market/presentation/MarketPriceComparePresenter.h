#pragma once
// The price-compare screen's presenter and its view interface (the screen is vnt_market_screens').
//
//   LoadDataAsync        the quick-sell price (player, the card's rarity and primary rating) and the
//                        franchise's own listings together: min/max (the card's sell range), the
//                        count of active own listings, the price (0 without a row); a failure:
//                        DidFailToLoadData. Then the listings of the same card (baseId only, up to
//                        the limit), by expiry, soonest first (stable); none or a failure:
//                        DidLoadNoData. Ticking starts once they arrive, so their times count down.
//   ReListOnTransferMarketAsync  a price below 1: the "InvalidPrice" toast and nothing sent. A card
//                        that confirms its moves asks first. The flow withdraws an existing listing
//                        first, then lists: the listing toast (the price in currency 1's format)
//                        and both screens close; no listing back: the maximum-listings toast (High),
//                        the player shown as not listed, the screen stays.
//   RemoveFromTransferMarketAsync  withdraws (nothing to send when not listed), the withdrawal toast
//                        unless it failed, then both screens close.
//   QuickSellPlayerAsync withdraws first; then (after the question, where asked) sells: one reward
//                        reference {0, the entity, none} with the given context, both screens close.
// A listing gone from the server (404) removes only this screen. Every refusal and failure ends in
// DidFailToChangePlayerStatus. While bound: any sold listing recounts the own listings (expired
// ones too); any modified owned player is mapped, reloaded and set. Main thread.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/core/foundation/Value.h"
#include "framework/economy/presentation/CurrencyProductViewModels.h"
#include "framework/presentation/presenters/TimestampTickPresenter.h"
#include "framework/ui/contracts/IView.h"
#include "game/content/GameContentActions.h"
#include "game/market/logic/MarketActions.h"
#include "game/market/logic/MarketMessages.h"
#include "game/market/presentation/MarketViewModels.h"
#include "game/players/logic/UserPlayerMessages.h"
#include "game/players/logic/UserPlayerOwnershipActions.h"
#include "game/players/presentation/UserPlayerViewModelMapper.h"
#include "game/players/presentation/status/PlayerStatusDialog.h"

namespace VNT::Market {

class IMarketPriceCompareView : public virtual Orvex::Presentation::IView {
 public:
  virtual void SetPlayer(Players::UserPlayerViewModelPtr userPlayer) = 0;
  virtual void DidLoadData(std::vector<MarketPlayerViewModelPtr> players) = 0;
  virtual void DidLoadQuickSellPrice(std::int64_t price) = 0;
  virtual void DidLoadMinMaxPrice(std::int32_t minPrice, std::int32_t maxPrice) = 0;
  virtual void DidFailToChangePlayerStatus() = 0;
  virtual void SetMarketStatus(Players::MarketStatusViewModelPtr marketStatus) = 0;
  virtual void UpdateMarketPlayersCount(std::int32_t marketPlayersLength) = 0;
  virtual void Tick(std::int64_t timestamp) = 0;
};

class IMarketPriceComparePresenter : public virtual Orvex::Presentation::IPresenter<IMarketPriceCompareView> {
 public:
  virtual Engine::Task<void> LoadDataAsync(Players::UserPlayerViewModelPtr userPlayer, Players::MarketStatusViewModelPtr marketStatus,
                                           std::int32_t comparablePlayersLimit) = 0;
  virtual Engine::Task<void> ReListOnTransferMarketAsync(Players::UserPlayerViewModelPtr model, std::int64_t price,
                                                         std::int64_t currencyId) = 0;
  virtual Engine::Task<void> RemoveFromTransferMarketAsync(Players::UserPlayerViewModelPtr model) = 0;
  virtual Engine::Task<void> QuickSellPlayerAsync(Players::UserPlayerViewModelPtr model,
                                                  std::shared_ptr<Orvex::Core::Dictionary> context) = 0;
};

class MarketPriceComparePresenter final : public Orvex::Presentation::TimestampTickPresenter<IMarketPriceCompareView>,
                                          public IMarketPriceComparePresenter,
                                          public Orvex::Core::ISubscriber<PlayersSoldMessage>,
                                          public Orvex::Core::ISubscriber<Players::UserPlayerModifiedMessage> {
 public:
  struct Collaborators {
    std::shared_ptr<IMarketPlayerGetAllByFranchiseAction> own;
    std::shared_ptr<IMarketPlayerGetAllByFilterAction> search;
    std::shared_ptr<IMarketPlayerCreateAction> create;
    std::shared_ptr<IMarketPlayerDeleteAction> remove;
    std::shared_ptr<Orvex::Content::IBaseQuickSellPriceGetAction> quickSellPrice;
    std::shared_ptr<Players::IQuickSellPlayerAction> quickSell;
    std::shared_ptr<Players::IUserPlayerViewModelMapper> userPlayerMapper;
    std::shared_ptr<Orvex::Economy::ICurrencyViewModelCollection> currencies;
    std::shared_ptr<IMarketPlayerViewModelMapper> mapper;
  };

  using Dependencies =
      Orvex::Core::Deps<Orvex::Core::IMessageBus, Orvex::Core::ITimestampTicker, Orvex::Core::IServerDateTime,
                        IMarketPlayerGetAllByFranchiseAction, IMarketPlayerGetAllByFilterAction, IMarketPlayerCreateAction,
                        IMarketPlayerDeleteAction, Orvex::Content::IBaseQuickSellPriceGetAction, Players::IQuickSellPlayerAction,
                        Players::IUserPlayerViewModelMapper, Orvex::Economy::ICurrencyViewModelCollection, IMarketPlayerViewModelMapper>;
  MarketPriceComparePresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                              std::shared_ptr<Orvex::Core::ITimestampTicker> timestampTicker,
                              std::shared_ptr<Orvex::Core::IServerDateTime> serverDateTime,
                              std::shared_ptr<IMarketPlayerGetAllByFranchiseAction> own,
                              std::shared_ptr<IMarketPlayerGetAllByFilterAction> search,
                              std::shared_ptr<IMarketPlayerCreateAction> create, std::shared_ptr<IMarketPlayerDeleteAction> remove,
                              std::shared_ptr<Orvex::Content::IBaseQuickSellPriceGetAction> quickSellPrice,
                              std::shared_ptr<Players::IQuickSellPlayerAction> quickSell,
                              std::shared_ptr<Players::IUserPlayerViewModelMapper> userPlayerMapper,
                              std::shared_ptr<Orvex::Economy::ICurrencyViewModelCollection> currencies,
                              std::shared_ptr<IMarketPlayerViewModelMapper> mapper);

  Engine::Task<void> LoadDataAsync(Players::UserPlayerViewModelPtr userPlayer, Players::MarketStatusViewModelPtr marketStatus,
                                   std::int32_t comparablePlayersLimit) override;
  Engine::Task<void> ReListOnTransferMarketAsync(Players::UserPlayerViewModelPtr model, std::int64_t price, std::int64_t currencyId) override;
  Engine::Task<void> RemoveFromTransferMarketAsync(Players::UserPlayerViewModelPtr model) override;
  Engine::Task<void> QuickSellPlayerAsync(Players::UserPlayerViewModelPtr model, std::shared_ptr<Orvex::Core::Dictionary> context) override;

  void OnMessage(const PlayersSoldMessage& message) override;
  void OnMessage(const Players::UserPlayerModifiedMessage& message) override;

  const Players::MarketStatusViewModelPtr& marketStatus() const noexcept { return _marketStatus; }

 protected:
  void HandleOnTick(std::int64_t timestamp) override;

 private:
  Engine::Task<void> LoadSellableDataAsync(Players::UserPlayerViewModelPtr userPlayer);
  Engine::Task<void> LoadComparableMarketPlayersAsync(Players::UserPlayerViewModelPtr userPlayer, std::int32_t limit);
  Engine::Task<bool> RemoveFromMarketAsync(Players::UserPlayerViewModelPtr model);
  Engine::Task<void> DoReListOnTransferMarketAsync(Players::UserPlayerViewModelPtr model, std::int64_t price);
  Engine::Task<void> DoQuickSellPlayerAsync(Players::UserPlayerViewModelPtr model, std::shared_ptr<Orvex::Core::Dictionary> context);
  void ShowRelistConfirmation(Players::UserPlayerViewModelPtr model, std::int64_t price);
  void ShowQuickSellConfirmation(Players::UserPlayerViewModelPtr model, std::shared_ptr<Orvex::Core::Dictionary> context);
  void ShowMaximumMarketPlayerAmountReachedToast();
  void Fail();
  void Close();
  void RemoveScreen();

  Collaborators _with;
  Players::MarketStatusViewModelPtr _marketStatus;
  std::int32_t _comparablePlayersLimit = 0;
};

}  // namespace VNT::Market
