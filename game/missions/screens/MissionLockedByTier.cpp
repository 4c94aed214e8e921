/*
 * Locks a mission by comparing the injected tier's current level with the level read from the
 * data; both overrides call the base first, so its own injections and fields are handled too.
 */
#include "game/missions/screens/MissionLockedByTier.h"

#include "engine/content/AssetReader.h"
#include "game/content/presentation/Tiers.h"

namespace VNT::Missions {

void MissionLockedByTier::Constructor(std::shared_ptr<Orvex::Content::ITier> tier) { _tier = std::move(tier); }

void MissionLockedByTier::CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) {
  MissionLockedConditionDefinition::CollectInjectionMethods(methods);
  methods.Add(&MissionLockedByTier::Constructor);
}

bool MissionLockedByTier::IsLocked() {
  if (!_tier) return false;
  const auto& current = _tier->current();
  // Strict comparison: with _tierLevel 5, level 5 is open and 6 is locked.
  return current && current->level > _tierLevel;
}

void MissionLockedByTier::Deserialize(const Engine::AssetReader& fields) {
  MissionLockedConditionDefinition::Deserialize(fields);
  _tierLevel = fields.GetInt("_tierLevel");
}

}  // namespace VNT::Missions
