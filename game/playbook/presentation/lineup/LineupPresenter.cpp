#include "game/playbook/presentation/lineup/LineupPresenter.h"

#include <cmath>

#include "engine/text/LocalizedString.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "framework/ui/contracts/DisplayToastMessage.h"
#include "game/playbook/presentation/lineup/LineupDepth.h"
#include "game/players/data/PlayerCollection.h"
#include "game/players/presentation/tabbar/PlayerViewModelExtensions.h"

namespace VNT::Playbook {

using Players::Player;
using Players::UserPlayer;
using Players::UserPlayerViewModelPtr;
using Players::UserPlayerWithContentList;

std::int64_t LineupPresenter::FranchiseId() const { return _franchise && _franchise->current() ? _franchise->current()->id : 0; }

std::vector<UserPlayerViewModelPtr> LineupPresenter::MapRoster(const UserPlayerWithContentList& pairs, const Lineup* lineup,
                                                               std::optional<Player::Position> position) {
  auto roster = Players::PlayerCollection::GetByLocation(pairs, UserPlayer::Location::Roster);
  if (position) roster = Players::PlayerCollection::GetByPosition(roster, *position);
  const auto all = Players::PlayerCollection::ToPositionDictionary(pairs);
  Players::UserPlayerList owned;
  for (const auto& [player, card] : roster)
    if (player) owned.push_back(player);
  auto players = _userPlayerViewModelMapper->MapMany(owned, &all);
  LineupDepth::SortByDepth(players, lineup);
  return players;
}

Engine::Task<void> LineupPresenter::LoadDataAsync() {
  auto keepAlive = Self();
  const auto franchiseId = FranchiseId();
  auto playersLoad = _userPlayerGetAllAction->ProcessAsync();
  auto lineupLoad = _lineupGetAction->ProcessAsync(franchiseId);
  auto limitsLoad = _startingLimitsGetByActiveFormationsAction->ProcessAsync(franchiseId);
  auto onLoaded = [this](const UserPlayerWithContentList& pairs, const LineupPtr& lineup, const StartingLimits& starters) {
    LineupRoster roster;
    for (const auto& player : MapRoster(pairs, lineup.get(), std::nullopt)) roster[LineupDepth::PositionOf(player)].push_back(player);
    if (auto view = _view()) view->DidLoadData(std::move(roster), starters);
  };
  auto onFailed = [this](std::exception_ptr) {
    if (auto view = _view()) view->DidFailToLoadData();
  };
  co_await ExecuteAsync(playersLoad, lineupLoad, limitsLoad, onLoaded, onFailed);
}

Engine::Task<void> LineupPresenter::UpdateLineupPositionAsync(Player::Position position, std::vector<UserPlayerViewModelPtr> players) {
  auto keepAlive = Self();
  if (auto view = _view()) view->SetLoaderEnabled(position, true);
  LineupUpdatePositionInput input;
  input.franchiseId = FranchiseId();
  input.position = position;
  for (const auto& player : players)
    if (player) input.playerIds.push_back(player->id);
  auto save = _lineupUpdatePositionAction->ProcessAsync(input);
  auto playersLoad = _userPlayerGetAllAction->ProcessAsync();
  auto onSaved = [this, position](const LineupPtr& lineup, const UserPlayerWithContentList& pairs) {
    if (auto view = _view()) view->SetLoaderEnabled(position, false);
    auto list = MapRoster(pairs, lineup.get(), position);
    if (auto view = _view()) view->UpdatePlayers(position, std::move(list));
  };
  auto onFailed = [this, position](std::exception_ptr) {
    if (auto view = _view()) view->SetLoaderEnabled(position, false);
    Orvex::Presentation::DisplayToastMessage message;
    message.id = kToastId;
    message.builder = [](Orvex::Presentation::IToastView& toast) { toast.SetText(Engine::LocalizedString("Roster", "ToastChangedFailure"), {}); };
    _messageBus->Publish(message);
  };
  co_await ExecuteAsync(save, playersLoad, onSaved, onFailed);
}

std::function<void(Orvex::Presentation::IRouter&)>& LineupPresenter::DefaultShareRosterRoute() {
  static std::function<void(Orvex::Presentation::IRouter&)> route;
  return route;
}

void LineupPresenter::DidTapShareRoster() {
  Orvex::Presentation::RoutingRequestMessage message;
  message.builder = shareRosterRoute;
  if (message.builder) _messageBus->Publish(message);
}

std::shared_ptr<Orvex::Core::Dictionary> MakeLineupPositionContext(const UserPlayerViewModelPtr& selected,
                                                                   std::weak_ptr<ILineupPresenter> presenter) {
  const auto position = LineupDepth::PositionOf(selected);
  auto completion = std::make_shared<std::function<void(const std::vector<UserPlayerViewModelPtr>&)>>(
      [presenter, position](const std::vector<UserPlayerViewModelPtr>& players) {
        if (auto alive = presenter.lock()) alive->UpdateLineupPositionAsync(position, players).Forget();
      });
  auto context = std::make_shared<Orvex::Core::Dictionary>();
  context->Set("Position", Orvex::Core::Value(position));
  context->Set("completion", Orvex::Core::Value(completion));
  return context;
}

// ---- element --------------------------------------------------------------------------------------

std::int32_t LineupPositionElement::PositionLimit(Player::Position position) {
  using P = Player::Position;
  switch (position) {
    case P::QB: return 3;
    case P::RB: return 4;
    case P::WR: return 6;
    case P::TE: return 3;
    case P::C: return 2;
    case P::OT: return 4;
    case P::OG: return 4;
    case P::LB: return 6;
    case P::CB: return 5;
    case P::S: return 4;
    case P::DT: return 5;
    case P::DE: return 3;
    case P::K: return 2;
    case P::P: return 2;
    default: return 5;
  }
}

LineupPositionElement::LineupPositionElement(Player::Position position, std::size_t sideSlots,
                                             std::shared_ptr<Orvex::Core::IRemoteConfigCollection> remoteConfig)
    : _position(position), _remoteConfigCollection(std::move(remoteConfig)), _slots(sideSlots) {}

double LineupPositionElement::RatingOf(bool rounded) const {
  if (_players.empty()) return 0;
  if (_remoteConfigCollection && _remoteConfigCollection->GetValue<bool>("Roster.SumRating"))
    return UI::PlayerViewModelExtensions::SumRating(_players);
  double sum = 0;
  for (const auto& player : _players) sum += player ? player->primaryRating() : 0;
  const double mean = sum / static_cast<double>(_players.size());
  return rounded ? std::nearbyint(mean) : mean;  // the default rounding mode: halves to even
}

void LineupPositionElement::ShowBest() {
  _bestUserPlayer = _players.empty() ? nullptr : _players.front();
  _firstOrdinal = _bestUserPlayer ? std::optional<std::int32_t>(1) : std::nullopt;
  _upgradeShown = std::any_of(_players.begin(), _players.end(), [](const auto& p) { return p && p->canUpgrade; });
}

void LineupPositionElement::SetPositionPlayers(std::vector<UserPlayerViewModelPtr> players, std::int32_t starterAmount) {
  _starterAmount = starterAmount;
  _players = std::move(players);
  ShowBest();
  for (std::size_t i = 0; i < _slots.size(); ++i) {
    auto& slot = _slots[i];
    if (i + 1 < _players.size()) {
      slot.player = _players[i + 1];
      slot.hasPlayer = true;
      const auto index = static_cast<std::int32_t>(i + 1);
      slot.rank = index + 1;
      slot.style = index < starterAmount ? SlotStyle::Highlighted : SlotStyle::Default;
    } else {
      slot.player = nullptr;
      slot.hasPlayer = false;
      slot.shown = false;
    }
  }
  _rating = RatingOf(false);
}

void LineupPositionElement::UpdatePositionPlayers(std::vector<UserPlayerViewModelPtr> players) {
  _players = std::move(players);
  ShowBest();
  for (std::size_t i = 0; i < _slots.size(); ++i) {
    auto& slot = _slots[i];
    if (i + 1 < _players.size()) {
      slot.player = _players[i + 1];
      slot.hasPlayer = true;
    } else {
      slot.player = nullptr;
      slot.hasPlayer = false;
      slot.shown = false;
    }
  }
  _rating = RatingOf(true);
}

void LineupPositionElement::SetStartersOnly(bool startersOnly) {
  const std::int32_t shown = startersOnly ? _starterAmount : PositionLimit(_position);
  for (std::size_t i = 0; i < _slots.size(); ++i) _slots[i].shown = static_cast<std::int32_t>(i + 1) < shown;
}

void LineupPositionElement::Select() {
  if (onSelected && _bestUserPlayer) onSelected(_bestUserPlayer);
}

}  // namespace VNT::Playbook
