/*
 * Collects the shell's registrations and those of each game module in one list, then applies the
 * whole list to the container in a single run. Each entry names an interface, an implementation, a
 * place in the GameRegistration enumeration and a scope. Nothing reaches the container before that
 * last step, so whatever is to be registered must be in the list by then.
 */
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
#include "startup/modules/GameRegistrations.h"

namespace VNT::Shell {

using Orvex::Core::DependencyScope;
namespace Content = Orvex::Content;

void VNTDependencyRegistrator::Register(Orvex::Core::DependencyContainer& container) {
  using Startup::GameRegistration;
  // The list is local to this call, so each call gathers its entries from scratch.
  Startup::GameRegistrations registrations;
  registrations.Add<LiveOps::IAnnouncementGetAllAction, LiveOps::AnnouncementGetAllAction>(
      GameRegistration::AnnouncementGetAll, DependencyScope::Singleton);
  registrations.Add<LiveOps::IAnnouncementMarkAsReadAction, LiveOps::AnnouncementMarkAsReadAction>(
      GameRegistration::AnnouncementMarkAsRead, DependencyScope::Singleton);
  registrations.Add<LiveOps::IAnnouncementOpenAction, LiveOps::AnnouncementOpenAction>(
      GameRegistration::AnnouncementOpen, DependencyScope::Singleton);
  registrations.Add<Content::IContentPreloadGroup, Content::ContentPreloadGroupAction>(
      GameRegistration::ContentPreloadGroup, DependencyScope::Singleton);
  registrations.Add<Account::IUserPreloadGroup, Account::UserPreloadGroupAction>(GameRegistration::UserPreloadGroup,
                                                                                DependencyScope::Singleton);
  registrations.Add<Account::IFranchisePreloadGroup, Account::FranchisePreloadGroupAction>(
      GameRegistration::FranchisePreloadGroup, DependencyScope::Singleton);
  registrations.Add<LiveOps::IAnnouncementViewModelMapper, LiveOps::AnnouncementViewModelMapper>(
      GameRegistration::AnnouncementViewModelMapper, DependencyScope::Singleton);
  registrations.Add<LiveOps::IPromotionViewModelMapper, LiveOps::PromotionViewModelMapper>(
      GameRegistration::PromotionViewModelMapper, DependencyScope::Singleton);
  // Unlike the singletons above, the presenter is created anew for each resolve, so state kept in
  // one is not shared with the next.
  registrations.Add<LiveOps::IAnnouncementPresenter, LiveOps::AnnouncementPresenter>(
      GameRegistration::AnnouncementPresenter, DependencyScope::PerResolve);
  registrations.Add<Orvex::Core::ITimestampTicker, Startup::TimestampTickerApplicationStateListener>(
      GameRegistration::TimestampTicker, DependencyScope::FromSceneHierarchy);
  // The class is registered under its own type, so users ask for the concrete controller and not
  // for an interface.
  registrations.Add<Orvex::Presentation::UINavigationController, Orvex::Presentation::UINavigationController>(
      GameRegistration::NavigationController, DependencyScope::FromSceneHierarchy);
  registrations.Add<Orvex::UI::IUISafeAreaProvider, Orvex::UI::UISafeAreaProvider>(
      GameRegistration::SafeAreaProvider, DependencyScope::FromSceneHierarchy);
  // Modules add to the same list as the shell, which is why this loop has to come before Run.
  for (const auto& module : internal::Modules()) module->RegisterDependencies(registrations);
  registrations.Run(container);
}

}  // namespace VNT::Shell
