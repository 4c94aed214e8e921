/*
 * Ties the market's three start-up reads into one preload group: one method registers the group's
 * type, the other builds the group.
 */
#include "game/market/bootstrap/MarketModule.h"

#include "startup/modules/GameRegistrations.h"
#include "framework/actions/ScriptableActionRegistratorExtensions.h"
#include "game/market/logic/MarketActions.h"
#include "startup/modules/Resolve.h"

namespace VNT::Market {

using Startup::Resolve;

void MarketModule::RegisterDependencies(Startup::GameRegistrations& registrations) {
  registrations.Add<IMarketPreloadGroup, MarketPreloadGroupAction>(Startup::GameRegistration::MarketPreloadGroup, Orvex::Core::DependencyScope::Singleton);
}

// The three actions are resolved here by interface, so their registrations have to be in place
// before this runs.
void MarketModule::RegisterPreloadGroups(HandlerRegistrator* self) {
  Orvex::Actions::CreateActionGroup<IMarketPreloadGroup, MarketPreloadGroupAction>(
      self, {Resolve<IMarketPlayerGetAllByFranchiseAction>(), Resolve<IMarketPlayerCountGetAction>(), Resolve<IMarketPlayerResultGetAllAction>()});
}

}  // namespace VNT::Market
