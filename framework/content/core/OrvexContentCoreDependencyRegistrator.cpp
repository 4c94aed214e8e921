/*
 * Builds the version and tag chains by hand, each a caching layer around an API layer, and hands
 * them to the container as finished instances, while the two actions are registered by type.
 */
#include "framework/content/core/OrvexContentCoreDependencyRegistrator.h"

#include "framework/content/core/TagGetAllAction.h"
#include "framework/content/core/VersionDataSource.h"
#include "framework/content/core/VersionGetAction.h"

namespace Orvex::Content {

void OrvexContentCoreDependencyRegistrator::Register(Core::DependencyContainer& registrator) {
  auto apiClient = registrator.Resolve<Core::IApiClient>();
  auto cache = registrator.Resolve<Core::ICache>();
  std::shared_ptr<IVersionDataSource> version =
      std::make_shared<VersionCachedDataSource>(std::make_shared<VersionDataSource>(apiClient), cache);
  registrator.RegisterSingleton<IVersionDataSource>(version);
  // Takes the cached version source from above, so a tag fetch asks that layer for the version.
  registrator.RegisterSingleton<ITagDataSource>(
      std::make_shared<TagCachedDataSource>(std::make_shared<TagDataSource>(apiClient, version), cache));
  registrator.Register<IVersionGetAction, VersionGetAction>(Core::DependencyScope::Singleton);
  registrator.Register<ITagGetAllAction, TagGetAllAction>(Core::DependencyScope::Singleton);
}

}  // namespace Orvex::Content
