#pragma once
// The league screens' entry in the start-up: the asset types of the league overlay definitions and
// content restrictions; at the game presentation registrator's place the result tile's presenter
// and the franchise rename's (per resolve). The screens sit above both the league data and the match presentation, so
// they are a module of their own.
#include "startup/modules/GameModule.h"

namespace VNT::Leagues {

class LeagueScreensModule final : public Startup::GameModule {
 public:
  std::string_view Name() const override { return "LeagueScreens"; }
  void RegisterPresentation(Startup::GameModule::Container& container) override;
  void RegisterTemplates() override;
  void RegisterAssetTypes() override;
};

}  // namespace VNT::Leagues
