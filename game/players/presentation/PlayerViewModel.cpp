/*
 * Supplies a card's image file name and the comparison of two view models. GetAssetNameForPlayer
 * builds the name from the card id and adds a version when VersionOverrides has an entry for that
 * id.
 */
#include "game/players/presentation/PlayerViewModel.h"

namespace VNT::Players {

const std::unordered_map<std::int64_t, std::int32_t>& PlayerViewModel::VersionOverrides() {
  // Built on the first call and then shared by reference for the rest of the run.
  static const std::unordered_map<std::int64_t, std::int32_t> overrides;
  return overrides;
}

std::string PlayerViewModel::GetAssetNameForPlayer(std::int64_t cardId) {
  std::string suffix;
  const auto& overrides = VersionOverrides();
  // Card 42 gives "player_42.png"; an entry of 3 for it would give "player_42_3.png".
  if (auto found = overrides.find(cardId); found != overrides.end()) suffix = "_" + std::to_string(found->second);
  return "player_" + std::to_string(cardId) + suffix + ".png";
}

bool PlayerViewModel::operator==(const PlayerViewModel& other) const {
  // Age counts too, so one card mapped before and after a birthday gives unequal view models.
  return id == other.id && mainId == other.mainId && franchiseId == other.franchiseId && firstName == other.firstName &&
         lastName == other.lastName && fullName == other.fullName && birthTimestamp == other.birthTimestamp &&
         height == other.height && weight == other.weight && sellMinValue == other.sellMinValue &&
         sellMaxValue == other.sellMaxValue && sellCurrencyId == other.sellCurrencyId && quality == other.quality &&
         rarity == other.rarity && position == other.position && ratings == other.ratings && imageUrl == other.imageUrl &&
         wave == other.wave && isActive == other.isActive && age == other.age;
}

}  // namespace VNT::Players
