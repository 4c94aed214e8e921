#pragma once
#include "framework/core/config/IOrvexDependencyRegistrator.h"

namespace Orvex::Content {

// Registers the segmentation: ISegmentationResultDataSource (the cached pair over the API client
// and the shared cache, one instance), then ISegmentationResultGetAction and
// ISegmentationResultRefreshAction as singletons.
class OrvexSegmentationDependencyRegistrator final : public Core::IOrvexDependencyRegistrator {
 public:
  void Register(Core::DependencyContainer& registrator) override;
};

}  // namespace Orvex::Content
