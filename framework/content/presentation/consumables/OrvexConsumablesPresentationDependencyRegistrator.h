#pragma once
#include "framework/core/config/IOrvexDependencyRegistrator.h"

namespace Orvex::Content {

// In this order, all singletons: IConsumableViewModelMapper, IUserConsumableViewModelMapper,
// IConsumableViewModelCollection. The definition collection is a configuration asset.
class OrvexConsumablesPresentationDependencyRegistrator final : public Core::IOrvexDependencyRegistrator {
 public:
  void Register(Core::DependencyContainer& registrator) override;
};

}  // namespace Orvex::Content
