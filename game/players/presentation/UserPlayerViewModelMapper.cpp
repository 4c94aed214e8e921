#include "game/players/presentation/UserPlayerViewModelMapper.h"

namespace VNT::Players {

std::vector<UserPlayerViewModelPtr> UserPlayerViewModelMapper::MapMany(const PlayerList& players, const UserPlayersByPosition&) {
  std::vector<UserPlayerViewModelPtr> models;
  models.reserve(players.size());
  for (const auto& player : players) {
    if (!player) continue;
    auto model = std::make_shared<UserPlayerViewModel>(UserPlayer::Location::Unknown, false);
    model->baseId = player->id;
    models.push_back(std::move(model));
  }
  return models;
}

}  // namespace VNT::Players
