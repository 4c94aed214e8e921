#pragma once
// The game's mission trackers in the start-up: their classes as asset types, so the tracker
// collection's data files can be read.
#include "startup/modules/GameModule.h"

namespace VNT::Missions::Trackers {

class MissionTrackersModule final : public Startup::GameModule {
 public:
  std::string_view Name() const override { return "MissionTrackers"; }
  std::vector<std::string_view> Needs() const override { return {"Missions"}; }
  void RegisterAssetTypes() override;
};

}  // namespace VNT::Missions::Trackers
