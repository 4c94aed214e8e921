#include "game/leagues/bootstrap/LeaguesModule.h"
#include "game/leagues/bootstrap/LeagueOverlayAssetTypes.h"
#include "startup/modules/Resolve.h"

#include "framework/actions/ScriptableActionRegistratorExtensions.h"
#include "game/leagues/bootstrap/Placeholders.h"
#include "game/leagues/data/League.h"
#include "game/leagues/data/LeagueDataSources.h"
#include "game/leagues/logic/LeagueActions.h"
#include "game/leagues/logic/LeagueJoinActions.h"
#include "game/leagues/presentation/LeagueJoinPresenter.h"
#include "game/leagues/presentation/SessionLeagueJoinViewController.h"

namespace VNT::Leagues {

using Orvex::Core::DependencyScope;

using Startup::Resolve;

void LeaguesModule::RegisterDependencies(Container& container) {
  container.Register<IMatchGetRecentLeagueWithParticipantsAction, MatchGetRecentLeagueWithParticipantsAction>(DependencyScope::Singleton);
  container.Register<IMatchGetRecentWithParticipantsAction, MatchGetRecentWithParticipantsAction>(DependencyScope::Singleton);
  container.Register<IFranchiseFormatGetAllInLeagueByFranchiseAction, FranchiseFormatGetAllInLeagueByFranchiseAction>(DependencyScope::Singleton);
  container.Register<IFranchiseFormatDeleteAction, FranchiseFormatDeleteAction>(DependencyScope::Singleton);
  container.Register<ILeaguePreloadGroup, LeaguePreloadGroupAction>(DependencyScope::Singleton);
  container.Register<ILeagueJoinAction, LeagueJoinAction>(DependencyScope::Singleton);
  container.Register<ILeagueJoinByIdAction, LeagueJoinByIdAction>(DependencyScope::Singleton);
}

void LeaguesModule::RegisterData(Container& container) {
  auto apiClient = container.Resolve<Orvex::Core::IApiClient>();
  auto cache = container.Resolve<Orvex::Core::ICache>();
  container.RegisterSingleton<IFranchiseFormatDataSource>(
      std::make_shared<FranchiseFormatCachedDataSource>(std::make_shared<FranchiseFormatDataSource>(apiClient), cache));
  container.RegisterSingleton<ILeagueDataSource>(std::make_shared<LeagueDataSource>(apiClient));
}

void LeaguesModule::RegisterLogic(Container& container) {
  container.Register<IMatchInteractor, MatchInteractor>(DependencyScope::Singleton);
}

void LeaguesModule::RegisterPresentation(Container& container) {
  container.Register<IFranchiseDropdownViewModelMapper, FranchiseDropdownViewModelMapper>(DependencyScope::Singleton);
  container.Register<IFranchiseFormatViewModelMapper, FranchiseFormatViewModelMapper>(DependencyScope::Singleton);
  container.Register<ILeagueMatchStaticsViewModelMapper, LeagueMatchStaticsViewModelMapper>(DependencyScope::Singleton);
  container.Register<ILeagueJoinPresenter, LeagueJoinPresenter>(DependencyScope::PerResolve);
  // The deep links that open the league-join screens name their view types.
  RegisterLeagueJoinViewTypes();
}

void LeaguesModule::RegisterPreloadGroups(HandlerRegistrator* self) {
  Orvex::Actions::CreateActionGroup<ILeaguePreloadGroup, LeaguePreloadGroupAction, std::int64_t>(
      self, {Resolve<IUserGetAllInLeagueAction>(), Resolve<IFranchiseFormatGetAllInLeagueAction>(), Resolve<ILeagueMatchGetAllAction>(),
             Resolve<IStandingGetAllAction>(), Resolve<ILeagueRunTimerGetAction>()})
      .AddHandler<LeagueMapAction>();
}

void LeaguesModule::RegisterAssetTypes() { RegisterLeagueOverlayAssetTypes(); }

}  // namespace VNT::Leagues
