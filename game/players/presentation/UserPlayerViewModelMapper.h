#pragma once
// Maps owned players to the view models screens bind. Least form: the interface only.
//
//   MapMany(players, allPlayers)   one view model per owned player, in order; `allPlayers` is the
//                                  content's player list to look the cards up in, or none
#include <memory>
#include <vector>

#include "game/players/data/Player.h"
#include "game/players/data/UserPlayer.h"
#include "game/players/presentation/UserPlayerViewModel.h"

namespace VNT::Players {

using PlayerList = std::shared_ptr<std::vector<std::shared_ptr<Player>>>;

class IUserPlayerViewModelMapper {
 public:
  virtual ~IUserPlayerViewModelMapper() = default;
  virtual std::vector<UserPlayerViewModelPtr> MapMany(const UserPlayerList& players, PlayerList allPlayers) = 0;
};

}  // namespace VNT::Players
