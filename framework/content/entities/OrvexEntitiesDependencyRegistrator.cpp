/*
 * Wires the entity module into the container: the data sources are built by hand, the actions are
 * registered by type. The API client and the cache must be resolvable beforehand, since both are
 * resolved at once.
 */
#include "framework/content/entities/OrvexEntitiesDependencyRegistrator.h"

#include "framework/content/core/VersionDataSource.h"
#include "framework/content/entities/BehaviourDataSource.h"
#include "framework/content/entities/UserEntityReferencesAssignAction.h"

namespace Orvex::Content {

void OrvexEntitiesDependencyRegistrator::Register(Core::DependencyContainer& registrator) {
  auto apiClient = registrator.Resolve<Core::IApiClient>();
  auto cache = registrator.Resolve<Core::ICache>();
  std::shared_ptr<IVersionDataSource> version =
      std::make_shared<VersionCachedDataSource>(std::make_shared<VersionDataSource>(apiClient), cache);
  registrator.RegisterSingleton<IBehaviourDataSource>(
      std::make_shared<BehaviourCachedDataSource>(std::make_shared<BehaviourDataSource>(apiClient, version), cache));
  registrator.Register<IBehaviourGetAllAction, BehaviourGetAllAction>(Core::DependencyScope::Singleton);
  registrator.Register<IUserEntityReferencesAssignAction, UserEntityReferencesAssignAction>(Core::DependencyScope::Singleton);
  // Starts without steps. As a singleton, the table that the game fills is the same one that the
  // assign action looks steps up in.
  registrator.Register<UserEntityReferenceAssignTable, Actions::ActionFactory<IUserEntityReferenceAssignAction>>(
      Core::DependencyScope::Singleton);
}

}  // namespace Orvex::Content
