#pragma once
// The players module's parts the game's registrators name: the consumable-apply interactor (least
// form) and the player-statistics data sources (data/PlayerStatisticsDataSources.h).
#include <memory>

#include "game/players/data/PlayerStatisticsDataSources.h"

namespace VNT::Players {

class IPlayerConsumableApplyInteractor {
 public:
  virtual ~IPlayerConsumableApplyInteractor() = default;
};
class PlayerConsumableApplyInteractor final : public IPlayerConsumableApplyInteractor {};

}  // namespace VNT::Players
