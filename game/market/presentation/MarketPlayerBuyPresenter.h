#pragma once
// The buy screen's presenter and view interface (the screen is vnt_market_screens').
//
// MarketPlayerBuyPresenter.BuyPlayerAsync(listing, currencyId): buys (franchise, listing id, price,
// currency) and reads the owned players together; the bought card, mapped against the squad as it
// was read, replaces the buy screen by the status dialog with {"player"}, animated. The empty
// answer (no card, 0), an answer without its card, or any failure: DidFailToBuyPlayer (the task
// policy shows the toast). Without a listing it fails before any purchase. Main thread.
#include <cstdint>
#include <memory>

#include "engine/async/Task.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/presentation/presenters/Presenter.h"
#include "framework/ui/contracts/IView.h"
#include "game/market/logic/MarketActions.h"
#include "game/market/presentation/MarketViewModels.h"
#include "game/players/logic/PlayerGetAllActions.h"
#include "game/players/presentation/UserPlayerViewModelMapper.h"

namespace VNT::Account {
class IFranchise;
}

namespace VNT::Market {

class IMarketPlayerBuyView : public virtual Orvex::Presentation::IView {
 public:
  virtual void DidFailToBuyPlayer() = 0;
};

class IMarketPlayerBuyPresenter : public virtual Orvex::Presentation::IPresenter<IMarketPlayerBuyView> {
 public:
  virtual Engine::Task<void> BuyPlayerAsync(MarketPlayerViewModelPtr model, std::int64_t currencyId) = 0;
};

class MarketPlayerBuyPresenter final : public Orvex::Presentation::Presenter<IMarketPlayerBuyView>, public IMarketPlayerBuyPresenter {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Core::IMessageBus, Players::IUserPlayerViewModelMapper, IMarketPlayerBuyAction,
                                         Players::IUserPlayerGetAllWithContentAction, Account::IFranchise>;
  MarketPlayerBuyPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus, std::shared_ptr<Players::IUserPlayerViewModelMapper> mapper,
                           std::shared_ptr<IMarketPlayerBuyAction> buy,
                           std::shared_ptr<Players::IUserPlayerGetAllWithContentAction> userPlayers,
                           std::shared_ptr<Account::IFranchise> franchise);

  Engine::Task<void> BuyPlayerAsync(MarketPlayerViewModelPtr model, std::int64_t currencyId) override;

 private:
  void Fail();

  std::shared_ptr<Players::IUserPlayerViewModelMapper> _mapper;
  std::shared_ptr<IMarketPlayerBuyAction> _buy;
  std::shared_ptr<Players::IUserPlayerGetAllWithContentAction> _userPlayers;
  std::shared_ptr<Account::IFranchise> _franchise;
};

}  // namespace VNT::Market
