/*
 * Binds the reads of the season settings, the seasons and the pending fixtures, together with the
 * three consumable apply handlers, to their implementations. Each pair is registered as a
 * singleton, so everyone resolving one of these interfaces from the container shares the same
 * object and whatever state it holds.
 */
#include "game/modes/bootstrap/Placeholders.h"

#include "framework/core/container/DependencyContainer.h"
#include "game/modes/logic/ModeActions.h"

namespace VNT::Modes {

void VNTModesCoreDependencyRegistrator::Register(Orvex::Core::DependencyContainer& container) {
  container.Register<ISeasonSettingsGetAllAction, SeasonSettingsGetAllAction>(Orvex::Core::DependencyScope::Singleton);
  container.Register<IFixtureTicketUserConsumableApplyHandler, FixtureTicketUserConsumableApplyHandler>(Orvex::Core::DependencyScope::Singleton);
  container.Register<IFixtureChoosePendingOpponentUserConsumableApplyHandler, FixtureChoosePendingOpponentUserConsumableApplyHandler>(Orvex::Core::DependencyScope::Singleton);
  container.Register<ISeasonEntryTicketUserConsumableApplyHandler, SeasonEntryTicketUserConsumableApplyHandler>(Orvex::Core::DependencyScope::Singleton);
  container.Register<ISeasonGetAllAction, SeasonGetAllAction>(Orvex::Core::DependencyScope::Singleton);
  container.Register<IFixtureGetAllPendingAction, FixtureGetAllPendingAction>(Orvex::Core::DependencyScope::Singleton);
}

}  // namespace VNT::Modes
