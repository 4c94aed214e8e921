/*
 * Wires the challenge data sources, validators and actions into the container, then attaches
 * message publishing to three of the actions. Requests go through a cached source that wraps a
 * plain one, and the actions are bound by type for the container to build. The API client and the
 * cache must be registered beforehand, because they are resolved at once. The second registrator
 * does not touch the container; it adds its handlers to itself.
 */
#include "game/missions/challenges/bootstrap/OrvexMissionsChallengesRegistrators.h"

#include "framework/actions/ScriptableActionRegistratorExtensions.h"
#include "framework/content/core/VersionDataSource.h"
#include "framework/core/container/DependencyContainer.h"
#include "game/missions/challenges/logic/ChallengeActions.h"
#include "game/missions/challenges/logic/ChallengeValidation.h"

namespace VNT::Missions {

void OrvexMissionsChallengesDependencyRegistrator::Register(Orvex::Core::DependencyContainer& container) {
  using Orvex::Core::DependencyScope;
  // One client and one cache are fetched here and shared by the sources built by hand below.
  auto apiClient = container.Resolve<Orvex::Core::IApiClient>();
  auto cache = container.Resolve<Orvex::Core::ICache>();
  // Stays local: it is handed to the challenge source and not registered under its interface here.
  // The cached source wraps the plain one, so the version is asked for through the cache.
  std::shared_ptr<Orvex::Content::IVersionDataSource> version = std::make_shared<Orvex::Content::VersionCachedDataSource>(
      std::make_shared<Orvex::Content::VersionDataSource>(apiClient), cache);
  // Only the outer, cached source is registered. Whoever resolves the interface goes through the
  // cache, and the plain source inside cannot be reached from the container by this binding.
  container.RegisterSingleton<IUserChallengeDataSource>(
      std::make_shared<UserChallengeCachedDataSource>(std::make_shared<UserChallengeDataSource>(apiClient), cache));
  // Unlike the user's source, this one also takes the version source.
  container.RegisterSingleton<IChallengeDataSource>(
      std::make_shared<ChallengeCachedDataSource>(std::make_shared<ChallengeDataSource>(apiClient, version), cache));
  // Bound by type, with no plain source wrapped by hand as for the two above; the container makes
  // the instance.
  container.Register<IUserChallengeProgressDataSource, UserChallengeProgressCachedDataSource>(DependencyScope::Singleton);
  container.RegisterSingleton<IArithmeticValueDeterminer>(std::make_shared<ArithmeticValueDeterminer>());
  container.RegisterSingleton<IEquivalentValidator>(std::make_shared<EquivalentValidator>());

  // The actions from here on are singletons, so a field added to one of them would be shared by
  // all its callers.
  container.Register<IChallengeGetAllAction, ChallengeGetAllAction>(DependencyScope::Singleton);
  container.Register<IChallengeGetByIdAction, ChallengeGetByIdAction>(DependencyScope::Singleton);
  container.Register<IUserChallengeProgressGetAction, UserChallengeProgressGetAction>(DependencyScope::Singleton);
  container.Register<IUserChallengeProgressGetAllAction, UserChallengeProgressGetAllAction>(DependencyScope::Singleton);
  container.Register<IUserChallengeProgressSaveAction, UserChallengeProgressSaveAction>(DependencyScope::Singleton);
  container.Register<IUserChallengeProgressUpdateAction, UserChallengeProgressUpdateAction>(DependencyScope::Singleton);
  container.Register<IUserChallengeProgressRemoveAction, UserChallengeProgressRemoveAction>(DependencyScope::Singleton);
  container.Register<IUserChallengeProgressRemoveAllAction, UserChallengeProgressRemoveAllAction>(DependencyScope::Singleton);
  container.Register<IChallengeRuleValidateAction, ChallengeRuleValidateAction>(DependencyScope::Singleton);
  container.Register<IChallengeGroupRuleValidateAction, ChallengeGroupRuleValidateAction>(DependencyScope::Singleton);
  container.Register<IChallengeArithmeticRuleValidateAction, ChallengeArithmeticRuleValidateAction>(DependencyScope::Singleton);
  container.Register<IChallengeValidateAction, ChallengeValidateAction>(DependencyScope::Singleton);
  container.Register<IUserChallengeCompleteAction, UserChallengeCompleteAction>(DependencyScope::Singleton);
}

// The container parameter is unnamed because nothing is resolved here; the handlers are added to
// this registrator.
void OrvexMissionsChallengesScriptableActionsHandlerRegistrator::RegisterHandlers(Orvex::Core::DependencyContainer&) {
  // The last two template arguments are the action's input and its result. Saving takes a progress
  // and gives one back, and the lambda copies that result into the message before it goes out.
  Orvex::Actions::AddHandlers<IUserChallengeProgressSaveAction, UserChallengeProgressSaveAction, UserChallengeProgressPtr,
                              UserChallengeProgressPtr>(this)
      .AddPublishMessageHandler<UserChallengeProgressUpdatedMessage>(
          [](UserChallengeProgressUpdatedMessage& message, const UserChallengeProgressPtr& progress) { message.progress = progress; });
  // The input is a 64-bit number, not a progress. No lambda is given, so nothing from the result
  // is put into the message here and it serves as a bare signal.
  Orvex::Actions::AddHandlers<IUserChallengeProgressRemoveAllAction, UserChallengeProgressRemoveAllAction, std::int64_t,
                              UserChallengeProgressPtr>(this)
      .AddPublishMessageHandler<UserChallengeProgressRemoveAllMessage>();
  // Input and result differ in type here. The message carries the whole validation result, so a
  // listener need not validate again.
  Orvex::Actions::AddHandlers<IChallengeValidateAction, ChallengeValidateAction, ChallengeValidateInput, ChallengeValidationResult>(this)
      .AddPublishMessageHandler<UserChallengeValidationMessage>(
          [](UserChallengeValidationMessage& message, const ChallengeValidationResult& result) { message.validationResult = result; });
}

}  // namespace VNT::Missions
