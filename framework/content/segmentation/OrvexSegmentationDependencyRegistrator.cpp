/*
 * Wires the segmentation into the container: the API source is wrapped by the cached one and only
 * the wrapper is registered, so the get and refresh actions work on the same cache entry.
 */
#include "framework/content/segmentation/OrvexSegmentationDependencyRegistrator.h"

#include "framework/content/segmentation/SegmentationResultActions.h"

namespace Orvex::Content {

void OrvexSegmentationDependencyRegistrator::Register(Core::DependencyContainer& registrator) {
  // Both are resolved at once, not on first use, so the API client and the cache must be
  // registered before this runs.
  auto apiClient = registrator.Resolve<Core::IApiClient>();
  auto cache = registrator.Resolve<Core::ICache>();
  auto dataSource = std::make_shared<SegmentationResultDataSource>(apiClient);
  registrator.RegisterSingleton<ISegmentationResultDataSource>(
      std::make_shared<SegmentationResultCachedDataSource>(dataSource, cache));
  registrator.Register<ISegmentationResultGetAction, SegmentationResultGetAction>(Core::DependencyScope::Singleton);
  registrator.Register<ISegmentationResultRefreshAction, SegmentationResultRefreshAction>(Core::DependencyScope::Singleton);
}

}  // namespace Orvex::Content
