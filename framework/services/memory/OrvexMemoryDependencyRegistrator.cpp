/*
 * Builds the downloading source by hand, wraps it in the cached one and registers the result, then
 * leaves building the two actions to the container.
 */
#include "framework/services/memory/OrvexMemoryDependencyRegistrator.h"

#include "framework/core/container/DependencyContainer.h"
#include "framework/services/RemoteTextureDataSource.h"
#include "framework/services/memory/RemoteTextureCachedDataSource.h"
#include "framework/services/memory/RemoteTextureGetAction.h"

namespace Orvex::Services {

// The API client and the cache are resolved at once, so both must be registered before this runs.
void OrvexMemoryDependencyRegistrator::Register(Core::DependencyContainer& container) {
  auto apiClient = container.Resolve<Core::IApiClient>();
  auto cache = container.Resolve<Core::ICache>();
  auto download = std::make_shared<RemoteTextureDataSource>(std::move(apiClient));
  // Users of the interface get the cached source; the plain downloader stays reachable through it
  // alone.
  container.RegisterSingleton<IRemoteTextureDataSource>(
      std::make_shared<RemoteTextureCachedDataSource>(std::move(download), std::move(cache)));
  container.Register<IRemoteTextureGetAction, RemoteTextureGetAction>(Core::DependencyScope::Singleton);
  container.Register<IRemoteTextureGetAllAction, RemoteTextureGetAllAction>(Core::DependencyScope::Singleton);
}

}  // namespace Orvex::Services
