/*
 * Binds six playbook action interfaces to their implementations as singletons, so whatever
 * resolves one of them from this container shares a single instance.
 */
#include "game/playbook/bootstrap/Placeholders.h"

#include "framework/core/container/DependencyContainer.h"

namespace VNT::Playbook {

void VNTPlaybookDependencyRegistrator::Register(Orvex::Core::DependencyContainer& container) {
  container.Register<ILineupUpdatePositionAction, LineupUpdatePositionAction>(Orvex::Core::DependencyScope::Singleton);
  container.Register<IFormationsGetAction, FormationsGetAction>(Orvex::Core::DependencyScope::Singleton);
  container.Register<ILineupGetAction, LineupGetAction>(Orvex::Core::DependencyScope::Singleton);
  // PlaybookModule's preload lists name this interface, the two below and the two reads above, so
  // dropping one of these bindings leaves a preload member without its implementation.
  container.Register<IActiveTacticsIdsGetAction, ActiveTacticsIdsGetAction>(Orvex::Core::DependencyScope::Singleton);
  container.Register<IDefenseTacticsGetAllByFranchiseAction, DefenseTacticsGetAllByFranchiseAction>(Orvex::Core::DependencyScope::Singleton);
  container.Register<IOffenseTacticsGetAllByFranchiseAction, OffenseTacticsGetAllByFranchiseAction>(Orvex::Core::DependencyScope::Singleton);
}

}  // namespace VNT::Playbook
