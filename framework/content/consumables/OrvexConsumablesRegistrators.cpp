/*
 * Wires up the consumables module: builds the two cached sources, registers the actions over them,
 * and attaches message publishing to delete and add. Apply has no handler of its own here; it runs
 * the delete action, whose handler announces the spent unit.
 */
#include "framework/content/consumables/OrvexConsumablesRegistrators.h"

#include "framework/actions/ScriptableActionRegistratorExtensions.h"
#include "framework/content/consumables/ConsumableActions.h"
#include "framework/content/core/VersionDataSource.h"

namespace Orvex::Content {

void OrvexConsumablesDependencyRegistrator::Register(Core::DependencyContainer& registrator) {
  using Core::DependencyScope;
  // Both must be registered earlier, since the sources below are constructed during this call.
  auto apiClient = registrator.Resolve<Core::IApiClient>();
  auto cache = registrator.Resolve<Core::ICache>();
  std::shared_ptr<IVersionDataSource> version =
      std::make_shared<VersionCachedDataSource>(std::make_shared<VersionDataSource>(apiClient), cache);
  registrator.RegisterSingleton<IConsumableDataSource>(
      std::make_shared<ConsumableCachedDataSource>(std::make_shared<ConsumableDataSource>(apiClient, version), cache));
  // Owned units are not content, so this source takes no version.
  registrator.RegisterSingleton<IUserConsumableDataSource>(
      std::make_shared<UserConsumableCachedDataSource>(std::make_shared<UserConsumableDataSource>(apiClient), cache));
  registrator.Register<IConsumableGetAction, ConsumableGetAction>(DependencyScope::Singleton);
  registrator.Register<IConsumableGetAllAction, ConsumableGetAllAction>(DependencyScope::Singleton);
  registrator.Register<IUserConsumableAddAction, UserConsumableAddAction>(DependencyScope::Singleton);
  // Depends on the handler table and the delete action, both registered further down, so its
  // dependencies are complete only once Register has finished.
  registrator.Register<IUserConsumableApplyAction, UserConsumableApplyAction>(DependencyScope::Singleton);
  registrator.Register<IUserConsumableApplyByIdAction, UserConsumableApplyByIdAction>(DependencyScope::Singleton);
  registrator.Register<UserConsumableApplyHandlerTable, Actions::ActionFactory<IUserConsumableApplyHandler>>(
      DependencyScope::Singleton);
  registrator.Register<IUserConsumableDeleteAction, UserConsumableDeleteAction>(DependencyScope::Singleton);
  registrator.Register<IUserConsumableGetAllAction, UserConsumableGetAllAction>(DependencyScope::Singleton);
}

void OrvexConsumablesScriptableActionHandlerRegistrator::RegisterHandlers(Core::DependencyContainer&) {
  // The delete action outputs its input even when the cached list held no equal unit, so the
  // message goes out then too.
  Actions::AddHandlers<IUserConsumableDeleteAction, UserConsumableDeleteAction, UserConsumablePtr, UserConsumablePtr>(this)
      .AddPublishMessageHandler<UserConsumableDeletedMessage>(
          [](UserConsumableDeletedMessage& message, const UserConsumablePtr& output) { message.consumable = output; });
  // Likewise, adding a unit whose id is already listed changes nothing in the cache but is still
  // announced.
  Actions::AddHandlers<IUserConsumableAddAction, UserConsumableAddAction, UserConsumablePtr, UserConsumablePtr>(this)
      .AddPublishMessageHandler<UserConsumableCreatedMessage>(
          [](UserConsumableCreatedMessage& message, const UserConsumablePtr& output) { message.consumable = output; });
}

}  // namespace Orvex::Content
