#pragma once
// Least form of the challenge view models the solve screen and the challenge bindings read: a
// challenge mission with its challenge, the member challenges of a group and the squad placed so
// far. The view-model mappers, the rule view models and the challenge collection are not built
// here; screens get these records from their caller.
//
//   ChallengeDefinition     the designer's data of one challenge: its metadata bag (the auto-solve
//                           marker lives there)
//   ChallengeViewModel      the challenge: id, slot count, definition
//   UserChallengeViewModel  mission, challenge, member challenges, progress (slot index, owned
//                           entity) in no particular order, hasProgress
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "framework/content/presentation/entities/EntityViewModels.h"
#include "framework/core/foundation/OrvexMetadataCollection.h"
#include "game/missions/challenges/logic/ChallengeMessages.h"
#include "game/missions/presentation/MissionDefinitions.h"
#include "game/missions/presentation/UserMissionViewModel.h"

namespace VNT::Missions {

class ChallengeDefinition {
 public:
  std::int64_t id = 0;
  Orvex::Core::OrvexMetadataCollection metadata;
};

struct ChallengeViewModel : Orvex::Presentation::IBindable {
  std::int64_t id = 0;
  std::int32_t entityCount = 0;
  std::shared_ptr<ChallengeDefinition> definition;
};
using ChallengeViewModelPtr = std::shared_ptr<ChallengeViewModel>;

struct UserChallengeViewModel;
using UserChallengeViewModelPtr = std::shared_ptr<UserChallengeViewModel>;
using ChallengeProgressEntry = std::pair<std::int32_t, Orvex::Content::UserEntityReferenceViewModelPtr>;

struct UserChallengeViewModel : Orvex::Presentation::IBindable {
  UserMissionViewModelPtr mission;
  ChallengeViewModelPtr challenge;
  std::vector<UserChallengeViewModelPtr> challenges;  // the members of a group
  std::vector<ChallengeProgressEntry> progress;
  bool hasProgress = false;

  // One reference per progress entry, in list order: the owned id, the entity's id, name and type,
  // no entity behaviour, the empty behaviour.
  EntityList GetSelectedUserEntityReferences() const;
  // Some mission that locks this one is not claimed.
  bool IsLocked() const;
  // The mission definition's lock condition that holds, if any.
  bool IsLockedByCondition(MissionLockedConditionDefinitionPtr& condition) const;
};

}  // namespace VNT::Missions
