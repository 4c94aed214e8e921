/*
 * Binds the challenge screens' presenters and the two actions to their interfaces. Unlike the
 * mappers and the collection, which are shared singletons, these bindings are PerResolve, so two
 * tiles in one list do not share a presenter.
 */
#include "game/missions/challenges/presentation/bootstrap/VNTMissionsChallengesPresentationDependencyRegistrator.h"

#include "framework/core/container/DependencyContainer.h"
#include "game/missions/challenges/presentation/ChallengeAutoFillAction.h"
#include "game/missions/challenges/presentation/ChallengeOverviewPresenter.h"
#include "game/missions/challenges/presentation/ChallengePlayerSelectPresenter.h"
#include "game/missions/challenges/presentation/ChallengeRequirementsPresenter.h"
#include "game/missions/challenges/presentation/ChallengeSolvePresenter.h"
#include "game/missions/challenges/presentation/ChallengeTilePresenter.h"
#include "startup/account/presentation/AccountSessionVariables.h"
#include "game/missions/challenges/presentation/UserChallengeProgressRefreshAction.h"

namespace VNT::Missions {

void VNTMissionsChallengesPresentationDependencyRegistrator::Register(Orvex::Core::DependencyContainer& container) {
  using Orvex::Core::DependencyScope;
  // Resolving the action twice gives two objects, so code that has to share one passes it along
  // instead of resolving it again.
  container.Register<IChallengeAutoFillAction, ChallengeAutoFillAction>(DependencyScope::PerResolve);
  container.Register<IUserChallengeProgressRefreshAction, UserChallengeProgressRefreshAction>(DependencyScope::PerResolve);
  container.Register<IChallengeTilePresenter, ChallengeTilePresenter>(DependencyScope::PerResolve);
  container.Register<IChallengeOverviewPresenter, ChallengeOverviewPresenter>(DependencyScope::PerResolve);
  container.Register<IChallengeSolvePresenter, ChallengeSolvePresenter>(DependencyScope::PerResolve);
  // The group presenter has no include under its own name; its types come in with one of the
  // headers above, so check this line before dropping an include that looks unneeded.
  container.Register<IChallengeGroupPresenter, ChallengeGroupPresenter>(DependencyScope::PerResolve);
  container.Register<IChallengePlayerSelectPresenter, ChallengePlayerSelectPresenter>(DependencyScope::PerResolve);
  container.Register<IChallengeRequirementsPresenter, ChallengeRequirementsPresenter>(DependencyScope::PerResolve);
}

}  // namespace VNT::Missions
