/*
 * Runs the market search and hands the mapped, sorted listings to the view. One load joins two
 * reads, the owned players and the search, in a single callback, so the mapper can relate each
 * listing to the squad. The remembered filter and limit link the loads: a purchase message repeats
 * the search with them. Buying is left to another screen, reached through a routing request.
 */
#include "game/market/presentation/MarketListPresenter.h"

#include <algorithm>
#include <utility>

#include "framework/core/foundation/Value.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "game/market/presentation/MarketPlayerBuyPresenter.h"
#include "game/players/data/PlayerCollection.h"

namespace VNT::Market {

MarketListPresenter::MarketListPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                                         std::shared_ptr<Players::IUserPlayerGetAllWithContentAction> userPlayers,
                                         std::shared_ptr<IMarketPlayerGetAllByFilterAction> search,
                                         std::shared_ptr<IMarketPlayerViewModelMapper> mapper)
    : Presenter(std::move(messageBus)), _userPlayers(std::move(userPlayers)), _search(std::move(search)), _mapper(std::move(mapper)) {}

// The strict less-than leaves equal timestamps to the stable sort: expiries 300, 100, 100 become
// 100, 100, 300 with the two ties in input order. Elements are dereferenced, so none may be null.
void MarketListPresenter::OrderByExpiry(std::vector<MarketPlayerViewModelPtr>& list) {
  std::stable_sort(list.begin(), list.end(), [](const MarketPlayerViewModelPtr& a, const MarketPlayerViewModelPtr& b) {
    return a->expirationTimestamp < b->expirationTimestamp;
  });
}

Engine::Task<void> MarketListPresenter::LoadDataAsync(Players::PlayerFilterViewModelPtr viewModel) {
  _playerFilterViewModel = viewModel;
  MarketPlayerGetAllByFilterInput input;
  if (viewModel) input.filter = viewModel->ToModel();
  else input.filter = Players::PlayerFilterViewModel().ToModel();
  input.limit = _limit;
  auto owned = _userPlayers->ProcessAsync();
  auto found = _search->ProcessAsync(input);
  auto onLoaded = [this](const Players::UserPlayerWithContentList& userPlayers, const MarketPlayerList& listings) {
    auto view = _view();
    if (!view) return;
    if (!listings || listings->empty()) {
      view->DidLoadNoData();
      return;
    }
    // The mapper receives the address of this local, which is valid only until the callback
    // returns.
    const auto byPosition = Players::PlayerCollection::ToPositionDictionary(userPlayers);
    auto list = _mapper->MapMany(*listings, &byPosition);
    OrderByExpiry(list);
    view->DidLoadData(std::move(list));
  };
  auto onFailed = [this](std::exception_ptr) {
    if (auto view = _view()) view->DidFailToLoadData();
  };
  co_await ExecuteAsync(owned, found, onLoaded, onFailed);
}

// Not a coroutine: it publishes the request and returns a completed task. The builder shares
// ownership of the parameters, so they outlive this call.
Engine::Task<void> MarketListPresenter::BuyPlayerAsync(MarketPlayerViewModelPtr model, std::int64_t currencyId) {
  auto parameters = std::make_shared<Orvex::Core::Dictionary>();
  parameters->Set("marketPlayer", Orvex::Core::Value(std::move(model)));
  parameters->Set("currencyId", Orvex::Core::Value(currencyId));
  Orvex::Presentation::RoutingRequestMessage message;
  message.builder = [parameters](Orvex::Presentation::IRouter& router) { router.Route<IMarketPlayerBuyView>(parameters); };
  _messageBus->Publish(message);
  return Engine::CompletedTask();
}

// Before a first load the remembered filter is null, so this searches with an empty one. The limit
// is read anew, so a later SetLimit counts.
void MarketListPresenter::OnMessage(const MarketPlayerBoughtMessage&) { LoadDataAsync(_playerFilterViewModel).Forget(); }

}  // namespace VNT::Market
