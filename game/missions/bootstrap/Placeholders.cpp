#include "game/missions/bootstrap/Placeholders.h"

#include "framework/core/container/DependencyContainer.h"

namespace VNT::Missions {

void VNTMissionsPresentationDependencyRegistrator::Register(Orvex::Core::DependencyContainer& container) {
  container.Register<IMissionCompleteUserConsumableApplyHandler, MissionCompleteUserConsumableApplyHandler>(
      Orvex::Core::DependencyScope::Singleton);
}

}  // namespace VNT::Missions
