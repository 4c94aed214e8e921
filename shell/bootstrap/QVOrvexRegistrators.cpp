#include "shell/bootstrap/QVOrvexRegistrators.h"

#include "shell/loadscreen/LoadScreenPresenter.h"
#include "game/profile/presentation/ProfileMappers.h"
#include "game/profile/presentation/UserProfilePresenter.h"
#include "game/profile/presentation/UserProfileTiersTilePresenter.h"
#include "game/profile/presentation/UserStrengthPresenter.h"
#include "shell/session/SessionApprovePresenter.h"
#include "shell/session/SessionCreatePresenter.h"
#include "shell/session/SessionPresenter.h"
#include "startup/liveops/presentation/PromotionTilePresenter.h"
#include "game/settings/presentation/SettingPresenter.h"
#include "game/training/presentation/TeamTrainingTilePresenter.h"
#include "framework/core/container/DependencyContainer.h"
#include "game/friends/bootstrap/LeastForms.h"
#include "game/leagues/bootstrap/LeastForms.h"
#include "game/leagues/data/League.h"
#include "game/leagues/logic/LeagueActions.h"
#include "game/players/bootstrap/LeastForms.h"
#include "game/players/logic/PlayerInteractors.h"

namespace VNT::Shell {

using Orvex::Core::DependencyScope;

void QVOrvexPresentationDependencyRegistrator::Register(Orvex::Core::DependencyContainer& container) {
  // The presenters built so far, at their places in the game's order.
  container.Register<ILoadScreenPresenter, LoadScreenPresenter>(DependencyScope::PerResolve);
  container.Register<Profile::IUserStrengthPresenter, Profile::UserStrengthPresenter>(DependencyScope::PerResolve);
  container.Register<LiveOps::IPromotionTilePresenter, LiveOps::PromotionTilePresenter>(DependencyScope::PerResolve);
  container.Register<ISessionPresenter, SessionPresenter>(DependencyScope::PerResolve);
  container.Register<ISessionApprovePresenter, SessionApprovePresenter>(DependencyScope::PerResolve);
  container.Register<ISessionCreatePresenter, SessionCreatePresenter>(DependencyScope::PerResolve);
  container.Register<Settings::ISettingPresenter, Settings::SettingPresenter>(DependencyScope::PerResolve);
  container.Register<Training::ITeamTrainingTilePresenter, Training::TeamTrainingTilePresenter>(DependencyScope::PerResolve);
  container.Register<Profile::IUserProfilePresenter, Profile::UserProfilePresenter>(DependencyScope::PerResolve);
  container.Register<Profile::IUserProfileTiersTilePresenter, Profile::UserProfileTiersTilePresenter>(DependencyScope::PerResolve);

  container.Register<Profile::ICountDownTimerViewModelMapper, Profile::CountDownTimerViewModelMapper>(DependencyScope::Singleton);
  container.Register<Leagues::IFranchiseDropdownViewModelMapper, Leagues::FranchiseDropdownViewModelMapper>(DependencyScope::Singleton);
  container.Register<Friends::IFriendDuelViewModelMapper, Friends::FriendDuelViewModelMapper>(DependencyScope::Singleton);
  container.Register<Leagues::IFranchiseFormatViewModelMapper, Leagues::FranchiseFormatViewModelMapper>(DependencyScope::Singleton);
  container.Register<Leagues::ILeagueMatchStaticsViewModelMapper, Leagues::LeagueMatchStaticsViewModelMapper>(
      DependencyScope::Singleton);
  container.Register<Players::IPlayerStatisticsViewModelMapper, Players::PlayerStatisticsViewModelMapper>(DependencyScope::Singleton);
  container.Register<Profile::IUserProfileViewModelMapper, Profile::UserProfileViewModelMapper>(DependencyScope::Singleton);
}

void QVOrvexLogicDependencyRegistrator::Register(Orvex::Core::DependencyContainer& container) {
  container.Register<Leagues::IMatchInteractor, Leagues::MatchInteractor>(DependencyScope::Singleton);
  container.Register<Players::IPlayerConsumableApplyInteractor, Players::PlayerConsumableApplyInteractor>(
      DependencyScope::Singleton);
}

void QVOrvexDataDependencyRegistrator::Register(Orvex::Core::DependencyContainer& container) {
  auto apiClient = container.Resolve<Orvex::Core::IApiClient>();
  auto cache = container.Resolve<Orvex::Core::ICache>();
  container.RegisterSingleton<Leagues::IFranchiseFormatDataSource>(std::make_shared<Leagues::FranchiseFormatCachedDataSource>(
      std::make_shared<Leagues::FranchiseFormatDataSource>(apiClient), cache));
  container.RegisterSingleton<Players::IPlayerStatisticsDataSource>(std::make_shared<Players::PlayerStatisticsCachedDataSource>(
      std::make_shared<Players::PlayerStatisticsDataSource>(apiClient), cache));
}

}  // namespace VNT::Shell
