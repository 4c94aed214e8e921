#pragma once
// The market search list's presenter and its view interface (the screen is vnt_market_screens').
//
// MarketListPresenter
//   LoadDataAsync(filter)  remembers the filter first, then reads the owned players and searches
//                          with (filter.ToModel(), _limit) together; no listing: DidLoadNoData;
//                          else the listings mapped against the squad grouped by position (so each
//                          knows whether the user owns the card or listed it), ordered by expiry,
//                          soonest first (stable: a tie keeps the server's order), to DidLoadData.
//                          A failure: the task policy's toast, then DidFailToLoadData. A null
//                          filter searches with an empty one.
//   SetLimit(value)        the result limit sent with the search; 0 until set.
//   BuyPlayerAsync         routes the buy screen with {"marketPlayer", "currencyId"}.
//   Any purchase (MarketPlayerBoughtMessage) while bound re-runs the last search.
// Main thread.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/presentation/presenters/Presenter.h"
#include "framework/ui/contracts/IView.h"
#include "game/market/logic/MarketActions.h"
#include "game/market/logic/MarketMessages.h"
#include "game/market/presentation/MarketViewModels.h"
#include "game/players/logic/PlayerGetAllActions.h"
#include "game/players/presentation/PlayerFilterViewModel.h"
#include "game/players/presentation/UserPlayerViewModelMapper.h"

namespace VNT::Market {

class IMarketListView : public virtual Orvex::Presentation::IView {
 public:
  virtual void DidLoadData(std::vector<MarketPlayerViewModelPtr> list) = 0;
};

class IMarketListPresenter : public virtual Orvex::Presentation::IPresenter<IMarketListView> {
 public:
  virtual Engine::Task<void> LoadDataAsync(Players::PlayerFilterViewModelPtr viewModel) = 0;
  virtual Engine::Task<void> BuyPlayerAsync(MarketPlayerViewModelPtr model, std::int64_t currencyId) = 0;
  virtual void SetLimit(std::int32_t value) = 0;
};

class MarketListPresenter final : public Orvex::Presentation::Presenter<IMarketListView>,
                                  public IMarketListPresenter,
                                  public Orvex::Core::ISubscriber<MarketPlayerBoughtMessage> {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Core::IMessageBus, Players::IUserPlayerGetAllWithContentAction,
                                         IMarketPlayerGetAllByFilterAction, IMarketPlayerViewModelMapper>;
  MarketListPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                      std::shared_ptr<Players::IUserPlayerGetAllWithContentAction> userPlayers,
                      std::shared_ptr<IMarketPlayerGetAllByFilterAction> search, std::shared_ptr<IMarketPlayerViewModelMapper> mapper);

  Engine::Task<void> LoadDataAsync(Players::PlayerFilterViewModelPtr viewModel) override;
  Engine::Task<void> BuyPlayerAsync(MarketPlayerViewModelPtr model, std::int64_t currencyId) override;
  void SetLimit(std::int32_t value) override { _limit = value; }
  void OnMessage(const MarketPlayerBoughtMessage& message) override;

  std::int32_t limit() const noexcept { return _limit; }
  const Players::PlayerFilterViewModelPtr& playerFilterViewModel() const noexcept { return _playerFilterViewModel; }

  // The listings as the view gets them: ordered by expiry, soonest first, ties in input order.
  static void OrderByExpiry(std::vector<MarketPlayerViewModelPtr>& list);

 private:
  std::shared_ptr<Players::IUserPlayerGetAllWithContentAction> _userPlayers;
  std::shared_ptr<IMarketPlayerGetAllByFilterAction> _search;
  std::shared_ptr<IMarketPlayerViewModelMapper> _mapper;
  Players::PlayerFilterViewModelPtr _playerFilterViewModel;
  std::int32_t _limit = 0;
};

}  // namespace VNT::Market
