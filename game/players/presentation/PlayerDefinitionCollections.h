#pragma once
// What screens read of the designers' player definitions: the localized names of rarities and
// qualities, and of positions. Interfaces only so far; the collections are configuration assets
// of the players' presentation, registered under these interfaces when they are built.
#include <cstdint>
#include <memory>

#include "engine/text/LocalizedString.h"
#include "game/players/data/Player.h"

namespace VNT::Players {

enum class PlayerLocalizationType : std::int32_t { Title = 0 };

struct PlayerRarityDefinition {
  Engine::LocalizedString rarityLocalization;
  Engine::LocalizedString qualityLocalization;
};
using PlayerRarityDefinitionPtr = std::shared_ptr<PlayerRarityDefinition>;

class IPlayerRarityDefinitionCollection {
 public:
  virtual ~IPlayerRarityDefinitionCollection() = default;
  // The definition of a rarity or quality number, or none.
  virtual PlayerRarityDefinitionPtr GetByRarity(std::int64_t rarity) = 0;
  virtual PlayerRarityDefinitionPtr GetByQuality(std::int64_t quality) = 0;
};

class IPlayerPositionCollection {
 public:
  virtual ~IPlayerPositionCollection() = default;
  virtual Engine::LocalizedString GetPositionLocalization(Player::Position position, PlayerLocalizationType type) = 0;
};

}  // namespace VNT::Players
