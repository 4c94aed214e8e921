#include "game/leagues/screens/bootstrap/LeagueScreensModule.h"

#include "framework/core/container/DependencyContainer.h"
#include "game/leagues/screens/bootstrap/LeagueOverlayAssetTypes.h"
#include "game/leagues/screens/presentation/FranchiseNameChangePresenter.h"
#include "game/leagues/screens/presentation/LeagueResultPresenters.h"

namespace VNT::Leagues {

void LeagueScreensModule::RegisterPresentation(Startup::GameModule::Container& container) {
  using Orvex::Core::DependencyScope;
  container.Register<ILeagueResultTilePresenter, LeagueResultTilePresenter>(DependencyScope::PerResolve);
  container.Register<Profile::INameChangePresenter<Account::FranchiseViewModel>, FranchiseNameChangePresenter>(
      DependencyScope::PerResolve);
}

void LeagueScreensModule::RegisterAssetTypes() { RegisterLeagueOverlayAssetTypes(); }

}  // namespace VNT::Leagues
