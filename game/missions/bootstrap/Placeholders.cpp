#include "game/missions/bootstrap/Placeholders.h"

#include "framework/core/container/DependencyContainer.h"

namespace VNT::Missions {

void OrvexMissionsDependencyRegistrator::Register(Orvex::Core::DependencyContainer& container) {
  container.Register<IChallengeGetAllAction, ChallengeGetAllAction>(Orvex::Core::DependencyScope::Singleton);
  container.Register<IMissionCollectionGetAllAction, MissionCollectionGetAllAction>(Orvex::Core::DependencyScope::Singleton);
  container.Register<IMissionGetAllAction, MissionGetAllAction>(Orvex::Core::DependencyScope::Singleton);
  container.Register<IUserMissionGetAllAction, UserMissionGetAllAction>(Orvex::Core::DependencyScope::Singleton);
  container.Register<IMissionCompleteUserConsumableApplyHandler, MissionCompleteUserConsumableApplyHandler>(Orvex::Core::DependencyScope::Singleton);
  container.Register<IUserMissionAssignFromUserEntityReferenceAction, UserMissionAssignFromUserEntityReferenceAction>(Orvex::Core::DependencyScope::Singleton);
  container.Register<IUserMissionCollectionAssignFromUserEntityReferenceAction, UserMissionCollectionAssignFromUserEntityReferenceAction>(Orvex::Core::DependencyScope::Singleton);
}

}  // namespace VNT::Missions
