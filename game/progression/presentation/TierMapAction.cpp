/*
 * Loads the tiers, maps them with the franchise's points and stores the result in the tier
 * session.
 */
#include "game/progression/presentation/TierMapAction.h"

#include "game/content/GameContentActions.h"
#include "game/content/presentation/Tiers.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Progression {

Engine::Task<void> TierMapAction::HandleAsync() {
  Orvex::Content::BaseTierList tiers = co_await _tiers->ProcessAsync();
  // Read after the await, so the points are those current once the tiers have arrived.
  const auto& franchise = _franchise->current();
  const std::int32_t points = franchise ? franchise->tierPoints : 0;
  const std::int32_t highest = franchise ? franchise->highestTierPoints : 0;
  _tier->SetTiers(_mapper->MapMany(tiers, points, highest), points);
}

}  // namespace VNT::Progression
