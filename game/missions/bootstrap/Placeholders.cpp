/*
 * Binds the two mission presenters and the mission-complete consumable handler to their
 * interfaces, giving each resolve a new presenter but sharing one handler.
 */
#include "game/missions/bootstrap/Placeholders.h"

#include "framework/core/container/DependencyContainer.h"
#include "game/missions/screens/MissionOverviewPresenter.h"
#include "game/missions/screens/MissionOverviewTilePresenter.h"

namespace VNT::Missions {

void VNTMissionsPresentationDependencyRegistrator::Register(Orvex::Core::DependencyContainer& container) {
  // A new presenter for every screen that resolves one.
  container.Register<IMissionOverviewTilePresenter, MissionOverviewTilePresenter>(Orvex::Core::DependencyScope::PerResolve);
  container.Register<IMissionOverviewPresenter, MissionOverviewPresenter>(Orvex::Core::DependencyScope::PerResolve);
  // MissionsModule::AddTableEntries resolves this interface for the consumable table, so the
  // binding must exist by then.
  container.Register<IMissionCompleteUserConsumableApplyHandler, MissionCompleteUserConsumableApplyHandler>(
      Orvex::Core::DependencyScope::Singleton);
}

}  // namespace VNT::Missions
