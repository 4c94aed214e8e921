#pragma once
// The game's entity type ids (`EntityReference::typeId`). There are no values 13 and 14. Kept in
// Orvex::Content, the namespace of the references whose ids they name.
#include <cstdint>

namespace Orvex::Content {

enum class VNTEntityType : std::int32_t {
  Unknown = 0,
  Pack = 1,
  CoinStack = 2,
  Player = 3,
  DraftPack = 4,
  TierPointStack = 5,
  QuickMatch = 6,
  Item = 7,
  Currency = 8,
  QuickMatchRefresh = 9,
  DeprecatedNonSellablePlayer = 10,
  Duel = 11,
  Timer = 12,
  Consumable = 15,
  Collectible = 16,
  Missions = 17,
  MissionCollection = 18,
};

}  // namespace Orvex::Content
