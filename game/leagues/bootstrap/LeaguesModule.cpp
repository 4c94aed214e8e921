#include "game/leagues/bootstrap/LeaguesModule.h"
#include "game/leagues/bootstrap/LeagueOverlayAssetTypes.h"

#include "framework/actions/ScriptableActionRegistratorExtensions.h"
#include "game/leagues/bootstrap/Placeholders.h"
#include "game/leagues/data/League.h"
#include "game/leagues/logic/LeagueActions.h"

namespace VNT::Leagues {

using Orvex::Core::DependencyScope;

namespace {
template <class T>
std::shared_ptr<T> Get() {
  return Orvex::Core::DependencyContainer::Instance().Resolve<T>();
}
}  // namespace

void LeaguesModule::RegisterDependencies(Container& container) {
  container.Register<ILeaguePreloadGroup, LeaguePreloadGroupAction>(DependencyScope::Singleton);
}

void LeaguesModule::RegisterData(Container& container) {
  auto apiClient = container.Resolve<Orvex::Core::IApiClient>();
  auto cache = container.Resolve<Orvex::Core::ICache>();
  container.RegisterSingleton<IFranchiseFormatDataSource>(
      std::make_shared<FranchiseFormatCachedDataSource>(std::make_shared<FranchiseFormatDataSource>(apiClient), cache));
}

void LeaguesModule::RegisterLogic(Container& container) {
  container.Register<IMatchInteractor, MatchInteractor>(DependencyScope::Singleton);
}

void LeaguesModule::RegisterPresentation(Container& container) {
  container.Register<IFranchiseDropdownViewModelMapper, FranchiseDropdownViewModelMapper>(DependencyScope::Singleton);
  container.Register<IFranchiseFormatViewModelMapper, FranchiseFormatViewModelMapper>(DependencyScope::Singleton);
  container.Register<ILeagueMatchStaticsViewModelMapper, LeagueMatchStaticsViewModelMapper>(DependencyScope::Singleton);
}

void LeaguesModule::RegisterPreloadGroups(HandlerRegistrator* self) {
  Orvex::Actions::CreateActionGroup<ILeaguePreloadGroup, LeaguePreloadGroupAction, std::int64_t>(
      self, {Get<IUserGetAllInLeagueAction>(), Get<IFranchiseFormatGetAllInLeagueAction>(), Get<ILeagueMatchGetAllAction>(),
             Get<IStandingGetAllAction>(), Get<ILeagueRunTimerGetAction>()})
      .AddHandler<LeagueMapAction>();
}

void LeaguesModule::RegisterAssetTypes() { RegisterLeagueOverlayAssetTypes(); }

}  // namespace VNT::Leagues
