#pragma once
// The missions module's entry in the start-up: the challenges, missions and collections with their map handlers in the content group, the
// user's missions in the user group; the mission-complete consumable and missions assigned by type.
#include "startup/modules/GameModule.h"

namespace VNT::Missions {

class MissionsModule final : public Startup::GameModule {
 public:
  std::string_view Name() const override { return "Missions"; }
  void RegisterDependencies(Startup::GameRegistrations& registrations) override;
  void ContributePreloads(Startup::PreloadContributions& preloads) override;
  void AddTableEntries() override;
  // The tracker collection and the two property-text resolvers, so a data file listed on the splash
  // can name them.
  void RegisterAssetTypes() override;
  // The mission overview, the missions tile and the mission path, with their links.
  void RegisterTemplates() override;
};

}  // namespace VNT::Missions
