#pragma once
#include "framework/core/config/IOrvexDependencyRegistrator.h"

namespace Orvex::Content {

// In this order: IEventIndicatorPresenter per resolve (every indicator its own presenter); then as
// singletons IEventViewModelMapper, ITierViewModelMapper, ITier and IEventViewModelCollection. The
// tier definitions (ITierCollection) arrive as a configuration asset.
class VNTContentPresentationDependencyRegistrator final : public Core::IOrvexDependencyRegistrator {
 public:
  void Register(Core::DependencyContainer& registrator) override;
};

}  // namespace Orvex::Content
