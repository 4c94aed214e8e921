#include "game/missions/challenges/presentation/UserChallengeViewModel.h"

namespace VNT::Missions {

EntityList UserChallengeViewModel::GetSelectedUserEntityReferences() const {
  EntityList references;
  references.reserve(progress.size());
  for (const auto& [index, entry] : progress) {
    auto reference = std::make_shared<Orvex::Content::UserEntityReference>();
    reference->entity = std::make_shared<Orvex::Content::EntityReference>();
    reference->behaviour = std::make_shared<Orvex::Content::Behaviour>();
    if (entry) {
      reference->id = entry->id;
      if (entry->entity) {
        reference->entity->id = entry->entity->id;
        reference->entity->name = entry->entity->name;
        reference->entity->typeId = entry->entity->typeId;
      }
    }
    references.push_back(std::move(reference));
  }
  return references;
}

bool UserChallengeViewModel::IsLocked() const {
  if (!mission || !mission->lockedByMissions) return false;
  for (const auto& locking : *mission->lockedByMissions)
    if (locking && !locking->isClaimed()) return true;
  return false;
}

bool UserChallengeViewModel::IsLockedByCondition(MissionLockedConditionDefinitionPtr& condition) const {
  condition = nullptr;
  if (!mission || !mission->content || !mission->content->definition) return false;
  std::shared_ptr<MissionLockedConditionMetadata> metadata;
  if (!mission->content->definition->metadata.TryGetMetaData(metadata)) return false;
  condition = metadata->FirstLocked();
  return condition != nullptr;
}

}  // namespace VNT::Missions
