/*
 * Wires the pack module: two separate source chains, then the pack actions. Both chains run over
 * the same API client and cache, which must be resolvable when Register is called. Only the
 * catalogue chain is given a version source.
 */
#include "framework/content/packs/OrvexPacksDependencyRegistrator.h"

#include "framework/content/core/VersionDataSource.h"
#include "framework/content/packs/PackActions.h"

namespace Orvex::Content {

void OrvexPacksDependencyRegistrator::Register(Core::DependencyContainer& registrator) {
  using Core::DependencyScope;
  auto apiClient = registrator.Resolve<Core::IApiClient>();
  auto cache = registrator.Resolve<Core::ICache>();
  // Handed to PackDataSource alone, which shares its ownership after this function returns.
  std::shared_ptr<IVersionDataSource> version =
      std::make_shared<VersionCachedDataSource>(std::make_shared<VersionDataSource>(apiClient), cache);
  // The cached source is the outer layer, so consumers of the interface meet the cache before the
  // API.
  registrator.RegisterSingleton<IPackDataSource>(
      std::make_shared<PackCachedDataSource>(std::make_shared<PackDataSource>(apiClient, version), cache));
  registrator.RegisterSingleton<IUserPackDataSource>(
      std::make_shared<UserPackCachedDataSource>(std::make_shared<UserPackDataSource>(apiClient), cache));
  // From here on the container constructs the objects from their types, one shared instance for
  // each interface.
  registrator.Register<IPackGetAction, PackGetAction>(DependencyScope::Singleton);
  registrator.Register<IPackGetAllAction, PackGetAllAction>(DependencyScope::Singleton);
  registrator.Register<IUserPackAddAction, UserPackAddAction>(DependencyScope::Singleton);
  registrator.Register<IUserPackGetAllAction, UserPackGetAllAction>(DependencyScope::Singleton);
  registrator.Register<IUserPackOpenAction, UserPackOpenAction>(DependencyScope::Singleton);
  registrator.Register<IUserPackPickOptionClaimAction, UserPackPickOptionClaimAction>(DependencyScope::Singleton);
}

}  // namespace Orvex::Content
