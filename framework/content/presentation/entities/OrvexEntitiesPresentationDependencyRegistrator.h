#pragma once
#include "framework/core/config/IOrvexDependencyRegistrator.h"

namespace Orvex::Content {

// In this order, all singletons: IBehaviourViewModelCollection, IBehaviourViewModelMapper,
// IEntityReferenceViewModelMapper, IUserEntityReferenceViewModelMapper.
class OrvexEntitiesPresentationDependencyRegistrator final : public Core::IOrvexDependencyRegistrator {
 public:
  void Register(Core::DependencyContainer& registrator) override;
};

}  // namespace Orvex::Content
