/*
 * Binds the two tier-point stack interfaces to actions that do no work, one shared instance each:
 * get-all yields a null pointer, and assigning completes at once without reading its input.
 */
#include "game/progression/bootstrap/Placeholders.h"

#include "framework/core/container/DependencyContainer.h"

namespace VNT::Progression {

void VNTTierPointStacksDependencyRegistrator::Register(Orvex::Core::DependencyContainer& container) {
  container.Register<ITierPointStackGetAllAction, TierPointStackGetAllAction>(Orvex::Core::DependencyScope::Singleton);
  container.Register<ITierPointStackAssignFromUserEntityReferenceAction, TierPointStackAssignFromUserEntityReferenceAction>(Orvex::Core::DependencyScope::Singleton);
}

}  // namespace VNT::Progression
