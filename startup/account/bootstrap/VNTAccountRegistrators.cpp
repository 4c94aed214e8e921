#include "startup/account/bootstrap/VNTAccountDependencyRegistrator.h"
#include "startup/account/bootstrap/VNTAccountScriptableActionHandlerRegistrator.h"
#include "startup/account/data/AccountApiDataSources.h"
#include "startup/account/data/AccountCachedDataSources.h"
#include "startup/account/logic/AccountGroups.h"
#include "startup/account/logic/AccountMessages.h"
#include "startup/account/logic/FranchiseActions.h"
#include "startup/account/logic/UserActions.h"
#include "startup/account/logic/UserPreferenceActions.h"
#include "startup/account/logic/validators/NameValidators.h"
#include "framework/actions/ScriptableActionRegistratorExtensions.h"
#include "framework/core/api/ApiClient.h"
#include "framework/core/storage/ICache.h"
#include "framework/core/time/ServerDateTime.h"

namespace VNT::Account {

void VNTAccountDependencyRegistrator::Register(Orvex::Core::DependencyContainer& container) {
  using Orvex::Core::DependencyScope;
  auto apiClient = container.Resolve<Orvex::Core::IApiClient>();
  auto cache = container.Resolve<Orvex::Core::ICache>();

  container.RegisterSingleton<IDeviceDataSource>(std::make_shared<DeviceDataSource>(apiClient));
  container.RegisterSingleton<IFranchiseDataSource>(
      std::make_shared<FranchiseCachedDataSource>(std::make_shared<FranchiseDataSource>(apiClient), cache));
  container.RegisterSingleton<IUserDataSource>(
      std::make_shared<UserCachedDataSource>(std::make_shared<UserDataSource>(apiClient), cache));
  container.RegisterSingleton<IUserPreferenceDataSource>(
      std::make_shared<UserPreferenceCachedDataSource>(std::make_shared<UserPreferenceDataSource>(apiClient), cache));
  container.RegisterSingleton<IAppsFlyerIdDataSource>(std::make_shared<AppsFlyerIdDataSource>(apiClient));

  container.Register<IUserGetCurrentAction, UserGetCurrentAction>(DependencyScope::Singleton);
  container.Register<IFranchiseCreateAction, FranchiseCreateAction>(DependencyScope::Singleton);
  container.Register<IFranchiseChangeNameAction, FranchiseChangeNameAction>(DependencyScope::Singleton);
  container.Register<IUserCreateAction, UserCreateAction>(DependencyScope::Singleton);
  container.Register<IUserDeleteAction, UserDeleteAction>(DependencyScope::Singleton);
  container.Register<IUserPreferenceGetAllAction, UserPreferenceGetAllAction>(DependencyScope::Singleton);
  container.Register<IUserPreferenceGetAction, UserPreferenceGetAction>(DependencyScope::Singleton);
  container.Register<IUserPreferenceSaveAction, UserPreferenceSaveAction>(DependencyScope::Singleton);
  container.Register<IUserChangeNameAction, UserChangeNameAction>(DependencyScope::Singleton);
  container.Register<IFranchiseGetByIdAction, FranchiseGetByIdAction>(DependencyScope::Singleton);
  container.Register<IFranchiseGetByUserAction, FranchiseGetByUserAction>(DependencyScope::Singleton);
  container.Register<IUserGetByIdAction, UserGetByIdAction>(DependencyScope::Singleton);
  container.Register<IUserGetByFranchiseAction, UserGetByFranchiseAction>(DependencyScope::Singleton);
  container.Register<IUserLogoChangeAction, UserLogoChangeAction>(DependencyScope::Singleton);
  container.Register<IAppsFlyerIdUpdateAction, AppsFlyerIdUpdateAction>(DependencyScope::Singleton);
}

void VNTAccountScriptableActionHandlerRegistrator::RegisterHandlers(Orvex::Core::DependencyContainer&) {
  using Orvex::Actions::AddHandlers;

  AddHandlers<IFranchiseCreateAction, FranchiseCreateAction, FranchiseCreateInput, FranchisePtr>(this)
      .AddValidator<FranchiseCreateNameAllowedValidator>()
      .AddValidator<FranchiseCreateNameEmptyStringValidator>()
      .AddValidator<FranchiseCreateNameCharacterLengthValidator>()
      .AddValidator<FranchiseCreateNameRegexValidator>()
      .AddPublishMessageHandler<FranchiseCreatedMessage>(
          [](FranchiseCreatedMessage& message, const FranchisePtr& franchise) { message.franchise = franchise; });

  AddHandlers<IFranchiseChangeNameAction, FranchiseChangeNameAction, FranchiseChangeNameInput, FranchisePtr>(this)
      .AddValidator<FranchiseChangeNameAllowedValidator>()
      .AddValidator<FranchiseChangeNameEmptyStringValidator>()
      .AddValidator<FranchiseChangeNameCharacterLengthValidator>()
      .AddValidator<FranchiseChangeNameRegexValidator>()
      .AddValidator<FranchiseChangeSameNameValidator>()
      .AddPublishMessageHandler<FranchiseUpdatedMessage>(
          [](FranchiseUpdatedMessage& message, const FranchisePtr& franchise) { message.franchise = franchise; });

  AddHandlers<IUserCreateAction, UserCreateAction, std::string, UserPtr>(this)
      .AddValidator<UserCreateNameAllowedValidator>()
      .AddValidator<UserCreateNameEmptyStringValidator>()
      .AddValidator<UserCreateNameCharacterLengthValidator>()
      .AddValidator<UserCreateNameRegexValidator>()
      .AddPlayerPrefsUpdateHandler([](Orvex::Core::IPlayerPrefWrapper& prefs, const UserPtr&) {
        prefs.SetBool(kRegisteredPreference, true);
        prefs.SetLong(kRatingLatestTimestampPreference, Orvex::Core::ServerDateTime::CurrentTimestamp());
        prefs.SetInt(kRatingPromptCountPreference, 0);
      })
      .AddPublishMessageHandler<UserCreatedMessage>([](UserCreatedMessage& message, const UserPtr& user) {
        message.user = user;
      });

  AddHandlers<IUserDeleteAction, UserDeleteAction, bool>(this)
      .AddPlayerPrefsUpdateHandler([](Orvex::Core::IPlayerPrefWrapper& prefs, const bool&) { prefs.DeleteAll(); })
      .AddPublishMessageHandler<UserDeletedMessage>();

  AddHandlers<IUserChangeNameAction, UserChangeNameAction, UserChangeNameInput, UserPtr>(this)
      .AddValidator<UserChangeNameAllowedValidator>()
      .AddValidator<UserChangeNameEmptyStringValidator>()
      .AddValidator<UserChangeNameCharacterLengthValidator>()
      .AddValidator<UserChangeNameRegexValidator>()
      .AddValidator<UserChangeSameNameValidator>()
      .AddPublishMessageHandler<UserUpdatedMessage>([](UserUpdatedMessage& message, const UserPtr& user) {
        message.user = user;
      });
}

}  // namespace VNT::Account
