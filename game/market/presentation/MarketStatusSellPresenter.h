#pragma once
// The sell tab's presenter (the owned cards that may be listed) and the market's player filter
// presenter.
//
// MarketStatusSellPresenter  the owned-player list base's load (the caller's pre-filter and filter
//   over the whole collection); the loaded cards by person (`mainId`, stable), grouped by position,
//   the groups by position number (QB first, P last); none left: DidLoadNoData. Created, removed and changed cards heard
//   while bound are mapped without the all-players table and passed on as they are: neither the
//   pre-filter nor the filter applies to them. A tapped card routes the price-compare screen with
//   {"player"} alone. IsPlayerAllowed: kept in the collection and not marked non-sellable
//   (behaviour 1).
// PlayerFilterMarketPresenter  holds the bus only; its load fails as not implemented (no screen
//   binds it).
// Main thread.
#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/presentation/presenters/Presenter.h"
#include "game/players/presentation/PlayerListPresenters.h"
#include "game/players/presentation/filters/PlayerFilterGridViews.h"

namespace VNT::Market {

class IMarketStatusSellView : public Players::IPlayerListBaseView<Players::Player::Position, Players::UserPlayerViewModelPtr>,
                              public Players::IPlayerPositionListBaseView<Players::Player::Position, Players::UserPlayerViewModelPtr> {};

class IMarketStatusSellPresenter : public virtual Players::IPlayerListBasePresenter,
                                   public virtual Orvex::Presentation::IPresenter<IMarketStatusSellView> {
 public:
  virtual void HandleOnPlayerSelected(Players::UserPlayerViewModelPtr userPlayerViewModel) = 0;
};

class MarketStatusSellPresenter final : public Players::PlayerListBasePresenter<IMarketStatusSellView>, public IMarketStatusSellPresenter {
 public:
  using Dependencies =
      Orvex::Core::Deps<Players::IUserPlayerViewModelMapper, Orvex::Core::IMessageBus, Players::IUserPlayerGetAllWithContentAction>;
  MarketStatusSellPresenter(std::shared_ptr<Players::IUserPlayerViewModelMapper> mapper, std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                            std::shared_ptr<Players::IUserPlayerGetAllWithContentAction> action)
      : PlayerListBasePresenter(std::move(messageBus), std::move(mapper), std::move(action)) {}

  void HandleOnPlayerSelected(Players::UserPlayerViewModelPtr userPlayerViewModel) override;

  static bool IsPlayerAllowed(const Players::UserPlayer& owned, const Players::Player& card);
  // By person, grouped by position, the groups by position number.
  static Players::PlayerListGroups<Players::Player::Position, Players::UserPlayerViewModelPtr> Group(
      std::vector<Players::UserPlayerViewModelPtr> players);

 protected:
  Engine::Task<void> DidLoadPlayersAsync(std::vector<Players::UserPlayerViewModelPtr> players) override;
  void AddPlayers(const Players::UserPlayerList& players) override;
  void RemovePlayers(const Players::UserPlayerList& players) override;
  void UpdatePlayers(const Players::UserPlayerList& players) override;
};

class IPlayerFilterMarketPresenter : public virtual Orvex::Presentation::IPresenter<Players::IPlayerFilterView> {
 public:
  virtual Engine::Task<void> LoadDataAsync() = 0;
};

class PlayerFilterMarketPresenter final : public Orvex::Presentation::Presenter<Players::IPlayerFilterView>,
                                          public IPlayerFilterMarketPresenter {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Core::IMessageBus>;
  explicit PlayerFilterMarketPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus) : Presenter(std::move(messageBus)) {}
  Engine::Task<void> LoadDataAsync() override;
};

}  // namespace VNT::Market
