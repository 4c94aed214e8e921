/*
 * Binds three presenter interfaces to their implementations in the container it is given, all with
 * PerResolve scope. The name-change presenter is registered under the interface instantiated for
 * UserViewModel, so a resolve has to name that same instantiation.
 */
#include "startup/screens/VNTScreensDependencyRegistrator.h"

#include "startup/screens/SettingPresenter.h"
#include "startup/screens/UserLogoChangePresenter.h"
#include "startup/screens/UserNameChangePresenter.h"
#include "framework/core/container/DependencyContainer.h"

namespace VNT::Startup {

void VNTScreensDependencyRegistrator::Register(Orvex::Core::DependencyContainer& container) {
  using Orvex::Core::DependencyScope;
  container.Register<ISettingPresenter, SettingPresenter>(DependencyScope::PerResolve);
  container.Register<INameChangePresenter<UserViewModel>, UserNameChangePresenter>(DependencyScope::PerResolve);
  container.Register<IUserLogoChangePresenter, UserLogoChangePresenter>(DependencyScope::PerResolve);
}

}  // namespace VNT::Startup
