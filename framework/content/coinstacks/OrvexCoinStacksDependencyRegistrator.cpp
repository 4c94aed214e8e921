/*
 * Assembles the coin stack sources by hand and registers them with their actions. The API client
 * and the cache are resolved first, so the container must be able to supply both when Register is
 * called.
 */
#include "framework/content/coinstacks/OrvexCoinStacksDependencyRegistrator.h"

#include "framework/content/coinstacks/CoinStackActions.h"
#include "framework/content/core/VersionDataSource.h"
#include "framework/core/container/DependencyContainer.h"

namespace Orvex::Content {

void OrvexCoinStacksDependencyRegistrator::Register(Core::DependencyContainer& registrator) {
  auto apiClient = registrator.Resolve<Core::IApiClient>();
  auto cache = registrator.Resolve<Core::ICache>();
  std::shared_ptr<IVersionDataSource> version =
      std::make_shared<VersionCachedDataSource>(std::make_shared<VersionDataSource>(apiClient), cache);
  // Just the outer, cached source is registered; the plain one is reachable through it alone.
  registrator.RegisterSingleton<ICoinStackDataSource>(
      std::make_shared<CoinStackCachedDataSource>(std::make_shared<CoinStackDataSource>(apiClient, version), cache));
  // Depends on ICoinStackGetAllAction, registered on the next line, so this order relies on
  // construction being deferred.
  registrator.Register<ICoinStackGetAction, CoinStackGetAction>(Core::DependencyScope::Singleton);
  registrator.Register<ICoinStackGetAllAction, CoinStackGetAllAction>(Core::DependencyScope::Singleton);
}

}  // namespace Orvex::Content
