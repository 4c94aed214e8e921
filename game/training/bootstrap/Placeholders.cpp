/*
 * Binds the session actions, the timer listing and the two timer consumable handlers to their
 * interfaces, all as singletons, so later resolves share one instance of each.
 */
#include "game/training/bootstrap/Placeholders.h"

#include "framework/core/container/DependencyContainer.h"

namespace VNT::Training {

// TrainingModule resolves the delete action and both apply handlers by these interfaces, so the
// bindings must exist before its table entries are added.
void VNTPlayerTrainingDependencyRegistrator::Register(Orvex::Core::DependencyContainer& container) {
  container.Register<IPlayerTrainingSessionClaimAction, PlayerTrainingSessionClaimAction>(Orvex::Core::DependencyScope::Singleton);
  container.Register<IPlayerTrainingSessionDeleteAction, PlayerTrainingSessionDeleteAction>(Orvex::Core::DependencyScope::Singleton);
  container.Register<IPlayerTrainingTimerUserConsumableApplyHandler, PlayerTrainingTimerUserConsumableApplyHandler>(Orvex::Core::DependencyScope::Singleton);
  container.Register<ITimerGetAllAction, TimerGetAllAction>(Orvex::Core::DependencyScope::Singleton);
  container.Register<IFitnessTimerUserConsumableApplyHandler, FitnessTimerUserConsumableApplyHandler>(Orvex::Core::DependencyScope::Singleton);
}

}  // namespace VNT::Training
