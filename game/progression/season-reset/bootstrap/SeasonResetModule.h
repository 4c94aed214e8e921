#pragma once
// The season reset's entry in the start-up: the main module's pair of information presenters in the
// game's presentation registrator, and the asset types of the season reset's definitions and of the
// post-season-reset overlays.
#include "startup/modules/GameModule.h"

namespace VNT::SeasonReset {

class SeasonResetModule final : public Startup::GameModule {
 public:
  std::string_view Name() const override { return "SeasonReset"; }
  void RegisterPresentation(Container& container) override;
  void RegisterAssetTypes() override;
  // The tracker screen's template and the main router's link to it.
  void RegisterTemplates() override;
};

// The asset types of the trackers' visual definitions and the history rows' definitions (listed on
// the splash window); idempotent.
void RegisterSeasonResetAssetTypes();

}  // namespace VNT::SeasonReset
