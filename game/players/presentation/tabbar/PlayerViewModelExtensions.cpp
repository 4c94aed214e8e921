/*
 * Sorts owned cards into a platoon and averages card ratings; both functions work only on the list
 * passed in and keep nothing between calls.
 */
#include "game/players/presentation/tabbar/PlayerViewModelExtensions.h"

#include <algorithm>

#include "engine/base/Exceptions.h"
#include "framework/core/foundation/EnumNames.h"
#include "game/players/presentation/tabbar/VNTUIConstants.h"

namespace VNT::UI::PlayerViewModelExtensions {

std::vector<Players::UserPlayerViewModelPtr> GetByPlatoon(const std::vector<Players::UserPlayerViewModelPtr>& players,
                                                          Players::Platoon platoon) {
  const auto& table = VNTUIConstants::positions();
  const auto entry = table.find(platoon);
  if (entry == table.end())
    throw Engine::ArgumentException("No positions for platoon " + Orvex::Core::EnumName(platoon) + ".", "platoon");
  std::vector<Players::UserPlayerViewModelPtr> out;
  // Null cards and cards without content are skipped before the position is read; a card listed
  // twice is kept twice.
  for (const auto& player : players)
    if (player && player->content &&
        std::find(entry->second.begin(), entry->second.end(), player->content->position) != entry->second.end())
      out.push_back(player);
  return out;
}

float SumRating(const std::vector<Players::UserPlayerViewModelPtr>& players) {
  if (players.empty()) return 0;
  float sum = 0;
  // A null card adds 0 but still counts in the divisor: 80, 90 and a null card give 170 / 3, about
  // 56.7.
  for (const auto& player : players) sum += static_cast<float>(player ? player->primaryRating() : 0);
  return sum / static_cast<float>(players.size());
}

}  // namespace VNT::UI::PlayerViewModelExtensions
