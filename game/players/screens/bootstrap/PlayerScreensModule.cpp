#include "game/players/screens/bootstrap/PlayerScreensModule.h"

#include "framework/core/container/DependencyContainer.h"
#include "game/players/screens/roster/RosterPresenters.h"
#include "game/players/screens/share/RosterShare.h"

namespace VNT::Players {

void PlayerScreensModule::RegisterPresentation(Container& container) {
  using Orvex::Core::DependencyScope;
  container.Register<IRosterPresenter, RosterPresenter>(DependencyScope::PerResolve);
  container.Register<IRosterContextPresenter, RosterContextPresenter>(DependencyScope::PerResolve);
  container.Register<IRosterSharePresenter, RosterSharePresenter>(DependencyScope::PerResolve);
  RegisterRosterShareViewTypes();
}

}  // namespace VNT::Players
