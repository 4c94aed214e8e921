/*
 * Fills the information screen, the details tab and the strength group with player view models.
 * Each controller's ViewDidLoad takes the player from the route context and hands it to its view,
 * which passes it to a bound card. On the information screen a UserPlayerModifiedMessage for the
 * shown id replaces the stored player and binds the header again, so IsPlayer, GetContext and the
 * card follow the same model.
 */
#include "game/players/screens/info/PlayerInformationScreens.h"

#include "engine/core/GameObject.h"
#include "game/players/screens/info/PlayerStatisticsScreen.h"

namespace VNT::Players {

// ---- Information screen --------------------------------------------------------------------------

void PlayerInformationView::Configure(UserPlayerViewModelPtr userPlayer) {
  if (auto* card = userPlayerBindableView.get()) card->Bind(std::move(userPlayer));
}

void PlayerInformationTabViewController::Constructor(std::shared_ptr<IUserPlayerViewModelMapper> userPlayerViewModelMapper,
                                                     std::shared_ptr<Orvex::Core::IMessageBus> messageBus) {
  _userPlayerViewModelMapper = std::move(userPlayerViewModelMapper);
  _messageBus = std::move(messageBus);
  // Messages may arrive before ViewDidLoad has set a player; IsPlayer is false until then, so
  // OnMessage drops them.
  if (_messageBus) _messageBus->Subscribe(SharedAs<PlayerInformationTabViewController>());
}

void PlayerInformationTabViewController::ViewDidLoad() {
  Base::ViewDidLoad();
  // Callers open the screen with the lower-case key; the tab base reads the other spelling only.
  if (const auto& route = context()) Orvex::Presentation::internal::ApplyLowerCaseInitialTabIndex(*route, _initialIndex);
  _userPlayer = RoutedPlayer(context());
  if (view) view->Configure(_userPlayer);
}

std::shared_ptr<Orvex::Core::Dictionary> PlayerInformationTabViewController::GetContext() {
  auto context = std::make_shared<Orvex::Core::Dictionary>();
  // Built afresh on each call, so a context asked for after a modification carries the re-mapped
  // player.
  context->Set("player", Orvex::Core::Value(_userPlayer));
  return context;
}

bool PlayerInformationTabViewController::IsPlayer(std::int64_t playerId) const { return _userPlayer && playerId == _userPlayer->id; }

void PlayerInformationTabViewController::OnMessage(const UserPlayerModifiedMessage& message) {
  // The message's player is checked before its id is read. Without a mapper the shown model stays
  // as it was.
  if (!message.userPlayer || !IsPlayer(message.userPlayer->id) || !_userPlayerViewModelMapper) return;
  _userPlayer = _userPlayerViewModelMapper->MapSingle(message.userPlayer, nullptr);
  if (view) view->Configure(_userPlayer);
}

Engine::Sequence PlayerInformationTabViewController::GeneratePlayerCardAppear() {
  // An unset animation yields an empty sequence, so callers need no null check.
  if (!_appearPlayerCard) return Engine::Sequence();
  auto sequence = _appearPlayerCard->GenerateSequence();
  if (auto* object = GetGameObject()) sequence.SetLink(*object);
  return sequence;
}

Engine::Sequence PlayerInformationTabViewController::GeneratePlayerCardDisappear() {
  return _disappearPlayerCard ? _disappearPlayerCard->GenerateSequence() : Engine::Sequence();
}

// ---- Details tab ---------------------------------------------------------------------------------

void PlayerDetailsView::Bind(UserPlayerViewModelPtr model) {
  if (auto* card = _bindableView.get()) card->Bind(std::move(model));
}

void PlayerDetailsViewController::ViewDidLoad() {
  EmbeddedViewController::ViewDidLoad();
  if (!view) return;
  // Without a remote collection the city counts as not offered and its container is hidden.
  const bool showCity = _remoteConfigCollection && _remoteConfigCollection->GetValue<bool>("PlayerDetails.City");
  if (auto* city = view->playerCityContainer.get())
    if (auto* object = city->GetGameObject()) object->SetActive(showCity);
  view->Bind(RoutedPlayer(context()));
}

// ---- Player-strength group -----------------------------------------------------------------------

void PlayersStatsGroupView::Configure(const UI::UserPlayerViewModels& players) {
  for (auto& view : _playerStatViews)
    if (auto* stat = view.get()) stat->Configure(players);
}

}  // namespace VNT::Players
