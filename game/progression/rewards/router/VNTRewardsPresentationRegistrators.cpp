/*
 * Binds the reward presentation's interfaces to their classes in the container.
 */
#include "game/progression/rewards/router/VNTRewardsPresentationRegistrators.h"

#include "engine/core/Scene.h"
#include "framework/core/container/DependencyContainer.h"
#include "game/progression/presentation/RewardClaimScreens.h"
#include "game/progression/rewards/router/RewardRouter.h"

namespace VNT::Progression {

void VNTRewardsPresentationDependencyRegistrator::Register(Orvex::Core::DependencyContainer& container) {
  using Orvex::Core::DependencyScope;
  // The router subscribes itself to the bus and keeps a queue and a busy flag, so a second
  // instance would present the same requests again.
  container.Register<IRewardRouter, RewardRouter>(DependencyScope::FromSceneHierarchy);
  container.Register<IDefaultRewardClaimPresenter, DefaultRewardClaimPresenter>(DependencyScope::PerResolve);
  container.Register<IRewardOverviewPresenter, RewardOverviewPresenter>(DependencyScope::PerResolve);
}

}  // namespace VNT::Progression
