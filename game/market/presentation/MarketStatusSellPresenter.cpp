/*
 * Passes owned cards to the sell tab's view and a tapped card on to the message bus. A finished
 * load arrives as one flat vector, which Group sorts and buckets before the view gets it in a
 * single call; later card changes skip Group and go out as mapped batches. Each handler that feeds
 * the view asks _view() again and drops the data when there is none.
 */
#include "game/market/presentation/MarketStatusSellPresenter.h"

#include <algorithm>
#include <utility>

#include "engine/base/Exceptions.h"
#include "framework/core/foundation/Value.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "game/market/presentation/MarketPriceComparePresenter.h"

namespace VNT::Market {

using Players::Player;
using Players::UserPlayerViewModelPtr;

// Both tests read the owned record; the card parameter is unnamed because it has no say in the
// result.
bool MarketStatusSellPresenter::IsPlayerAllowed(const Players::UserPlayer& owned, const Player&) {
  return owned.location == Players::UserPlayer::Location::Collection && owned.behaviourId != 1;
}

Players::PlayerListGroups<Player::Position, UserPlayerViewModelPtr> MarketStatusSellPresenter::Group(
    std::vector<UserPlayerViewModelPtr> players) {
  // Must run before the grouping: push_back keeps the input order, so each group inherits the
  // order by person from here.
  Players::PlayerListFilter::OrderByPerson(players);
  Players::PlayerListGroups<Player::Position, UserPlayerViewModelPtr> groups;
  for (auto& player : players) {
    // A null entry or one without content lands in the Unknown group instead of being
    // dereferenced. The position is read now because the pointer is moved away below.
    const auto position = player && player->content ? player->content->position : Player::Position::Unknown;
    auto group = std::find_if(groups.begin(), groups.end(), [position](const auto& g) { return g.first == position; });
    // Taking insert's return value keeps the iterator usable, since the insertion may invalidate
    // the old one.
    if (group == groups.end()) group = groups.insert(groups.end(), {position, {}});
    group->second.push_back(std::move(player));
  }
  // Groups stand in first-seen order until here: cards at positions 3, 1, 3 give groups 3 and 1,
  // which this turns into 1 and 3, the latter still holding its two cards in order.
  std::stable_sort(groups.begin(), groups.end(),
                   [](const auto& a, const auto& b) { return static_cast<std::int32_t>(a.first) < static_cast<std::int32_t>(b.first); });
  return groups;
}

Engine::Task<void> MarketStatusSellPresenter::DidLoadPlayersAsync(std::vector<UserPlayerViewModelPtr> players) {
  auto view = _view();
  if (!view) return Engine::CompletedTask();
  if (players.empty()) {
    view->DidLoadNoData();
  } else {
    view->DidLoadData(Group(std::move(players)));
  }
  return Engine::CompletedTask();
}

void MarketStatusSellPresenter::AddPlayers(const Players::UserPlayerList& players) {
  if (auto view = _view()) view->AddPlayers(_mapper->MapMany(players, nullptr));
}

void MarketStatusSellPresenter::RemovePlayers(const Players::UserPlayerList& players) {
  if (auto view = _view()) view->RemovePlayers(_mapper->MapMany(players, nullptr));
}

void MarketStatusSellPresenter::UpdatePlayers(const Players::UserPlayerList& players) {
  if (auto view = _view()) view->UpdatePlayers(_mapper->MapMany(players, nullptr));
}

void MarketStatusSellPresenter::HandleOnPlayerSelected(UserPlayerViewModelPtr userPlayerViewModel) {
  auto parameters = std::make_shared<Orvex::Core::Dictionary>();
  parameters->Set("player", Orvex::Core::Value(std::move(userPlayerViewModel)));
  Orvex::Presentation::RoutingRequestMessage message;
  // The builder holds its own reference to the dictionary, so the parameters stay alive if it runs
  // after this method has returned.
  message.builder = [parameters](Orvex::Presentation::IRouter& router) { router.Route<IMarketPriceCompareView>(parameters); };
  _messageBus->Publish(message);
}

Engine::Task<void> PlayerFilterMarketPresenter::LoadDataAsync() {
  return Engine::Task<void>::FromException(Engine::NotImplementedException());
}

}  // namespace VNT::Market
