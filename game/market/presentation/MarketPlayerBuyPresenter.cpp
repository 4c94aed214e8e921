/*
 * Buys one listing and, on success, swaps the buy screen for the status dialog of the new card.
 * The purchase and the read of the owned players are awaited together, because the card can be
 * mapped only once both answers are there. The view hears from this presenter only on failure;
 * success goes out as a routing message.
 */
#include "game/market/presentation/MarketPlayerBuyPresenter.h"

#include <utility>

#include "framework/core/foundation/Value.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "game/players/data/PlayerCollection.h"
#include "game/players/presentation/status/PlayerStatusDialog.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Market {

MarketPlayerBuyPresenter::MarketPlayerBuyPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                                                   std::shared_ptr<Players::IUserPlayerViewModelMapper> mapper,
                                                   std::shared_ptr<IMarketPlayerBuyAction> buy,
                                                   std::shared_ptr<Players::IUserPlayerGetAllWithContentAction> userPlayers,
                                                   std::shared_ptr<Account::IFranchise> franchise)
    : Presenter(std::move(messageBus)),
      _mapper(std::move(mapper)),
      _buy(std::move(buy)),
      _userPlayers(std::move(userPlayers)),
      _franchise(std::move(franchise)) {}

// Shared exit for a missing listing, an empty answer and an exception. Does nothing once the view
// is gone.
void MarketPlayerBuyPresenter::Fail() {
  if (auto view = _view()) view->DidFailToBuyPlayer();
}

Engine::Task<void> MarketPlayerBuyPresenter::BuyPlayerAsync(MarketPlayerViewModelPtr model, std::int64_t currencyId) {
  // Opened without a listing there is nothing to buy: charge nothing.
  if (!model) {
    Fail();
    co_return;
  }
  // Without a franchise the purchase is still sent, with franchise id 0.
  const auto current = _franchise ? _franchise->current() : nullptr;
  MarketPlayerBuyInput input;
  input.franchiseId = current ? current->id : 0;
  input.marketPlayerId = model->id;
  // The price comes from the view model, so the request carries the amount held there, not a
  // freshly read one.
  input.price = model->price;
  input.currencyId = currencyId;
  auto buying = _buy->ProcessAsync(input);
  auto owned = _userPlayers->ProcessAsync();
  auto onBought = [this](const MarketPlayerBuyOutput& bought, const Players::UserPlayerWithContentList& userPlayers) {
    // The empty answer is a refusal; a price without its card has nothing to show either.
    if (!bought.userPlayer) {
      Fail();
      return;
    }
    const auto byPosition = Players::PlayerCollection::ToPositionDictionary(userPlayers);
    auto player = _mapper->MapSingle(bought.userPlayer, &byPosition);
    auto parameters = std::make_shared<Orvex::Core::Dictionary>();
    parameters->Set("player", Orvex::Core::Value(std::move(player)));
    Orvex::Presentation::RoutingRequestMessage message;
    // The builder captures the parameters but not the presenter, so it does not depend on this
    // object when the router runs it.
    message.builder = [parameters](Orvex::Presentation::IRouter& router) {
      router.Replace<IMarketPlayerBuyView, Players::IPlayerStatusDialogView>(parameters, true);
    };
    _messageBus->Publish(message);
  };
  auto onFailed = [this](std::exception_ptr) { Fail(); };
  co_await ExecuteAsync(buying, owned, onBought, onFailed);
}

}  // namespace VNT::Market
