/*
 * Shares the two challenge mappers and the keyed challenge collection as singletons: the content
 * preload fills the collection and the user-challenge mapper looks challenges up in it, so both
 * have to resolve to the same instance.
 */
#include "game/missions/challenges/presentation/bootstrap/OrvexMissionsChallengesPresentationDependencyRegistrator.h"

#include "framework/core/container/DependencyContainer.h"
#include "game/missions/challenges/presentation/UserChallengeViewModel.h"

namespace VNT::Missions {

void OrvexMissionsChallengesPresentationDependencyRegistrator::Register(Orvex::Core::DependencyContainer& container) {
  using Orvex::Core::DependencyScope;
  container.Register<IChallengeViewModelMapper, ChallengeViewModelMapper>(DependencyScope::Singleton);
  container.Register<IUserChallengeViewModelMapper, UserChallengeViewModelMapper>(DependencyScope::Singleton);
  container.Register<IChallengeViewModelCollection, ChallengeViewModelCollection>(DependencyScope::Singleton);
}

}  // namespace VNT::Missions
