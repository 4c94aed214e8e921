/*
 * Binds the community mission data source and the actions over it. The API client and the cache
 * are resolved while this runs, so both must already be registered.
 */
#include "game/missions/community/bootstrap/VNTCommunityMissionsDependencyRegistrator.h"

#include "framework/core/container/DependencyContainer.h"
#include "game/missions/community/logic/CommunityMissionActions.h"

namespace VNT::Missions::Community {

void VNTCommunityMissionsDependencyRegistrator::Register(Orvex::Core::DependencyContainer& container) {
  using Orvex::Core::DependencyScope;
  auto apiClient = container.Resolve<Orvex::Core::IApiClient>();
  auto cache = container.Resolve<Orvex::Core::ICache>();
  // Callers of the interface get the cached source; the plain one is reachable only through it.
  container.RegisterSingleton<ICommunityMissionDataSource>(
      std::make_shared<CommunityMissionCachedDataSource>(std::make_shared<CommunityMissionDataSource>(apiClient), cache));
  container.Register<ICommunityMissionGetAllAction, CommunityMissionGetAllAction>(DependencyScope::Singleton);
  // Its one dependency is the get-all action, so both lookups read the missions by the same path.
  container.Register<ICommunityMissionGetByIdAction, CommunityMissionGetByIdAction>(DependencyScope::Singleton);
}

}  // namespace VNT::Missions::Community
