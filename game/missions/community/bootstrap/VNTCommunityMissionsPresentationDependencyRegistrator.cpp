/*
 * Binds the community mission presenters and the mapper of their view models.
 */
#include "game/missions/community/bootstrap/VNTCommunityMissionsPresentationDependencyRegistrator.h"

#include "framework/core/container/DependencyContainer.h"
#include "game/missions/community/presentation/CommunityMissionPresenters.h"

namespace VNT::Missions::Community {

void VNTCommunityMissionsPresentationDependencyRegistrator::Register(Orvex::Core::DependencyContainer& container) {
  using Orvex::Core::DependencyScope;
  // Each resolve makes a new presenter, so two tiles shown together do not share state. The mapper
  // below is one shared instance and must not keep anything that belongs to a single screen.
  container.Register<ICommunityMissionPresenter, CommunityMissionPresenter>(DependencyScope::PerResolve);
  container.Register<ICommunityMissionTilePresenter, CommunityMissionTilePresenter>(DependencyScope::PerResolve);
  container.Register<ICommunityMissionViewModelMapper, CommunityMissionViewModelMapper>(DependencyScope::Singleton);
}

}  // namespace VNT::Missions::Community
