#pragma once
// The match module's entry in the start-up: the match overlay definitions' and texts' asset types
// with the replay's view types, and the replay presenter (per resolve) in the game's presentation
// registration.
#include "startup/modules/GameModule.h"

namespace VNT::Match {

class MatchModule final : public Startup::GameModule {
 public:
  std::string_view Name() const override { return "Match"; }
  void RegisterPresentation(Container& container) override;
  void RegisterTemplates() override;
  void RegisterAssetTypes() override;
};

}  // namespace VNT::Match
