/*
 * Turns the owned players into what the dashboard tile shows. A load reads all of them, maps the
 * roster ones to view models ordered by rating, and UpdateTileView derives the platoons' best
 * players, the injury marker and the upgrade count from that order. Loads start from the
 * controller, from strength updates and from messages; a created upgrade task takes a second path
 * with its own error handling. The strength subscription lasts from Bind to Unbind or destruction,
 * and its token doubles as the subscribed flag.
 */
#include "game/playbook/presentation/tile/LineupTile.h"

#include <algorithm>
#include <set>

#include "engine/base/Exceptions.h"
#include "framework/core/foundation/Log.h"
#include "framework/ui/extensions/CanvasGroupExtensions.h"
#include "game/players/data/PlayerCollection.h"
#include "game/players/presentation/tabbar/VNTUIConstants.h"

namespace VNT::Playbook {

namespace {

using Players::UserPlayerViewModelPtr;
using Players::UserPlayerWithContentList;

// A null player and a player without a card both give Unknown, so callers can compare positions
// without testing for either.
Players::Player::Position PositionOf(const UserPlayerViewModelPtr& player) {
  return player && player->content ? player->content->position : Players::Player::Position::Unknown;
}

Players::UserPlayerList RosterOf(const UserPlayerWithContentList& data) {
  Players::UserPlayerList roster;
  for (const auto& [owned, card] : Players::PlayerCollection::GetByLocation(data, Players::UserPlayer::Location::Roster))
    if (owned) roster.push_back(owned);
  return roster;
}

// Best first: ToPositionDictionary gives each position lowest first.
Players::UserPlayersByPosition BestFirstByPosition(const UserPlayerWithContentList& data) {
  // Sorts a copy, because the caller's list is const and UpdateTileView still reads it afterwards.
  UserPlayerWithContentList sorted = data;
  std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
    const auto& ca = std::get<1>(a);
    const auto& cb = std::get<1>(b);
    // A player without a card counts as 0 and sinks to the end; equal ratings keep the order of
    // the read, since the sort is stable.
    return (ca ? ca->Rating(0) : 0) > (cb ? cb->Rating(0) : 0);
  });
  return Players::PlayerCollection::ToPositionDictionary(sorted);
}

}  // namespace

LineupTilePresenter::~LineupTilePresenter() { StopFollowingStrength(); }

void LineupTilePresenter::Bind(std::shared_ptr<ILineupTileView> view) {
  Presenter::Bind(std::move(view));
  // Token 0 means not subscribed. A second Bind without an Unbind in between therefore keeps the
  // one subscription and does not add another.
  if (!_userStrength || _strengthToken) return;
  std::weak_ptr<Orvex::Presentation::PresenterBase> weak = Self();
  _strengthToken = _userStrength->onUpdated().Add([this, weak] {
    // The lambda calls through `this`, so the weak pointer is locked first: a presenter that has
    // died is not touched, and a live one stays alive for the call.
    if (auto self = weak.lock()) LoadDataAsync().Forget();
  });
}

void LineupTilePresenter::Unbind() {
  Presenter::Unbind();
  StopFollowingStrength();
}

void LineupTilePresenter::StopFollowingStrength() {
  if (_userStrength && _strengthToken) _userStrength->onUpdated().Remove(_strengthToken);
  // Back to 0, so that the destructor after an Unbind removes nothing twice and a later Bind can
  // subscribe again.
  _strengthToken = 0;
}

Engine::Task<void> LineupTilePresenter::LoadDataAsync() {
  // Lives in the coroutine's frame, so the presenter outlasts the wait even when nobody else holds
  // it; the callbacks below capture a bare `this`.
  auto keepAlive = Self();
  auto load = _userPlayerGetAllAction->ProcessAsync();
  co_await ExecuteAsync(
      load,
      [this](const UserPlayerWithContentList& data) {
        const auto allPlayers = BestFirstByPosition(data);
        auto players = _mapper->MapMany(RosterOf(data), &allPlayers);
        // UpdateTileView takes the first match as a platoon's best player, so this descending
        // order must stand before it is called.
        std::stable_sort(players.begin(), players.end(), [](const UserPlayerViewModelPtr& a, const UserPlayerViewModelPtr& b) {
          if (a->primaryRating() != b->primaryRating()) return a->primaryRating() > b->primaryRating();
          return a->GetSortedPosition() < b->GetSortedPosition();
        });
        UpdateTileView(players, data);
      },
      [this](std::exception_ptr) {
        if (auto view = _view()) view->DidFailToLoadData();
      });
}

Engine::Task<void> LineupTilePresenter::RefreshAfterTaskAsync() {
  auto keepAlive = Self();
  // The task is started with Forget, so nobody would receive an exception; it is caught and logged
  // here.
  try {
    auto load = _userPlayerGetAllAction->ProcessAsync();
    const UserPlayerWithContentList data = co_await load;
    const auto allPlayers = Players::PlayerCollection::ToPositionDictionary(data);
    auto players = _mapper->MapMany(RosterOf(data), &allPlayers);
    std::stable_sort(players.begin(), players.end(), [](const UserPlayerViewModelPtr& a, const UserPlayerViewModelPtr& b) {
      return a->primaryRating() > b->primaryRating();
    });
    UpdateTileView(players, data);
  } catch (...) {
    Orvex::Core::Log::Error(Orvex::Core::LogChannel::UI,
                            "The line-up tile could not refresh after a roster upgrade task: " +
                                Engine::DescribeException(std::current_exception()));
  }
}

void LineupTilePresenter::UpdateTileView(const std::vector<UserPlayerViewModelPtr>& players, const UserPlayerWithContentList& data) {
  // A set of positions, not a count of players: two upgradable receivers and one quarterback give
  // 2.
  std::set<Players::Player::Position> upgradable;
  for (const auto& player : players)
    if (player && player->canUpgrade) upgradable.insert(PositionOf(player));
  const auto upgradeCount = static_cast<std::int32_t>(upgradable.size());

  if (auto view = _view()) view->DidLoadData(_userStrength ? _userStrength->current() : nullptr, players);
  const auto& table = UI::VNTUIConstants::positions();
  for (const auto platoon : {Players::Platoon::Offense, Players::Platoon::Defense, Players::Platoon::Special}) {
    UserPlayerViewModelPtr best;
    if (const auto it = table.find(platoon); it != table.end())
      for (const auto& player : players)
        if (player && std::find(it->second.begin(), it->second.end(), PositionOf(player)) != it->second.end()) {
          // The list is ordered by rating, so the first player whose position belongs to the
          // platoon is its best and the search can stop.
          best = player;
          break;
        }
    if (auto view = _view()) view->SetBestPlayerForPlatoon(platoon, best);
  }
  // Looks at `data`, not at `players`: an injured player outside the roster sets the marker too.
  const bool anyInjured = std::any_of(data.begin(), data.end(), [](const auto& pair) {
    const auto& owned = std::get<0>(pair);
    return owned && owned->IsInjured();
  });
  if (auto view = _view()) view->SetInjuryStatusEnabled(anyInjured);
  if (auto view = _view()) view->SetRosterUpgradesAvailable(upgradeCount);
}

bool LineupTilePresenter::IsRosterUpgrade(const Orvex::UI::TaskNotification& notification) const {
  auto view = _view();
  if (!view) return false;
  const auto identifier = view->rosterUpgradeTaskNotificationIdentifier();
  // A view without an identifier matches no task, so created and deleted tasks are then ignored.
  return identifier && identifier->value == notification.identifier;
}

void LineupTilePresenter::OnMessage(const Orvex::UI::TaskNotificationCreatedMessage& message) {
  if (IsRosterUpgrade(message.taskNotification)) RefreshAfterTaskAsync().Forget();
}

void LineupTilePresenter::OnMessage(const Orvex::UI::TaskNotificationDeletedMessage& message) {
  if (!IsRosterUpgrade(message.taskNotification)) return;
  if (auto view = _view()) view->SetRosterUpgradesAvailable(0);
}

void LineupTilePresenter::OnMessage(const LineupChangedMessage&) { LoadDataAsync().Forget(); }
void LineupTilePresenter::OnMessage(const LineupPositionChangedMessage&) { LoadDataAsync().Forget(); }

void LineupTileView::Awake() {
  TileViewControllerView::Awake();
  // Hidden until the first upgrade count arrives.
  if (auto* group = _upgradeIndicatorCanvasGroup.get()) group->SetAlpha(0);
}

void LineupTileView::DidLoadData(std::shared_ptr<Account::UserStrengthViewModel>, std::vector<Players::UserPlayerViewModelPtr> players) {
  if (auto* stats = _playersStatsGroupView.get()) stats->Configure(players);
}

void LineupTileView::SetBestPlayerForPlatoon(Players::Platoon platoon, Players::UserPlayerViewModelPtr userPlayer) {
  Players::UserPlayerBindableView* binding = nullptr;
  switch (platoon) {
    case Players::Platoon::Special: binding = specialUserPlayerBinding.get(); break;
    case Players::Platoon::Defense: binding = defenseUserPlayerBinding.get(); break;
    case Players::Platoon::Offense: binding = offenseUserPlayerBinding.get(); break;
    default: return;
  }
  // `best` may be null when the platoon has nobody; it is still bound, so the card of an earlier
  // load is not simply left standing.
  if (binding) binding->Bind(std::move(userPlayer));
}

void LineupTileView::SetInjuryStatusEnabled(bool isEnabled) {
  if (auto* group = _injuryContainerCanvasGroup.get()) Orvex::UI::CanvasGroupExtensions::SetCanvasGroupEnabled(*group, isEnabled, false);
}

void LineupTileView::SetRosterUpgradesAvailable(std::int32_t upgradeCount) {
  if (auto* group = _upgradeIndicatorCanvasGroup.get()) group->SetAlpha(upgradeCount >= 1 ? 1.0f : 0.0f);
  if (upgradeCount > 0)
    SetTileToClaimableState();
  else
    SetTileToDefaultState();
  // Written for 0 as well, so the status text follows the count in both tile states.
  if (_tileStatusTextView) _tileStatusTextView->SetText(_upgradesAvailableLocalizedString.GetLocalizedString({upgradeCount}));
}

void LineupTileViewController::ViewDidLoad() {
  Base::ViewDidLoad();
  if (_presenter) _presenter->LoadDataAsync().Forget();
}

}  // namespace VNT::Playbook
