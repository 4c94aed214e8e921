/*
 * Binds the presenters of the rename and logo-change screens to their interfaces. ProfileModule
 * calls it on a temporary, so it keeps nothing after Register returns.
 */
#include "game/profile/bootstrap/ProfileScreensDependencyRegistrator.h"

#include "framework/core/container/DependencyContainer.h"
#include "game/profile/presentation/UserLogoChangePresenter.h"
#include "game/profile/presentation/UserNameChangePresenter.h"

namespace VNT::Profile {

void ProfileScreensDependencyRegistrator::Register(Orvex::Core::DependencyContainer& container) {
  using Orvex::Core::DependencyScope;
  // The interface is a template, so this binding answers only for the UserViewModel rename.
  container.Register<INameChangePresenter<Startup::UserViewModel>, UserNameChangePresenter>(DependencyScope::PerResolve);
  container.Register<IUserLogoChangePresenter, UserLogoChangePresenter>(DependencyScope::PerResolve);
}

}  // namespace VNT::Profile
