/*
 * Plugs the leagues feature into the start-up through the hooks of a game module. Actions go into
 * the start-up's registration table, while the format source, the interactor, the mappers and the
 * presenters go straight into the container. The last hook ties several league reads into one
 * preload group. It resolves those reads while building the group, so it depends on the earlier
 * registrations, including ones made by the league and standings registrators.
 */
#include "game/leagues/bootstrap/LeaguesModule.h"
#include "startup/modules/GameRegistrations.h"
#include "startup/modules/Resolve.h"

#include "framework/actions/ScriptableActionRegistratorExtensions.h"
#include "game/leagues/bootstrap/LeagueRegistrators.h"
#include "game/leagues/logic/StandingActions.h"
#include "game/leagues/presentation/FranchiseDropdownPresenter.h"
#include "game/leagues/presentation/LeagueMatchStatistics.h"
#include "game/leagues/data/League.h"
#include "game/leagues/data/FranchiseFormatDataSources.h"
#include "game/leagues/data/LeagueDataSources.h"
#include "game/leagues/logic/FranchiseFormatActions.h"
#include "game/leagues/logic/LeagueActions.h"
#include "game/leagues/logic/RecentMatchActions.h"
#include "game/leagues/presentation/LeagueMapAction.h"
#include "game/leagues/presentation/LeagueViewModelMappers.h"
#include "game/leagues/logic/LeagueJoinActions.h"
#include "game/leagues/logic/MatchInteractor.h"
#include "game/leagues/presentation/CountDownTimerPresenter.h"
#include "game/leagues/presentation/LeagueJoinPresenter.h"
#include "game/leagues/presentation/SessionLeagueJoinTemplate.h"
#include "game/leagues/presentation/SessionLeagueJoinViewController.h"
#include "engine/content/AssetRegistry.h"
#include "engine/core/GameObject.h"

namespace VNT::Leagues {

using Orvex::Core::DependencyScope;

using Startup::Resolve;

// Each action is added under its own GameRegistration value, not put directly into a container.
// Keep the value, the interface and the class in step when adding one.
void LeaguesModule::RegisterDependencies(Startup::GameRegistrations& registrations) {
  using Startup::GameRegistration;
  registrations.Add<IMatchGetRecentLeagueWithParticipantsAction, MatchGetRecentLeagueWithParticipantsAction>(
      GameRegistration::MatchGetRecentLeagueWithParticipants, DependencyScope::Singleton);
  registrations.Add<IMatchGetRecentWithParticipantsAction, MatchGetRecentWithParticipantsAction>(
      GameRegistration::MatchGetRecentWithParticipants, DependencyScope::Singleton);
  registrations.Add<IFranchiseFormatGetAllInLeagueAction, FranchiseFormatGetAllInLeagueAction>(
      GameRegistration::FranchiseFormatGetAllInLeague, DependencyScope::Singleton);
  registrations.Add<IFranchiseFormatGetAllInLeagueByFranchiseAction, FranchiseFormatGetAllInLeagueByFranchiseAction>(
      GameRegistration::FranchiseFormatGetAllInLeagueByFranchise, DependencyScope::Singleton);
  registrations.Add<IFranchiseFormatDeleteAction, FranchiseFormatDeleteAction>(GameRegistration::FranchiseFormatDelete,
                                                                              DependencyScope::Singleton);
  // Registers only the group's type. Its members and its handler are set in RegisterPreloadGroups.
  registrations.Add<ILeaguePreloadGroup, LeaguePreloadGroupAction>(GameRegistration::LeaguePreloadGroup,
                                                                  DependencyScope::Singleton);
}

// Needs IApiClient and ICache to be registered already, since both are resolved on the spot.
void LeaguesModule::RegisterData(Container& container) {
  auto apiClient = container.Resolve<Orvex::Core::IApiClient>();
  auto cache = container.Resolve<Orvex::Core::ICache>();
  // The interface is bound to the caching layer because a leave must also clean up cached entries.
  // A caller using the bare API source would leave the old format list and the franchise's cached
  // league in place.
  container.RegisterSingleton<IFranchiseFormatDataSource>(
      std::make_shared<FranchiseFormatCachedDataSource>(std::make_shared<FranchiseFormatDataSource>(apiClient), cache));
}

void LeaguesModule::RegisterLogic(Container& container) {
  container.Register<IMatchInteractor, MatchInteractor>(DependencyScope::Singleton);
}

// Scope follows the role here: mappers are singletons, while presenters are made per resolve, so
// two screens showing the same kind of presenter do not share its state.
void LeaguesModule::RegisterPresentation(Container& container) {
  container.Register<IFranchiseDropdownViewModelMapper, FranchiseDropdownViewModelMapper>(DependencyScope::Singleton);
  container.Register<IFranchiseDropDownPresenter, FranchiseDropdownPresenter>(DependencyScope::PerResolve);
  container.Register<IFranchiseFormatViewModelMapper, FranchiseFormatViewModelMapper>(DependencyScope::Singleton);
  container.Register<ILeagueMatchStaticsViewModelMapper, LeagueMatchStaticsViewModelMapper>(DependencyScope::Singleton);
  container.Register<ILeagueJoinPresenter, LeagueJoinPresenter>(DependencyScope::PerResolve);
  container.Register<ICountDownTimerViewModelMapper, CountDownTimerViewModelMapper>(DependencyScope::Singleton);
  container.Register<ICountDownTimerPresenter, CountDownTimerPresenter>(DependencyScope::PerResolve);
  // The deep links that open the league-join screens name their view types.
  RegisterLeagueJoinViewTypes();
}

// Registers a factory under a name, not a finished object. The string is the lookup key, so
// whoever loads this prefab must use exactly the same text.
void LeaguesModule::RegisterTemplates() {
  Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>("SessionLeagueJoin", [] { return MakeSessionLeagueJoinTemplate(); });
}

// The five members are resolved as the list is built, so their interfaces must be registered
// before this call. The standings read comes from the standings registrator and the format read
// from RegisterDependencies above.
void LeaguesModule::RegisterPreloadGroups(HandlerRegistrator* self) {
  // The std::int64_t is the group's input type. LeagueMapAction is attached as a handler of the
  // group and is not a sixth member, so it belongs to the group as a whole and not to one of the
  // reads.
  Orvex::Actions::CreateActionGroup<ILeaguePreloadGroup, LeaguePreloadGroupAction, std::int64_t>(
      self, {Resolve<IUserGetAllInLeagueAction>(), Resolve<IFranchiseFormatGetAllInLeagueAction>(), Resolve<ILeagueMatchGetAllAction>(),
             Resolve<IStandingGetAllAction>(), Resolve<ILeagueRunTimerGetAction>()})
      .AddHandler<LeagueMapAction>();
}

}  // namespace VNT::Leagues
