#pragma once
// The depth order of a position: a player's depth index is the place of its owned-player id in the
// line-up's list for its card position; a player missing from that list has −1 (so comes first);
// without an entry for the position every player has 0. Orderings by it are stable.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "game/playbook/data/Tactics.h"
#include "game/players/presentation/UserPlayerViewModel.h"

namespace VNT::Playbook::LineupDepth {

inline Players::Player::Position PositionOf(const Players::UserPlayerViewModelPtr& player) {
  return player && player->content ? player->content->position : Players::Player::Position::Unknown;
}

inline std::int32_t IndexOf(const Lineup* lineup, Players::Player::Position position, std::int64_t id) {
  if (!lineup) return 0;
  for (const auto& entry : lineup->positions) {
    if (entry.position != position) continue;
    const auto found = std::find(entry.playerIds.begin(), entry.playerIds.end(), id);
    return found == entry.playerIds.end() ? -1 : static_cast<std::int32_t>(found - entry.playerIds.begin());
  }
  return 0;
}

inline void SortByDepth(std::vector<Players::UserPlayerViewModelPtr>& players, const Lineup* lineup) {
  std::stable_sort(players.begin(), players.end(), [lineup](const auto& a, const auto& b) {
    return IndexOf(lineup, PositionOf(a), a->id) < IndexOf(lineup, PositionOf(b), b->id);
  });
}

}  // namespace VNT::Playbook::LineupDepth
