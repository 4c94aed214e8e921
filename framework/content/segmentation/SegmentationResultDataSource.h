#pragma once
// The segmentation's two data sources. SegmentationResultDataSource asks
// "api/v1/contentids/active" (no content version; a 404 raises NotFoundException: a player without
// a segmentation cannot load). SegmentationResultCachedDataSource keeps the result under
// "SegmentationResult" for 365 days; RefreshAsync asks again and replaces the cached result only
// when the answer is a value (a failed or empty refresh leaves it as it was).
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "framework/content/segmentation/SegmentationResult.h"
#include "framework/core/api/BaseApiDataSource.h"
#include "framework/core/api/BaseCachedDataSource.h"
#include "framework/core/container/ServiceInstance.h"

namespace Orvex::Content {

class ISegmentationResultDataSource {
 public:
  virtual ~ISegmentationResultDataSource() = default;
  virtual Engine::Task<SegmentationResultPtr> GetAsync() = 0;
  virtual Engine::Task<SegmentationResultPtr> RefreshAsync() = 0;
};

class SegmentationResultDataSource : public Core::BaseApiDataSource, public ISegmentationResultDataSource {
 public:
  using Dependencies = Core::Deps<Core::IApiClient>;
  using Core::BaseApiDataSource::BaseApiDataSource;
  Engine::Task<SegmentationResultPtr> GetAsync() override;
  Engine::Task<SegmentationResultPtr> RefreshAsync() override;
};

class SegmentationResultCachedDataSource : public Core::BaseCachedDataSource<ISegmentationResultDataSource>,
                                           public ISegmentationResultDataSource {
 public:
  using Core::BaseCachedDataSource<ISegmentationResultDataSource>::BaseCachedDataSource;
  static std::string GetCacheKey() { return "SegmentationResult"; }
  Engine::Task<SegmentationResultPtr> GetAsync() override;
  Engine::Task<SegmentationResultPtr> RefreshAsync() override;
};

}  // namespace Orvex::Content
