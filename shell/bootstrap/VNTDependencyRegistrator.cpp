#include "shell/bootstrap/VNTRegistrators.h"

#include "shell/bootstrap/VNTRegistratorsParts.h"
#include "shell/liveops/inbox/AnnouncementPresenter.h"
#include "startup/TimestampTickerApplicationStateListener.h"
#include "startup/account/logic/AccountGroups.h"
#include "startup/liveops/logic/AnnouncementActions.h"
#include "startup/liveops/presentation/AnnouncementViewModel.h"
#include "startup/liveops/presentation/PromotionViewModel.h"
#include "framework/content/core/ContentPreloadGroupAction.h"
#include "framework/presentation/navigation/UINavigationController.h"
#include "framework/ui/safearea/UISafeAreaProvider.h"
#include "startup/modules/GameModule.h"

namespace VNT::Shell {

using Orvex::Core::DependencyScope;
namespace Content = Orvex::Content;

void VNTDependencyRegistrator::Register(Orvex::Core::DependencyContainer& container) {
  container.Register<LiveOps::IAnnouncementGetAllAction, LiveOps::AnnouncementGetAllAction>(DependencyScope::Singleton);
  container.Register<LiveOps::IAnnouncementMarkAsReadAction, LiveOps::AnnouncementMarkAsReadAction>(DependencyScope::Singleton);
  container.Register<LiveOps::IAnnouncementOpenAction, LiveOps::AnnouncementOpenAction>(DependencyScope::Singleton);
  container.Register<Content::IContentPreloadGroup, Content::ContentPreloadGroupAction>(DependencyScope::Singleton);
  container.Register<Account::IUserPreloadGroup, Account::UserPreloadGroupAction>(DependencyScope::Singleton);
  for (const auto& module : internal::Modules()) module->RegisterDependencies(container);
  container.Register<Account::IFranchisePreloadGroup, Account::FranchisePreloadGroupAction>(DependencyScope::Singleton);
  container.Register<LiveOps::IAnnouncementViewModelMapper, LiveOps::AnnouncementViewModelMapper>(DependencyScope::Singleton);
  container.Register<LiveOps::IPromotionViewModelMapper, LiveOps::PromotionViewModelMapper>(DependencyScope::Singleton);
  container.Register<LiveOps::IAnnouncementPresenter, LiveOps::AnnouncementPresenter>(DependencyScope::PerResolve);
  container.Register<Orvex::Core::ITimestampTicker, Startup::TimestampTickerApplicationStateListener>(
      DependencyScope::FromSceneHierarchy);
  container.Register<Orvex::Presentation::UINavigationController, Orvex::Presentation::UINavigationController>(
      DependencyScope::FromSceneHierarchy);
  container.Register<Orvex::UI::IUISafeAreaProvider, Orvex::UI::UISafeAreaProvider>(DependencyScope::FromSceneHierarchy);
}

}  // namespace VNT::Shell
