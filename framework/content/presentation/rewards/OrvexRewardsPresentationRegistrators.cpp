/*
 * Ties the reward presentation interfaces to their implementations. The reward collection is
 * shared state: the load handler fills the instance from which the user reward mapper later takes
 * its content, so both must be given the same one.
 */
#include "framework/content/presentation/rewards/OrvexRewardsPresentationRegistrators.h"

#include "framework/content/presentation/rewards/RewardPresentation.h"
#include "framework/core/container/DependencyContainer.h"

namespace Orvex::Content {

void OrvexRewardsPresentationDependencyRegistrator::Register(Core::DependencyContainer& registrator) {
  registrator.Register<IRewardViewModelCollection, RewardViewModelCollection>(Core::DependencyScope::Singleton);
  registrator.Register<IRewardViewModelMapper, RewardViewModelMapper>(Core::DependencyScope::Singleton);
  registrator.Register<IUserRewardViewModelMapper, UserRewardViewModelMapper>(Core::DependencyScope::Singleton);
}

}  // namespace Orvex::Content
