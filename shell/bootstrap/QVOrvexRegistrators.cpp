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
#include "startup/modules/GameModules.h"

namespace VNT::Shell {

using Orvex::Core::DependencyScope;

namespace {
// The composed game modules; none when the container holds no list (a registrator run on its own).
std::vector<std::shared_ptr<Startup::GameModule>> Modules(Orvex::Core::DependencyContainer& container) {
  if (!container.IsRegistered(Engine::TypeOf<Startup::GameModules>())) return {};
  return container.Resolve<Startup::GameModules>()->All();
}
}  // namespace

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
  for (const auto& module : Modules(container)) module->RegisterPresentation(container);
  container.Register<Profile::IUserProfileViewModelMapper, Profile::UserProfileViewModelMapper>(DependencyScope::Singleton);
}

void QVOrvexLogicDependencyRegistrator::Register(Orvex::Core::DependencyContainer& container) {
  for (const auto& module : Modules(container)) module->RegisterLogic(container);
}

void QVOrvexDataDependencyRegistrator::Register(Orvex::Core::DependencyContainer& container) {
  for (const auto& module : Modules(container)) module->RegisterData(container);
}

}  // namespace VNT::Shell
