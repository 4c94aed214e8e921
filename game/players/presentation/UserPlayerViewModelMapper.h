#pragma once
// Maps player cards to UserPlayerViewModels. Least form of the many form only: each card becomes
// the view model of a card the player does not own (location Unknown, not own) carrying the card's
// id as `baseId`, in the cards' order; a missing card is left out. The ownership and upgrade flags
// worked out against the owned players of the card's position come with the players module, which
// also gives the cards their ratings.
//
//   auto models = mapper->MapMany(cards, ownedByPosition);
#include <map>
#include <memory>
#include <vector>

#include "game/players/logic/PlayerGetAllActions.h"
#include "game/players/presentation/UserPlayerViewModel.h"

namespace VNT::Players {

// The franchise's owned players (each with its card) grouped by their card's position.
using UserPlayersByPosition = std::map<Player::Position, UserPlayerWithContentList>;

class IUserPlayerViewModelMapper {
 public:
  virtual ~IUserPlayerViewModelMapper() = default;
  virtual std::vector<UserPlayerViewModelPtr> MapMany(const PlayerList& players, const UserPlayersByPosition& allPlayers) = 0;
};

class UserPlayerViewModelMapper final : public IUserPlayerViewModelMapper {
 public:
  std::vector<UserPlayerViewModelPtr> MapMany(const PlayerList& players, const UserPlayersByPosition& allPlayers) override;
};

}  // namespace VNT::Players
