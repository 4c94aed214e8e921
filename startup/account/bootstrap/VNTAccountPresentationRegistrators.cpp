#include "startup/account/bootstrap/VNTAccountPresentationDependencyRegistrator.h"
#include "startup/account/bootstrap/VNTAccountPresentationScriptableActionHandlerRegistrator.h"
#include "startup/account/logic/AccountMessages.h"
#include "startup/account/presentation/AccountViewModelMappers.h"
#include "startup/account/presentation/SupportLinkActions.h"
#include "framework/actions/ScriptableActionRegistratorExtensions.h"

namespace VNT::Account {

void VNTAccountPresentationDependencyRegistrator::Register(Orvex::Core::DependencyContainer& container) {
  using Orvex::Core::DependencyScope;
  container.Register<IFranchiseViewModelMapper, FranchiseViewModelMapper>(DependencyScope::Singleton);
  container.Register<IUserViewModelMapper, UserViewModelMapper>(DependencyScope::Singleton);
  container.Register<IUserPreferenceViewModelMapper, UserPreferenceViewModelMapper>(DependencyScope::Singleton);
  container.Register<IUser, UserSessionVariable>(DependencyScope::Singleton);
  container.Register<IUserStrength, UserStrengthSessionVariable>(DependencyScope::Singleton);
  container.Register<IFranchise, FranchiseSessionVariable>(DependencyScope::Singleton);
  container.Register<ISupportURLGetAction, SupportURLGetAction>(DependencyScope::Singleton);
  container.Register<IFeedbackURLGetAction, FeedbackURLGetAction>(DependencyScope::Singleton);
}

void VNTAccountPresentationScriptableActionHandlerRegistrator::RegisterHandlers(Orvex::Core::DependencyContainer&) {
  Orvex::Actions::CreateScriptableEventListener<UserUpdatedMessage>(this, [](const UserUpdatedMessage& message) {
    auto& container = Orvex::Core::DependencyContainer::Instance();
    auto user = container.Resolve<IUser>();
    auto mapper = container.Resolve<IUserViewModelMapper>();
    user->SetCurrent(mapper->MapSingle(message.user));
  });
  Orvex::Actions::CreateScriptableEventListener<FranchiseUpdatedMessage>(
      this, [](const FranchiseUpdatedMessage& message) {
        auto& container = Orvex::Core::DependencyContainer::Instance();
        auto franchise = container.Resolve<IFranchise>();
        auto mapper = container.Resolve<IFranchiseViewModelMapper>();
        franchise->SetCurrent(mapper->MapSingle(message.franchise));
      });
}

}  // namespace VNT::Account
