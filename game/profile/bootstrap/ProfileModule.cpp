/*
 * Fills the container with the profile's presenters and mapper, and registers the screen templates
 * through free functions. The module holds no state of its own: the container passed in receives
 * the bindings, and the templates go through calls that take no container.
 */
#include "game/profile/bootstrap/ProfileModule.h"

#include "framework/core/container/DependencyContainer.h"
#include "game/profile/bootstrap/ProfileScreensDependencyRegistrator.h"
#include "game/profile/presentation/ProfileMappers.h"
#include "game/profile/presentation/UserProfilePresenter.h"
#include "game/profile/presentation/UserProfileTiersTilePresenter.h"
#include "game/profile/presentation/UserStrengthPresenter.h"
#include "game/profile/screens/UserProfileTemplate.h"
#include "game/profile/screens/logo/LogoChangeTemplate.h"
#include "game/profile/screens/namechange/NameChangeTemplate.h"

namespace VNT::Profile {

using Orvex::Core::DependencyScope;

void ProfileModule::RegisterPresentation(Container& container) {
  // A presenter is bound to one view, so a resolve must not hand out an instance that another
  // screen already uses.
  container.Register<IUserStrengthPresenter, UserStrengthPresenter>(DependencyScope::PerResolve);
  container.Register<IUserProfilePresenter, UserProfilePresenter>(DependencyScope::PerResolve);
  container.Register<IUserProfileTiersTilePresenter, UserProfileTiersTilePresenter>(DependencyScope::PerResolve);
  // One shared instance is enough here, since the mapper has no fields.
  container.Register<IUserProfileViewModelMapper, UserProfileViewModelMapper>(DependencyScope::Singleton);
  ProfileScreensDependencyRegistrator().Register(container);
}

void ProfileModule::RegisterTemplates() {
  RegisterProfileTemplates();
  RegisterUserNameChangeTemplate();
  RegisterLogoChangeTemplate();
}

}  // namespace VNT::Profile
