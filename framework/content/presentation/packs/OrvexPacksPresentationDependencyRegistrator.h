#pragma once
#include "framework/core/config/IOrvexDependencyRegistrator.h"

namespace Orvex::Content {

// In this order, all singletons: IPackViewModelMapper, IUserPackViewModelMapper,
// IPackViewModelCollection. The definition collection is a configuration asset.
class OrvexPacksPresentationDependencyRegistrator final : public Core::IOrvexDependencyRegistrator {
 public:
  void Register(Core::DependencyContainer& registrator) override;
};

}  // namespace Orvex::Content
