#include "game/players/presentation/UserLineup.h"

namespace VNT::Players {

UserPlayerViewModelPtr UserLineup::GetUpgradeFor(const PlayerViewModel& player) const {
  for (const auto& member : _players)
    if (member && member->content && member->content->mainId == player.mainId) return nullptr;
  // The first of the lowest: a strict comparison keeps the earlier member on a tie.
  UserPlayerViewModelPtr answer;
  for (const auto& member : _players) {
    if (!member || !member->content || member->content->position != player.position) continue;
    if (member->primaryRating() >= player.primaryRating()) continue;
    if (!answer || member->primaryRating() < answer->primaryRating()) answer = member;
  }
  return answer;
}

}  // namespace VNT::Players
