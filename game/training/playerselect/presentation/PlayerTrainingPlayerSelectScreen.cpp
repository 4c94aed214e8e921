/*
 * Connects the player select view to its presenter and passes the routing context along.
 * ViewDidLoad marks the excluded players on the list and then starts the load, whose results reach
 * the view through the presenter. A tap comes back through the list's onPlayerSelected event, and
 * HandleOnPlayerSelected builds a fresh context for the next screen from the row and the received
 * one. AddListeners and RemoveListeners work as a pair around that event and share the token and
 * the remembered list.
 */
#include "game/training/playerselect/presentation/PlayerTrainingPlayerSelectScreen.h"

#include <cstdint>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/text/LocalizedString.h"
#include "framework/core/foundation/ValueOr.h"
#include "game/training/presentation/PlayerTrainingTrainingSelect.h"

namespace VNT::Training {

namespace {
using ExcludedIds = std::shared_ptr<std::vector<std::int64_t>>;
}  // namespace

void PlayerTrainingPlayerSelectViewController::ViewDidLoad() {
  ModalViewController::ViewDidLoad();
  // A context without the key disables nobody.
  const auto excluded = Orvex::Core::ValueOr<ExcludedIds>(context(), PlayerTrainingPlayerSelectKeys::kExcludedPlayers, nullptr);
  auto exclusions = std::make_shared<UI::ExcludedPlayerList>();
  if (excluded) {
    const Engine::LocalizedString reason(kReasonTable, kReasonKey);
    for (const std::int64_t id : *excluded) exclusions->emplace_back(id, reason);
  }
  // Set before the load starts, so the exclusions are in place when the first cards arrive. An
  // empty list is handed over too when nobody is excluded.
  if (auto* list = view ? view->collectionView() : nullptr) list->SetExcludedPlayers(std::move(exclusions));
  if (!_presenter) return;
  Players::PlayerPreFilter rosterOnly = [](const Players::UserPlayer& owned, const Players::Player&) {
    return owned.location == Players::UserPlayer::Location::Roster;
  };
  _presenter->LoadDataAsync(-1, std::move(rosterOnly), nullptr).Forget();
}

void PlayerTrainingPlayerSelectViewController::HandleOnPlayerSelected(const PlayerTrainingPlayerRow& row) {
  auto next = std::make_shared<Orvex::Core::Dictionary>();
  // The first element of the row tuple is the player's view model; starter flag and depth are not
  // passed on.
  next->Set(PlayerTrainingTrainingSelectKeys::kPlayer, Orvex::Core::Value(std::get<0>(row)));
  // Passed on as received; a key the centre did not give stays absent.
  Orvex::Core::Value value;
  if (const auto& received = context()) {
    for (const char* key : {PlayerTrainingPlayerSelectKeys::kExcludedPlayers, PlayerTrainingPlayerSelectKeys::kCompletion})
      if (received->TryGetValue(key, value)) next->Set(key, value);
  }
  if (_presenter) _presenter->OpenTrainingSelect(std::move(next));
}

void PlayerTrainingPlayerSelectViewController::AddListeners() {
  ModalViewController::AddListeners();
  auto* list = view ? view->collectionView() : nullptr;
  if (!list) return;
  _subscribed = list;
  std::weak_ptr<PlayerTrainingPlayerSelectViewController> weak = SharedAs<PlayerTrainingPlayerSelectViewController>();
  // The list keeps this callback, so it captures a weak pointer: a tap after the controller is
  // gone does nothing, and the subscription does not keep the controller alive.
  _selectToken = list->onPlayerSelected.Add([weak](PlayerTrainingPlayerRow row) {
    if (auto self = weak.lock()) self->HandleOnPlayerSelected(row);
  });
}

void PlayerTrainingPlayerSelectViewController::RemoveListeners() {
  ModalViewController::RemoveListeners();
  auto* list = view ? view->collectionView() : nullptr;
  // The token belongs to the list it was issued by. If the view now has a different list, or
  // nothing was subscribed, there is nothing to remove from it.
  if (!list || list != _subscribed) return;
  list->onPlayerSelected.Remove(_selectToken);
  _subscribed = nullptr;
}

}  // namespace VNT::Training
