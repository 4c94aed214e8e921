/*
 * Turns a player position into designer-written text by using its number as an index into a list
 * read from a configuration asset. Deserialize fills a collection's list, and the getters then
 * look entries up through the shared EntryOf, which also does the reporting of gaps. Each
 * collection keeps its own list and its own record of reported positions, and a new read replaces
 * both together.
 */
#include "game/players/presentation/PlayerDefinitionCollections.h"

#include <string>

#include "engine/content/AssetReader.h"
#include "framework/content/presentation/core/DefinitionFields.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "framework/core/foundation/EnumNames.h"
#include "framework/core/foundation/Log.h"

namespace VNT::Players {

using Orvex::Core::Log;
using Orvex::Core::LogChannel;

namespace {

// The entry of `position`, or none; a missing one is logged the first time per collection.
template <class T>
const T* EntryOf(const std::vector<T>& list, Player::Position position, std::set<std::int32_t>& reported,
                 const std::string& collection) {
  // The sign is tested before the cast, because a negative number turned into std::size_t would
  // become a huge index. With 15 entries, 14 finds the last one and 15 finds none.
  const auto index = static_cast<std::int32_t>(position);
  if (index >= 0 && static_cast<std::size_t>(index) < list.size()) return &list[static_cast<std::size_t>(index)];
  // insert yields true only for a number not yet in the set, so a card redrawn many times logs its
  // gap once.
  if (reported.insert(index).second)
    Log::Warning(LogChannel::UI, collection + " has no entry for position " + Orvex::Core::EnumName(position) + ".");
  // The returned pointers point into the caller's vector and last only until that list changes.
  return nullptr;
}

}  // namespace

Engine::LocalizedString PlayerLocalizedPositionCollection::GetPositionLocalization(Player::Position position,
                                                                                  PlayerLocalizationType type) {
  const auto* entry = EntryOf(playerPositionDefinitions, position, _reportedMissing, "PlayerLocalizedPositionCollection");
  if (!entry) return {};
  // Any type other than Abbreviation falls to the title here, while the rating titles below fall
  // to the abbreviation.
  return type == PlayerLocalizationType::Abbreviation ? entry->abbreviation : entry->title;
}

void PlayerLocalizedPositionCollection::Deserialize(const Engine::AssetReader& fields) {
  // Without the clear, a second read would append behind the old entries, and lookups would keep
  // answering from the old ones.
  playerPositionDefinitions.clear();
  // The order in the data is the index, so skipping an entry here would shift every later position
  // by one.
  for (const auto& entry : fields.GetObjectList("playerPositionDefinitions"))
    playerPositionDefinitions.push_back({Orvex::Content::ReadLocalizedString(entry, "title"),
                                         Orvex::Content::ReadLocalizedString(entry, "abbreviation")});
  _reportedMissing.clear();
}

Engine::LocalizedString PlayerLocalizedRatingTitleCollection::GetLocalization(Player::Position position,
                                                                             PlayerLocalizationType type) {
  const auto* entry = EntryOf(localizedRatingDefinition, position, _reportedMissing, "PlayerLocalizedRatingTitleCollection");
  if (!entry) return {};
  return type == PlayerLocalizationType::Title ? entry->title : entry->abbreviation;
}

void PlayerLocalizedRatingTitleCollection::Deserialize(const Engine::AssetReader& fields) {
  localizedRatingDefinition.clear();
  for (const auto& entry : fields.GetObjectList("localizedRatingDefinition"))
    localizedRatingDefinition.push_back({Orvex::Content::ReadLocalizedString(entry, "title"),
                                         Orvex::Content::ReadLocalizedString(entry, "abbreviation")});
  // A fresh list gets to report its own gaps, even for positions already logged for the previous
  // one.
  _reportedMissing.clear();
}

Engine::LocalizedString PlayerLocalizedRatingDescriptionCollection::GetLocalization(Player::Position position) {
  const auto* entry =
      EntryOf(ratingDescriptionDefinitions, position, _reportedMissing, "PlayerLocalizedRatingDescriptionCollection");
  return entry ? entry->description : Engine::LocalizedString();
}

void PlayerLocalizedRatingDescriptionCollection::Deserialize(const Engine::AssetReader& fields) {
  ratingDescriptionDefinitions.clear();
  for (const auto& entry : fields.GetObjectList("ratingDescriptionDefinitions"))
    ratingDescriptionDefinitions.push_back({Orvex::Content::ReadLocalizedString(entry, "description")});
  _reportedMissing.clear();
}

void RegisterPlayerDefinitionAssetTypes() {
  using Orvex::Core::ConfigAssetRegistry;
  ConfigAssetRegistry::RegisterType<PlayerLocalizedPositionCollection>();
  ConfigAssetRegistry::RegisterType<PlayerLocalizedRatingTitleCollection>();
  ConfigAssetRegistry::RegisterType<PlayerLocalizedRatingDescriptionCollection>();
}

}  // namespace VNT::Players
