/*
 * Tracks newly gained owned players, lights the badges that watch them and decides when the
 * overlay for unplaced players is due. Bus messages add to or remove from `_trackedPlayers`, and
 * Notify then hands the list to the listeners, where each badge keeps its own matches. MarkAsSeen
 * only queues a player; the queue takes effect in ApplyPendingMarks, after a relevant screen has
 * unloaded. The overlay definition shares no state with the tracker: it reads the unassigned
 * players itself and fills `parameters` before it answers yes.
 */
#include "game/players/presentation/newplayers/NewPlayerTracking.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_set>

#include "engine/async/WhenAll.h"
#include "framework/core/foundation/Value.h"
#include "framework/core/platform/CallbackExtensions.h"
#include "framework/ui/extensions/CanvasGroupExtensions.h"
#include "game/content/VNTEntityType.h"
#include "game/players/presentation/status/PlayerStatusDialog.h"
#include "game/players/presentation/collection/PlayerCollectionViews.h"
#include "game/players/presentation/tabbar/VNTUIConstants.h"

namespace VNT::Players {

namespace {

// The first platoon whose list holds the position wins. A position in none of the lists gives
// Unknown, so a card without a known position does not light an Offense badge.
Platoon PlatoonOf(Player::Position position) {
  for (const auto& [platoon, positions] : UI::VNTUIConstants::positions()) {
    if (std::find(positions.begin(), positions.end(), position) != positions.end()) return platoon;
  }
  return Platoon::Unknown;
}

}  // namespace

// ---- NewPlayerManager ---------------------------------------------------------------------------

void NewPlayerManager::Constructor(std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                                   std::shared_ptr<IPlayerViewModelCollection> playerViewModelCollection) {
  // Stored before subscribing, so a message handled from then on finds the collection in place.
  _playerViewModelCollection = std::move(playerViewModelCollection);
  if (messageBus) messageBus->Subscribe(SharedAs<NewPlayerManager>());
}

void NewPlayerManager::CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) {
  BaseInjectedComponent::CollectInjectionMethods(methods);
  methods.Add(&NewPlayerManager::Constructor);
}

template <class Pred>
void NewPlayerManager::RemoveTracked(Pred pred) {
  // The predicate only sees non-null players, and the remaining pairs keep their arrival order.
  // Callers match by id, not by pointer, so a message may carry another object for the same
  // player.
  std::erase_if(_trackedPlayers, [&pred](const NewPlayerPair& pair) { return pair.first && pred(*pair.first); });
}

void NewPlayerManager::OnMessage(const UserPlayerCreatedMessage& message) {
  if (!message.userPlayer) return;
  // A card the content collection lacks is still new; it is tracked at position Unknown.
  auto card = std::make_shared<Player>();
  if (_playerViewModelCollection) {
    // The content card is found by `baseId`; the player's own `id` names the owned copy and is
    // what the removals compare.
    if (auto content = _playerViewModelCollection->GetByIdentifier(message.userPlayer->baseId)) card->position = content->position;
  }
  // Duplicates are not checked: a player announced twice is tracked twice, and a removal by id
  // drops both entries.
  _trackedPlayers.emplace_back(message.userPlayer, std::move(card));
  Notify();
}

void NewPlayerManager::OnMessage(const UserPlayerRemovedMessage& message) {
  const std::int64_t id = message.userPlayer ? message.userPlayer->id : 0;
  // A message without a player removes nothing, so the fallback id of 0 is never compared; the
  // listeners are still told.
  if (message.userPlayer) RemoveTracked([id](const UserPlayer& player) { return player.id == id; });
  Notify();
}

void NewPlayerManager::OnMessage(const UserPlayerLocationChangedMessage& message) {
  // Any move ends the "new" state, whatever the destination. The ids are gathered first so that
  // one pass over the tracked list handles the whole message.
  std::unordered_set<std::int64_t> moved;
  for (const auto& entry : message.players) {
    if (entry.first) moved.insert(entry.first->id);
  }
  RemoveTracked([&moved](const UserPlayer& player) { return moved.contains(player.id); });
  Notify();
}

void NewPlayerManager::OnMessage(const UserPlayerSubstitutedMessage& message) {
  // Both sides of the swap stop being new, and either may be absent: a swap of 7 and 9 drops both,
  // a swap of 7 with nobody drops only 7.
  for (const UserPlayerPtr& side : {message.userPlayerA, message.userPlayerB}) {
    if (!side) continue;
    const std::int64_t id = side->id;
    RemoveTracked([id](const UserPlayer& player) { return player.id == id; });
  }
  Notify();
}

void NewPlayerManager::OnMessage(const Orvex::Presentation::UIViewControllerUnloadedMessage& message) {
  auto* screen = message.viewController.get();
  // A cast of a null screen gives null, so a message without a controller also ends here.
  if (!dynamic_cast<PlayerListViewController*>(screen) && !dynamic_cast<PlayerStatusDialogViewController*>(screen)) return;
  std::weak_ptr<NewPlayerManager> weak = SharedAs<NewPlayerManager>();
  auto apply = [weak] {
    if (auto self = weak.lock()) self->ApplyPendingMarks();
  };
  // Applying the marks right here could miss those that the screen's badges queue from OnDestroy
  // later in this frame.
  StartCoroutine(Orvex::Core::Extensions::RunAtEndOfFrame(SharedAs<Engine::Component>(), apply));
}

void NewPlayerManager::ApplyPendingMarks() {
  // With nothing queued the listeners are not disturbed.
  if (!_pendingMarkAsSeen) return;
  std::unordered_set<std::int64_t> seen;
  for (const UserPlayerPtr& player : _pendingMarkAsSeenPlayers) {
    if (player) seen.insert(player->id);
  }
  // Repeated marks and marks for players no longer tracked do no harm: with 4, 5 and 6 tracked and
  // 5, 5 and 8 queued, 4 and 6 remain.
  RemoveTracked([&seen](const UserPlayer& player) { return seen.contains(player.id); });
  _pendingMarkAsSeenPlayers.clear();
  Notify();
  _pendingMarkAsSeen = false;
}

// Leaves the tracked list alone and tells nobody, so badges stay lit until the queue is applied. A
// null player may be queued; it is skipped later.
void NewPlayerManager::MarkAsSeen(const UserPlayerPtr& userPlayer) {
  _pendingMarkAsSeenPlayers.push_back(userPlayer);
  _pendingMarkAsSeen = true;
}

void NewPlayerManager::Notify() {
  // A listener may add or remove listeners while told: walk a copy.
  const auto listeners = _listeners;
  for (const auto& weak : listeners) {
    // The lock keeps the listener alive during the call, and one already destroyed is passed over.
    // The argument is the manager's live list, so a listener must copy whatever it wants to keep.
    if (auto listener = weak.lock()) listener->OnPlayersChanged(_trackedPlayers);
  }
}

void NewPlayerManager::AddListener(const std::shared_ptr<INewPlayerManagerDelegate>& listener) {
  if (!listener) return;
  // Held weakly, so registering does not keep a listener alive. The same listener added twice is
  // told twice until it is removed.
  _listeners.push_back(listener);
  listener->OnPlayersChanged(_trackedPlayers);
}

void NewPlayerManager::RemoveListener(const INewPlayerManagerDelegate* listener) {
  std::erase_if(_listeners, [listener](const std::weak_ptr<INewPlayerManagerDelegate>& weak) {
    auto held = weak.lock();
    // Entries whose listener is already gone are swept out along with the requested one.
    return !held || held.get() == listener;
  });
}

void NewPlayerManager::RefreshListener(const std::shared_ptr<INewPlayerManagerDelegate>& listener) {
  // Tells this one listener only, whether or not it is registered.
  if (listener) listener->OnPlayersChanged(_trackedPlayers);
}

// ---- NewPlayerIndicatorView ---------------------------------------------------------------------

void NewPlayerIndicatorView::Constructor(std::shared_ptr<INewPlayerManager> newPlayerManager) {
  _newPlayerManager = std::move(newPlayerManager);
}

void NewPlayerIndicatorView::Awake() {
  BaseView::Awake();
  // Registering calls OnPlayersChanged at once, so the badge has its first state when Awake
  // returns. The manager must be injected before this, or the badge is never registered.
  if (_newPlayerManager) _newPlayerManager->AddListener(SharedAs<NewPlayerIndicatorView>());
}

void NewPlayerIndicatorView::OnDestroy() {
  if (_newPlayerManager) {
    _newPlayerManager->RemoveListener(this);
    if (_autoMarkAsSeen && _players) {
      // `_players` is the badge's own copy of its last matches and is null if no change ever
      // arrived. MarkAsSeen does not notify, so the list cannot be replaced during this loop.
      for (const NewPlayerPair& pair : *_players) _newPlayerManager->MarkAsSeen(pair.first);
    }
  }
  BaseView::OnDestroy();
}

void NewPlayerIndicatorView::SetTrackedPlayerId(std::int64_t playerId) {
  _trackedPlayerId = playerId;
  // Replaces the mode set in the layout. Id and mode must both be set before the refresh, because
  // OnPlayersChanged reads them to pick its matches.
  _trackingMode = TrackingMode::Player;
  if (_newPlayerManager) _newPlayerManager->RefreshListener(SharedAs<NewPlayerIndicatorView>());
}

void NewPlayerIndicatorView::OnPlayersChanged(const NewPlayerPairs& players) {
  // A fresh list is built for each change instead of editing the old one, so whoever holds an
  // earlier result of players() keeps it unchanged.
  auto matching = std::make_shared<NewPlayerPairs>();
  for (const NewPlayerPair& pair : players) {
    if (!pair.first) continue;
    bool matches = false;
    switch (_trackingMode) {
      case TrackingMode::Location: matches = pair.first->location == _trackedLocation; break;
      // Only this mode needs the card, for its position; the other two look at the owned player
      // alone.
      case TrackingMode::Platoon: matches = pair.second && PlatoonOf(pair.second->position) == _trackedPlatoon; break;
      case TrackingMode::Player: matches = pair.first->id == _trackedPlayerId; break;
      default: throw std::out_of_range("NewPlayerIndicatorView: unknown tracking mode");
    }
    if (matches) matching->push_back(pair);
  }
  // Read before the move below, which leaves `matching` null.
  const bool any = !matching->empty();
  _players = std::move(matching);
  if (auto* group = _canvasGroup.get()) Orvex::UI::CanvasGroupExtensions::SetCanvasGroupEnabled(*group, any, false);
}

void NewPlayerIndicatorViewBinding::Bind(std::shared_ptr<NewPlayerIndicatorView> component, std::shared_ptr<UserPlayerViewModel> model) {
  // Only the id is handed over; from then on the badge follows the manager's list, not the model.
  if (component && model) component->SetTrackedPlayerId(model->id);
}

// ---- UnassignedPlayerOverlayDefinition ----------------------------------------------------------

void UnassignedPlayerOverlayDefinition::Constructor(
    std::shared_ptr<IUserPlayerGetAllByLocationAction> userPlayerGetAllByLocationAction,
    std::shared_ptr<IPlayerGetAllAction> playerGetAllAction,
    std::shared_ptr<Orvex::Content::IBaseQuickSellPriceGetAllAction> baseQuickSellPriceGetAllAction,
    std::shared_ptr<IUserPlayerGetAllWithContentAction> userPlayerGetAllWithContentAction,
    std::shared_ptr<Orvex::Content::IUserEntityReferenceViewModelMapper> userEntityReferenceViewModelMapper) {
  _userPlayerGetAllByLocationAction = std::move(userPlayerGetAllByLocationAction);
  _playerGetAllAction = std::move(playerGetAllAction);
  _baseQuickSellPriceGetAllAction = std::move(baseQuickSellPriceGetAllAction);
  _userPlayerGetAllWithContentAction = std::move(userPlayerGetAllWithContentAction);
  _userEntityReferenceViewModelMapper = std::move(userEntityReferenceViewModelMapper);
}

void UnassignedPlayerOverlayDefinition::CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) {
  OverlayDefinition::CollectInjectionMethods(methods);
  methods.Add(&UnassignedPlayerOverlayDefinition::Constructor);
}

Engine::Task<bool> UnassignedPlayerOverlayDefinition::ShouldShow() {
  const UserPlayerList unassigned = co_await _userPlayerGetAllByLocationAction->ProcessAsync(UserPlayer::Location::Unassigned);
  // Leaves before the larger reads when nobody waits unplaced; `parameters` then keeps its earlier
  // content.
  if (unassigned.empty()) co_return false;
  // Read for their caches only: the overlay's screen reads through them.
  auto players = _playerGetAllAction->ProcessAsync();
  auto prices = _baseQuickSellPriceGetAllAction->ProcessAsync();
  auto owned = _userPlayerGetAllWithContentAction->ProcessAsync();
  // The results are dropped, but all three reads must finish before the overlay is reported as
  // due, so that its screen finds them done.
  co_await Engine::WhenAll(std::move(players), std::move(prices), std::move(owned));

  auto entities = std::make_shared<std::vector<Orvex::Content::UserEntityReferenceViewModelPtr>>();
  for (const UserPlayerPtr& player : unassigned) {
    if (!player) continue;
    auto reference = std::make_shared<Orvex::Content::UserEntityReference>();
    // Two different ids: owned player 9001 of card 42 gives a reference with id 9001 whose entity
    // has id 42.
    reference->id = player->id;
    reference->entity = std::make_shared<Orvex::Content::EntityReference>();
    reference->entity->id = player->baseId;
    reference->entity->typeId = static_cast<std::int32_t>(Orvex::Content::VNTEntityType::Player);
    // An id below 1 means no behaviour, and the reference's field stays unset. Otherwise the
    // behaviour gets its id and an empty property list rather than a null one.
    if (player->behaviourId >= 1) {
      reference->behaviour = std::make_shared<Orvex::Content::Behaviour>();
      reference->behaviour->id = player->behaviourId;
      reference->behaviour->properties = std::make_shared<std::vector<Orvex::Content::Behaviour::Property>>();
    }
    entities->push_back(_userEntityReferenceViewModelMapper->MapSingle(reference));
  }
  // The check can run more than once, so whatever an earlier run left is cleared before the new
  // list goes in.
  parameters->Clear();
  parameters->Set("entities", Orvex::Core::Value(entities));
  co_return true;
}

}  // namespace VNT::Players
