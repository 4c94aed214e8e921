#include "game/missions/path/bootstrap/VNTMissionsPathPresentationRegistrators.h"

#include "framework/core/container/DependencyContainer.h"
#include "game/missions/path/UserMissionPathPresenter.h"
#include "game/progression/rewards/router/RewardRouter.h"

namespace VNT::Missions::Path {

void VNTMissionsPathPresentationDependencyRegistrator::Register(Orvex::Core::DependencyContainer& container) {
  container.Register<IUserMissionPathPresenter, UserMissionPathPresenter>(Orvex::Core::DependencyScope::PerResolve);
  container.Register<IUserMissionPathNodeViewModelMapper, UserMissionPathNodeViewModelMapper>(Orvex::Core::DependencyScope::Singleton);
  // The path collections' trail and style metadata, readable before the mission definitions load.
  RegisterMissionPathAssetTypes();
}

}  // namespace VNT::Missions::Path
