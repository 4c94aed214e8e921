#pragma once
// The challenge screens' entry in the start-up: the view types the challenge presenters route to
// (solve screen, player picker, group screen, overview). The presenters themselves are the
// challenge presentation's registrator's.
#include <string_view>
#include <vector>

#include "startup/modules/GameModule.h"

namespace VNT::Missions {

class ChallengeScreensModule final : public Startup::GameModule {
 public:
  std::string_view Name() const override { return "ChallengeScreens"; }
  std::vector<std::string_view> Needs() const override { return {"Missions", "Players"}; }
  void RegisterPresentation(Container& container) override;
  // The challenge overview and the challenge tile, with the overview's link.
  void RegisterTemplates() override;
};

// The routed view types (kept apart so tests can register them alone).
void RegisterChallengeScreenViewTypes();

}  // namespace VNT::Missions
