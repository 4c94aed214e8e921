/*
 * Wires up the collectibles module: its sources and actions go into the container, and two of the
 * actions get handlers that publish their results as messages. The sources are built here by hand,
 * from the inside out, because each cached source takes the source it wraps, while the actions are
 * only named as interface and implementation pairs. One API client and one cache serve all the
 * sources, so both must be in the container before Register runs.
 */
#include "framework/content/collectibles/OrvexCollectiblesRegistrators.h"

#include "framework/actions/ScriptableActionRegistratorExtensions.h"
#include "framework/content/collectibles/CollectibleActions.h"
#include "framework/content/core/VersionDataSource.h"

namespace Orvex::Content {

void OrvexCollectiblesDependencyRegistrator::Register(Core::DependencyContainer& registrator) {
  using Core::DependencyScope;
  // Resolved right away, not when an action is first used, because the constructors below take the
  // objects themselves.
  auto apiClient = registrator.Resolve<Core::IApiClient>();
  auto cache = registrator.Resolve<Core::ICache>();
  // Goes to the content source only; the two user sources are built from the client alone.
  std::shared_ptr<IVersionDataSource> version =
      std::make_shared<VersionCachedDataSource>(std::make_shared<VersionDataSource>(apiClient), cache);
  // Registered under the interface, so consumers get the cached source and reach the plain one
  // only through it.
  registrator.RegisterSingleton<ICollectibleDataSource>(
      std::make_shared<CollectibleCachedDataSource>(std::make_shared<CollectibleDataSource>(apiClient, version), cache));
  registrator.RegisterSingleton<IUserCollectibleDataSource>(
      std::make_shared<UserCollectibleCachedDataSource>(std::make_shared<UserCollectibleDataSource>(apiClient), cache));
  registrator.RegisterSingleton<IUserActiveCollectibleDataSource>(std::make_shared<UserActiveCollectibleCachedDataSource>(
      std::make_shared<UserActiveCollectibleDataSource>(apiClient), cache));
  registrator.Register<ICollectibleGetAction, CollectibleGetAction>(DependencyScope::Singleton);
  registrator.Register<ICollectibleGetAllAction, CollectibleGetAllAction>(DependencyScope::Singleton);
  registrator.Register<ICollectibleGetAllByTypeAction, CollectibleGetAllByTypeAction>(DependencyScope::Singleton);
  registrator.Register<IUserCollectibleAddAction, UserCollectibleAddAction>(DependencyScope::Singleton);
  registrator.Register<IUserCollectibleGetAllByTypeAction, UserCollectibleGetAllByTypeAction>(DependencyScope::Singleton);
  registrator.Register<IUserCollectibleGetAllAction, UserCollectibleGetAllAction>(DependencyScope::Singleton);
  registrator.Register<IUserActiveCollectibleSetByIdAction, UserActiveCollectibleSetByIdAction>(DependencyScope::Singleton);
  registrator.Register<IUserActiveCollectibleSetByBaseIdAction, UserActiveCollectibleSetByBaseIdAction>(
      DependencyScope::Singleton);
  registrator.Register<UserCollectibleApplyHandlerTable, Actions::ActionFactory<IUserCollectibleApplyHandler>>(
      DependencyScope::Singleton);
}

void OrvexCollectiblesScriptableActionRegistrator::RegisterHandlers(Core::DependencyContainer&) {
  // Input and output types differ here: the condition and the message see the active collectible
  // the action gave, not the input.
  Actions::AddHandlers<IUserActiveCollectibleSetByIdAction, UserActiveCollectibleSetByIdAction,
                       UserActiveCollectibleSetByIdInput, UserActiveCollectiblePtr>(this)
      .AddConditionalPublishMessageHandler<UserCollectibleSetActiveMessage>(
          [](const UserActiveCollectiblePtr& output) { return output != nullptr; },
          [](UserCollectibleSetActiveMessage& message, const UserActiveCollectiblePtr& output) {
            message.collectible = output;
          });
  // No condition here, unlike the set above: the output goes into the message without a null test.
  Actions::AddHandlers<IUserCollectibleAddAction, UserCollectibleAddAction, UserCollectiblePtr, UserCollectiblePtr>(this)
      .AddPublishMessageHandler<UserCollectibleAddedMessage>(
          [](UserCollectibleAddedMessage& message, const UserCollectiblePtr& output) { message.collectible = output; });
}

}  // namespace Orvex::Content
