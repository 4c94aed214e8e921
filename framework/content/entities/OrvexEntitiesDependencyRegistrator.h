#pragma once
#include "framework/core/config/IOrvexDependencyRegistrator.h"

namespace Orvex::Content {

// Registers, in this order: the behaviour chain (its own version pair over the API client and the
// shared cache, the API source, the cached source) as the singleton IBehaviourDataSource; then
// IBehaviourGetAllAction, IUserEntityReferencesAssignAction and the empty per-type table
// IActionFactory<IUserEntityReferenceAssignAction>, all singletons.
class OrvexEntitiesDependencyRegistrator final : public Core::IOrvexDependencyRegistrator {
 public:
  void Register(Core::DependencyContainer& registrator) override;
};

}  // namespace Orvex::Content
