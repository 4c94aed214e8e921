#include "game/missions/path/bootstrap/VNTMissionsPathPresentationRegistrators.h"

#include "framework/core/container/DependencyContainer.h"
#include "framework/presentation/navigation/ViewTypeRegistry.h"
#include "game/missions/path/UserMissionPathPresenter.h"
#include "game/missions/path/UserMissionPathView.h"
#include "game/progression/rewards/router/RewardRouter.h"

namespace VNT::Missions::Path {

void VNTMissionsPathPresentationDependencyRegistrator::Register(Orvex::Core::DependencyContainer& container) {
  container.Register<IUserMissionPathPresenter, UserMissionPathPresenter>(Orvex::Core::DependencyScope::PerResolve);
  container.Register<IUserMissionPathNodeViewModelMapper, UserMissionPathNodeViewModelMapper>(Orvex::Core::DependencyScope::Singleton);
  // The path collections' trail and style metadata (vnt registers them before the configuration
  // assets load; here for whoever loads definitions after the registrators).
  RegisterMissionPathAssetTypes();
  // The collection overview and the mission toasts route to the path screen by its view contract.
  Orvex::Presentation::ViewTypeRegistry::Register<UserMissionPathView, IUserMissionPathView>();
}

}  // namespace VNT::Missions::Path
